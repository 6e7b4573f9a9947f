#pragma once

#include "core/prompter.h"

namespace vqt {

// Shows messages and questions in QMessageBox dialogs over the active window, with
// Portuguese captions and button texts whatever translations are loaded.
class QtPrompter final : public Prompter
{
public:
    void showMessage(const QString &text, MessageKind kind, DialogButtons buttons) override;
    void showBox(const QString &text, const QString &caption, MessageKind icon) override;
    DialogButton ask(
        const QString &text, MessageKind kind, DialogButtons buttons, DialogButton defaultButton) override;
    DialogButton askBox(const QString &text, const QString &caption, MessageKind icon, DialogButtons buttons,
        DialogButton defaultButton) override;
};

} // namespace vqt
