#pragma once

#include "submission/registries/tdm_registro_obra.h"

class QAbstractButton;
class QLineEdit;

namespace vqt {

// The works registry ("01 - Cadastro da Obra"): table VQTZQ_OBRA.
class TDMCadObra : public TDMRegistroObra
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
        QLineEdit *DbEdit4 = nullptr; // entity
        QLineEdit *DbEdit2 = nullptr; // objective
        QLineEdit *DbEdit3 = nullptr; // location
        QLineEdit *DbEdit5 = nullptr; // city code
        QLineEdit *DbEdit15 = nullptr; // month
        QLineEdit *DbEdit16 = nullptr; // year
        QAbstractButton *locempresa = nullptr; // entity lookup
    };

    explicit TDMCadObra(TDM &dm);

    TTela Tela;
    QueryTable &CdsObra;

    // The entity edit was left: a typed entity that does not exist (or is no whole number)
    // clicks the entity lookup. True when it exists or nothing is typed.
    bool ValidaEntidade();
    // The entity lookup button: the chosen entity goes into the work's EMPRESA.
    void LocalizarEntidade();
};

} // namespace vqt
