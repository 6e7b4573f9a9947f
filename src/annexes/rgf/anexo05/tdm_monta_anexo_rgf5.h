#pragma once

#include "annexes/engine/annex_formula.h"
#include "annexes/engine/annex_work_table.h"
#include "annexes/rgf/anexo05/rgf5_context.h"
#include "platform/db/sql_binds.h"
#include "platform/db/sql_rows.h"

#include <QHash>
#include <QList>
#include <QString>
#include <optional>
#include <utility>

namespace vqt {

// The rows, formulas and row queries of RGF annex 5 (cash availability and unpaid
// commitments), by exercise year (2019 to 2022), layout and entity kind: the general list
// (consolidated and executive kinds, and the consortium up to 2020), the chamber's, the
// consortium's from 2021 and the RO court's list of destination groups (2019 to 2021),
// each destination a condition on the funding sources. Class functions only; the context
// is handed in.
class TDmMontaAnexoRgf5
{
public:
    enum class List { None, General, Chamber, Consortium, Rondonia };
    enum class Conditions { None, General2019, General2021, General2022, Consortium2021, Consortium2022, Chamber2019,
        Chamber2022 };
    struct Variant
    {
        List list = List::None;
        Conditions conditions = Conditions::None;
    };
    // The variant of a year, layout and kind; a layout other than "S" is the RO court's list
    // from 2019 to 2021 (the module refuses it elsewhere).
    static Variant variante(const Rgf5Context &ctx);

    // SetLinhasRelatorio: the rows of the list (section "RESTOS").
    static QList<AnnexRowEntry> SetLinhasRelatorio(const Rgf5Context &ctx);
    static QList<AnnexRowEntry> linhas(List list);
    // SetSomaLinhas of the national lists (FAZ_SOMA_RESTOS), in order.
    static QList<AnnexSumFormula> SetSomaLinhas(const Rgf5Context &ctx);
    static QList<AnnexSumFormula> somas(List list);

    // FAZ_SOMA_RESTOS_RO's calls of the RO list, in order: sub-rows from their detail rows,
    // group totals from their sub-rows, the final total from the group totals.
    struct LevelSum
    {
        QString nivel1;
        QString nivel2;
        QString filtroSoma;
        int quantosNiveis = 0;
    };
    static QList<LevelSum> somasRO();

    // The RO list's destination groups, in the order the fill asks for them (the general
    // list's codes 2, 3, 5 ... 15), and the group number "01".."13" of each.
    static QList<int> gruposRO();
    static QString numeroGrupo(int codigo);

    // The destination condition of a row on the alias Y (empty for a row without one).
    static QString condicao(Conditions conditions, int codigoLinha);
    // The RO group's condition: one term per list entry of the group, its source text bound
    // (appended to `binds` in order), on the alias; a commitment alias reads FRG and FRC.
    static QString condicaoGrupo(const Rgf5Context &ctx, int codigoGrupo, const QString &alias, bool commitment,
        SqlBinds &binds);

    // A statement and its bound values.
    struct Query
    {
        QString sql;
        SqlBinds binds;
    };
    // GetFiltro: the national row query (one record of the eight amounts) of a row, or the RO
    // group query (one record per funding source, with DESCRICAO); empty for a row without a
    // condition or outside the variants.
    static Query GetFiltro(const Rgf5Context &ctx, int codigoLinha);
    // The three query texts, each built in one place.
    static QString restos(const Rgf5Context &ctx, const QString &condition, bool withInsufficiency);
    static Query restosRO(const Rgf5Context &ctx, int codigoGrupo);

    // The national row queries of `codes` as one statement: one pass over each amount's
    // tables, grouped by the sources the conditions read, each grouped row returned with a
    // flag per row condition (F<alias slot>_<row>) and its amounts (M<slot>) under its pass
    // number (P); splitRestos adds them up by row. Rows without a condition are left out.
    // None outside the national lists or when no row has a condition.
    struct MergedRestos
    {
        // One amount of a pass: its slot, the alias slot of the flags that select it, the
        // amount column (index into `columns`) it goes to, and whether it is subtracted.
        struct Term
        {
            int pass = 0;
            int slot = 0;
            int aliasSlot = 0;
            int column = 0;
            bool subtract = false;
        };
        QString sql;
        QList<int> codes; // the rows, in flag order
        QStringList columns; // the row query's amount columns
        QList<Term> terms;
    };
    static std::optional<MergedRestos> restosTodas(const Rgf5Context &ctx, const QList<int> &codes);
    // The merged statement's grouped rows added up as each row's own query returns its record, by code.
    static QHash<int, SqlRows> splitRestos(const MergedRestos &merged, const SqlRows &result);
};

} // namespace vqt
