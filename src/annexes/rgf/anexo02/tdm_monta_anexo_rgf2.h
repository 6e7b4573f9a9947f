#pragma once

#include "annexes/engine/annex_formula.h"
#include "annexes/engine/annex_work_table.h"
#include "annexes/engine/ledger_statement.h"
#include "annexes/rgf/anexo02/rgf2_context.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

namespace vqt {

// The rows, formulas and row queries of RGF annex 2 (consolidated debt), by exercise year
// (2019 to 2022): the national statement (every state's, unless...) and São Paulo's court
// statement (a layout other than "S" for a client of SP). Class functions only; the
// context is handed in.
class TDmMontaAnexoRgf2
{
public:
    using Section = std::pair<QString, QList<AnnexRowEntry>>;

    static bool temVariante(const Rgf2Context &ctx) { return ctx.year >= 2019 && ctx.year <= 2022; }

    // SetLinhasRelatorio: the debt section, then the other values, rows in insertion order.
    static QList<Section> SetLinhasRelatorio(const Rgf2Context &ctx);

    // SetSomaLinhas: the formulas of section 1 (after the debt rows' queries) or 2 (after
    // the other values'), in order. A formula with target kInsufficiency is the place of the
    // insufficiency step (INSUFICIENCIA_STN / INSUFICIENCIA_TESSAL).
    static constexpr int kInsufficiency = 0;
    static QList<AnnexSumFormula> SetSomaLinhas(const Rgf2Context &ctx, int fazSoma);

    // The insufficiency step's rows: a negative balance of `source` moves, made positive,
    // to `target` (0: the year's list has no such row, and the balance only goes to 0).
    struct Insufficiency
    {
        int source = 0;
        int target = 0;
    };
    static Insufficiency insufficiency(const Rgf2Context &ctx);

    // GetFiltro: the ledger statement of a value row (SALDO_ANT, SALDO_QUADRIMESTRE_1..3);
    // empty for a code without a query.
    static QString GetFiltro(const Rgf2Context &ctx, int codigoLinha);
    // The national statement's rows are ledger statements, which a run reads together: the
    // statement of GetFiltro's text; none for São Paulo's rows or a code without a query.
    static std::optional<LedgerStatement> statement(const Rgf2Context &ctx, int codigoLinha);

    // The annex items of the national statement the account map STN_SQL ("RGF02") holds, and
    // the default account condition of each on CONPLA_VQT.BALCO (empty: no default). The 2022
    // table serves 2022, the 2021 one every other year.
    static QStringList GetSTN_Codigo(int year);
    static QString GetSTN_Filtro(int year, const QString &codigo);
};

} // namespace vqt
