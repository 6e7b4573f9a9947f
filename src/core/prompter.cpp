/*
 * Keeps the process-wide prompter. An installed one wins; otherwise a static QtPrompter is used
 * inside a QApplication, and a LoggingPrompter otherwise, which writes to qWarning and answers
 * with the default button.
 */
#include "core/prompter.h"

#include "core/qt_prompter.h"

#include <QApplication>
#include <QDebug>
#include <atomic>

namespace vqt {
namespace {

class LoggingPrompter final : public Prompter
{
public:
    void showMessage(const QString &text, MessageKind, DialogButtons) override
    {
        qWarning().noquote() << text;
    }
    void showBox(const QString &text, const QString &caption, MessageKind) override
    {
        qWarning().noquote() << caption + QStringLiteral(": ") + text;
    }
    DialogButton ask(const QString &text, MessageKind, DialogButtons, DialogButton defaultButton) override
    {
        qWarning().noquote() << text;
        return defaultButton;
    }
};

// Not owned; atomic, so installing and looking up can happen on different threads.
std::atomic<Prompter *> g_installed { nullptr };

} // namespace

Prompter::~Prompter() = default;

DialogButton Prompter::askBox(
    const QString &text, const QString &, MessageKind icon, DialogButtons buttons, DialogButton defaultButton)
{
    // The caption is dropped; the icon's kind picks the caption.
    return ask(text, icon, buttons, defaultButton);
}

Prompter &currentPrompter()
{
    if (Prompter *p = g_installed.load())
        return *p;
    if (qobject_cast<QApplication *>(QCoreApplication::instance())) {
        // Made on first use and kept for the rest of the process.
        static QtPrompter qtPrompter;
        return qtPrompter;
    }
    static LoggingPrompter logging;
    return logging;
}

Prompter *setCurrentPrompter(Prompter *prompter)
{
    return g_installed.exchange(prompter);
}

} // namespace vqt
