/*
 * Builds the annual accounts' budget sections as data: the anexo01 element table and revenue
 * items, the nests for anexo02 and anexo06 to anexo11, and the SQL and in-memory row builders
 * behind them. The anexo02 and anexo06 to anexo09 nests are built on the first call and kept in
 * statics. anexo10 and anexo11 are built per year; when given an AnnualExecution, they take their
 * rows from a computedRows callback instead of running their own statement. AnnualExecution runs
 * each execution procedure at most once and keeps its rows. joinedByLine pairs registry lines with
 * those rows by FICHA, and groupedAsEngine sums them by code, giving in memory what the SQL joins
 * and GROUP BY give.
 */
#include "xml/annual_accounts/annual_budget_nests.h"

#include "xml/export/budget_nests.h"

#include "platform/db/sql_grouping.h"
#include "platform/db/scaled_integer.h"
#include "platform/db/sql_prepared_select.h"

#include <QMultiHash>

namespace vqt::xml {
namespace {

using Source = Anexo01Element::Source;

// Gives the section element, then the data element, as the two names the nest builders place above
// their rows.
QStringList sectionAbove(const char *section, const char *data)
{
    return { QLatin1String(section), QLatin1String(data) };
}

// The receipts of one register line's code, cut to the court's ten digits.
LevelElement firstTenOf(const QString &element, const QString &column)
{
    // left(10) drops everything past the tenth character, so a 12-character code loses its last
    // two and a code of ten or fewer passes unchanged.
    return { element, [column](const SqlRow &row) { return LevelValue::ofText(row.text(column).left(10)); } };
}

// The exercise's first and last days as the statements pass them ('01.01.2019 ', with the
// trailing blank, and '31.12.2019'); the year was checked to be four digits.
QString period(const QString &year)
{
    // The two quoted dates become the procedure's two arguments once spliced between its
    // parentheses.
    return QStringLiteral("'01.01.") + year + QStringLiteral(" ','31.12.") + year + u'\'';
}

// The rows of `lines` joined to the execution rows of their FICHA, as an inner join on it
// gives them (a NULL FICHA joins nothing, a line with several execution rows repeats): the
// line's `lineColumns`, then the execution's `amounts` (its column, the name given).
SqlRows joinedByLine(const SqlRows &lines, const QStringList &lineColumns, const SqlRows &execution,
    const QList<std::pair<QString, QString>> &amounts)
{
    // Step one indexes the execution rows by FICHA, step two fixes the output columns and their
    // scales, and step three walks `lines` in order, emitting one row per matching execution row.
    const QString ficha = QStringLiteral("FICHA");
    QMultiHash<qint64, qsizetype> byLine;
    const int executionLine = execution.columnIndex(ficha);
    for (qsizetype r = 0; r < execution.size(); ++r) {
        const QVariant &line = execution.value(r, executionLine);
        // Execution rows with a NULL FICHA never enter the index, so no line can reach them.
        if (!line.isNull())
            byLine.insert(line.toLongLong(), r);
    }
    QList<int> lineCells;
    QList<int> scales;
    QStringList columns;
    for (const QString &c : lineColumns) {
        lineCells.append(lines.columnIndex(c));
        // Scales are appended in the same order as `columns`, line columns first, so the i-th
        // scale always belongs to the i-th output column.
        scales.append(lines.columnScale(lines.columnIndex(c)));
        columns.append(c);
    }
    QList<int> amountCells;
    for (const auto &[column, name] : amounts) {
        amountCells.append(execution.columnIndex(column));
        scales.append(execution.columnScale(execution.columnIndex(column)));
        // The output takes the given name, not the source column's, e.g. ORCADA_INICIAL comes out
        // as ORCADO.
        columns.append(name);
    }
    QList<QVariantList> rows;
    const int lineKey = lines.columnIndex(ficha);
    for (qsizetype l = 0; l < lines.size(); ++l) {
        const QVariant &line = lines.value(l, lineKey);
        if (line.isNull())
            continue;
        // constFind yields the first entry for the key, and equal keys sit together in a
        // QMultiHash, so the key test stops the walk at the first other key. For example, a line
        // with FICHA 7 and two execution rows under 7 yields two rows that repeat its CODRE;
        // repeats come in the hash's order for that key.
        for (auto it = byLine.constFind(line.toLongLong()); it != byLine.cend() && it.key() == line.toLongLong(); ++it) {
            QVariantList row;
            for (const int c : lineCells)
                row.append(lines.value(l, c));
            for (const int c : amountCells)
                row.append(execution.value(it.value(), c));
            rows.append(std::move(row));
        }
    }
    // Each row holds lineColumns.size() + amounts.size() values, matching `columns` and `scales`.
    return SqlRows(std::move(columns), std::move(scales), std::move(rows));
}

} // namespace

const QList<Anexo01Element> &contasAnexo01Elements()
{
    // Built once and returned by reference. Revenue entries carry two-digit codes and expense
    // entries one-digit codes. The three deduction entries use named constants and set the
    // trailing flag. despesasIntraorcamentarias is Source::Zero with no code.
    static const QList<Anexo01Element> table {
        { QStringLiteral("receitaTributaria"), Source::Revenue, QStringLiteral("11") },
        { QStringLiteral("receitadeContribuicoes"), Source::Revenue, QStringLiteral("12") },
        { QStringLiteral("receitaPatrimonial"), Source::Revenue, QStringLiteral("13") },
        { QStringLiteral("receitaAgropecuaria"), Source::Revenue, QStringLiteral("14") },
        { QStringLiteral("receitaIndustrial"), Source::Revenue, QStringLiteral("15") },
        { QStringLiteral("receitadeServicos"), Source::Revenue, QStringLiteral("16") },
        { QStringLiteral("transferenciasCorrentes"), Source::Revenue, QStringLiteral("17") },
        { QStringLiteral("outrasReceitasCorrentes"), Source::Revenue, QStringLiteral("19") },
        { QStringLiteral("receitasIntraorcamentarias"), Source::Revenue, kAnexo01IntraBudget },
        { QStringLiteral("deducaoRestituicoes"), Source::Revenue, kAnexo01Restitution, true },
        { QStringLiteral("deducaoTransferenciasFundeb"), Source::Revenue, kAnexo01FundebDeduction, true },
        { QStringLiteral("outrasDeducoes"), Source::Revenue, kAnexo01OtherDeduction, true },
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

SqlRows contasAnexo01RevenueItems(AnnualExecution &execution)
{
    // Yields CODRE, N2, ORCADO: each item code from revenueItemCodes paired with its FICHA's
    // revenue rows. The first call on a fresh execution runs both queries; later calls reuse the
    // cached rows.
    return joinedByLine(execution.revenueItemCodes(), { QStringLiteral("CODRE") }, execution.revenueByItem(),
        { { QStringLiteral("N2"), QStringLiteral("N2") },
            { QStringLiteral("ORCADA_INICIAL"), QStringLiteral("ORCADO") } });
}

const QList<DocumentLevel> &contasAnexo02Nest()
{
    // The expense nature is rolled up to its element: '3.3.90.39.01' loses its points (33903901),
    // keeps six characters (339039) and gains '00', so it sums into 33903900 together with every
    // other item of that element.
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
    // anexo07 and anexo08 differ only in the suffix and the section names given to the shared
    // builder.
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
    // first() needs the builder's list to hold at least one level; only that outermost level is
    // kept, copied into the static with whatever levels it holds.
    static const DocumentLevel nest = unitFunctionNest({ { QStringLiteral("anexoDados09") }, false }).first();
    return nest;
}

// Nothing is queried here; each accessor runs its statement on first use.
AnnualExecution::AnnualExecution(QSqlDatabase db, QString year)
    : m_db(std::move(db))
    , m_year(std::move(year))
{ }

const SqlRows &AnnualExecution::revenueByItem()
{
    // After the first call, the same cached rows are returned; the reference stays valid while
    // this object lives, since the pointer is never reset.
    if (!m_revenue)
        m_revenue = std::make_unique<SqlRows>(
            select(QStringLiteral("SELECT A.FICHA, A.N2, A.NOME2, A.ORCADA_INICIAL, A.ATUAL FROM RECEITA_NIVEL(")
                + period(m_year) + QStringLiteral(") A")));
    return *m_revenue;
}

const SqlRows &AnnualExecution::expenseByLine()
{
    // Same lazy read as revenueByItem, over DESPESA_NIVEL for the same period.
    if (!m_expense)
        m_expense = std::make_unique<SqlRows>(
            select(QStringLiteral("SELECT A.FICHA, A.DOTAC, A.ALTDO, A.EMPATUAL, A.LIQATUAL FROM DESPESA_NIVEL(")
                + period(m_year) + QStringLiteral(") A")));
    return *m_expense;
}

const SqlRows &AnnualExecution::revenueItemCodes()
{
    // Cached like the procedures, so anexo01 and anexo10 share one RECDIS read.
    if (!m_itemCodes)
        m_itemCodes = std::make_unique<SqlRows>(select(anexo10ItemCodesSql()));
    return *m_itemCodes;
}

SqlRows AnnualExecution::select(const QString &sql)
{
    // Never cached: each call runs the statement again on the stored connection.
    return SqlPreparedSelect(m_db, sql, true).select();
}

QString anexo10ItemCodesSql()
{
    return QStringLiteral("SELECT B.FICHA, REPLACE(B.CODRE,'.','') AS CODRE FROM RECDIS B");
}

SqlRows anexo10Rows(const SqlRows &revenueByItem, const SqlRows &itemCodes)
{
    // First the join gives one row per item code and matching revenue row, as the inner join on
    // FICHA in anexo10Nest's statement does.
    const SqlRows items = joinedByLine(itemCodes, { QStringLiteral("CODRE") }, revenueByItem,
        { { QStringLiteral("ORCADA_INICIAL"), QStringLiteral("ORCADO") },
            { QStringLiteral("ATUAL"), QStringLiteral("ARRECADADO") } });
    // Then rows sharing a CODRE collapse with both amounts summed; for example, FICHA 7 and 9,
    // both coded 1112, with forecasts of 100 and 50, give one row 1112 with ORCADO 150.
    return groupedAsEngine({ items }, { QStringLiteral("CODRE") },
        { QStringLiteral("ORCADO"), QStringLiteral("ARRECADADO") });
}

DocumentLevel anexo10Nest(const QString &year, std::shared_ptr<AnnualExecution> execution)
{
    // The statement is kept on the level even when computedRows is set; firstTenOf cuts the code
    // for codigoReceita either way.
    DocumentLevel level = nestLevel(
        QStringLiteral("SELECT REPLACE(B.CODRE,'.','') AS CODRE, SUM(A.ORCADA_INICIAL) AS ORCADO, "
                       "SUM(A.ATUAL) AS ARRECADADO FROM RECEITA_NIVEL(")
            + period(year)
            + QStringLiteral(") A INNER JOIN RECDIS B ON B.FICHA = A.FICHA GROUP BY 1 ORDER BY 1"),
        {},
        { QStringLiteral("anexoDados10"), QStringLiteral("receitasA10") }, QStringLiteral("receitaA10"),
        { firstTenOf(QStringLiteral("codigoReceita"), QStringLiteral("CODRE")),
            amountOf(QStringLiteral("valorOrcado"), QStringLiteral("ORCADO")),
            amountOf(QStringLiteral("valorArrecadado"), QStringLiteral("ARRECADADO")) });
    // The lambda holds its own copy of the shared pointer, so the execution lives as long as any
    // copy of this level. Its rows are read when the walker calls it, not here.
    if (execution) {
        level.computedRows
            = [execution] { return anexo10Rows(execution->revenueByItem(), execution->revenueItemCodes()); };
    }
    return level;
}

namespace {

// Only decree rows with IE from 1 to 4 and a positive VALOR count. The trailing blank lets the
// credit filter that follows join on directly.
const QString kAnexo11Decrees = QStringLiteral("FROM DESALD Z INNER JOIN CADDECRETO A ON A.DECRETO = Z.DECRETO "
                                               "INNER JOIN DESDIS X ON X.FICHA = Z.FICHA "
                                               "WHERE (Z.IE >= 1 AND Z.IE < 5) AND Z.VALOR > 0 ");
// The two credit filters split the lines by DOTAC and CREDITO; a line whose DOTAC is negative or
// NULL matches neither, so its decrees count in no credit column.
const QString kAnexo11Supplementary = QStringLiteral("AND ((X.DOTAC > 0) OR (X.DOTAC = 0 AND X.CREDITO NOT IN ('ES','EX')))");
const QString kAnexo11SpecialOrExtraordinary = QStringLiteral("AND (X.DOTAC = 0 AND X.CREDITO IN ('ES','EX'))");

QString anexo11Nature(bool whole)
{
    // The three unit keys go first only in the every-unit form, so CATEC is the first column of
    // the per-unit form and the fourth of the every-unit form; the trailing ', ' lets the next
    // select item follow.
    const QString keys = whole ? QStringLiteral("X.PODER, X.ORGAO, X.UNIDADE, ") : QString();
    return keys + QStringLiteral("SUBSTRING(REPLACE(X.CATEC,'.','') FROM 1 FOR 6)||'00' AS CATEC, ");
}

// The natures of one unit (`whole` false: its keys bound) or of every unit (keyed by PODER,
// ORGAO and UNIDADE) with the supplementary and the special or extraordinary credits opened
// by decree and the amount committed in the exercise.
QString anexo11NaturesSql(const QString &year, bool whole)
{
    // For one unit, the filter over the three structure keys is renamed from A. to X. so it binds
    // DESDIS's alias; the every-unit form needs no filter, only a blank.
    const QString unit = whole ? QStringLiteral(" ")
                               : keyFilter(structureKeys(3), QStringLiteral(" AND "))
                                     .replace(QStringLiteral("A."), QStringLiteral("X."));
    // The GROUP BY positions follow anexo11Nature: three keys plus CATEC, or CATEC alone.
    const QString groups = whole ? QStringLiteral("GROUP BY 1, 2, 3, 4 ") : QStringLiteral("GROUP BY 1 ");
    const QString nature = anexo11Nature(whole);
    // Each of the three branches fills one amount and sets the others to 0; the outer query then
    // adds them per key. For example, decrees of 600 and 400 and 800 committed under one nature
    // give CATEC, 1000, 0, 800. WHERE 1 = 1 gives the committed branch a condition for the unit
    // filter to follow, as the decree branches already have.
    return QStringLiteral("WITH RECURSIVE TABELA AS ( SELECT ") + nature
        + QStringLiteral("SUM(Z.VALOR) AS SUPLEMENTAR, 0 AS ESPECIAL_EXTRA, 0 AS REALIZADO ") + kAnexo11Decrees
        + kAnexo11Supplementary + unit + groups + QStringLiteral("UNION ALL SELECT ") + nature
        + QStringLiteral("0 AS SUPLEMENTAR, SUM(Z.VALOR) AS ESPECIAL_EXTRA, 0 AS REALIZADO ") + kAnexo11Decrees
        + kAnexo11SpecialOrExtraordinary + unit + groups + QStringLiteral("UNION ALL SELECT ") + nature
        + QStringLiteral("0 AS SUPLEMENTAR, 0 AS ESPECIAL_EXTRA, SUM(W.EMPATUAL) AS REALIZADO FROM DESPESA_NIVEL(")
        + period(year) + QStringLiteral(") W INNER JOIN DESDIS X ON X.FICHA = W.FICHA WHERE 1 = 1") + unit + groups
        + QStringLiteral(") SELECT ") + (whole ? QStringLiteral("PODER, ORGAO, UNIDADE, ") : QString())
        + QStringLiteral("CATEC, SUM(SUPLEMENTAR) AS SUPLEMENTAR, SUM(ESPECIAL_EXTRA) AS ESPECIAL_EXTRA, "
                         "SUM(REALIZADO) AS REALIZADO FROM TABELA ")
        + (whole ? QStringLiteral("GROUP BY 1, 2, 3, 4 ORDER BY 1, 2, 3, 4") : QStringLiteral("GROUP BY 1 ORDER BY 1"));
}

QStringList anexo11Keys()
{
    // The order matches the key columns of anexo11DecreesSql and of the line natures after their
    // FICHA, which groupedAsEngine groups by.
    return { QStringLiteral("PODER"), QStringLiteral("ORGAO"), QStringLiteral("UNIDADE"), QStringLiteral("CATEC") };
}

} // namespace

QString anexo11DecreesSql()
{
    // Same two decree branches as the every-unit natures, without REALIZADO and without the outer
    // sum, so one key can appear once per branch until anexo11NatureRows merges them.
    const QString nature = anexo11Nature(true);
    const QString groups = QStringLiteral("GROUP BY 1, 2, 3, 4 ");
    // The added blank separates the credit filter's closing parenthesis from GROUP BY.
    return QStringLiteral("SELECT ") + nature + QStringLiteral("SUM(Z.VALOR) AS SUPLEMENTAR, 0 AS ESPECIAL_EXTRA ")
        + kAnexo11Decrees + kAnexo11Supplementary + u' ' + groups + QStringLiteral("UNION ALL SELECT ") + nature
        + QStringLiteral("0 AS SUPLEMENTAR, SUM(Z.VALOR) AS ESPECIAL_EXTRA ") + kAnexo11Decrees
        + kAnexo11SpecialOrExtraordinary + u' ' + groups;
}

QString anexo11LineNaturesSql()
{
    // chopped(2) drops anexo11Nature's trailing ', ' so FROM can follow, giving FICHA, PODER,
    // ORGAO, UNIDADE, CATEC per line.
    return QStringLiteral("SELECT X.FICHA, ") + anexo11Nature(true).chopped(2) + QStringLiteral(" FROM DESDIS X");
}

SqlRows anexo11NatureRows(const SqlRows &decrees, const SqlRows &lineNatures, const SqlRows &expenseByLine)
{
    // Each line's keys get one REALIZADO value per matching expense row (EMPATUAL); lines with no
    // expense row drop out.
    const SqlRows committed = joinedByLine(
        lineNatures, anexo11Keys(), expenseByLine, { { QStringLiteral("EMPATUAL"), QStringLiteral("REALIZADO") } });
    // Decree credits and committed amounts are grouped together by the four keys, giving in memory
    // the rows of anexo11NaturesSql(year, true).
    return groupedAsEngine({ decrees, committed }, anexo11Keys(),
        { QStringLiteral("SUPLEMENTAR"), QStringLiteral("ESPECIAL_EXTRA"), QStringLiteral("REALIZADO") });
}

DocumentLevel anexo11Nest(const QString &year, std::shared_ptr<AnnualExecution> execution)
{
    // The natures level gets the per-unit statement bound by the three structure keys, and
    // readOnce also gets the every-unit statement.
    DocumentLevel naturezas = readOnce(nestLevel(anexo11NaturesSql(year, false), structureKeys(3),
                                           { QStringLiteral("despesasA11") }, QStringLiteral("despesaA11"),
                                           { textOf(QStringLiteral("codigoDespesa"), QStringLiteral("CATEC")),
                                               amountOf(QStringLiteral("valorCreditosOrcamentariosSuplementares"),
                                                   QStringLiteral("SUPLEMENTAR")),
                                               amountOf(QStringLiteral("valorCreditosEspeciaisExtraordinarios"),
                                                   QStringLiteral("ESPECIAL_EXTRA")),
                                               amountOf(QStringLiteral("valorRealizada"), QStringLiteral("REALIZADO")) }),
        anexo11NaturesSql(year, true));
    if (execution) {
        // The computed rows carry PODER, ORGAO and UNIDADE like the every-unit statement, so they
        // stand in for it rather than for the per-unit one.
        naturezas.computedRows = [execution] {
            return anexo11NatureRows(execution->select(anexo11DecreesSql()),
                execution->select(anexo11LineNaturesSql()), execution->expenseByLine());
        };
    }
    // One unidadeDespesasA11 per distinct unit having a line with EXTRA 'N', in key order; the
    // unit code is the three keys, and its natures nest inside.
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

QString quadro12LineActionsSql()
{
    // Lines with no PROGRAMA, or whose PROJATIV has no TABPROJATIV row, drop out.
    return QStringLiteral("SELECT B.FICHA, B.PROGRAMA, D.PROJATIV, D.NOME AS ACAO FROM DESDIS B "
                          "INNER JOIN TABPROJATIV D ON D.PROJATIV = B.PROJATIV WHERE B.PROGRAMA IS NOT NULL");
}

QString quadro12PlanActionsSql(const QString &lastDay)
{
    // The plan rows count once while a new plan law ('NV', 'PPA') exists, however many such
    // rows there are.
    return QStringLiteral("SELECT Z.PROGRAMA, Z.PROJATIV, Z.NOMEPROJATIV AS ACAO, COALESCE(F.INDICEDEZ, 0) AS META_REALIZADA "
                          "FROM PPA_LISTA_ACOES('A', '")
        + lastDay
        + QStringLiteral("') Z INNER JOIN TABPROJATIV D ON D.PROJATIV = Z.PROJATIV "
                         "LEFT JOIN PPA_ACOES_EXEC F ON F.CODACAO = Z.CODACAO "
                         "LEFT JOIN PPA_CADUNIMEDIDA G ON G.CODIGO = D.CODCADUNIMEDIDA "
                         "WHERE Z.PROGRAMA IS NOT NULL AND EXISTS (SELECT 1 FROM PPA_CADASTRO E "
                         "WHERE E.TIPO_LANC = 'NV' AND E.MODULO = 'PPA')");
}

SqlRows quadro12ActionRows(const SqlRows &planActions, const SqlRows &lineActions, const SqlRows &expenseByLine)
{
    // The action name is part of the key, so a plan action and a line action merge only when
    // NOMEPROJATIV and TABPROJATIV's NOME agree.
    const QStringList keys { QStringLiteral("PROGRAMA"), QStringLiteral("PROJATIV"), QStringLiteral("ACAO") };
    // The lines are joined to their expense rows and summed per action: the three keys, then
    // DOTAC, ALTDO, LIQUIDADO, the order the loop's column indexes assume.
    const SqlRows byAction = groupedAsEngine({ joinedByLine(lineActions, keys, expenseByLine,
                                                 { { QStringLiteral("DOTAC"), QStringLiteral("DOTAC") },
                                                     { QStringLiteral("ALTDO"), QStringLiteral("ALTDO") },
                                                     { QStringLiteral("LIQATUAL"), QStringLiteral("LIQUIDADO") } }) },
        keys, { QStringLiteral("DOTAC"), QStringLiteral("ALTDO"), QStringLiteral("LIQUIDADO") });
    // The updated appropriation is the sum of the two sums: NULL when either is.
    QList<QVariantList> lines;
    for (qsizetype r = 0; r < byAction.size(); ++r) {
        const QVariant &initial = byAction.value(r, 3);
        const QVariant &changes = byAction.value(r, 4);
        // The sum is done in integer units at Money::kDecimals, not in floating point; with two
        // decimals, 1000.50 and -200.25 give 100050 + -20025 = 80025 units, written 800.25.
        const QVariant updated = initial.isNull() || changes.isNull()
            ? QVariant()
            : QVariant(Money::fromUnits(scaledInteger(initial, Money::kDecimals)
                                        + scaledInteger(changes, Money::kDecimals))
                           .toString(Money::kDecimals));
        lines.append({ byAction.value(r, 0), byAction.value(r, 1), byAction.value(r, 2), updated, byAction.value(r, 5) });
    }
    // Key columns keep their source scales; both amounts are written at Money::kDecimals.
    const SqlRows lineRows(keys + QStringList { QStringLiteral("DOTAC_ATUAL"), QStringLiteral("LIQUIDADO") },
        { byAction.columnScale(0), byAction.columnScale(1), byAction.columnScale(2), Money::kDecimals, Money::kDecimals },
        std::move(lines));
    // The plan rows add META_REALIZADA under the same three keys, beside each action's updated
    // appropriation and liquidations.
    return groupedAsEngine({ lineRows, planActions }, keys,
        { QStringLiteral("DOTAC_ATUAL"), QStringLiteral("LIQUIDADO"), QStringLiteral("META_REALIZADA") });
}

} // namespace vqt::xml
