/*
 * Builds RREO annex 3 for the national layout of 2019 to 2022. SetLinhasRelatorio inserts the
 * year's catalogue rows into the work table with their stamps. SetSomaLinhas applies the catalogue
 * formulas through one signed-sum operation over the twelve month columns, TOTAL and DOT_ATUAL.
 * GetFiltro writes one value row's SQL: structureFor picks the condition structure by year, state
 * and exercise, slotsFor turns that row's conditions into Slots, and queryText splices them into
 * one CTE of realised revenue, deductions and updated forecast summed per month. Contexts outside
 * that range get no rows, formulas or text.
 */
#include "annexes/rreo/tdm_monta_anexo3.h"

#include "annexes/engine/annex_work_table.h"
#include "annexes/engine/month_window.h"
#include "annexes/rreo/anexo3_catalogue.h"
#include "annexes/rreo/anexo3_context.h"
#include "annexes/rreo/anexo3_table.h"

namespace vqt {

namespace {

using S = Anexo3Conditions::Structure;

// The pieces of one row's query: revenue condition R, the extra conditions R2 (realised)
// and R3 (forecast), the deduction condition D and the join J, all written on alias Y.
struct Slots
{
    // Revenue condition, beginning with AND and written on alias Y. It is cleared for row 3 in the
    // 2021 form, where r2 and r3 take over.
    QString r;
    // Spliced only into the realised-revenue part, and only when the year is 2021 or later.
    QString r2;
    // Spliced only into the forecast part, under the same year condition as r2.
    QString r3;
    // Deduction condition. The posting's own account Y must be a deduction account, and the
    // deducted account X must meet the row's condition.
    QString d;
    // Join to TABEMPRESA, set only when the condition needs entity type 8. It goes into all three
    // parts, and onto X in the forecast subquery.
    QString j;
};

// Keeps Y, the deducting posting's account, among codes starting with 9, except those starting
// 999, 95 or 97.
const QString kDeductionAccounts
    = QStringLiteral(" AND (Y.CODRE LIKE '9%') AND (Y.CODRE NOT LIKE '999%') AND (Y.CODRE NOT LIKE '95%') "
                     "AND (Y.CODRE NOT LIKE '97%')  ");
// Used as both the revenue and the deduction condition of row 34 when the structure choice says
// that row sums nothing.
const QString kMatchesNothing = QStringLiteral(" AND (Y.CODRE = '-1') ");

// Wraps the catalogue predicate as " AND (...) ". When the condition asks for it, the context's
// filtroContr text is appended unchanged.
QString conditionText(const Anexo3Conditions::Condition &c, const Anexo3Context &context)
{
    QString text = QStringLiteral(" AND (") + Anexo3Conditions::predicate(c) + QStringLiteral(") ");
    if (c.appendFiltroContr)
        text += context.filtroContr;
    return text;
}

// Rewrites every "Y." into "X.", so a condition written for a row's account can be applied to the
// deducted account or to the forecast subquery's alias.
QString onX(QString text)
{
    return text.replace(QStringLiteral("Y."), QStringLiteral("X."));
}

// Returns nullopt when the catalogue has no revenue condition for this row under the chosen
// structure; GetFiltro then returns empty text.
std::optional<Slots> slotsFor(const Anexo3Context &context, int row, bool current)
{
    const TDmMontaAnexo3::StructureChoice choice
        = TDmMontaAnexo3::structureFor(context.year, context.state, current);
    if (row == 34 && choice.row34Nothing)
        return Slots { kMatchesNothing, {}, {}, kMatchesNothing, {} };
    // In 2021's previous-exercise run, rows 7 and 30 use S20 while every other row uses S19.
    const S structure = (choice.rows7And30FromS20 && (row == 7 || row == 30)) ? S::S20 : choice.structure;
    const auto condition = Anexo3Conditions::revenue(structure, row, context.state);
    if (!condition)
        return std::nullopt;

    Slots s;
    s.r = conditionText(*condition, context);
    if (condition->entityType8)
        s.j = QStringLiteral("INNER JOIN TABEMPRESA T ON T.EMPRESA = Y.EMPRESA ");
    const auto deducted = Anexo3Conditions::deductedAccount(structure, row);
    // A row with no deduction condition of its own deducts from the accounts it collects. For
    // example, " AND (Y.CODRE LIKE 'x%') " becomes the same test on X.
    s.d = kDeductionAccounts + onX(deducted ? conditionText(*deducted, context) : s.r);
    if (row == Anexo3Catalogue::kFundebDeduction)
        s.d = QStringLiteral(" AND (Y.CODRE LIKE '-1')  "); // the FUNDEB row has no deduction part
    // For row 3 in the 2021 form, the realised part takes only 1118.01.1 accounts while the
    // forecast also takes 9110. s.d was already built from the original r, so clearing r here
    // leaves the deduction part as it was.
    if (row == 3 && choice.row3Form2021) {
        s.r2 = QStringLiteral("AND ((Y.CODRE LIKE '1118.01.1%') ) ");
        s.r3 = QStringLiteral("AND ((Y.CODRE LIKE '1118.01.1%') OR (Y.CODRE LIKE '9110%')) ");
        s.r.clear();
    }
    return s;
}

// op and month limit the posting month. For example, op "<=" with month "06" takes January to
// June. The forecast subquery always uses "<=", so forecast additions accumulate up to that month.
QString queryText(const Slots &s, bool withExtraSlots, const QString &op, const QString &month)
{
    const QString rx = onX(s.r);
    const QString jx = onX(s.j);
    QString sql;
    // Realised revenue per month.
    sql += QStringLiteral("WITH RECURSIVE PREVISAO_RECEITA AS (SELECT right('00'||EXTRACT(MONTH FROM "
                          "Z.DTLAN),2) AS MES, "
                          "SUM(Z.VAREC) AS VALOR, 0 AS VALOR_DOTACAO FROM RECEIT Z INNER JOIN RECDIS Y ON "
                          "Y.FICHA = Z.FICHA ")
        + s.j + QStringLiteral("WHERE Y.EXTRA = 'N' ") + s.r + (withExtraSlots ? s.r2 : QString()) + u' '
        + QStringLiteral("AND EXTRACT(MONTH FROM Z.DTLAN) ") + op + QStringLiteral(" '") + month
        + QStringLiteral("' ") + QStringLiteral("GROUP BY 1 ");
    // Deductions of those accounts per month (negative amounts).
    sql += QStringLiteral(
               "UNION ALL SELECT right('00'||EXTRACT(MONTH FROM Z.DTLAN),2) AS MES, SUM(Z.VAREC) as VALOR, "
               "0 AS VALOR_DOTACAO FROM RECEIT Z INNER JOIN RECDIS Y ON Y.FICHA = Z.FICHA "
               "INNER JOIN RECDIS X ON X.FICHA = Z.FICHADEDUZ ")
        + s.j + QStringLiteral("WHERE Y.EXTRA = 'N' ") + s.d
        + QStringLiteral("AND EXTRACT(MONTH FROM Z.DTLAN) ") + op + QStringLiteral(" '") + month
        + QStringLiteral("' ") + QStringLiteral(" GROUP BY 1  ");
    // Updated forecast: one row per account with an empty month.
    sql += QStringLiteral("UNION ALL SELECT '' AS MES, 0 AS VALOR, COALESCE(SUM(Y.TOTOR) + COALESCE((SELECT "
                          "SUM(Z.VALOR) "
                          "FROM RECALP Z INNER JOIN RECDIS X ON X.FICHA = Z.FICHA ")
        + jx + QStringLiteral("WHERE X.EXTRA = 'N' ") + rx
        + QStringLiteral("AND EXTRACT(MONTH FROM Z.DTLAN) <= '") + month
        + QStringLiteral("' AND Y.FICHA = Z.FICHA), 0), 0) as VALOR_DOTACAO FROM RECDIS Y ") + s.j
        + QStringLiteral("WHERE Y.EXTRA = 'N'  ") + s.r + u' ' + (withExtraSlots ? s.r3 + u' ' : QString())
        + QStringLiteral("GROUP BY Y.FICHA ) ");
    // Every forecast row has MES '', so the outer grouping gives one row per posting month plus
    // one empty-month row carrying VALOR_DOTACAO.
    sql += QStringLiteral(
        "SELECT MES, SUM(VALOR) AS VALOR , SUM(VALOR_DOTACAO) AS VALOR_DOTACAO FROM PREVISAO_RECEITA "
        "GROUP BY 1 ");
    return sql;
}

} // namespace

// In 2019 and 2020 the previous exercise steps back one structure; for example, 2020 uses S20 now
// and S19 before. Any other year falls to the default: S22 now and S20 before, except in RS, which
// keeps S20 with the 2021 row 3 form in both runs. Either way, the previous run blanks row 34.
TDmMontaAnexo3::StructureChoice TDmMontaAnexo3::structureFor(
    int year, const QString &state, bool currentExercise)
{
    StructureChoice c;
    switch (year) {
    case 2019:
        c.structure = currentExercise ? S::S19 : S::S18;
        break;
    case 2020:
        c.structure = currentExercise ? S::S20 : S::S19;
        break;
    case 2021:
        c.structure = currentExercise ? S::S20 : S::S19;
        c.row3Form2021 = true;
        c.rows7And30FromS20 = !currentExercise;
        break;
    default:
        if (state == QLatin1String("RS")) {
            c.structure = S::S20;
            c.row3Form2021 = true;
        } else {
            c.structure = currentExercise ? S::S22 : S::S20;
        }
        c.row34Nothing = !currentExercise;
        break;
    }
    return c;
}

bool TDmMontaAnexo3::temVariante(const Anexo3Context &context)
{
    return context.national() && context.year >= 2019 && context.year <= 2022;
}

// In digitacao mode the row is inserted as a template for December of the previous year, with
// tipoImpressao cleared and no month header. Otherwise it takes the run's period and row year.
// Returns the row's index in the table.
int TDmMontaAnexo3::InsereLinha(
    const Anexo3Context &context, AnnexWorkTable &table, const AnnexRowSpec &entry)
{
    AnnexStamps stamps { { QStringLiteral("TIPO_RELATORIO"), Anexo3Table::section() },
        { QStringLiteral("LAYOUT_STN"), context.layout } };
    if (context.digitacao) {
        AnnexRowSpec templateRow = entry;
        templateRow.tipoImpressao.clear();
        stamps << std::pair { QStringLiteral("MES"), QVariant(QStringLiteral("12")) }
               << std::pair { QStringLiteral("ANO"), QVariant(QString::number(context.year - 1)) };
        return table.insertRow(templateRow, stamps);
    }
    stamps << std::pair { QStringLiteral("MES"), QVariant(context.period) }
           << std::pair { QStringLiteral("ANO"), QVariant(context.rowYear()) };
    const int row = table.insertRow(entry, stamps);
    // The header counts back from the year of the rows: a run for the previous December
    // (ANO = year - 1) captions its columns with that year's months, not the exercise's.
    if (entry.filtro == QLatin1String("MES"))
        MonthWindow(context.referenceMonth()).writeHeader(table, row, context.rowYear().toInt());
    return row;
}

void TDmMontaAnexo3::SetLinhasRelatorio(const Anexo3Context &context, AnnexWorkTable &table)
{
    if (!temVariante(context))
        return;
    for (const AnnexRowSpec &entry : Anexo3Catalogue::national(context.year))
        InsereLinha(context, table, entry);
}

const FormulaOperation &TDmMontaAnexo3::fazSoma()
{
    // Built once on first call and shared by every later call. Its columns are the twelve
    // MonthWindow positions, then TOTAL and DOT_ATUAL.
    static const FormulaOperation op = [] {
        QStringList columns;
        for (int position = 1; position <= 12; ++position)
            columns << MonthWindow::column(position);
        columns << QStringLiteral("TOTAL") << QStringLiteral("DOT_ATUAL");
        return FormulaOperation::signedSum(QStringLiteral("FazSoma"), columns);
    }();
    return op;
}

void TDmMontaAnexo3::SetSomaLinhas(const Anexo3Context &context, AnnexWorkTable &table)
{
    if (!temVariante(context))
        return;
    for (const Anexo3Catalogue::Formula &f : Anexo3Catalogue::nationalFormulas(context.year))
        AnnexFormula::apply(table, fazSoma(), f.target, f.formula);
}

QString TDmMontaAnexo3::GetFiltro(const Anexo3Context &context, int codigoLinha, bool filtroAnoAtual,
    const QString &filtroAno, const QString &mesReferencia)
{
    // Only the year's value rows get SQL; any other row code gets empty text.
    if (!temVariante(context) || !Anexo3Catalogue::valueRows(context.year).contains(codigoLinha))
        return {};
    // Both go into the text: only the comparisons and month numbers the run passes.
    bool monthOk = false;
    const int month = mesReferencia.toInt(&monthOk);
    // Month 13 is accepted along with 1 to 12. For example, "<=" with "06" passes, while "<" or
    // "junho" gives empty text.
    if ((filtroAno != QLatin1String("<=") && filtroAno != QLatin1String(">=")) || !monthOk || month < 1
        || month > 13)
        return {};
    const std::optional<Slots> s = slotsFor(context, codigoLinha, filtroAnoAtual);
    if (!s)
        return {};
    // The extra slots r2 and r3 are spliced only from 2021 on.
    return queryText(*s, context.year >= 2021, filtroAno, mesReferencia);
}

} // namespace vqt
