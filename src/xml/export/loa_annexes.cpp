#include "xml/export/loa_annexes.h"

#include "xml/export/government_functions.h"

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

bool isProject(const SqlRow &row)
{
    return row.text(QStringLiteral("TIPO")) == QLatin1String("1");
}

// The keys a nested level filters on, one bound parameter each, in the order of the
// program structure.
QString filterOn(const QStringList &keys)
{
    QString where;
    for (const QString &key : keys)
        where += (where.isEmpty() ? QStringLiteral(" WHERE A.") : QStringLiteral(" AND A.")) + key
            + QStringLiteral(" = :") + key;
    return where + u' ';
}

const QStringList kOrgao = { QStringLiteral("PODER"), QStringLiteral("ORGAO") };
const QStringList kUnidade = kOrgao + QStringList { QStringLiteral("UNIDADE") };
const QStringList kFuncao = kUnidade + QStringList { QStringLiteral("FUNCAO") };
const QStringList kSubfuncao = kFuncao + QStringList { QStringLiteral("SUBFUNCAO") };
const QStringList kPrograma = kSubfuncao + QStringList { QStringLiteral("PROGRAMA") };

const QString kOrgaosSql
    = QStringLiteral("SELECT DISTINCT A.PODER, A.ORGAO, B.NOME AS ORGAONOME FROM DESORC A "
                     "INNER JOIN TABORGAO B ON B.PODER = A.PODER AND B.ORGAO = A.ORGAO ORDER BY 1, 2");

const QString kUnidadesSql
    = QStringLiteral(
          "SELECT DISTINCT A.PODER, A.ORGAO, A.UNIDADE, B.NOME AS UNIDADENOME FROM DESORC A "
          "INNER JOIN TABUNIDADE B ON B.PODER = A.PODER AND B.ORGAO = A.ORGAO AND B.UNIDADE = A.UNIDADE")
    + filterOn(kOrgao) + QStringLiteral("ORDER BY 1, 2, 3");

// Projects (TIPO '1') and activities (any other type, none included) of the programs of
// one function and subfunction, all organs and units together.
const QString kProgramasA07Sql = QStringLiteral(
    "WITH RECURSIVE TABELA AS ( "
    "SELECT DISTINCT A.PROGRAMA, B.NOME AS PROGRAMANOME, SUM(A.DOTAC) AS VALORPROJETO, 0 AS VALORATIVIDADE "
    "FROM DESORC A INNER JOIN TABPROGRAMA B ON B.PROGRAMA = A.PROGRAMA "
    "INNER JOIN TABPROJATIV C ON C.PROJATIV = A.PROJATIV "
    "WHERE C.TIPO = '1' AND A.FUNCAO = :FUNCAO AND A.SUBFUNCAO = :SUBFUNCAO "
    "GROUP BY 1, 2 "
    "UNION ALL "
    "SELECT DISTINCT A.PROGRAMA, B.NOME AS PROGRAMANOME, 0 AS VALORPROJETO, SUM(A.DOTAC) AS VALORATIVIDADE "
    "FROM DESORC A INNER JOIN TABPROGRAMA B ON B.PROGRAMA = A.PROGRAMA "
    "INNER JOIN TABPROJATIV C ON C.PROJATIV = A.PROJATIV "
    "WHERE (C.TIPO <> '1' OR C.TIPO IS NULL) AND A.FUNCAO = :FUNCAO AND A.SUBFUNCAO = :SUBFUNCAO "
    "GROUP BY 1, 2 "
    ") SELECT PROGRAMA, PROGRAMANOME, SUM(VALORPROJETO) AS VALORPROJETO, SUM(VALORATIVIDADE) AS "
    "VALORATIVIDADE "
    "FROM TABELA GROUP BY 1, 2 ORDER BY 1, 2");

// Tied resources (a tie whose TIPO is not 'R') and ordinary ones ('R' or none) of the
// programs of one function and subfunction; a line whose tie is not registered is in
// neither.
const QString kProgramasA08Sql = QStringLiteral(
    "WITH RECURSIVE TABELA AS ( "
    "SELECT DISTINCT A.PROGRAMA, B.NOME AS PROGRAMANOME, SUM(A.DOTAC) AS VALORVINCULADO, 0 AS VALORORDINARIO "
    "FROM DESORC A INNER JOIN TABPROGRAMA B ON B.PROGRAMA = A.PROGRAMA "
    "INNER JOIN VINCODIGO C ON C.VINGRUPO = A.VINGRUPO AND C.VINCODIGO = A.VINCODIGO "
    "WHERE C.TIPO <> 'R' AND A.FUNCAO = :FUNCAO AND A.SUBFUNCAO = :SUBFUNCAO "
    "GROUP BY 1, 2 "
    "UNION ALL "
    "SELECT DISTINCT A.PROGRAMA, B.NOME AS PROGRAMANOME, 0 AS VALORVINCULADO, SUM(A.DOTAC) AS VALORORDINARIO "
    "FROM DESORC A INNER JOIN TABPROGRAMA B ON B.PROGRAMA = A.PROGRAMA "
    "INNER JOIN VINCODIGO C ON C.VINGRUPO = A.VINGRUPO AND C.VINCODIGO = A.VINCODIGO "
    "WHERE (C.TIPO = 'R' OR C.TIPO IS NULL) AND A.FUNCAO = :FUNCAO AND A.SUBFUNCAO = :SUBFUNCAO "
    "GROUP BY 1, 2 "
    ") SELECT PROGRAMA, PROGRAMANOME, SUM(VALORVINCULADO) AS VALORVINCULADO, SUM(VALORORDINARIO) AS "
    "VALORORDINARIO FROM TABELA GROUP BY 1, 2 ORDER BY 1, 2");

DocumentLevel level(QString sql, QStringList keys, QStringList list, QString item,
    QList<LevelElement> elements, QList<DocumentLevel> children = {})
{
    DocumentLevel l;
    l.sql = std::move(sql);
    l.keys = std::move(keys);
    l.list = std::move(list);
    l.item = std::move(item);
    l.elements = std::move(elements);
    l.children = std::move(children);
    return l;
}

QList<DocumentLevel> anexo02()
{
    return {
        level(QStringLiteral(
                  "SELECT REPLACE(CATEC,'.','') AS CATEC, SUM(DOTAC) AS DOTAC FROM DESORC GROUP BY 1 "
                  "ORDER BY 1"),
            {}, { QStringLiteral("anexo02"), QStringLiteral("despesasA02") }, QStringLiteral("despesaA02"),
            { textOf(QStringLiteral("codigoDespesa"), QStringLiteral("CATEC")),
                amountOf(QStringLiteral("valorDespesa"), QStringLiteral("DOTAC")) }),
        level(QStringLiteral(
                  "SELECT SUBSTRING(REPLACE(CODRE,'.','') FROM 1 FOR 10) AS CODRE, SUM(TOTOR) AS TOTOR "
                  "FROM RECORC GROUP BY 1 ORDER BY 1"),
            {}, { QStringLiteral("anexo02"), QStringLiteral("receitasA02") }, QStringLiteral("receitaA02"),
            { textOf(QStringLiteral("codigoReceita"), QStringLiteral("CODRE")),
                absoluteAmountOf(QStringLiteral("valorReceita"), QStringLiteral("TOTOR")) }),
    };
}

QList<DocumentLevel> anexo06()
{
    const DocumentLevel acoes = level(
        QStringLiteral(
            "SELECT DISTINCT B.TIPO, A.PROJATIV, B.NOME AS PROJATIVNOME, SUM(DOTAC) AS DOTAC FROM DESORC A "
            "INNER JOIN TABPROJATIV B ON B.PROJATIV = A.PROJATIV")
            + filterOn(kPrograma) + QStringLiteral("GROUP BY 1, 2, 3 ORDER BY 1, 2"),
        kPrograma, { QStringLiteral("acoesA06") }, QStringLiteral("acaoA06"),
        { textOf(QStringLiteral("codigoAcao"), QStringLiteral("PROJATIV")),
            textOf(QStringLiteral("nomeAcao"), QStringLiteral("PROJATIVNOME")),
            amountWhen(QStringLiteral("valorProjeto"), QStringLiteral("DOTAC"), isProject),
            amountWhen(QStringLiteral("valorAtividade"), QStringLiteral("DOTAC"),
                [](const SqlRow &row) { return !isProject(row); }) });
    const DocumentLevel programas = level(
        QStringLiteral(
            "SELECT DISTINCT A.PODER, A.ORGAO, A.UNIDADE, A.FUNCAO, A.SUBFUNCAO, A.PROGRAMA, "
            "B.NOME AS PROGRAMANOME FROM DESORC A INNER JOIN TABPROGRAMA B ON B.PROGRAMA = A.PROGRAMA")
            + filterOn(kSubfuncao) + QStringLiteral("ORDER BY 1, 2, 3, 4, 5, 6"),
        kSubfuncao, { QStringLiteral("programasA06") }, QStringLiteral("programaA06"),
        { textOf(QStringLiteral("codigoPrograma"), QStringLiteral("PROGRAMA")),
            textOf(QStringLiteral("nomePrograma"), QStringLiteral("PROGRAMANOME")) },
        { acoes });
    const DocumentLevel subfuncoes = level(
        QStringLiteral("SELECT DISTINCT A.PODER, A.ORGAO, A.UNIDADE, A.FUNCAO, A.SUBFUNCAO FROM DESORC A")
            + filterOn(kFuncao) + QStringLiteral("ORDER BY 1, 2, 3, 4, 5"),
        kFuncao, { QStringLiteral("subfuncoesA06") }, QStringLiteral("subfuncaoA06"),
        { textOf(QStringLiteral("codigoSubfuncao"), QStringLiteral("SUBFUNCAO")) }, { programas });
    const DocumentLevel funcoes
        = level(QStringLiteral("SELECT DISTINCT A.PODER, A.ORGAO, A.UNIDADE, A.FUNCAO FROM DESORC A")
                + filterOn(kUnidade) + QStringLiteral("ORDER BY 1, 2, 3, 4"),
            kUnidade, { QStringLiteral("funcoesA06") }, QStringLiteral("funcaoA06"),
            { textOf(QStringLiteral("codigoFuncao"), QStringLiteral("FUNCAO")) }, { subfuncoes });
    const DocumentLevel unidades
        = level(kUnidadesSql, kOrgao, { QStringLiteral("unidadesA06") }, QStringLiteral("unidadeA06"),
            { textOf(QStringLiteral("codigoUnidadeGestora"), kUnidade),
                textOf(QStringLiteral("nomeUnidadeGestora"), QStringLiteral("UNIDADENOME")) },
            { funcoes });
    return { level(kOrgaosSql, {}, { QStringLiteral("anexo06"), QStringLiteral("orgaosA06") },
        QStringLiteral("orgaoA06"),
        { textOf(QStringLiteral("codigoOrgao"), kOrgao),
            textOf(QStringLiteral("nomeOrgao"), QStringLiteral("ORGAONOME")) },
        { unidades }) };
}

// anexo07 and anexo08: function, subfunction, and the programs with their two amounts.
QList<DocumentLevel> byFunction(const QString &suffix, const QString &programsSql, const QStringList &amounts)
{
    QList<LevelElement> programElements { textOf(
                                              QStringLiteral("codigoPrograma"), QStringLiteral("PROGRAMA")),
        textOf(QStringLiteral("nomePrograma"), QStringLiteral("PROGRAMANOME")) };
    for (const QString &amount : amounts)
        programElements << amountOf(amount, amount.toUpper());
    const DocumentLevel programas
        = level(programsSql, { QStringLiteral("FUNCAO"), QStringLiteral("SUBFUNCAO") },
            { QStringLiteral("programas") + suffix }, QStringLiteral("programa") + suffix, programElements);
    const DocumentLevel subfuncoes = level(
        QStringLiteral("SELECT DISTINCT A.SUBFUNCAO FROM DESORC A WHERE A.FUNCAO = :FUNCAO ORDER BY 1"),
        { QStringLiteral("FUNCAO") }, { QStringLiteral("subfuncoes") + suffix },
        QStringLiteral("subfuncao") + suffix,
        { textOf(QStringLiteral("codigoSubfuncao"), QStringLiteral("SUBFUNCAO")) }, { programas });
    return { level(QStringLiteral("SELECT DISTINCT A.FUNCAO FROM DESORC A ORDER BY 1"), {},
        { QStringLiteral("anexo") + suffix.mid(1), QStringLiteral("funcoes") + suffix },
        QStringLiteral("funcao") + suffix,
        { textOf(QStringLiteral("codigoFuncao"), QStringLiteral("FUNCAO")) }, { subfuncoes }) };
}

QList<DocumentLevel> anexo09()
{
    DocumentLevel funcoes;
    funcoes.sql = QStringLiteral("SELECT DISTINCT A.FUNCAO, SUM(A.DOTAC) AS DOTAC FROM DESORC A")
        + filterOn(kUnidade) + QStringLiteral("GROUP BY 1 ORDER BY 1");
    funcoes.keys = kUnidade;
    funcoes.spread
        = LevelSpread { QStringLiteral("FUNCAO"), QStringLiteral("DOTAC"), anexo09FunctionElements() };
    const DocumentLevel unidades
        = level(kUnidadesSql, kOrgao, { QStringLiteral("unidadesA09") }, QStringLiteral("unidadeA09"),
            { textOf(QStringLiteral("codigoUnidadeGestora"), kUnidade),
                textOf(QStringLiteral("nomeUnidadeGestora"), QStringLiteral("UNIDADENOME")) },
            { funcoes });
    return { level(kOrgaosSql, {}, { QStringLiteral("anexo09"), QStringLiteral("orgaosA09") },
        QStringLiteral("orgaoA09"),
        { textOf(QStringLiteral("codigoOrgao"), QStringLiteral("ORGAO")),
            textOf(QStringLiteral("nomeOrgao"), QStringLiteral("ORGAONOME")) },
        { unidades }) };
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

QString loaAnexo01ExpenseSql()
{
    return QStringLiteral("WITH RECURSIVE TABELA AS ( "
                          "SELECT B.GRUPO, B.NOME, 0 AS ORCADO FROM TABGRUPO B "
                          "UNION ALL "
                          "SELECT B.GRUPO, D.NOME, SUM(DOTAC) AS ORCADO FROM DESORC B "
                          "INNER JOIN TABGRUPO D ON D.GRUPO = B.GRUPO GROUP BY 1, 2 "
                          ") SELECT GRUPO, NOME, SUM(ORCADO) AS ORCADO FROM TABELA GROUP BY 1, 2");
}

const QList<LoaWalkedAnnex> &loaWalkedAnnexes()
{
    static const QList<LoaWalkedAnnex> annexes {
        { QStringLiteral("anexo02"), anexo02() },
        { QStringLiteral("anexo06"), anexo06() },
        { QStringLiteral("anexo07"),
            byFunction(QStringLiteral("A07"), kProgramasA07Sql,
                { QStringLiteral("valorProjeto"), QStringLiteral("valorAtividade") }) },
        { QStringLiteral("anexo08"),
            byFunction(QStringLiteral("A08"), kProgramasA08Sql,
                { QStringLiteral("valorOrdinario"), QStringLiteral("valorVinculado") }) },
        { QStringLiteral("anexo09"), anexo09() },
    };
    return annexes;
}

} // namespace vqt::xml
