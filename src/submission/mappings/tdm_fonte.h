#pragma once

#include "core/data/query_table.h"
#include "submission/mappings/mapping_support.h"

class QWidget;

namespace vqt {

class TDM;

// The funding-source mapping ("Fonte Recurso"): the court's group next to each source
// group (FONGRUPO.FONGRUPOVQT), saved as each row is posted, and the court's code next to
// each source code (FONCODIGO.FONCODIGOVQT), saved by "Fecha&r".
class TDMFonte
{
public:
    struct TTela
    {
        QWidget *GridFonGrupo = nullptr;
        QWidget *GridFonCodigo = nullptr;
        QWidget *BtnAltFonGrupo = nullptr;
        QWidget *BtnAltFonCodigo = nullptr;
        QWidget *BtnConfFonGrupo = nullptr;
        QWidget *BtnConfFonCodigo = nullptr;
        QWidget *MemoFonGrupo = nullptr;
        QWidget *MemoFonCodigo = nullptr;
    };

    explicit TDMFonte(TDM &dm);

    TTela Tela;
    QueryTable cdsfongrupo;
    QueryTable cdsfoncodigo;

    // Form show: opens both tables.
    void Show();
    // "Fecha&r": posts and applies the groups, then the codes; false (the screen stays open)
    // when a row was refused.
    bool Fechar();
    // Whether code rows are still to be saved (a changed row being edited included).
    bool CodigosPendentes() const;
    // The close box: the unapplied code rows are dropped.
    void Descartar();

private:
    MappingSaves m_saves;
};

} // namespace vqt
