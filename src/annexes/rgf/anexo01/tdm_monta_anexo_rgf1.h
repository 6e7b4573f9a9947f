#pragma once

#include "annexes/engine/annex_formula.h"
#include "annexes/engine/annex_work_table.h"
#include "annexes/rgf/anexo01/rgf1_context.h"

#include "platform/db/sql_rows.h"

#include <QHash>
#include <QList>
#include <QString>
#include <optional>
#include <utility>

namespace vqt {

// Where a layout and year keep the net current revenue (RCL) and the limits in the "RCL"
// section of RGF annex 1: the rows CALCULA_LIMITES writes. Absent rows are none.
struct Rgf1LimitRows
{
    int rcl = 0;
    std::optional<int> individual; // (-) mandatory transfers for individual amendments
    std::optional<int> bench; // (-) the state bench's amendments
    std::optional<int> adjusted; // none: the limits use the RCL itself
    int expenseRow = 0; // the row whose TOTAL + RNPROC is the total personnel expenditure
    int expensePercent = 0; // DTP: value and % of the adjusted RCL
    int maximum = 0;
    int prudential = 0;
    int alert = 0;
};

// The statements of RGF annex 1 built here: the national treasury's (layout "S") and, under
// any other layout, the state court's of the client's state.
enum class Rgf1Layout
{
    None, // no variant for that year, state and layout
    National,
    MaPi, // Maranhao and Piaui: the national statement with a row 16 of their own
    GO, // Goias: one row per group
    RO, // Rondonia: three deductions more (withheld income tax, PACS/PSF, indemnities)
    RS, // Rio Grande do Sul: a statement of its own (Rgf1Rs)
    SP, // Sao Paulo: subtotals of its own, natures by modality; from 2021 some rows from the ledger
};

// What RGF annex 1 knows for a year and layout: the rows (SetLinhasRelatorio), the sum
// formulas (SetSomaLinhas), the SQL of every value row (GetFiltro), the limit rows, the code
// map of the executed amounts (CADDESPESA) and the month's personnel commitments
// (retornaRgfFiltro). 2019 to 2022; another year, or a layout without a variant, has no
// rows, no formulas and empty query texts.
class TDmMontaAnexoRgf1
{
public:
    static Rgf1Layout layout(const Rgf1Context &ctx);
    static bool temVariante(const Rgf1Context &ctx);

    // The catalogue: the section ("DESPESA", "RCL") of each group of rows, in order; the
    // month-header row (code 0, "MES") closes the expense section.
    static QList<std::pair<QString, QList<AnnexRowEntry>>> catalogue(const Rgf1Context &ctx);
    // SetSomaLinhas: the formulas in the order they run.
    static QList<AnnexSumFormula> formulas(const Rgf1Context &ctx);
    // FazSoma: MES1..MES12, TOTAL and RNPROC; "+" adds, "-" subtracts.
    static const FormulaOperation &fazSoma();

    // GetFiltro: the statement of value row `codigoLinha`, for the current exercise
    // (`filtroAnoAtual`, its own conditions) or the previous one; `filtroAno` "<=" or ">="
    // bounds the months by `mesReferencia`. It returns one line per month (MES "01".."12",
    // VALORMES) and a line "RE" (the commitments inscribed as payables). A management unit's
    // code is the parameter :ENTIDADE. Empty for a code without a query.
    static QString GetFiltro(const Rgf1Context &ctx, int codigoLinha, bool filtroAnoAtual,
        const QString &filtroAno, const QString &mesReferencia);

    // The value rows of `codes` whose statements are the expense statement, read in three
    // statements for the run, each row a column of them: `sql` one line per month (MES and
    // the row's column, `columns` by code, Vn), NULL for a row without liquidations in that
    // month (GetFiltro has no line then); `commitments` (En) and `liquidations` (Ln) one
    // record each, the payables inscribed and their liquidations of the year, of which the
    // line "RE" is made. None when no row qualifies or the layout is not the national one;
    // rows left out of `columns` keep their own statement.
    struct MergedRows
    {
        QString sql;
        QString commitments;
        QString liquidations;
        QList<std::pair<int, QString>> columns;
    };
    static std::optional<MergedRows> mergedRows(const Rgf1Context &ctx, const QList<int> &codes,
        bool filtroAnoAtual, const QString &filtroAno, const QString &mesReferencia);
    // The merged statements' results as each row's own statement returns them (MES,
    // VALORMES, the line "RE" last), by code.
    static QHash<int, SqlRows> splitMerged(const MergedRows &merged, const SqlRows &months,
        const SqlRows &commitments, const SqlRows &liquidations);
    static std::optional<Rgf1LimitRows> limitRows(const Rgf1Context &ctx);

    // CADDESPESA: the codes under which a row's executed amounts are kept in
    // ANEXO_RGF_01_EXECUTADA ("15" is "7,8" in 2021 and 2022).
    static QString CADDESPESA(const QString &codigo, const QString &layout, const QString &exercicio);

    // retornaRgfFiltro: every column of the personnel commitments of month `mes` of the
    // exercise `year` on budget allocations, with their purchase request, modality,
    // allocation, supplier, entity, source, nature, action, unit and bindings.
    static QString retornaRgfFiltro(int year, const QString &mes);
};

} // namespace vqt
