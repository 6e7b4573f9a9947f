#pragma once

#include <QFlags>
#include <QString>

namespace vqt {

// The kind of a message: its icon, and for Mensagem also its caption.
enum class MessageKind { Warning, Error, Information, Confirmation, Custom };

enum class DialogButton : unsigned {
    None = 0, // the dialog was closed without a button
    Yes = 0x1,
    No = 0x2,
    Ok = 0x4,
    Cancel = 0x8,
    Abort = 0x10,
    Retry = 0x20,
    Ignore = 0x40,
    All = 0x80,
    NoToAll = 0x100,
    YesToAll = 0x200,
    Help = 0x400,
    Close = 0x800,
};
Q_DECLARE_FLAGS(DialogButtons, DialogButton)
Q_DECLARE_OPERATORS_FOR_FLAGS(DialogButtons)

// Where the program's messages and questions go. Headless code never opens a dialog
// itself: it calls Mensagem, Aviso and Pergunta (core/messages.h), which use the current
// prompter. Start-up installs a QtPrompter; tests install a scripted one.
class Prompter
{
public:
    virtual ~Prompter();

    // A message dialog with the platform's caption for `kind` and the given buttons; the
    // answer is not wanted.
    virtual void showMessage(const QString &text, MessageKind kind, DialogButtons buttons) = 0;
    // A message box with its own caption, the icon of `icon` and an OK button.
    virtual void showBox(const QString &text, const QString &caption, MessageKind icon) = 0;
    // A question; returns the button pressed.
    virtual DialogButton ask(
        const QString &text, MessageKind kind, DialogButtons buttons, DialogButton defaultButton)
        = 0;
    // A question in a message box with its own caption and the icon of `icon` (Custom: no
    // icon). By default asked as ask() with the kind of the icon.
    virtual DialogButton askBox(const QString &text, const QString &caption, MessageKind icon,
        DialogButtons buttons, DialogButton defaultButton);
};

// The process-wide current prompter. When none was installed: a QtPrompter inside a
// QApplication, otherwise one that logs each text through qWarning and answers every
// question with its default button, so that nothing headless ever blocks.
Prompter &currentPrompter();
// Installs `prompter` (not owned; nullptr goes back to the built-in one) and returns the
// one that was installed before.
Prompter *setCurrentPrompter(Prompter *prompter);

// Installs a prompter for the lifetime of the guard, then puts the previous one back.
class ScopedPrompter
{
public:
    explicit ScopedPrompter(Prompter &prompter)
        : m_previous(setCurrentPrompter(&prompter))
    { }
    ~ScopedPrompter() { setCurrentPrompter(m_previous); }
    ScopedPrompter(const ScopedPrompter &) = delete;
    ScopedPrompter &operator=(const ScopedPrompter &) = delete;

private:
    Prompter *m_previous;
};

} // namespace vqt
