/*
 * Builds the budget nests of anexo06 to anexo09 as DocumentLevel trees over the DESORC
 * appropriation lines. Each level pairs a per-key statement with a whole statement that the walker
 * reads once and splits by key. Levels are built innermost first because each parent holds copies
 * of its children. The keys a child binds come from the enclosing levels' rows, from PODER down to
 * PROGRAMA. The private helpers assemble the SQL: budgetLinesBy sums or deduplicates DESORC so
 * that registry joins run once per key, and the program statements split DOTAC between two amounts
 * by a registry condition.
 */
#include "xml/export/budget_nests.h"

#include "xml/export/government_functions.h"

namespace vqt::xml {
namespace {

bool isProject(const SqlRow &row)
{
    // Exact comparison: any TIPO other than "1" counts as an activity in anexo06.
    return row.text(QStringLiteral("TIPO")) == QLatin1String("1");
}

// DESORC as the table aliased A, its lines first summed (DOTAC) or made distinct by
// `columns`, the keys the statement groups, joins and filters on: a registry's name or type
// is one per key, so joining it to the grouped rows gives the rows joining it to every line
// gives, in one look-up per key instead of one per line.
QString budgetLinesBy(const QString &columns, bool summed)
{
    // Example: "PODER, ORGAO, UNIDADE" unsummed gives "(SELECT DISTINCT PODER, ORGAO, UNIDADE FROM
    // DESORC) A".
    if (!summed)
        return QStringLiteral("(SELECT DISTINCT ") + columns + QStringLiteral(" FROM DESORC) A");
    // GROUP BY lists positions 1 to count, one per key column, leaving the appended SUM out; three
    // keys give "GROUP BY 1, 2, 3". The columns must be plain names, since the count is taken from
    // the commas.
    const qsizetype count = columns.count(u',') + 1;
    QStringList positions;
    for (qsizetype n = 1; n <= count; ++n)
        positions << QString::number(n);
    return QStringLiteral("(SELECT ") + columns + QStringLiteral(", SUM(DOTAC) AS DOTAC FROM DESORC GROUP BY ")
        + positions.join(QStringLiteral(", ")) + QStringLiteral(") A");
}

QString organsSql(bool leaveOutReserve)
{
    // With the reserve left out, an organ whose lines are all in function 99 is not listed. The
    // inner join also drops any organ missing from TABORGAO.
    return QStringLiteral("SELECT DISTINCT A.PODER, A.ORGAO, B.NOME AS ORGAONOME FROM (SELECT DISTINCT PODER, ORGAO "
                          "FROM DESORC ")
        + (leaveOutReserve ? QStringLiteral("WHERE FUNCAO <> '99'") : QString())
        + QStringLiteral(") A INNER JOIN TABORGAO B ON B.PODER = A.PODER AND B.ORGAO = A.ORGAO ORDER BY 1, 2");
}

// The units of one organ (`filter` its keys) or, with no filter, of every organ.
QString unitsSql(const QString &filter, const QString &lines = QStringLiteral("DESORC A"))
{
    // `filter` is pasted straight before ORDER BY, so it must end in a blank. keyFilter's text
    // does, and the unfiltered call passes a single blank.
    return QStringLiteral("SELECT DISTINCT A.PODER, A.ORGAO, A.UNIDADE, B.NOME AS UNIDADENOME FROM ") + lines
        + QStringLiteral(" INNER JOIN TABUNIDADE B ON B.PODER = A.PODER AND B.ORGAO = A.ORGAO AND B.UNIDADE = A.UNIDADE")
        + filter + QStringLiteral("ORDER BY 1, 2, 3");
}

DocumentLevel unitsLevel(QStringList list, QString item, QList<LevelElement> elements, QList<DocumentLevel> children)
{
    // The walker reads the whole statement once: it deduplicates the unit keys before joining
    // TABUNIDADE. Each organ's units are then picked from it by PODER and ORGAO.
    return readOnce(nestLevel(unitsSql(keyFilter(structureKeys(2))), structureKeys(2), std::move(list),
                        std::move(item), std::move(elements), std::move(children)),
        unitsSql(QStringLiteral(" "), budgetLinesBy(QStringLiteral("PODER, ORGAO, UNIDADE"), false)));
}

// A level whose statement already selects its keys: the whole statement is the same
// without the key filter. `sql` gets the WHERE (or AND) that starts what follows the filter.
DocumentLevel keyedLevel(const std::function<QString(const QString &filter, const QString &joiner)> &sql,
    QStringList keys, QStringList list, QString item, QList<LevelElement> elements,
    QList<DocumentLevel> children = {})
{
    // With the key filter present, a following condition continues it with AND. In the whole
    // statement, where the filter is a single blank, the same condition must open the WHERE.
    const QString perKey = sql(keyFilter(keys), QStringLiteral("AND "));
    return readOnce(
        nestLevel(perKey, std::move(keys), std::move(list), std::move(item), std::move(elements), std::move(children)),
        sql(QStringLiteral(" "), QStringLiteral("WHERE ")));
}

// The programs' statement (the two members' differences as parts) for one function and
// subfunction, keyed by FUNCAO and SUBFUNCAO. `secondCondition` is every line's that fails
// `firstCondition` (NULL included).
QString programsSql(const QString &amountFirst, const QString &amountSecond, const QString &join,
    const QString &firstCondition, const QString &secondCondition)
{
    // %1 takes the amount columns and %2 the condition. One arg call fills both, so text inserted
    // for %1 is not rescanned for %2.
    const QString member = QStringLiteral("SELECT DISTINCT A.PROGRAMA, B.NOME AS PROGRAMANOME, %1 FROM DESORC A "
                                          "INNER JOIN TABPROGRAMA B ON B.PROGRAMA = A.PROGRAMA ")
        + join + QStringLiteral("WHERE %2 AND A.FUNCAO = :FUNCAO AND A.SUBFUNCAO = :SUBFUNCAO GROUP BY 1, 2 ");
    // Each member puts a program's DOTAC in one amount and 0 in the other, and the outer query
    // sums them per program. Example: 100 under the first condition and 50 under the second give
    // rows (100, 0) and (0, 50), then one row (100, 50).
    return QStringLiteral("WITH RECURSIVE TABELA AS ( ")
        + member.arg(QStringLiteral("SUM(A.DOTAC) AS ") + amountFirst + QStringLiteral(", 0 AS ") + amountSecond,
            firstCondition)
        + QStringLiteral("UNION ALL ")
        + member.arg(QStringLiteral("0 AS ") + amountFirst + QStringLiteral(", SUM(A.DOTAC) AS ") + amountSecond,
            secondCondition)
        + QStringLiteral(") SELECT PROGRAMA, PROGRAMANOME, SUM(") + amountFirst + QStringLiteral(") AS ") + amountFirst
        + QStringLiteral(", SUM(") + amountSecond + QStringLiteral(") AS ") + amountSecond
        + QStringLiteral(" FROM TABELA GROUP BY 1, 2 ORDER BY 1, 2");
}

// The same rows for every function and subfunction in one pass: the lines summed by the
// program's keys and `lineKeys` (the columns `join` reads) split between the two amounts
// by `firstCondition`, the program's name joined last.
QString wholeProgramsSql(const QString &amountFirst, const QString &amountSecond, const QString &join,
    const QString &lineKeys, const QString &firstCondition)
{
    // CASE sends a line whose condition is false or NULL to the ELSE branch. The second amount
    // therefore covers what programsSql's second condition spells out with IS NULL. FUNCAO and
    // SUBFUNCAO are selected so the walker can pick each subfunction's programs.
    return QStringLiteral("SELECT P.FUNCAO, P.SUBFUNCAO, P.PROGRAMA, B.NOME AS PROGRAMANOME, P.") + amountFirst
        + QStringLiteral(", P.") + amountSecond
        + QStringLiteral(" FROM (SELECT A.FUNCAO, A.SUBFUNCAO, A.PROGRAMA, SUM(CASE WHEN ") + firstCondition
        + QStringLiteral(" THEN A.DOTAC ELSE 0 END) AS ") + amountFirst + QStringLiteral(", SUM(CASE WHEN ")
        + firstCondition + QStringLiteral(" THEN 0 ELSE A.DOTAC END) AS ") + amountSecond + QStringLiteral(" FROM ")
        + budgetLinesBy(QStringLiteral("FUNCAO, SUBFUNCAO, PROGRAMA, ") + lineKeys, true) + QStringLiteral(" ")
        + join
        + QStringLiteral("GROUP BY 1, 2, 3) P INNER JOIN TABPROGRAMA B ON B.PROGRAMA = P.PROGRAMA "
                         "ORDER BY 1, 2, 3, 4");
}

// Projects (TIPO '1') and activities (any other type, none included) of the programs of
// one function and subfunction, all organs and units together.
QString programasA07Sql(bool whole)
{
    // In the whole form, PROJATIV is among the summed line keys, so TABPROJATIV is joined once per
    // program and action, not once per line.
    const QString join = QStringLiteral("INNER JOIN TABPROJATIV C ON C.PROJATIV = A.PROJATIV ");
    const QString project = QStringLiteral("C.TIPO = '1'");
    if (whole)
        return wholeProgramsSql(
            QStringLiteral("VALORPROJETO"), QStringLiteral("VALORATIVIDADE"), join, QStringLiteral("PROJATIV"), project);
    return programsSql(QStringLiteral("VALORPROJETO"), QStringLiteral("VALORATIVIDADE"), join, project,
        QStringLiteral("(C.TIPO <> '1' OR C.TIPO IS NULL)"));
}

// Tied resources (a tie whose TIPO is not 'R') and ordinary ones ('R' or none) of the
// programs of one function and subfunction; a line whose tie is not registered is in
// neither.
QString programasA08Sql(bool whole)
{
    const QString join = QStringLiteral("INNER JOIN VINCODIGO C ON C.VINGRUPO = A.VINGRUPO AND C.VINCODIGO = A.VINCODIGO ");
    const QString tied = QStringLiteral("C.TIPO <> 'R'");
    // The whole form also sums by VINGRUPO and VINCODIGO, because the join reads both from the
    // summed lines.
    if (whole)
        return wholeProgramsSql(QStringLiteral("VALORVINCULADO"), QStringLiteral("VALORORDINARIO"), join,
            QStringLiteral("VINGRUPO, VINCODIGO"), tied);
    return programsSql(QStringLiteral("VALORVINCULADO"), QStringLiteral("VALORORDINARIO"), join, tied,
        QStringLiteral("(C.TIPO = 'R' OR C.TIPO IS NULL)"));
}

} // namespace

QStringList structureKeys(int depth)
{
    // Built once. A depth above six gives all six keys; zero gives none.
    static const QStringList all { QStringLiteral("PODER"), QStringLiteral("ORGAO"), QStringLiteral("UNIDADE"),
        QStringLiteral("FUNCAO"), QStringLiteral("SUBFUNCAO"), QStringLiteral("PROGRAMA") };
    return all.mid(0, depth);
}

QList<DocumentLevel> programStructureNest(const BudgetNestForm &form)
{
    // Each condition ends in a blank because it is placed directly before ORDER BY.
    const QString reserve = form.leaveOutReserve ? QStringLiteral("A.FUNCAO <> '99' ") : QString();
    const QString subReserve = form.leaveOutReserve ? QStringLiteral("A.SUBFUNCAO <> '999' ") : QString();
    // What follows the key filter: a condition continues it, or starts the WHERE of the
    // whole statement.
    const auto condition = [](const QString &what, const QString &joiner) -> QString {
        return what.isEmpty() ? QString() : joiner + what;
    };
    const auto acoesSelect = [](const QString &lines) -> QString {
        return QStringLiteral("B.TIPO, A.PROJATIV, B.NOME AS PROJATIVNOME, SUM(DOTAC) AS DOTAC FROM ") + lines
            + QStringLiteral(" INNER JOIN TABPROJATIV B ON B.PROJATIV = A.PROJATIV");
    };
    // The action level binds all six keys. Its whole statement sums DESORC by those keys and
    // PROJATIV, joins TABPROJATIV once per action, and groups on nine columns, with DOTAC as the
    // tenth. The reserve is not filtered here, since actions are only picked under subfunctions
    // and functions that passed it. Example: TIPO '1' with DOTAC 300 writes valorProjeto 300 and
    // valorAtividade 0.
    const DocumentLevel acoes = readOnce(
        nestLevel(QStringLiteral("SELECT DISTINCT ") + acoesSelect(QStringLiteral("DESORC A")) + keyFilter(structureKeys(6))
                + QStringLiteral("GROUP BY 1, 2, 3 ORDER BY 1, 2"),
            structureKeys(6), { QStringLiteral("acoesA06") }, QStringLiteral("acaoA06"),
            { textOf(QStringLiteral("codigoAcao"), QStringLiteral("PROJATIV")),
                textOf(QStringLiteral("nomeAcao"), QStringLiteral("PROJATIVNOME")),
                amountWhen(QStringLiteral("valorProjeto"), QStringLiteral("DOTAC"), isProject),
                amountWhen(QStringLiteral("valorAtividade"), QStringLiteral("DOTAC"),
                    [](const SqlRow &row) { return !isProject(row); }) }),
        QStringLiteral("SELECT DISTINCT A.PODER, A.ORGAO, A.UNIDADE, A.FUNCAO, A.SUBFUNCAO, A.PROGRAMA, ")
            + acoesSelect(budgetLinesBy(structureKeys(6).join(QStringLiteral(", ")) + QStringLiteral(", PROJATIV"), true))
            + QStringLiteral(" GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9 ORDER BY 1, 2, 3, 4, 5, 6, 7, 8, 9"));
    // The joiner is ignored because this level adds no condition of its own. Only the five keys
    // above PROGRAMA filter it.
    const DocumentLevel programas = keyedLevel(
        [](const QString &filter, const QString &) -> QString {
            // Read whole (no filter), the lines are made distinct by their keys first.
            const QString lines = filter.trimmed().isEmpty()
                ? budgetLinesBy(structureKeys(6).join(QStringLiteral(", ")), false)
                : QStringLiteral("DESORC A");
            return QStringLiteral("SELECT DISTINCT A.PODER, A.ORGAO, A.UNIDADE, A.FUNCAO, A.SUBFUNCAO, A.PROGRAMA, "
                                  "B.NOME AS PROGRAMANOME FROM ")
                + lines + QStringLiteral(" INNER JOIN TABPROGRAMA B ON B.PROGRAMA = A.PROGRAMA") + filter
                + QStringLiteral("ORDER BY 1, 2, 3, 4, 5, 6");
        },
        structureKeys(5), { QStringLiteral("programasA06") }, QStringLiteral("programaA06"),
        { textOf(QStringLiteral("codigoPrograma"), QStringLiteral("PROGRAMA")),
            textOf(QStringLiteral("nomePrograma"), QStringLiteral("PROGRAMANOME")) },
        { acoes });
    // The references are read only while keyedLevel runs, which calls the lambda twice before
    // returning. subReserve drops subfunction 999 here, and reserve drops function 99 one level
    // up.
    const DocumentLevel subfuncoes = keyedLevel(
        [&](const QString &filter, const QString &joiner) -> QString {
            return QStringLiteral("SELECT DISTINCT A.PODER, A.ORGAO, A.UNIDADE, A.FUNCAO, A.SUBFUNCAO FROM DESORC A")
                + filter + condition(subReserve, joiner) + QStringLiteral("ORDER BY 1, 2, 3, 4, 5");
        },
        structureKeys(4), { QStringLiteral("subfuncoesA06") }, QStringLiteral("subfuncaoA06"),
        { textOf(QStringLiteral("codigoSubfuncao"), QStringLiteral("SUBFUNCAO")) }, { programas });
    // In the whole statement the reserve condition opens the WHERE: "FROM DESORC A WHERE A.FUNCAO
    // <> '99' ORDER BY 1, 2, 3, 4".
    const DocumentLevel funcoes = keyedLevel(
        [&](const QString &filter, const QString &joiner) -> QString {
            return QStringLiteral("SELECT DISTINCT A.PODER, A.ORGAO, A.UNIDADE, A.FUNCAO FROM DESORC A") + filter
                + condition(reserve, joiner) + QStringLiteral("ORDER BY 1, 2, 3, 4");
        },
        structureKeys(3), { QStringLiteral("funcoesA06") }, QStringLiteral("funcaoA06"),
        { textOf(QStringLiteral("codigoFuncao"), QStringLiteral("FUNCAO")) }, { subfuncoes });
    // The three keys are joined without a separator: "1", "02", "003" give "102003".
    const DocumentLevel unidades = unitsLevel({ QStringLiteral("unidadesA06") }, QStringLiteral("unidadeA06"),
        { textOf(QStringLiteral("codigoUnidadeGestora"), structureKeys(3)),
            textOf(QStringLiteral("nomeUnidadeGestora"), QStringLiteral("UNIDADENOME")) },
        { funcoes });
    // The organ level has no keys, so it is read once per walk of the nest. codigoOrgao here is
    // PODER followed by ORGAO.
    return { nestLevel(organsSql(form.leaveOutReserve), {}, form.above + QStringList { QStringLiteral("orgaosA06") },
        QStringLiteral("orgaoA06"),
        { textOf(QStringLiteral("codigoOrgao"), structureKeys(2)),
            textOf(QStringLiteral("nomeOrgao"), QStringLiteral("ORGAONOME")) },
        { unidades }) };
}

QList<DocumentLevel> functionProgramNest(const QString &suffix, const BudgetNestForm &form)
{
    // Any suffix other than "A07" takes the anexo08 statements.
    const bool byAction = suffix == QLatin1String("A07");
    const QStringList amounts = byAction
        ? QStringList { QStringLiteral("valorProjeto"), QStringLiteral("valorAtividade") }
        : QStringList { QStringLiteral("valorOrdinario"), QStringLiteral("valorVinculado") };
    QList<LevelElement> programElements { textOf(QStringLiteral("codigoPrograma"), QStringLiteral("PROGRAMA")),
        textOf(QStringLiteral("nomePrograma"), QStringLiteral("PROGRAMANOME")) };
    // Each element reads the column named by its upper-cased name (valorProjeto reads
    // VALORPROJETO), so the statements' aliases must keep these spellings.
    for (const QString &amount : amounts)
        programElements << amountOf(amount, amount.toUpper());
    // Keyed by FUNCAO and SUBFUNCAO only, so each program's amounts are summed over every organ
    // and unit.
    const DocumentLevel programas
        = readOnce(nestLevel(byAction ? programasA07Sql(false) : programasA08Sql(false),
                       { QStringLiteral("FUNCAO"), QStringLiteral("SUBFUNCAO") },
                       { QStringLiteral("programas") + suffix }, QStringLiteral("programa") + suffix, programElements),
            byAction ? programasA07Sql(true) : programasA08Sql(true));
    // Subfunction 999 stays in; only the function level drops the reserve.
    const DocumentLevel subfuncoes = readOnce(
        nestLevel(QStringLiteral("SELECT DISTINCT A.SUBFUNCAO FROM DESORC A WHERE A.FUNCAO = :FUNCAO ORDER BY 1"),
            { QStringLiteral("FUNCAO") }, { QStringLiteral("subfuncoes") + suffix },
            QStringLiteral("subfuncao") + suffix,
            { textOf(QStringLiteral("codigoSubfuncao"), QStringLiteral("SUBFUNCAO")) }, { programas }),
        QStringLiteral("SELECT DISTINCT A.FUNCAO, A.SUBFUNCAO FROM DESORC A ORDER BY 1, 2"));
    return { nestLevel(QStringLiteral("SELECT DISTINCT A.FUNCAO FROM DESORC A ")
            + (form.leaveOutReserve ? QStringLiteral("WHERE A.FUNCAO <> '99' ") : QString())
            + QStringLiteral("ORDER BY 1"),
        {}, form.above + QStringList { QStringLiteral("funcoes") + suffix }, QStringLiteral("funcao") + suffix,
        { textOf(QStringLiteral("codigoFuncao"), QStringLiteral("FUNCAO")) }, { subfuncoes }) };
}

QList<DocumentLevel> unitFunctionNest(const BudgetNestForm &form)
{
    DocumentLevel funcoes;
    // funcoes has no list or item of its own. Its spread writes one amount element per government
    // function directly into the unit's item.
    funcoes.sql = QStringLiteral("SELECT DISTINCT A.FUNCAO, SUM(A.DOTAC) AS DOTAC FROM DESORC A")
        + keyFilter(structureKeys(3)) + QStringLiteral("GROUP BY 1 ORDER BY 1");
    funcoes.wholeSql = QStringLiteral("SELECT A.PODER, A.ORGAO, A.UNIDADE, A.FUNCAO, SUM(A.DOTAC) AS DOTAC "
                                      "FROM DESORC A GROUP BY 1, 2, 3, 4 ORDER BY 1, 2, 3, 4");
    funcoes.keys = structureKeys(3);
    // Example: a unit with FUNCAO "04" at 100 and "10" at 50 adds those amounts to the entries
    // with those codes. Every other entry is written as zero.
    funcoes.spread
        = LevelSpread { QStringLiteral("FUNCAO"), QStringLiteral("DOTAC"), anexo09FunctionElements() };
    const DocumentLevel unidades = unitsLevel({ QStringLiteral("unidadesA09") }, QStringLiteral("unidadeA09"),
        { textOf(QStringLiteral("codigoUnidadeGestora"), structureKeys(3)),
            textOf(QStringLiteral("nomeUnidadeGestora"), QStringLiteral("UNIDADENOME")) },
        { funcoes });
    // anexo09 keeps the reserve, and its codigoOrgao carries ORGAO alone.
    return { nestLevel(organsSql(false), {}, form.above + QStringList { QStringLiteral("orgaosA09") },
        QStringLiteral("orgaoA09"),
        { textOf(QStringLiteral("codigoOrgao"), QStringLiteral("ORGAO")),
            textOf(QStringLiteral("nomeOrgao"), QStringLiteral("ORGAONOME")) },
        { unidades }) };
}

} // namespace vqt::xml
