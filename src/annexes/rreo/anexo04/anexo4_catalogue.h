#pragma once

#include "annexes/engine/annex_formula.h"
#include "annexes/engine/annex_work_table.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace vqt {

struct Anexo4Context;

// The rows, sections and sum formulas of RREO annex 4 (revenues and expenses of the own
// pension regime, by plan): the national layout of 2019 to 2022 and the SP court's layout of
// 2022. Every list is data; the assembler (TDmMontaAnexo4) appends and evaluates them.
class Anexo4Catalogue
{
public:
    // The sections (TIPO_RELATORIO) and the numbers the row queries know them by.
    static inline const QString kReceita = QStringLiteral("RECEITA");
    static inline const QString kDespesa = QStringLiteral("DESPESA");
    static inline const QString kAporte = QStringLiteral("APORTE");
    static inline const QString kRppsOrc = QStringLiteral("RPPS_ORC");
    static inline const QString kRppsAnt = QStringLiteral("RPPS_ANT");
    static inline const QString kDireitoRpps = QStringLiteral("DIREITO_RPPS");
    static inline const QString kRecAdm = QStringLiteral("REC_ADM");
    static inline const QString kDespAdm = QStringLiteral("DESP_ADM");
    static inline const QString kDireitoAdm = QStringLiteral("DIREITO_ADM");
    static inline const QString kRecPrevTes = QStringLiteral("REC_PREV_TES");
    static inline const QString kDespPrevTes = QStringLiteral("DESP_PREV_TES");

    // What the formulas of a section sum: revenue and expense sections have their columns;
    // the others (contributions, reserve, assets) have no formulas.
    enum class Kind { Revenue, Expense, Other };
    static Kind kindOf(const QString &section);
    // 1 "RECEITA" ... 10 "DESP_PREV_TES"; "RPPS_ORC" and "RPPS_ANT" are both 4; 0 unknown.
    static int sectionNumber(const QString &section);
    static QStringList sectionNames(int number);

    // One catalogue row: its section and what InsereLinha appends.
    struct Row
    {
        QString section;
        AnnexRowEntry entry;
    };

    // Whether the assembler has rows for the context: 2019 to 2021 whatever the layout and
    // state, 2022 in the national layout, and in the SP layout for a client in SP.
    static bool hasRows(const Anexo4Context &context);
    // The rows of the context's year, layout and plan in insertion order: the rows common to
    // both plans first, then the plan's own. Rows the typing templates lack are left out when
    // `anoLinha` is set.
    static QList<Row> rows(const Anexo4Context &context);

    // One sum group of SetSomaLinhas: the section its formulas run in, the formulas in
    // order, and the revenue/expense pair whose result row closes it (0: none).
    struct SumGroup
    {
        QString section;
        QList<AnnexSumFormula> formulas;
        int resultPair = 0;
    };
    // None for a group the year's list does not have.
    static std::optional<SumGroup> sumGroup(const Anexo4Context &context, int group);

    // The result row of a revenue/expense pair (FazResultado): the expense section's row
    // after the expense total receives revenue total minus expense total.
    struct ResultPair
    {
        QString revenueSection;
        int revenueTotal = 0;
        QString expenseSection;
        int expenseTotal = 0;
        int resultRow = 0;
    };
    // By year and pair (1 RECEITA/DESPESA, 2 REC_ADM/DESP_ADM, 3 REC_PREV_TES/DESP_PREV_TES);
    // 2019 has one pair whatever is asked; other years none.
    static std::optional<ResultPair> resultPair(int year, int pair);

    // The SP layout's result row and the rows it is formed from.
    static constexpr int kSpTotalRevenue = 29;
    static constexpr int kSpTotalExpense = 40;
    static constexpr int kSpResult = 41;
};

} // namespace vqt
