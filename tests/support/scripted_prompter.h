#pragma once

#include "core/prompter.h"

#include <QList>
#include <QQueue>
#include <QString>
#include <QStringList>

namespace vqt::test {

// What a prompter was asked to show.
struct ShownPrompt
{
    enum class Kind { Message, Box, Question };
    Kind kind;
    QString text;
    QString caption; // boxes and box questions only
    MessageKind icon;
    DialogButtons buttons;
    DialogButton defaultButton;
};

// A prompter for tests. It installs itself as the current prompter for its lifetime,
// records every text shown and answers questions from a queue; a question with no answer
// queued fails the test and gets its default button.
class ScriptedPrompter final : public Prompter
{
public:
    ScriptedPrompter();
    ~ScriptedPrompter() override;

    void answer(DialogButton button) { m_answers.enqueue(button); }
    const QList<ShownPrompt> &shown() const { return m_shown; }
    QStringList texts() const;
    // Forgets what was shown, so a test step checks only its own texts.
    void clear() { m_shown.clear(); }
    int pendingAnswers() const { return int(m_answers.size()); }

    void showMessage(const QString &text, MessageKind kind, DialogButtons buttons) override;
    void showBox(const QString &text, const QString &caption, MessageKind icon) override;
    DialogButton ask(
        const QString &text, MessageKind kind, DialogButtons buttons, DialogButton defaultButton) override;
    DialogButton askBox(const QString &text, const QString &caption, MessageKind icon, DialogButtons buttons,
        DialogButton defaultButton) override;

private:
    Prompter *m_previous;
    QList<ShownPrompt> m_shown;
    QQueue<DialogButton> m_answers;
};

} // namespace vqt::test
