#pragma once

#include "core/prompter.h"

#include <QString>

namespace vqt {

// The program's three message routines. Each has a form that uses the current prompter
// (core/prompter.h) and one that is given the prompter to use.

// Message dialog; the answer is not returned.
void Mensagem(const QString &text, MessageKind kind = MessageKind::Information,
    DialogButtons buttons = DialogButton::Ok);
void Mensagem(Prompter &prompter, const QString &text, MessageKind kind = MessageKind::Information,
    DialogButtons buttons = DialogButton::Ok);

// Message box with the warning icon, captioned "Atenção" for kind 0, "Erro" for 1,
// "Informação" for 2 and nothing for any other kind.
void Aviso(const QString &text, int kind = 0);
void Aviso(Prompter &prompter, const QString &text, int kind = 0);

// Question; returns the button pressed. Every question of the program defaults to Yes.
DialogButton Pergunta(const QString &text, MessageKind kind = MessageKind::Confirmation,
    DialogButtons buttons = DialogButton::Yes | DialogButton::No,
    DialogButton defaultButton = DialogButton::Yes);
DialogButton Pergunta(Prompter &prompter, const QString &text, MessageKind kind = MessageKind::Confirmation,
    DialogButtons buttons = DialogButton::Yes | DialogButton::No,
    DialogButton defaultButton = DialogButton::Yes);

} // namespace vqt
