/*
 * Forwards the message routines to a Prompter, either the one given or currentPrompter() looked up
 * at call time. Mensagem and Pergunta pass their arguments through unchanged, and only Aviso
 * builds something of its own: a caption.
 */
#include "core/messages.h"

namespace vqt {

void Mensagem(const QString &text, MessageKind kind, DialogButtons buttons)
{
    Mensagem(currentPrompter(), text, kind, buttons);
}

void Mensagem(Prompter &prompter, const QString &text, MessageKind kind, DialogButtons buttons)
{
    prompter.showMessage(text, kind, buttons);
}

void Aviso(const QString &text, int kind)
{
    Aviso(currentPrompter(), text, kind);
}

// `kind` only picks the caption; the icon is always Warning, and an unlisted kind leaves the
// caption empty.
void Aviso(Prompter &prompter, const QString &text, int kind)
{
    QString caption;
    switch (kind) {
    case 0:
        caption = QStringLiteral("Atenção");
        break;
    case 1:
        caption = QStringLiteral("Erro");
        break;
    case 2:
        caption = QStringLiteral("Informação");
        break;
    default:
        break;
    }
    prompter.showBox(text, caption, MessageKind::Warning);
}

DialogButton Pergunta(
    const QString &text, MessageKind kind, DialogButtons buttons, DialogButton defaultButton)
{
    return Pergunta(currentPrompter(), text, kind, buttons, defaultButton);
}

DialogButton Pergunta(Prompter &prompter, const QString &text, MessageKind kind, DialogButtons buttons,
    DialogButton defaultButton)
{
    return prompter.ask(text, kind, buttons, defaultButton);
}

} // namespace vqt
