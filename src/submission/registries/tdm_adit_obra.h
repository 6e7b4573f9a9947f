#pragma once

#include "submission/registries/tdm_registro_obra.h"

class QAbstractButton;
class QLineEdit;

namespace vqt {

// The amendments of the works contracts ("04 - Aditivos da Obra"): table VQTZQ_ADITOBRA.
class TDMAditObra : public TDMRegistroObra
{
public:
    struct TTela
    {
        QAbstractButton *BtnIncluir = nullptr;
        QAbstractButton *BtnAlterar = nullptr;
        QAbstractButton *BtnExcluir = nullptr;
        QAbstractButton *BtnConfirmar = nullptr;
        QAbstractButton *BtnFechar = nullptr;
        QAbstractButton *BtnCancelar = nullptr;
        QLineEdit *edcontrato = nullptr;
        QLineEdit *EdNumAdit = nullptr;
        QAbstractButton *BtnLocAditContrato = nullptr;
    };

    explicit TDMAditObra(TDM &dm);

    TTela Tela;
    QueryTable &CdsAditObra;

    // The contract edit was left: a typed contract that does not exist (or is no whole
    // number) clicks the contract lookup; the typed code stays until one is chosen.
    bool ValidaContrato();
    // The contract lookup button: the chosen contract goes into CODCONTOBRA.
    void LocalizarContrato();
};

} // namespace vqt
