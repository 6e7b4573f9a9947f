/*
 * Supplies the data that the budget-law (LOA) export reads for anexo01 and for the annexes walked
 * as nests. For anexo01, the rows of loaAnexo01RevenueSql and loaAnexo01ExpenseSql go into
 * anexo01WholeAmounts. There each revenue row is filed under the place that anexo01RevenuePlace
 * picks, and expense rows are summed by GRUPO. Each element of loaAnexo01Elements then looks up
 * its code in the map its source names. The element table and the walked annexes are
 * function-local statics, built on the first call and shared after that.
 */
#include "xml/export/loa_annexes.h"

#include "core/revenue_codes.h"
#include "platform/db/sql_rows.h"
#include "xml/export/budget_nests.h"
#include "xml/export/xml_values.h"

namespace vqt::xml {
namespace {

using Source = Anexo01Element::Source;

// A revenue element reads the summed place whose key is the two-character group it is given, and
// keeps its sign.
Anexo01Element revenue(const char *element, const char *group)
{
    return { QLatin1String(element), Source::Revenue, QLatin1String(group), false };
}

// A deduction is budgeted negative and shown as the positive amount deducted.
Anexo01Element deduction(const char *element, const QString &place)
{
    return { QLatin1String(element), Source::Revenue, place, true };
}

// An expense element's code is matched against the GRUPO column of the expense statement, so "1"
// picks up every row of group 1.
Anexo01Element expense(const char *element, const char *group)
{
    return { QLatin1String(element), Source::Expense, QLatin1String(group), false };
}

// Both nests open the same outer list name, anexo02. The expense codes lose their dots, and the
// revenue codes lose their dots and are cut to 10 characters, so items that share those first 10
// characters are summed into one row. Revenue is written as an absolute amount.
QList<DocumentLevel> anexo02()
{
    return {
        nestLevel(QStringLiteral(
                  "SELECT REPLACE(CATEC,'.','') AS CATEC, SUM(DOTAC) AS DOTAC FROM DESORC GROUP BY 1 "
                  "ORDER BY 1"),
            {}, { QStringLiteral("anexo02"), QStringLiteral("despesasA02") }, QStringLiteral("despesaA02"),
            { textOf(QStringLiteral("codigoDespesa"), QStringLiteral("CATEC")),
                amountOf(QStringLiteral("valorDespesa"), QStringLiteral("DOTAC")) }),
        nestLevel(QStringLiteral(
                  "SELECT SUBSTRING(REPLACE(CODRE,'.','') FROM 1 FOR 10) AS CODRE, SUM(TOTOR) AS TOTOR "
                  "FROM RECORC GROUP BY 1 ORDER BY 1"),
            {}, { QStringLiteral("anexo02"), QStringLiteral("receitasA02") }, QStringLiteral("receitaA02"),
            { textOf(QStringLiteral("codigoReceita"), QStringLiteral("CODRE")),
                absoluteAmountOf(QStringLiteral("valorReceita"), QStringLiteral("TOTOR")) }),
    };
}

} // namespace

const QList<Anexo01Element> &loaAnexo01Elements()
{
    // The order here is the order in which anexo01WholeAmounts emits its pairs. The intra-budget
    // entry is spelled out in full because revenue() takes a C string, while its code is a QString
    // constant.
    static const QList<Anexo01Element> table {
        revenue("receitaTributaria", "11"),
        revenue("receitadeContribuicoes", "12"),
        revenue("receitaPatrimonial", "13"),
        revenue("receitaAgropecuaria", "14"),
        revenue("receitaIndustrial", "15"),
        revenue("receitadeServicos", "16"),
        revenue("transferenciasCorrentes", "17"),
        revenue("outrasReceitasCorrentes", "19"),
        deduction("deducaoRestituicoes", kAnexo01Restitution),
        deduction("deducaoTransferenciasFundeb", kAnexo01FundebDeduction),
        deduction("outrasDeducoes", kAnexo01OtherDeduction),
        expense("despesaPessoalEncargosSociais", "1"),
        expense("despesaJurosEncargosDivida", "2"),
        expense("outrasDespesasCorrentes", "3"),
        revenue("receitaOperacoesCredito", "21"),
        revenue("receitaAlienacaoBens", "22"),
        revenue("receitaAmortizacaoEmprestimos", "23"),
        revenue("transferenciasCapital", "24"),
        revenue("outrasReceitasCapital", "25"),
        { QStringLiteral("receitasIntraorcamentarias"), Source::Revenue, kAnexo01IntraBudget, false },
        expense("despesaInvestimentos", "4"),
        expense("despesaInversoesFinanceiras", "5"),
        expense("despesaAmortizacaoDivida", "6"),
        expense("reservaContingencia", "9"),
    };
    return table;
}

// The checks run in a fixed order, and the first match wins. Intra-budget is tested first, so an
// intra-budget deduction counts only as intra-budget. FUNDEB is tested before the other
// deductions, so it is never also counted as an ordinary deduction.
QString anexo01RevenuePlace(const QString &levelTwo, const QString &itemCode)
{
    // The item's own code counts as much as its group: an intra-budget item filed under an
    // ordinary group (or the reverse) is still intra-budget revenue, and only that.
    if (RevenueCodes::isIntraBudget(levelTwo) || RevenueCodes::isIntraBudget(itemCode))
        return kAnexo01IntraBudget;
    if (RevenueCodes::isFundebDeduction(itemCode))
        return kAnexo01FundebDeduction;
    if (RevenueCodes::isOrdinaryDeduction(itemCode))
        return RevenueCodes::isTaxRestitution(itemCode) ? kAnexo01Restitution : kAnexo01OtherDeduction;
    // Any other item lands on the first two characters of its level-2 group, for example a group
    // beginning "17" lands on "17", which is transferenciasCorrentes. A place that no element
    // names is still summed but never read.
    return levelTwo.left(2);
}

QString loaAnexo01RevenueSql(int year)
{
    // The exercise year is put into both ends of the RECEITA_NIVEL date range, 01.01 and 31.12 of
    // that year.
    const QString y = QString::number(year);
    return QStringLiteral("SELECT B.CODRE, A.N2, SUM(A.ORCADA_INICIAL) AS ORCADO FROM RECEITA_NIVEL('01.01.")
        + y + QStringLiteral(" ','31.12.") + y
        + QStringLiteral("') A INNER JOIN RECDIS B ON B.FICHA = A.FICHA GROUP BY 1, 2");
}

QList<std::pair<QString, qint64>> anexo01WholeAmounts(
    const QList<Anexo01Element> &elements, const SqlRows &revenueItems, const SqlRows &expenseRows)
{
    // The revenue sums are kept in Money units scaled to Money::kDecimals, so nothing is rounded
    // until each element's total is known.
    std::map<QString, Money> revenue;
    for (qsizetype i = 0; i < revenueItems.size(); ++i) {
        const SqlRow item = revenueItems.row(i);
        revenue[anexo01RevenuePlace(
            textValue(item, QStringLiteral("N2")), textValue(item, QStringLiteral("CODRE")))]
            += Money::fromUnits(item.scaled(QStringLiteral("ORCADO"), Money::kDecimals));
    }
    // sumsByCode adds every row of a group together, so a group that comes back as two rows with
    // different names still gives one total.
    const std::map<QString, Money> expense = sumsByCode(expenseRows, QStringLiteral("GRUPO"), QStringLiteral("ORCADO"));
    QList<std::pair<QString, qint64>> out;
    for (const Anexo01Element &e : elements) {
        Money amount;
        // A Zero-source element has no map to look in, so its amount keeps its default value. The
        // same happens to an element whose code has no rows.
        const std::map<QString, Money> *sums
            = e.source == Source::Revenue ? &revenue : (e.source == Source::Expense ? &expense : nullptr);
        if (sums) {
            if (const auto found = sums->find(e.code); found != sums->end())
                amount = found->second;
        }
        // A deduction is budgeted negative, so negating it turns a place that sums to -1500 into
        // 1500.
        if (e.negated)
            amount = -amount;
        // Rounding is done once, on the sum. With halves going to even, 2.5 becomes 2 and 3.5
        // becomes 4.
        out.append({ e.element, roundHalfEven(amount.units(), Money::kDecimals) });
    }
    return out;
}

QString loaAnexo01ExpenseSql()
{
    // The zero-valued branch keeps every registered group in the result, even one with no DESORC
    // lines. The outer GROUP BY merges that branch with the summed one wherever the group and its
    // name match.
    return QStringLiteral("WITH RECURSIVE TABELA AS ( "
                          "SELECT B.GRUPO, B.NOME, 0 AS ORCADO FROM TABGRUPO B "
                          "UNION ALL "
                          // The lines summed by group before the group's name is joined.
                          "SELECT B.GRUPO, D.NOME, SUM(DOTAC) AS ORCADO FROM "
                          "(SELECT GRUPO, SUM(DOTAC) AS DOTAC FROM DESORC GROUP BY 1) B "
                          "INNER JOIN TABGRUPO D ON D.GRUPO = B.GRUPO GROUP BY 1, 2 "
                          ") SELECT GRUPO, NOME, SUM(ORCADO) AS ORCADO FROM TABELA GROUP BY 1, 2");
}

const QList<LoaWalkedAnnex> &loaWalkedAnnexes()
{
    // anexo02 is built here, and the other four come from the shared nest builders, each given its
    // own outer list name.
    static const QList<LoaWalkedAnnex> annexes {
        { QStringLiteral("anexo02"), anexo02() },
        { QStringLiteral("anexo06"), programStructureNest({ { QStringLiteral("anexo06") } }) },
        { QStringLiteral("anexo07"), functionProgramNest(QStringLiteral("A07"), { { QStringLiteral("anexo07") } }) },
        { QStringLiteral("anexo08"), functionProgramNest(QStringLiteral("A08"), { { QStringLiteral("anexo08") } }) },
        { QStringLiteral("anexo09"), unitFunctionNest({ { QStringLiteral("anexo09") } }) },
    };
    return annexes;
}

} // namespace vqt::xml
