#pragma once

#include "submission/registries/tdm_registro_obra.h"

class QAbstractButton;
class QLineEdit;

namespace vqt {

class DateEdit;

// The monitoring events of the works contracts ("03 - Acompanhamento da Obra"): table
// VQTZQ_ACOMPOBRA. A new event starts in situation "1".
class TDMAcompObra : public TDMRegistroObra
{
public:
    struct TTELA
    {
        QAbstractButton *BtnIncluir = nullptr;
        QAbstractButton *BtnAlterar = nullptr;
        QAbstractButton *BtnExcluir = nullptr;
        QAbstractButton *BtnOk = nullptr;
        QAbstractButton *BtnCancel = nullptr;
        QAbstractButton *BtnFechar = nullptr;
        QAbstractButton *BtnLocContrato = nullptr;
        QLineEdit *EdtContrato = nullptr;
        QLineEdit *EdtResponsavel = nullptr;
        DateEdit *EdDtEvento = nullptr;
    };

    explicit TDMAcompObra(TDM &dm);

    TTELA Tela;
    QueryTable &CdsAcompObra;

    bool Editar() { return Alterar(); }
    // The contract edit was left: a typed contract that does not exist (or is no whole
    // number) clears the event's contract and clicks the contract lookup.
    bool ValidarContrato();
    // The contract lookup button: the chosen contract goes into CODCONTOBRA.
    void LocalizarContrato();
};

} // namespace vqt
