#pragma once

#include "submission/registries/tdm_registro_obra.h"

class QAbstractButton;
class QLineEdit;

namespace vqt {

// The contracts of the works ("02 - Contrato da Obra"): table VQTZQ_CONTOBRA.
class TDMContratoObra : public TDMRegistroObra
{
public:
    struct TTela
    {
        QAbstractButton *BtnIncluir = nullptr;
        QAbstractButton *BtnAlterar = nullptr;
        QAbstractButton *BtnExcluir = nullptr;
        QAbstractButton *BtnOk = nullptr;
        QAbstractButton *BtnCancel = nullptr;
        QAbstractButton *BtnFechar = nullptr;
        QLineEdit *EdtObra = nullptr;
        QLineEdit *EdtMes = nullptr;
        QLineEdit *EdtAno = nullptr;
        QAbstractButton *LocContrato = nullptr; // work lookup
    };

    explicit TDMContratoObra(TDM &dm);

    TTela Tela;
    QueryTable &CdsContObra;

    // The work edit was left: true when nothing is typed or the work exists (a text that
    // is no whole number does not); the form clicks the work lookup otherwise.
    bool ValidaObra();
    // The work lookup button: the chosen work goes into the contract's CODOBRA.
    void LocalizarObra();
    // The form closes: a contract not yet saved asks whether to save it. Yes saves (a
    // refused or failed save keeps the screen open: false), No drops it.
    bool ValidarSair();
};

} // namespace vqt
