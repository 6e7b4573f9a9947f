#include "xml/annual_accounts/annual_budget_nests.h"

#include "xml/export/budget_nests.h"

namespace vqt::xml {
namespace {

using Source = Anexo01Element::Source;

QStringList sectionAbove(const char *section, const char *data)
{
    return { QLatin1String(section), QLatin1String(data) };
}

// The receipts of one register line's code, cut to the court's ten digits.
LevelElement firstTenOf(const QString &element, const QString &column)
{
    return { element, [column](const SqlRow &row) { return LevelValue::ofText(row.text(column).left(10)); } };
}

// The exercise's first and last days as the statements pass them ('01.01.2019 ', with the
// trailing blank, and '31.12.2019'); the year was checked to be four digits.
QString period(const QString &year)
{
    return QStringLiteral("'01.01.") + year + QStringLiteral(" ','31.12.") + year + u'\'';
}

} // namespace

const QList<Anexo01Element> &contasAnexo01Elements()
{
    static const QList<Anexo01Element> table {
        { QStringLiteral("receitaTributaria"), Source::Revenue, QStringLiteral("11") },
        { QStringLiteral("receitadeContribuicoes"), Source::Revenue, QStringLiteral("12") },
        { QStringLiteral("receitaPatrimonial"), Source::Revenue, QStringLiteral("13") },
        { QStringLiteral("receitaAgropecuaria"), Source::Revenue, QStringLiteral("14") },
        { QStringLiteral("receitaIndustrial"), Source::Revenue, QStringLiteral("15") },
        { QStringLiteral("receitadeServicos"), Source::Revenue, QStringLiteral("16") },
        { QStringLiteral("transferenciasCorrentes"), Source::Revenue, QStringLiteral("17") },
        { QStringLiteral("outrasReceitasCorrentes"), Source::Revenue, QStringLiteral("19") },
        { QStringLiteral("receitasIntraorcamentarias"), Source::Revenue, QStringLiteral("70") },
        { QStringLiteral("deducaoRestituicoes"), Source::Zero, {} },
        { QStringLiteral("deducaoTransferenciasFundeb"), Source::Revenue, QStringLiteral("95"), true },
        { QStringLiteral("outrasDeducoes"), Source::Zero, {} },
        { QStringLiteral("despesaPessoalEncargosSociais"), Source::Expense, QStringLiteral("1") },
        { QStringLiteral("despesaJurosEncargosDivida"), Source::Expense, QStringLiteral("2") },
        { QStringLiteral("outrasDespesasCorrentes"), Source::Expense, QStringLiteral("3") },
        { QStringLiteral("despesasIntraorcamentarias"), Source::Zero, {} },
        { QStringLiteral("receitaOperacoesCredito"), Source::Revenue, QStringLiteral("21") },
        { QStringLiteral("receitaAlienacaoBens"), Source::Revenue, QStringLiteral("22") },
        { QStringLiteral("receitaAmortizacaoEmprestimos"), Source::Revenue, QStringLiteral("23") },
        { QStringLiteral("transferenciasCapital"), Source::Revenue, QStringLiteral("24") },
        { QStringLiteral("outrasReceitasCapital"), Source::Revenue, QStringLiteral("25") },
        { QStringLiteral("despesaInvestimentos"), Source::Expense, QStringLiteral("4") },
        { QStringLiteral("despesaInversoesFinanceiras"), Source::Expense, QStringLiteral("5") },
        { QStringLiteral("despesaAmortizacaoDivida"), Source::Expense, QStringLiteral("6") },
    };
    return table;
}

// Every level-2 revenue group outside the intra-budget ones (7, 8) with 0, the initial
// forecast of the exercise's items by group, and the intra-budget items' forecast as "70".
QString contasAnexo01RevenueSql(const QString &year)
{
    return QStringLiteral("WITH RECURSIVE TABELA AS ( "
                          "SELECT SUBSTRING(A.CODRE FROM 1 FOR 2) AS CODRE, A.NOMRE, 0 AS ORCADO FROM RECTAB A "
                          "WHERE A.NIVEL = 2 AND SUBSTRING(A.N2 FROM 1 FOR 1) NOT IN ('7','8') "
                          "UNION ALL "
                          "SELECT SUBSTRING(A.N2 FROM 1 FOR 2) AS CODRE, A.NOME2 AS NOMRE, SUM(A.ORCADA_INICIAL) "
                          "AS ORCADO FROM RECEITA_NIVEL(")
        + period(year)
        + QStringLiteral(") A WHERE SUBSTRING(A.N2 FROM 1 FOR 1) NOT IN ('7','8') GROUP BY 1, 2 "
                         "UNION ALL "
                         "SELECT '70' AS CODRE, 'VALOR DAS RECEITAS INTRA-ORÇAMENTÁRIAS' AS NOMRE, "
                         "SUM(A.ORCADA_INICIAL) AS ORCADO FROM RECEITA_NIVEL(")
        + period(year)
        + QStringLiteral(") A WHERE SUBSTRING(A.N2 FROM 1 FOR 1) IN ('7','8') GROUP BY 1, 2 "
                         ") SELECT CODRE, NOMRE, SUM(ORCADO) AS ORCADO FROM TABELA GROUP BY 1, 2 ORDER BY 1, 2");
}

const QList<DocumentLevel> &contasAnexo02Nest()
{
    static const QList<DocumentLevel> nest { nestLevel(
        QStringLiteral("SELECT SUBSTRING(REPLACE(CATEC,'.','') FROM 1 FOR 6)||'00' AS CATEC, SUM(DOTAC) AS DOTAC "
                       "FROM DESORC GROUP BY 1 ORDER BY 1"),
        {}, { QStringLiteral("anexo02"), QStringLiteral("anexoDados02"), QStringLiteral("despesasA02") },
        QStringLiteral("despesaA02"),
        { textOf(QStringLiteral("codigoDespesa"), QStringLiteral("CATEC")),
            amountOf(QStringLiteral("valorDespesa"), QStringLiteral("DOTAC")) }) };
    return nest;
}

const QList<DocumentLevel> &contasAnexo06Nest()
{
    static const QList<DocumentLevel> nest = programStructureNest({ sectionAbove("anexo06", "anexoDados06"), true });
    return nest;
}

const QList<DocumentLevel> &contasAnexo07Nest()
{
    static const QList<DocumentLevel> nest
        = functionProgramNest(QStringLiteral("A07"), { sectionAbove("anexo07", "anexoDados07"), true });
    return nest;
}

const QList<DocumentLevel> &contasAnexo08Nest()
{
    static const QList<DocumentLevel> nest
        = functionProgramNest(QStringLiteral("A08"), { sectionAbove("anexo08", "anexoDados08"), true });
    return nest;
}

const DocumentLevel &contasAnexo09Nest()
{
    static const DocumentLevel nest = unitFunctionNest({ { QStringLiteral("anexoDados09") }, false }).first();
    return nest;
}

DocumentLevel anexo10Nest(const QString &year)
{
    return nestLevel(
        QStringLiteral("SELECT REPLACE(B.CODRE,'.','') AS CODRE, SUM(A.ORCADA_INICIAL) AS ORCADO, "
                       "SUM(A.ATUAL) AS ARRECADADO FROM RECEITA_NIVEL(")
            + period(year)
            + QStringLiteral(") A INNER JOIN RECDIS B ON B.FICHA = A.FICHA GROUP BY 1 ORDER BY 1"),
        {},
        { QStringLiteral("anexoDados10"), QStringLiteral("receitasA10") }, QStringLiteral("receitaA10"),
        { firstTenOf(QStringLiteral("codigoReceita"), QStringLiteral("CODRE")),
            amountOf(QStringLiteral("valorOrcado"), QStringLiteral("ORCADO")),
            amountOf(QStringLiteral("valorArrecadado"), QStringLiteral("ARRECADADO")) });
}

namespace {

// The natures of one unit (`whole` false: its keys bound) or of every unit (keyed by PODER,
// ORGAO and UNIDADE) with the supplementary and the special or extraordinary credits opened
// by decree and the amount committed in the exercise.
QString anexo11NaturesSql(const QString &year, bool whole)
{
    const QString unit = whole ? QStringLiteral(" ")
                               : keyFilter(structureKeys(3), QStringLiteral(" AND "))
                                     .replace(QStringLiteral("A."), QStringLiteral("X."));
    const QString keys = whole ? QStringLiteral("X.PODER, X.ORGAO, X.UNIDADE, ") : QString();
    const QString groups = whole ? QStringLiteral("GROUP BY 1, 2, 3, 4 ") : QStringLiteral("GROUP BY 1 ");
    const QString nature = keys + QStringLiteral("SUBSTRING(REPLACE(X.CATEC,'.','') FROM 1 FOR 6)||'00' AS CATEC, ");
    const QString decrees = QStringLiteral("FROM DESALD Z INNER JOIN CADDECRETO A ON A.DECRETO = Z.DECRETO "
                                           "INNER JOIN DESDIS X ON X.FICHA = Z.FICHA "
                                           "WHERE (Z.IE >= 1 AND Z.IE < 5) AND Z.VALOR > 0 ");
    return QStringLiteral("WITH RECURSIVE TABELA AS ( SELECT ") + nature
        + QStringLiteral("SUM(Z.VALOR) AS SUPLEMENTAR, 0 AS ESPECIAL_EXTRA, 0 AS REALIZADO ") + decrees
        + QStringLiteral("AND ((X.DOTAC > 0) OR (X.DOTAC = 0 AND X.CREDITO NOT IN ('ES','EX')))") + unit + groups
        + QStringLiteral("UNION ALL SELECT ") + nature
        + QStringLiteral("0 AS SUPLEMENTAR, SUM(Z.VALOR) AS ESPECIAL_EXTRA, 0 AS REALIZADO ") + decrees
        + QStringLiteral("AND (X.DOTAC = 0 AND X.CREDITO IN ('ES','EX'))") + unit + groups
        + QStringLiteral("UNION ALL SELECT ") + nature
        + QStringLiteral("0 AS SUPLEMENTAR, 0 AS ESPECIAL_EXTRA, SUM(W.EMPATUAL) AS REALIZADO FROM DESPESA_NIVEL(")
        + period(year) + QStringLiteral(") W INNER JOIN DESDIS X ON X.FICHA = W.FICHA WHERE 1 = 1") + unit + groups
        + QStringLiteral(") SELECT ") + (whole ? QStringLiteral("PODER, ORGAO, UNIDADE, ") : QString())
        + QStringLiteral("CATEC, SUM(SUPLEMENTAR) AS SUPLEMENTAR, SUM(ESPECIAL_EXTRA) AS ESPECIAL_EXTRA, "
                         "SUM(REALIZADO) AS REALIZADO FROM TABELA ")
        + (whole ? QStringLiteral("GROUP BY 1, 2, 3, 4 ORDER BY 1, 2, 3, 4") : QStringLiteral("GROUP BY 1 ORDER BY 1"));
}

} // namespace

DocumentLevel anexo11Nest(const QString &year)
{
    const DocumentLevel naturezas = readOnce(nestLevel(anexo11NaturesSql(year, false), structureKeys(3),
                                                 { QStringLiteral("despesasA11") }, QStringLiteral("despesaA11"),
                                                 { textOf(QStringLiteral("codigoDespesa"), QStringLiteral("CATEC")),
                                                     amountOf(QStringLiteral("valorCreditosOrcamentariosSuplementares"),
                                                         QStringLiteral("SUPLEMENTAR")),
                                                     amountOf(QStringLiteral("valorCreditosEspeciaisExtraordinarios"),
                                                         QStringLiteral("ESPECIAL_EXTRA")),
                                                     amountOf(QStringLiteral("valorRealizada"), QStringLiteral("REALIZADO")) }),
        anexo11NaturesSql(year, true));
    return nestLevel(
        QStringLiteral("SELECT DISTINCT A.PODER, A.ORGAO, A.UNIDADE, B.NOME AS UNIDADENOME FROM DESDIS A "
                       "INNER JOIN TABUNIDADE B ON B.PODER = A.PODER AND B.ORGAO = A.ORGAO AND B.UNIDADE = A.UNIDADE "
                       "WHERE A.EXTRA = 'N' ORDER BY 1, 2, 3"),
        {}, { QStringLiteral("anexoDados11"), QStringLiteral("unidadesDespesasA11") },
        QStringLiteral("unidadeDespesasA11"),
        { textOf(QStringLiteral("codigoUnidadeOrcamentaria"), structureKeys(3)),
            textOf(QStringLiteral("nomeUnidadeOrcamentaria"), QStringLiteral("UNIDADENOME")) },
        { naturezas });
}

} // namespace vqt::xml
