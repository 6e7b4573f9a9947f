#include "xml/export/budget_nests.h"

#include "xml/export/government_functions.h"

namespace vqt::xml {
namespace {

bool isProject(const SqlRow &row)
{
    return row.text(QStringLiteral("TIPO")) == QLatin1String("1");
}

QString organsSql(bool leaveOutReserve)
{
    return QStringLiteral("SELECT DISTINCT A.PODER, A.ORGAO, B.NOME AS ORGAONOME FROM DESORC A "
                          "INNER JOIN TABORGAO B ON B.PODER = A.PODER AND B.ORGAO = A.ORGAO ")
        + (leaveOutReserve ? QStringLiteral("WHERE A.FUNCAO <> '99' ") : QString())
        + QStringLiteral("ORDER BY 1, 2");
}

QString unitsSql()
{
    return QStringLiteral(
               "SELECT DISTINCT A.PODER, A.ORGAO, A.UNIDADE, B.NOME AS UNIDADENOME FROM DESORC A "
               "INNER JOIN TABUNIDADE B ON B.PODER = A.PODER AND B.ORGAO = A.ORGAO AND B.UNIDADE = A.UNIDADE")
        + keyFilter(structureKeys(2)) + QStringLiteral("ORDER BY 1, 2, 3");
}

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

} // namespace

QStringList structureKeys(int depth)
{
    static const QStringList all { QStringLiteral("PODER"), QStringLiteral("ORGAO"), QStringLiteral("UNIDADE"),
        QStringLiteral("FUNCAO"), QStringLiteral("SUBFUNCAO"), QStringLiteral("PROGRAMA") };
    return all.mid(0, depth);
}

QList<DocumentLevel> programStructureNest(const BudgetNestForm &form)
{
    const QString reserve = form.leaveOutReserve ? QStringLiteral("AND A.FUNCAO <> '99' ") : QString();
    const QString subReserve = form.leaveOutReserve ? QStringLiteral("AND A.SUBFUNCAO <> '999' ") : QString();
    const DocumentLevel acoes = nestLevel(
        QStringLiteral(
            "SELECT DISTINCT B.TIPO, A.PROJATIV, B.NOME AS PROJATIVNOME, SUM(DOTAC) AS DOTAC FROM DESORC A "
            "INNER JOIN TABPROJATIV B ON B.PROJATIV = A.PROJATIV")
            + keyFilter(structureKeys(6)) + QStringLiteral("GROUP BY 1, 2, 3 ORDER BY 1, 2"),
        structureKeys(6), { QStringLiteral("acoesA06") }, QStringLiteral("acaoA06"),
        { textOf(QStringLiteral("codigoAcao"), QStringLiteral("PROJATIV")),
            textOf(QStringLiteral("nomeAcao"), QStringLiteral("PROJATIVNOME")),
            amountWhen(QStringLiteral("valorProjeto"), QStringLiteral("DOTAC"), isProject),
            amountWhen(QStringLiteral("valorAtividade"), QStringLiteral("DOTAC"),
                [](const SqlRow &row) { return !isProject(row); }) });
    const DocumentLevel programas = nestLevel(
        QStringLiteral(
            "SELECT DISTINCT A.PODER, A.ORGAO, A.UNIDADE, A.FUNCAO, A.SUBFUNCAO, A.PROGRAMA, "
            "B.NOME AS PROGRAMANOME FROM DESORC A INNER JOIN TABPROGRAMA B ON B.PROGRAMA = A.PROGRAMA")
            + keyFilter(structureKeys(5)) + QStringLiteral("ORDER BY 1, 2, 3, 4, 5, 6"),
        structureKeys(5), { QStringLiteral("programasA06") }, QStringLiteral("programaA06"),
        { textOf(QStringLiteral("codigoPrograma"), QStringLiteral("PROGRAMA")),
            textOf(QStringLiteral("nomePrograma"), QStringLiteral("PROGRAMANOME")) },
        { acoes });
    const DocumentLevel subfuncoes = nestLevel(
        QStringLiteral("SELECT DISTINCT A.PODER, A.ORGAO, A.UNIDADE, A.FUNCAO, A.SUBFUNCAO FROM DESORC A")
            + keyFilter(structureKeys(4)) + subReserve + QStringLiteral("ORDER BY 1, 2, 3, 4, 5"),
        structureKeys(4), { QStringLiteral("subfuncoesA06") }, QStringLiteral("subfuncaoA06"),
        { textOf(QStringLiteral("codigoSubfuncao"), QStringLiteral("SUBFUNCAO")) }, { programas });
    const DocumentLevel funcoes
        = nestLevel(QStringLiteral("SELECT DISTINCT A.PODER, A.ORGAO, A.UNIDADE, A.FUNCAO FROM DESORC A")
                + keyFilter(structureKeys(3)) + reserve + QStringLiteral("ORDER BY 1, 2, 3, 4"),
            structureKeys(3), { QStringLiteral("funcoesA06") }, QStringLiteral("funcaoA06"),
            { textOf(QStringLiteral("codigoFuncao"), QStringLiteral("FUNCAO")) }, { subfuncoes });
    const DocumentLevel unidades
        = nestLevel(unitsSql(), structureKeys(2), { QStringLiteral("unidadesA06") }, QStringLiteral("unidadeA06"),
            { textOf(QStringLiteral("codigoUnidadeGestora"), structureKeys(3)),
                textOf(QStringLiteral("nomeUnidadeGestora"), QStringLiteral("UNIDADENOME")) },
            { funcoes });
    return { nestLevel(organsSql(form.leaveOutReserve), {}, form.above + QStringList { QStringLiteral("orgaosA06") },
        QStringLiteral("orgaoA06"),
        { textOf(QStringLiteral("codigoOrgao"), structureKeys(2)),
            textOf(QStringLiteral("nomeOrgao"), QStringLiteral("ORGAONOME")) },
        { unidades }) };
}

QList<DocumentLevel> functionProgramNest(const QString &suffix, const BudgetNestForm &form)
{
    const bool byAction = suffix == QLatin1String("A07");
    const QStringList amounts = byAction
        ? QStringList { QStringLiteral("valorProjeto"), QStringLiteral("valorAtividade") }
        : QStringList { QStringLiteral("valorOrdinario"), QStringLiteral("valorVinculado") };
    QList<LevelElement> programElements { textOf(QStringLiteral("codigoPrograma"), QStringLiteral("PROGRAMA")),
        textOf(QStringLiteral("nomePrograma"), QStringLiteral("PROGRAMANOME")) };
    for (const QString &amount : amounts)
        programElements << amountOf(amount, amount.toUpper());
    const DocumentLevel programas = nestLevel(byAction ? kProgramasA07Sql : kProgramasA08Sql,
        { QStringLiteral("FUNCAO"), QStringLiteral("SUBFUNCAO") }, { QStringLiteral("programas") + suffix },
        QStringLiteral("programa") + suffix, programElements);
    const DocumentLevel subfuncoes = nestLevel(
        QStringLiteral("SELECT DISTINCT A.SUBFUNCAO FROM DESORC A WHERE A.FUNCAO = :FUNCAO ORDER BY 1"),
        { QStringLiteral("FUNCAO") }, { QStringLiteral("subfuncoes") + suffix },
        QStringLiteral("subfuncao") + suffix,
        { textOf(QStringLiteral("codigoSubfuncao"), QStringLiteral("SUBFUNCAO")) }, { programas });
    return { nestLevel(QStringLiteral("SELECT DISTINCT A.FUNCAO FROM DESORC A ")
            + (form.leaveOutReserve ? QStringLiteral("WHERE A.FUNCAO <> '99' ") : QString())
            + QStringLiteral("ORDER BY 1"),
        {}, form.above + QStringList { QStringLiteral("funcoes") + suffix }, QStringLiteral("funcao") + suffix,
        { textOf(QStringLiteral("codigoFuncao"), QStringLiteral("FUNCAO")) }, { subfuncoes }) };
}

QList<DocumentLevel> unitFunctionNest(const BudgetNestForm &form)
{
    DocumentLevel funcoes;
    funcoes.sql = QStringLiteral("SELECT DISTINCT A.FUNCAO, SUM(A.DOTAC) AS DOTAC FROM DESORC A")
        + keyFilter(structureKeys(3)) + QStringLiteral("GROUP BY 1 ORDER BY 1");
    funcoes.keys = structureKeys(3);
    funcoes.spread
        = LevelSpread { QStringLiteral("FUNCAO"), QStringLiteral("DOTAC"), anexo09FunctionElements() };
    const DocumentLevel unidades
        = nestLevel(unitsSql(), structureKeys(2), { QStringLiteral("unidadesA09") }, QStringLiteral("unidadeA09"),
            { textOf(QStringLiteral("codigoUnidadeGestora"), structureKeys(3)),
                textOf(QStringLiteral("nomeUnidadeGestora"), QStringLiteral("UNIDADENOME")) },
            { funcoes });
    return { nestLevel(organsSql(false), {}, form.above + QStringList { QStringLiteral("orgaosA09") },
        QStringLiteral("orgaoA09"),
        { textOf(QStringLiteral("codigoOrgao"), QStringLiteral("ORGAO")),
            textOf(QStringLiteral("nomeOrgao"), QStringLiteral("ORGAONOME")) },
        { unidades }) };
}

} // namespace vqt::xml
