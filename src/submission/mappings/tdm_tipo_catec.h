#pragma once

#include "core/data/query_table.h"
#include "core/screen/controla_tela.h"
#include "submission/mappings/mapping_support.h"

class QAbstractButton;
class QWidget;

namespace vqt {

class TDM;

// The expense classification mapping ("Classif. Despesa"): the court's code next to each
// expense nature (TABCATEC.COD_VQT), function and subfunction, typed or matched from the
// court tables. Runs without its form: the form fills Tela and forwards its handlers.
class TDMTipoCATEC
{
public:
    struct TTela
    {
        QWidget *DBG = nullptr;
        QWidget *PgGeral = nullptr;
        QWidget *PgDespesa = nullptr;
        QWidget *GridDespesa = nullptr;
        QWidget *GridFuncao = nullptr;
        QWidget *GridSubFuncao = nullptr;
        QAbstractButton *BtnAutomaticoDespesa = nullptr;
        QAbstractButton *BtnAutomaticoFuncao = nullptr;
        QAbstractButton *BtnAutomaticoSubFuncao = nullptr;
    };

    explicit TDMTipoCATEC(TDM &dm);

    TTela Tela;
    QueryTable CdsCatec;
    QueryTable cdsfuncao;
    QueryTable cdssubfuncao;
    MemTable CdsDespesaXML;
    MemTable CdsFuncaoXML;
    MemTable CdsSubFuncaoXML;
    MemTable CdsDespesa; // the court expense list of the natures page

    // Reopens the natures and loads the court expense list.
    void Show();
    // A page change (0 natures, 1 functions, 2 subfunctions) reopens that page's table.
    void PgGeral(int page);
    void AutomaticoDespesa();
    void AutomaticoFuncao();
    void AutomaticoSubFuncao();
    // "Limpar Apenas Este Campo": the current nature's court code cleared and saved.
    void LimparCampoAtual();
    // "LIMPAR TODOS ": every nature's court code cleared, in one transaction.
    void LimparTodosCampos();
    // Form close: posts and applies what is pending in the three tables; false when a
    // row was refused.
    bool Fechar();

private:
    enum class Regra { Despesa, Igual };
    void automatico(QueryTable &table, MemTable &court, const char *fileName, const QString &ownField,
        const QString &courtField, Regra regra, QAbstractButton *button, const QString &readFailure,
        const QString &success);
    void habilita(QAbstractButton *button, bool on);

    TDM &m_dm;
    MappingSaves m_saves;
};

} // namespace vqt
