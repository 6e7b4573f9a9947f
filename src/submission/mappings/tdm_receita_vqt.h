#pragma once

#include "core/data/query_table.h"
#include "submission/mappings/mapping_support.h"

class QAbstractButton;
class QWidget;

namespace vqt {

class TDM;

// The revenue and retention mapping ("Classif. Receita"): the court's revenue code next to
// each revenue code (RECTAB.COD_VQT) and the court's retention kind next to each retention
// item (RECDIS.SUBTIPO_VQT).
class TDMReceitaVQT
{
public:
    struct TTELA
    {
        QWidget *RecVQT = nullptr;
        QWidget *EdDesc = nullptr;
        QWidget *RecZOLT = nullptr;
        QWidget *DBG = nullptr;
        QWidget *DBGrid2 = nullptr;
        QWidget *RzPageControl1 = nullptr;
        QWidget *TbRecCor = nullptr;
        QWidget *TbRecIntr = nullptr;
        QWidget *TbRecDed = nullptr;
        QWidget *DbGrid3 = nullptr;
        QWidget *DbGrid4 = nullptr;
        QWidget *DbGrid1 = nullptr;
        QWidget *RzMemo3 = nullptr;
        QAbstractButton *BtnAutomaticoRetencao = nullptr;
        QAbstractButton *BtnAutomaticoReceita = nullptr;
        QWidget *RzPageControl2 = nullptr;
        QWidget *TabReceitaOr = nullptr;
        QWidget *TbRetPagamento = nullptr;
    };

    // Opens the retentions and the revenues and shows the first court page.
    explicit TDMReceitaVQT(TDM &dm);

    TTELA Tela;
    QueryTable CdsRectab;
    QueryTable cdsretencao;
    MemTable CdsXmlReceita; // the court revenue list of the help pages
    MemTable cdsxml; // the court table of the matchings

    // Court page 1 (current and capital), 2 (intra-budget) or 3 (deductions).
    void PageControl1(int page);
    // Main page 0 (revenues) or 1 (retentions): reopens its table.
    void PageControl2(int page);
    // Filters the revenues by the three filter fields (read through ControlaTela).
    void FILTRANDO();
    // The same with the texts given: description, court code, own code.
    void Filtrar(const QString &descricao, const QString &codigoVqt, const QString &codigoProprio);
    // Orders the revenues by a column's field (a click on its title).
    void Ordenar(const QString &field);
    void LimparCampo();
    void LimparTodosCampos();
    void AutomaticoReceita();
    void AutomaticoRetencao();
    bool Fechar();

private:
    QString texto(QWidget *edit, const char *kind);
    void habilita(QAbstractButton *button, bool on);

    TDM &m_dm;
    MappingSaves m_saves;
    bool m_courtLoaded = false;
};

} // namespace vqt
