/*
 * A test prompter that records every message, box and question as a ShownPrompt and answers
 * questions from a queue. It installs itself as the current prompter on construction and puts the
 * previous one back on destruction, so nested instances must end in reverse order.
 */
#include "support/scripted_prompter.h"

#include <gtest/gtest.h>

namespace vqt::test {

ScriptedPrompter::ScriptedPrompter()
    : m_previous(setCurrentPrompter(this))
{ }

ScriptedPrompter::~ScriptedPrompter()
{
    setCurrentPrompter(m_previous);
}

QStringList ScriptedPrompter::texts() const
{
    QStringList out;
    for (const ShownPrompt &p : m_shown)
        out << p.text;
    return out;
}

void ScriptedPrompter::showMessage(const QString &text, MessageKind kind, DialogButtons buttons)
{
    // Messages have no caption and no default button.
    m_shown.append({ ShownPrompt::Kind::Message, text, {}, kind, buttons, DialogButton::None });
}

void ScriptedPrompter::showBox(const QString &text, const QString &caption, MessageKind icon)
{
    // A box always offers and answers Ok.
    m_shown.append({ ShownPrompt::Kind::Box, text, caption, icon, DialogButton::Ok, DialogButton::Ok });
}

DialogButton ScriptedPrompter::ask(
    const QString &text, MessageKind kind, DialogButtons buttons, DialogButton defaultButton)
{
    m_shown.append({ ShownPrompt::Kind::Question, text, {}, kind, buttons, defaultButton });
    if (m_answers.isEmpty()) {
        ADD_FAILURE() << "unexpected question: " << text.toStdString();
        // The default button is returned so the code under test carries on after the recorded
        // failure.
        return defaultButton;
    }
    return m_answers.dequeue();
}

DialogButton ScriptedPrompter::askBox(const QString &text, const QString &caption, MessageKind icon,
    DialogButtons buttons, DialogButton defaultButton)
{
    // This goes through ask so the question is recorded and answered once, then the caption is
    // added to the entry ask just appended.
    const DialogButton answer = ask(text, icon, buttons, defaultButton);
    m_shown.last().caption = caption;
    return answer;
}

} // namespace vqt::test
