#pragma once

#include "annexes/engine/annex_formula.h"
#include "annexes/rreo/anexo04/anexo4_queries.h"

#include <QString>
#include <optional>

namespace vqt {

class AnnexWorkTable;
struct AnnexRowEntry;
struct Anexo4Context;

// What RREO annex 4 knows for a year, layout, state and plan: the rows
// (SetLinhasRelatorio), the sum formulas with the result rows of the revenue/expense pairs
// (SetSomaLinhas, FazResultado) and the SQL text of every value row (GetFiltro). The
// national layout of 2019 to 2022 and the SP court's layout of 2022 are served. It keeps no
// state: the run's context is handed to every call.
class TDmMontaAnexo4
{
public:
    // Whether a run computes anything for the context: 2019 and 2020 in any layout, 2021 in
    // the national one, 2022 in the national one or, for a client in SP, in its court's.
    static bool temVariante(const Anexo4Context &context);

    // Appends the catalogue of the context's year, layout and plan (nothing for another).
    static void SetLinhasRelatorio(const Anexo4Context &context, AnnexWorkTable &table);
    // Runs the formulas of one sum group (1 to 6) in order and, for an expense group, the
    // result row of its pair when no ANO is being written. A group the year lacks does
    // nothing.
    static void SetSomaLinhas(const Anexo4Context &context, AnnexWorkTable &table, int tipoRelatorio);

    // The query of row `codigoLinha` of section `codigoTipoRelatorio` (1 "RECEITA" ... 10
    // "DESP_PREV_TES"): `ant` the form run on the previous exercise's database, `data` the
    // date up to which the asset sections (5, 8) take balances, `dataFim` the end date the
    // other sections quote (the previous exercise's when `ant`). Empty where the context has
    // no query for the row or section.
    static QString GetFiltro(const Anexo4Context &context, int codigoLinha, int codigoTipoRelatorio, bool ant,
        const QString &data, const QString &dataFim);

    // The parts of the budget-expense statement GetFiltro gives for the same arguments
    // (sections 2, 7 and 10), for a run that merges its rows' amounts; none where GetFiltro
    // gives another shape or nothing (2019's previous exercise, the SP court's layout).
    static std::optional<Anexo4Queries::Expense> expenseStatement(const Anexo4Context &context, int codigoLinha,
        int codigoTipoRelatorio, bool ant, const QString &dataFim);

    // The budget-revenue statement GetFiltro gives for the same arguments (sections 1, 6
    // and 9), for a run that merges its rows' movements: the same record. None where
    // GetFiltro gives nothing or another shape (the SP court's layout).
    static std::optional<RevenueStatement> revenueStatement(const Anexo4Context &context, int codigoLinha,
        int codigoTipoRelatorio, bool ant, const QString &dataFim);

    // The condition of the asset sum GetFiltro gives for sections 5 and 8 (its text
    // without the date), for a run that reads the rows of one date together; empty where
    // GetFiltro gives no asset sum.
    static QString assetCondition(const Anexo4Context &context, int codigoLinha, int codigoTipoRelatorio);

    // One row of a section with the context's bimester, plan and layout (and ANO when set).
    static int InsereLinha(
        const Anexo4Context &context, AnnexWorkTable &table, const QString &section, const AnnexRowEntry &entry);
    // FazSoma: the target row of the section from the formula over rows of that section, by
    // the section's kind; sections other than revenue and expense write nothing.
    static bool FazSoma(AnnexWorkTable &table, int targetCode, const QString &formula, const QString &section);
    // The result row of pair 1 (RECEITA/DESPESA), 2 (REC_ADM/DESP_ADM) or 3
    // (REC_PREV_TES/DESP_PREV_TES): revenue total minus expense total. False when any of the
    // three rows is missing (nothing written).
    static bool FazResultado(const Anexo4Context &context, AnnexWorkTable &table, int pair);

    // The evaluators of the two section kinds.
    static const FormulaOperation &somaReceita();
    static const FormulaOperation &somaDespesa();
};

} // namespace vqt
