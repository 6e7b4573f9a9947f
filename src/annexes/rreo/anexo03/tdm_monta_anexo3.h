#pragma once

#include "annexes/engine/annex_formula.h"
#include "annexes/rreo/anexo03/anexo3_conditions.h"
#include "annexes/rreo/anexo03/anexo3_revenue_amounts.h"

#include <QString>
#include <optional>

namespace vqt {

class AnnexWorkTable;
struct AnnexRowEntry;
struct Anexo3Context;

// What RREO annex 3 knows for a year, layout and state: the rows (SetLinhasRelatorio), the
// sum formulas (SetSomaLinhas) and the SQL text of every value row (GetFiltro). The
// national layout ("S") of 2019 to 2022 and the layouts of the courts of SP, RO, GO, PI and
// RS (any other layout flag) for the years that have one; another year or state has no
// variant: temVariante() is false, no rows, no formulas, empty query texts.
class TDmMontaAnexo3
{
public:
    // Which pieces a year, layout and state use: the year each piece was written for (the
    // rows, the formulas and the query set); a state court's layout may take the pieces of
    // an earlier year. `queries` 0: the layout has rows but no query set for the year.
    struct Variante
    {
        int rows = 0;
        int sums = 0;
        int queries = 0;
    };
    //        2019         2020               2021               2022
    //   SP   2019         2020               2020               2022
    //   RO   2019         2020               rows 2020, q 2021  rows 2020, q 2021 (national 2022 conditions)
    //   GO   2019         rows 2020, s 2019  rows 2020, s 2019  2022
    //   PI   2019         2020               2020               2020 (national 2022 conditions)
    //   RS   2019         2020               rows 2020, q 2021  rows 2020, q 2021
    static std::optional<Variante> variante(const Anexo3Context &context);
    // A variant with rows, formulas and queries.
    static bool temVariante(const Anexo3Context &context);

    // Appends the catalogue to the work table through InsereLinha.
    static void SetLinhasRelatorio(const Anexo3Context &context, AnnexWorkTable &table);
    // Runs the sum formulas in their order.
    static void SetSomaLinhas(const Anexo3Context &context, AnnexWorkTable &table);
    // The query of value row `codigoLinha`: with `filtroAnoAtual` the exercise's own code
    // structure, otherwise the previous exercise's; `filtroAno` "<=" or ">=" bounds the
    // months by `mesReferencia`. Empty for a code without a query.
    static QString GetFiltro(const Anexo3Context &context, int codigoLinha, bool filtroAnoAtual,
        const QString &filtroAno, const QString &mesReferencia);

    // The revenue form of value row `codigoLinha` (national or short, with its pieces), of
    // which GetFiltro writes the statement; none for another form or a code without one.
    static std::optional<Anexo3RevenueAmounts::Form> revenueForm(
        const Anexo3Context &context, int codigoLinha, bool filtroAnoAtual);

    // The SQL that lists, per entry number, account code, account and account name, the
    // revenue entries behind the net current revenue of month `mes` ("1".."12") of exercise
    // `year`: the entries on the accounts of the year's list, then those that deduct from
    // them, each entry once. Empty for a year without a list or another month.
    static QString retornaRclFiltro(int year, const QString &mes);

    // One row: computed (MES, ANO, LAYOUT_STN of the run; the month-header values on the
    // "MES" row) or, in typing mode, a previous-exercise template (MES "12", ANO year - 1).
    static int InsereLinha(const Anexo3Context &context, AnnexWorkTable &table, const AnnexRowEntry &entry);

    // FazSoma: MES1..MES12, TOTAL and DOT_ATUAL; "+" adds, "-" subtracts.
    static const FormulaOperation &fazSoma();

    // The code structure and its variations a year uses for one database.
    struct StructureChoice
    {
        Anexo3Conditions::Structure structure = Anexo3Conditions::Structure::S19;
        bool row3Form2021 = false; // IPTU realised alone, forecast with the 9110 deductions
        bool row34Nothing = false; // the previous exercise has no such row
        bool rows7And30FromS20 = false;
    };
    static StructureChoice structureFor(int year, const QString &state, bool currentExercise);
};

} // namespace vqt
