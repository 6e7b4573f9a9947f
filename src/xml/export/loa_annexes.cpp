#include "xml/export/loa_annexes.h"

#include "xml/export/budget_nests.h"
#include "xml/export/xml_values.h"

namespace vqt::xml {
namespace {

using Source = Anexo01Element::Source;

Anexo01Element revenue(const char *element, const char *group, bool negated = false)
{
    return { QLatin1String(element), Source::Revenue, QLatin1String(group), negated };
}

Anexo01Element expense(const char *element, const char *group)
{
    return { QLatin1String(element), Source::Expense, QLatin1String(group), false };
}

Anexo01Element zero(const char *element)
{
    return { QLatin1String(element), Source::Zero, {}, false };
}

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
    static const QList<Anexo01Element> table {
        revenue("receitaTributaria", "11"),
        revenue("receitadeContribuicoes", "12"),
        revenue("receitaPatrimonial", "13"),
        revenue("receitaAgropecuaria", "14"),
        revenue("receitaIndustrial", "15"),
        revenue("receitadeServicos", "16"),
        revenue("transferenciasCorrentes", "17"),
        revenue("outrasReceitasCorrentes", "19"),
        zero("deducaoRestituicoes"),
        revenue("deducaoTransferenciasFundeb", "95", true),
        zero("outrasDeducoes"),
        expense("despesaPessoalEncargosSociais", "1"),
        expense("despesaJurosEncargosDivida", "2"),
        expense("outrasDespesasCorrentes", "3"),
        revenue("receitaOperacoesCredito", "21"),
        revenue("receitaAlienacaoBens", "22"),
        revenue("receitaAmortizacaoEmprestimos", "23"),
        revenue("transferenciasCapital", "24"),
        revenue("outrasReceitasCapital", "25"),
        zero("receitasIntraorcamentarias"),
        expense("despesaInvestimentos", "4"),
        expense("despesaInversoesFinanceiras", "5"),
        expense("despesaAmortizacaoDivida", "6"),
        expense("reservaContingencia", "9"),
    };
    return table;
}

QString loaAnexo01RevenueSql(int year)
{
    const QString y = QString::number(year);
    return QStringLiteral(
               "WITH RECURSIVE TABELA AS ( "
               "SELECT SUBSTRING(A.CODRE FROM 1 FOR 2) AS CODRE, A.NOMRE, 0 AS ORCADO FROM RECTAB A "
               "WHERE A.NIVEL = 2 "
               "UNION ALL "
               "SELECT SUBSTRING(A.N2 FROM 1 FOR 2) AS CODRE, A.NOME2 AS NOMRE, SUM(A.ORCADA_INICIAL) "
               "AS ORCADO FROM RECEITA_NIVEL('01.01.")
        + y + QStringLiteral(" ','31.12.") + y
        + QStringLiteral("') A GROUP BY 1, 2 "
                         ") SELECT CODRE, NOMRE, SUM(ORCADO) AS ORCADO FROM TABELA GROUP BY 1, 2");
}

QList<std::pair<QString, qint64>> anexo01WholeAmounts(
    const QList<Anexo01Element> &elements, const SqlRows &revenueRows, const SqlRows &expenseRows)
{
    const std::map<QString, Money> revenue
        = sumsByCode(revenueRows, QStringLiteral("CODRE"), QStringLiteral("ORCADO"));
    const std::map<QString, Money> expense = sumsByCode(expenseRows, QStringLiteral("GRUPO"), QStringLiteral("ORCADO"));
    QList<std::pair<QString, qint64>> out;
    for (const Anexo01Element &e : elements) {
        Money amount;
        const std::map<QString, Money> *sums
            = e.source == Source::Revenue ? &revenue : (e.source == Source::Expense ? &expense : nullptr);
        if (sums) {
            if (const auto found = sums->find(e.code); found != sums->end())
                amount = found->second;
        }
        if (e.negated)
            amount = -amount;
        out.append({ e.element, roundHalfEven(amount.units(), Money::kDecimals) });
    }
    return out;
}

QString loaAnexo01ExpenseSql()
{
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
