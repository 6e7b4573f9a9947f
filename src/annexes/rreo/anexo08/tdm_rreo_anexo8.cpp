/*
 * Computes RREO annex 8 into its work table and prints it. The constructor checks the run's
 * inputs, opens the statement and sets up three summing operations, whose hooks add percentages
 * and, from 2021, typed values. CALCULA_ANEXO8 runs the shared sectioned calculation with this
 * class's variant check, account filters (prepare), catalogue rows and computeRows. computeRows
 * walks sequence2020 or sequence: each step fills its section from SQL text or from amounts merged
 * in memory, then runs its formula groups and special steps in order, so each special reads rows
 * that earlier steps wrote. Caches live for one computeRows run, and printing lays the stored rows
 * out with Anexo8Report.
 */
#include "annexes/rreo/anexo08/tdm_rreo_anexo8.h"

#include "annexes/engine/annex_amount.h"
#include "annexes/engine/annex_period_text.h"
#include "annexes/engine/annex_sql.h"
#include "annexes/engine/expense_amounts.h"
#include "annexes/engine/expense_statement.h"
#include "annexes/engine/sql_condition.h"
#include "annexes/rreo/anexo08/anexo8_query_pieces.h"
#include "annexes/rreo/anexo08/anexo8_carried_commitments.h"
#include "annexes/rreo/anexo08/anexo8_queries_2020.h"
#include "annexes/rreo/anexo08/anexo8_queries_2021.h"
#include "annexes/rreo/anexo08/anexo8_report.h"
#include "annexes/rreo/anexo08/anexo8_table.h"
#include "annexes/rreo/anexo08/tdm_monta_anexo8.h"
#include "core/report_printing.h"
#include "platform/db/connection.h"
#include "platform/db/sql_rows.h"
#include "platform/report/memory_data_source.h"

#include <algorithm>
#include <tuple>

namespace vqt {

namespace {

using T = Anexo8Table;

// Value columns of the work table, spelled as in Anexo8Table::definition; the report's columns use
// the same names.
const QString kDotInicial = QStringLiteral("DOT_INICIAL");
const QString kDotAtual = QStringLiteral("DOT_ATUAL");
const QString kAcumulada = QStringLiteral("ACUMULADA");
const QString kPerc1 = QStringLiteral("PERC1");
const QString kPerc2 = QStringLiteral("PERC2");
const QString kDemp = QStringLiteral("DEMP_ACUMULADA");
const QString kDliq = QStringLiteral("DLIQ_ACUMULADA");
const QString kDpag = QStringLiteral("DPAG_ACUMULADA");
const QString kRpNaoProcessado = QStringLiteral("RP_NAO_PROCESSADO");
const QString kValor = QStringLiteral("VALOR");
const QString kSaldoBimestre = QStringLiteral("SALDO_BIMESTRE");
const QString kCancelado = QStringLiteral("CANCELADO_EXER");
const QString kFundeb = QStringLiteral("FUNDEB");
const QString kSalarioEducacao = QStringLiteral("SALARIO_EDUCACAO");

// Passes an exact difference to AnnexAmount::percentage, which takes a QVariant, as the decimal's
// text rather than as a double.
QVariant exactText(const DecimalDigits &value)
{
    return value.toString();
}

} // namespace

// The five typed line values are kept for later steps. linha31 becomes row 87 in
// CALCULA_DEDUCAO_LIMITE. The 23 and 23.2 pairs feed rows 56 and 57, both in the FAZ_SOMA_DESPESA
// hook and in CALCULA_INDICADORES_2021.
TDM_RREO_ANEXO8::TDM_RREO_ANEXO8(Connection &conn, const QString &layoutStn, const QString &dataIni,
    const QString &dataFim, const QString &bimestre, bool apaga, const QString &bimestreRefer, int divisor,
    bool notaExp, bool errata, double linha31, double linha23Superavit, double linha23Aplicado,
    double linha232Superavit, double linha232Aplicado, AnnexServices services)
    : SectionedAnnexCalculation(T::definition(), std::move(services))
    , m_statement(bimestreRefer, notaExp, errata)
    , m_linha31(linha31)
    , m_linha23Sup(linha23Superavit)
    , m_linha23Apli(linha23Aplicado)
    , m_linha232Sup(linha232Superavit)
    , m_linha232Apli(linha232Aplicado)
{
    const QString annex = QStringLiteral("ANEXO VIII");
    const QString b = AnnexRunContext::checkedBimester(bimestre, annex);
    m_ctx.layout = AnnexRunContext::checkedLayout(layoutStn, annex);
    m_ctx.dataIni = AnnexRunContext::checkedDate(dataIni, annex, "data inicial");
    m_ctx.dataFim = AnnexRunContext::checkedDate(dataFim, annex, "data final");
    // Opened last, once m_ctx holds the checked layout and dates. bindContext receives the
    // connection, the checked bimester, the divisor and apaga along with m_ctx.
    m_statement.open(conn, bindContext(m_ctx, conn, b, divisor, apaga), this->services().prompter);

    // FAZ_SOMA: revenue and single values; the realised share of the updated forecast.
    m_fazSoma = FormulaOperation::signedSum(QStringLiteral("FAZ_SOMA"), { kDotInicial, kDotAtual, kAcumulada, kValor });
    // After a formula writes a row, PERC1 becomes ACUMULADA over DOT_ATUAL in percent: 750
    // realised of 1000 updated gives 75. A zero DOT_ATUAL leaves PERC1 untouched, while a negative
    // one still yields a percentage.
    m_fazSoma.afterWrite = [](AnnexWorkTable &t, int row) {
        if (t.number(row, kDotAtual) != 0)
            t.setValue(row, kPerc1, AnnexAmount::percentage(t.value(row, kAcumulada), t.value(row, kDotAtual)));
    };
    // FAZ_SOMA_DESPESA: expense; the committed and liquidated shares, then the typed
    // amounts of lines 23.1 and 23.2 (rows 56 and 57) from 2021.
    m_fazSomaDespesa = FormulaOperation::signedSum(QStringLiteral("FAZ_SOMA_DESPESA"),
        { kDotInicial, kDotAtual, kDemp, kDliq, kRpNaoProcessado, kSaldoBimestre, kCancelado, kDpag });
    // Expense rows get PERC1 (committed) and PERC2 (liquidated) over DOT_ATUAL, but only when
    // DOT_ATUAL is positive: 600 and 450 of 1000 give 60 and 45.
    m_fazSomaDespesa.afterWrite = [this](AnnexWorkTable &t, int row) {
        if (t.number(row, kDotAtual) > 0) {
            t.setValue(row, kPerc1, AnnexAmount::percentage(t.value(row, kDemp), t.value(row, kDotAtual)));
            t.setValue(row, kPerc2, AnnexAmount::percentage(t.value(row, kDliq), t.value(row, kDotAtual)));
        }
        // State courts and the years up to 2020 stop after the percentages.
        if (!m_ctx.national() || m_ctx.year <= 2020)
            return;
        const int code = t.code(row);
        // Whatever a formula wrote, rows 56 and 57 of the national layout from 2021 end with the
        // typed surplus, rounded, in DEMP_ACUMULADA and the typed applied amount, rounded, in
        // DLIQ_ACUMULADA.
        if (code == 56 || code == 57) {
            t.setValue(row, kDemp, AnnexAmount::rounded(code == 56 ? m_linha23Sup : m_linha232Sup));
            t.setValue(row, kDliq, AnnexAmount::rounded(code == 56 ? m_linha23Apli : m_linha232Apli));
        }
    };
    // Availability formulas sum only the two account columns and need no hook.
    m_fazSomaDisponibilidade
        = FormulaOperation::signedSum(QStringLiteral("FAZ_SOMA_DISPONIBILIDADE"), { kFundeb, kSalarioEducacao });
}

TDM_RREO_ANEXO8::~TDM_RREO_ANEXO8() = default;

bool TDM_RREO_ANEXO8::CALCULA_ANEXO8(bool comImpressao, bool naoSalva)
{
    // Both flags pass straight to the shared calculation.
    return calculate(m_ctx, comImpressao, naoSalva);
}

QString TDM_RREO_ANEXO8::missingVariant() const
{
    // Empty when a variant exists; otherwise the text naming the annex for the run's context.
    return TDmMontaAnexo8::temVariante(m_ctx) ? QString() : noVariantText(QStringLiteral("ANEXO VIII do RREO"), m_ctx);
}

std::optional<QString> TDM_RREO_ANEXO8::prepare()
{
    // PREPARA_CALCULO: the applied column and the unprocessed commitments of the year end.
    m_ctx.AppliedExpense::prepare(m_ctx);
    // How a FUNDEB or an education-salary bank account is recognised: by the account's kind
    // (PARAMSTN.TIPO_CONTA 'S') or by the funding source of its sub-account.
    const SqlRows param = query(*m_ctx.connection, QStringLiteral("select tipo_conta from PARAMSTN"));
    // Accounts are recognised by kind only when PARAMSTN has a row whose TIPO_CONTA, trimmed, is
    // 'S'. An empty PARAMSTN, or any other value, selects the funding-source filters.
    const bool byKind = !param.isEmpty() && param.text(0, QStringLiteral("TIPO_CONTA")).trimmed() == QLatin1String("S");
    if (byKind) {
        // By kind, the accounts come from DESCON: FU or FA for the fund, QE for the education
        // salary.
        m_ctx.filtroTipoContaFu = QStringLiteral(" D.TIPO IN ('FU', 'FA') ");
        m_ctx.filtroTipoContaQe = QStringLiteral(" (D.TIPO IN ('QE')) ");
        m_ctx.filtroInnerTipoConta = QStringLiteral("    INNER JOIN DESCON D ON D.CONTA = R.CONTA ");
    } else {
        // By source, the join goes through DESCON_DETALHE on both CONTAD and CONTA, and FONTE_STN
        // is matched by prefix. The leading '_' of each LIKE pattern matches any single character
        // before the dot.
        m_ctx.filtroInnerTipoConta
            = QStringLiteral("    INNER JOIN DESCON_DETALHE D ON D.CONTAD = R.CONTAD AND D.CONTA = R.CONTA ");
        // For a year after 2022 this branch sets only the join and leaves both filters as they
        // stood.
        if (m_ctx.year == 2022) {
            m_ctx.filtroTipoContaFu = QStringLiteral(
                " ((D.FONTE_STN LIKE '_.540%') OR (D.FONTE_STN LIKE '_.541%') OR (D.FONTE_STN LIKE '_.542%')) ");
            m_ctx.filtroTipoContaQe = QStringLiteral("(D.FONTE_STN LIKE '_.550%')");
        } else if (m_ctx.year <= 2021) {
            m_ctx.filtroTipoContaQe = QStringLiteral("(D.FONTE_STN LIKE '_.120%')");
            // Up to 2021, the national layout's fund filter accepts three more source prefixes
            // than a state court's.
            m_ctx.filtroTipoContaFu = m_ctx.national()
                ? QStringLiteral(" ((D.FONTE_STN LIKE '_.112%') OR (D.FONTE_STN LIKE '_.113%') OR "
                                 "(D.FONTE_STN LIKE '_.114%')  OR (D.FONTE_STN LIKE '_.115%') OR "
                                 "(D.FONTE_STN LIKE '_.116%') OR (D.FONTE_STN LIKE '_.117%')  OR "
                                 "(D.FONTE_STN LIKE '_.118%') OR (D.FONTE_STN LIKE '_.119%') OR "
                                 "(D.FONTE_STN LIKE '_.129%')) ")
                : QStringLiteral(" ((D.FONTE_STN LIKE '_.112%') OR (D.FONTE_STN LIKE '_.113%') OR "
                                 "(D.FONTE_STN LIKE '_.114%')  OR (D.FONTE_STN LIKE '_.115%') OR "
                                 "(D.FONTE_STN LIKE '_.116%') OR (D.FONTE_STN LIKE '_.117%')) ");
        }
    }
    // Preparation never returns a message, so it never stops the run.
    return std::nullopt;
}

QList<AnnexSection> TDM_RREO_ANEXO8::sections() const
{
    // The catalogue's rows; the list is empty when the context has no variant.
    return TDmMontaAnexo8::SetLinhasRelatorio(m_ctx);
}

ExpenseAmounts &TDM_RREO_ANEXO8::expenseAmounts()
{
    // Created on first use and dropped at the start of each computeRows, so merged amounts never
    // outlive a run. Its queries run on the run's connection.
    if (!m_expenseAmounts) {
        m_expenseAmounts = std::make_unique<ExpenseAmounts>(
            *m_ctx.connection, [this](const QString &sql) { return query(*m_ctx.connection, sql); });
        // The rows' long code lists cost more to compile than the lines take to test here.
        m_expenseAmounts->setKeysInMemory(true);
    }
    return *m_expenseAmounts;
}

void TDM_RREO_ANEXO8::computeRows()
{
    // The merged amounts are the run's own: a later run reads the entries anew.
    m_expenseAmounts.reset();
    // The window sums, the DESDIS lines and their column list are also per run. Clearing the
    // column list together with the lines keeps the two in step.
    m_liquidatedByWindow.clear();
    m_surplusLines.reset();
    m_surplusColumns.clear();
    // Contexts up to 2020 follow sequence2020; all others follow sequence.
    const QList<Step> steps = m_ctx.upTo2020() ? sequence2020() : sequence();
    // Only the Fundeb2021 layout takes the in-memory paths for expense, commitments, cash and
    // surplus applied; in other layouts those types fall through to GetFiltro's SQL text. Revenue
    // rows (type 1) merge in memory in every layout.
    const bool mergedExpense = m_ctx.statement() == Anexo8Context::Layout::Fundeb2021;
    for (const Step &step : steps) {
        if (!step.section.isEmpty() && step.rowType == 2 && mergedExpense) {
            // The expense rows from 2021 merge the run's grouped amounts by line and nature.
            fillSectionRows(
                { step.section },
                [this](int code) -> std::optional<SqlRows> {
                    // A row with no expense statement gives no result.
                    const std::optional<ExpenseStatement> s = Anexo8Queries2021::expenseStatement(m_ctx, code);
                    return s ? std::optional<SqlRows>(expenseAmounts().totals(*s)) : std::nullopt;
                },
                step.columns, step.after);
        } else if (!step.section.isEmpty() && step.rowType == 1) {
            // The revenue rows merge the run's changes and collections grouped by item.
            fillSectionRows(
                { step.section },
                [this](int code) -> std::optional<SqlRows> {
                    const std::optional<RevenueStatement> s = TDmMontaAnexo8::revenueStatement(m_ctx, code);
                    return s ? std::optional<SqlRows>(expenseAmounts().totals(*s)) : std::nullopt;
                },
                step.columns, step.after);
        } else if (!step.section.isEmpty() && step.rowType == 3 && mergedExpense) {
            // The earlier years' commitments of the section's rows, read at once.
            anexo8::CarriedCommitmentsReader carried([this](const QString &sql) { return query(*m_ctx.connection, sql); },
                AnnexSql::date(m_ctx.dataFim), true);
            QList<anexo8::CarriedCommitmentsReader::RowCondition> conditions;
            // Only the section's SQL rows are collected, and only those with a non-empty
            // condition. All conditions are prepared in one read before any row is filled.
            for (const int row : table().rowsOfKind(QStringLiteral("SQL"), { step.section })) {
                const int code = table().code(row);
                const QString r = Anexo8Queries2021::restosCondition(m_ctx, code);
                if (!r.isEmpty())
                    conditions.append({ code, r });
            }
            carried.prepare(conditions);
            fillSectionRows({ step.section }, [&carried](int code) { return carried.row(code); }, step.columns,
                step.after);
        } else if (!step.section.isEmpty() && step.rowType == 4 && mergedExpense) {
            // Rows 106 and 107 read the receipts, payments and bank lines once for both.
            std::optional<SqlRows> together;
            fillSectionRows(
                { step.section },
                [this, &together](int code) -> std::optional<SqlRows> {
                    // Rows 106 and 107 share one query, run when the first of the two is filled;
                    // adjustment picks each row's part from the shared result.
                    if (code == 106 || code == 107) {
                        if (!together)
                            together = query(*m_ctx.connection, Anexo8Queries2021::adjustmentsTogether(m_ctx));
                        return Anexo8Queries2021::adjustment(*together, code);
                    }
                    // Other rows first try the in-memory sum of receipts. When receivedRow cannot
                    // handle the conditions, the row falls back to GetFiltro's type-4 SQL, and
                    // blank SQL gives no result.
                    if (const std::optional<Anexo8Queries2021::Received> r = Anexo8Queries2021::received(m_ctx, code)) {
                        if (std::optional<SqlRows> merged = receivedRow(*r))
                            return merged;
                    }
                    const QString sql = TDmMontaAnexo8::GetFiltro(m_ctx, code, 4);
                    if (sql.trimmed().isEmpty())
                        return std::nullopt;
                    return query(*m_ctx.connection, sql);
                },
                step.columns, step.after);
        } else if (!step.section.isEmpty() && step.rowType == 6 && mergedExpense) {
            // Surplus-applied rows (type 6) come from the cached liquidation windows.
            fillSectionRows({ step.section }, [this](int code) { return surplusAppliedRow(code); }, step.columns,
                step.after);
        } else if (!step.section.isEmpty()) {
            const int type = step.rowType;
            fillSection({ step.section }, *m_ctx.connection,
                [this, type](int code) { return TDmMontaAnexo8::GetFiltro(m_ctx, code, type); }, step.columns,
                step.after);
        }
        // Each Then holds either a formula group (non-zero) or a special. They run in the listed
        // order after the section is filled, so a special sees the values the group before it just
        // wrote.
        for (const Then &then : step.then) {
            if (then.formulaGroup)
                applyGroup(then.formulaGroup);
            if (then.special)
                runSpecial(*then.special);
        }
    }
}

// Returns one row in which VLATUALIZADO is the first window's liquidations and VLACUMULADO the
// second's, each summed over the row's DESDIS lines; sequence maps them to DPAG_ACUMULADA and
// DOT_ATUAL. A code with no parts gives no result.
std::optional<SqlRows> TDM_RREO_ANEXO8::surplusAppliedRow(int code)
{
    // Rows 56 and 57 read the same two windows of the liquidations stand-in: each window
    // once per run, grouped by line, and each row's lines summed exactly in memory.
    using Q = Anexo8Queries2021;
    const std::optional<Q::SurplusApplied> p = Q::surplusAppliedParts(m_ctx, code);
    if (!p)
        return std::nullopt;
    const SqlRows lines = surplusLines(p->lines);
    // A window's key is its ISO from and to dates joined by '|', so rows 56 and 57 find the same
    // windows.
    const auto id = [](const QDate &from, const QDate &to) -> QString {
        return from.toString(Qt::ISODate) + u'|' + to.toString(Qt::ISODate);
    };
    const QString first = id(p->firstFrom, p->firstTo);
    const QString second = id(p->secondFrom, p->secondTo);
    // Both windows are read together when either is missing. Once both keys are stored, the other
    // row reuses them without a query.
    if (!m_liquidatedByWindow.contains(first) || !m_liquidatedByWindow.contains(second)) {
        const Q::WindowReads reads = Q::windowReads(*p);
        // LIQMES by line of one call; with `before`, LIQATUAL - LIQMES too (the year up to
        // the day before the call's window).
        const auto read = [&](const QDate &from, const QDate &to, QHash<int, QString> *before) {
            QHash<int, QString> byLine;
            const SqlRows rows = query(*m_ctx.connection, Q::liquidatedByLine(from, to));
            for (qsizetype r = 0; r < rows.size(); ++r) {
                const int line = rows.value(r, 0).toInt();
                const DecimalDigits window = AnnexAmount::exact(rows.value(r, 1));
                byLine.insert(line, window.toString());
                if (before)
                    before->insert(line, (AnnexAmount::exact(rows.value(r, 2)) - window).toString());
            }
            return byLine;
        };
        QHash<int, QString> firstByLine;
        // When firstFromSecond is set, the second read writes the first window's values, replacing
        // any value read for the same line.
        if (reads.readFirst)
            firstByLine = read(p->firstFrom, p->firstTo, nullptr);
        QHash<int, QString> secondByLine;
        if (reads.readSecond)
            secondByLine = read(p->secondFrom, p->secondTo, reads.firstFromSecond ? &firstByLine : nullptr);
        // Both keys are stored even for a window that was not read, whose map is then empty; this
        // is why constFind below always finds its key.
        m_liquidatedByWindow.insert(first, firstByLine);
        m_liquidatedByWindow.insert(second, secondByLine);
    }
    // Adds, as exact decimals, the window's value of every line listed in `lines`, and returns the
    // total as text.
    const auto window = [&](const QString &key) {
        const QHash<int, QString> &byLine = *m_liquidatedByWindow.constFind(key);
        DecimalDigits sum = DecimalDigits::fromInteger(0);
        for (qsizetype r = 0; r < lines.size(); ++r)
            sum = sum + AnnexAmount::exact(byLine.value(lines.value(r, 0).toInt()));
        return sum.toString();
    };
    return SqlRows({ QStringLiteral("VLATUALIZADO"), QStringLiteral("VLACUMULADO") }, { 2, 2 },
        { { window(first), window(second) } });
}

// Returns the FICHA of each DESDIS line meeting `condition`. When the condition parses and names
// only D. columns, the lines are read once per run with every column seen so far and tested in
// memory. Otherwise, or when a test gives Error, the condition runs as SQL.
SqlRows TDM_RREO_ANEXO8::surplusLines(const QString &condition)
{
    // Both rows' conditions tested in memory on the lines read once: as statements of their
    // own, their code lists cost more to compile than the lines take to test.
    const std::optional<SqlCondition> c = SqlCondition::parse(condition);
    bool known = c.has_value();
    // A column not cached yet is appended and the cached lines are dropped, so the next read
    // includes it. Once a column fails the D. test, the columns after it are not added.
    for (const QString &column : known ? c->columns() : QStringList()) {
        known = known && column.startsWith(QLatin1String("D."));
        if (known && !m_surplusColumns.contains(column)) {
            m_surplusColumns << column;
            m_surplusLines.reset();
        }
    }
    // FICHA is column 0, followed by the cached columns in order, which is why the test reads
    // column 1 + index.
    if (known && !m_surplusLines)
        m_surplusLines = query(*m_ctx.connection,
            QStringLiteral("SELECT %1 FROM DESDIS D")
                .arg((QStringList { QStringLiteral("D.FICHA") } + m_surplusColumns).join(QStringLiteral(", "))));
    QList<QVariantList> matching;
    for (qsizetype r = 0; known && r < m_surplusLines->size(); ++r) {
        QVariantList values;
        for (const QString &column : c->columns())
            values << m_surplusLines->value(r, 1 + int(m_surplusColumns.indexOf(column)));
        const SqlCondition::Truth t = c->test(values);
        // An Error result ends the loop and sends the whole condition to SQL, discarding the lines
        // already matched.
        known = t != SqlCondition::Truth::Error;
        if (t == SqlCondition::Truth::True)
            matching << QVariantList { m_surplusLines->value(r, 0) };
    }
    if (!known)
        return query(*m_ctx.connection, QStringLiteral("SELECT D.FICHA FROM DESDIS D WHERE ") + condition);
    return SqlRows({ QStringLiteral("FICHA") }, { 0 }, matching);
}

// Computes FUNDEB and SALARIO_EDUCACAO for a cash row from the run's merged receipts. It returns
// no result, so the caller falls back to SQL, when a condition does not parse, names a column
// outside the R. and X. aliases, or tests as Error.
std::optional<SqlRows> TDM_RREO_ANEXO8::receivedRow(const Anexo8Queries2021::Received &r)
{
    // The receipts the revenue rows read (grouped by item and deducted item up to the end),
    // each group's item and deducted item tested in memory: the statement of its own sums
    // the receipts twice more.
    std::optional<SqlCondition> conditions[] = { SqlCondition::parse(r.fundeb), SqlCondition::parse(r.salary) };
    QStringList columns; // on RECDIS, without the alias
    // R. and X. columns share one list by bare name; X. stands for the deducted item, which is
    // read from RECDIS like the item itself.
    for (const std::optional<SqlCondition> &c : conditions) {
        if (!c)
            return std::nullopt;
        for (const QString &column : c->columns()) {
            if (!column.startsWith(QLatin1String("R.")) && !column.startsWith(QLatin1String("X.")))
                return std::nullopt;
            if (!columns.contains(column.mid(2)))
                columns << column.mid(2);
        }
    }
    QString select = QStringLiteral("SELECT R.FICHA");
    for (const QString &column : columns)
        select += QStringLiteral(", R.") + column;
    // Every RECDIS item is read once, keyed by FICHA, with the listed columns in order.
    const SqlRows items = query(*m_ctx.connection, select + QStringLiteral(" FROM RECDIS R"));
    QHash<int, QVariantList> byItem;
    for (qsizetype i = 0; i < items.size(); ++i) {
        QVariantList values;
        for (int c = 0; c < columns.size(); ++c)
            values << items.value(i, c + 1);
        byItem.insert(items.value(i, 0).toInt(), values);
    }
    // Each group holds the item, the deducted item and the amount, in columns 0 to 2.
    const SqlRows &groups = expenseAmounts().collections(anexo8::revenueStatement(m_ctx));
    DecimalDigits sums[] = { DecimalDigits::fromInteger(0), DecimalDigits::fromInteger(0) };
    const QVariantList noItem(columns.size()); // the deducted item of a receipt that deducts none
    for (qsizetype g = 0; g < groups.size(); ++g) {
        const auto item = byItem.constFind(groups.value(g, 0).toInt());
        if (item == byItem.constEnd())
            continue; // joined to its item
        // A null deducted item, or one missing from RECDIS, is tested with all-null values, so
        // conditions on X. columns see nulls.
        const QVariant deducted = groups.value(g, 1);
        const auto x = deducted.isNull() ? byItem.constEnd() : byItem.constFind(deducted.toInt());
        const QVariantList &xValues = x == byItem.constEnd() ? noItem : *x;
        for (int i = 0; i < 2; ++i) {
            QVariantList values;
            for (const QString &column : conditions[i]->columns())
                values << (column.startsWith(u'R') ? *item : xValues).value(int(columns.indexOf(column.mid(2))));
            const SqlCondition::Truth t = conditions[i]->test(values);
            if (t == SqlCondition::Truth::Error)
                return std::nullopt;
            // A group can count towards both sums: an amount of 100 whose item meets both
            // conditions adds 100 to FUNDEB and 100 to SALARIO_EDUCACAO.
            if (t == SqlCondition::Truth::True)
                sums[i] = sums[i] + AnnexAmount::exact(groups.value(g, 2));
        }
    }
    return SqlRows({ kFundeb, kSalarioEducacao }, { 2, 2 }, { { sums[0].toString(), sums[1].toString() } });
}

// The steps up to 2020. Each names a section, its row type for GetFiltro, the mapping of query
// columns to table columns, a per-row hook and the list of follow-up steps.
QList<TDM_RREO_ANEXO8::Step> TDM_RREO_ANEXO8::sequence2020()
{
    const auto formula = [](int group) { return Then { group, std::nullopt }; };
    const auto special = [](Special s) { return Then { 0, s }; };
    const auto cell = [](const SqlRows &result, const char *column) {
        return result.isEmpty() ? QVariant() : result.value(0, QString::fromLatin1(column));
    };

    const ColumnMap revenue { { QStringLiteral("VlPrevisto"), kDotInicial },
        { QStringLiteral("VlAtualizado"), kDotAtual }, { QStringLiteral("VlAcumulado"), kAcumulada } };
    ColumnMap expense { { kDotInicial, kDotInicial }, { kDotAtual, kDotAtual }, { kDemp, kDemp }, { kDliq, kDliq },
        { kDpag, kDpag } };
    // The unprocessed-commitments column is mapped only when the context has its SQL.
    if (!m_ctx.sqlRpNaoProcessado.isEmpty())
        expense << std::pair { QStringLiteral("NPROCESSADA"), kRpNaoProcessado };
    const ColumnMap amount { { kValor, kValor } };
    const ColumnMap restos { { QStringLiteral("VALOR1"), kSaldoBimestre }, { QStringLiteral("CANCELADA"), kCancelado } };
    const ColumnMap availability { { kFundeb, kFundeb }, { kSalarioEducacao, kSalarioEducacao } };

    // Percentages of the query's own values.
    const auto realised = [this, cell](int row, const SqlRows &result) {
        // The realised percentage uses the query's own updated and realised values, and only when
        // the updated value is positive.
        const QVariant updated = cell(result, "VlAtualizado");
        if (AnnexAmount::positive(updated))
            table().setValue(row, kPerc1, AnnexAmount::percentage(cell(result, "VlAcumulado"), updated));
    };
    const auto spent = [this, cell](int row, const SqlRows &result) {
        const QVariant updated = cell(result, "DOT_ATUAL");
        if (!AnnexAmount::positive(updated))
            return;
        table().setValue(row, kPerc1, AnnexAmount::percentage(cell(result, "DEMP_ACUMULADA"), updated));
        table().setValue(row, kPerc2, AnnexAmount::percentage(cell(result, "DLIQ_ACUMULADA"), updated));
    };
    // The fund's section: the shares destined to the fund are read as negative deductions
    // and stored positive; what the fund paid in (46 to 48) keeps its sign. The percentage
    // is of the stored values.
    const auto fundeb = [this](int row, const SqlRows &) {
        AnnexWorkTable &t = table();
        const int code = t.code(row);
        // Rows outside 46 to 48 flip sign in the three amount columns, so -1500 is stored as 1500.
        // Adding 0.0 turns a negated zero into a plain zero.
        if (code < 46 || code > 48)
            for (const QString &column : { kDotInicial, kDotAtual, kAcumulada })
                t.setValue(row, column, -t.number(row, column) + 0.0);
        // PERC1 is written on every row of the section; it is 0.0 when DOT_ATUAL is not positive.
        if (t.number(row, kDotAtual) > 0)
            t.setValue(row, kPerc1, AnnexAmount::percentage(t.value(row, kAcumulada), t.value(row, kDotAtual)));
        else
            t.setValue(row, kPerc1, 0.0);
    };

    // Steps run in this order, and INDICADOR_FUNDEB and DEDUCAO_LIMITE have no step of their own.
    // In the DEDUCAO_FUNDEB step, SomaDeducoesFundeb runs before IndicadorFundeb, which needs its
    // row 63 or 66. DeducaoLimite runs later, after formula 5, so PI's branch reads the row 64
    // that IndicadorFundeb wrote.
    return {
        { T::kReceitaImpostos, 1, revenue, realised, { formula(1) } },
        { T::kReceitaFinanciamento, 1, revenue, realised, { formula(2) } },
        { T::kReceitaFundeb, 1, revenue, fundeb, { formula(3) } },
        { T::kDespesaFundeb, 2, expense, spent, { formula(4) } },
        { T::kDeducaoFundeb, 3, amount, {}, { special(Special::SomaDeducoesFundeb), special(Special::IndicadorFundeb) } },
        { T::kControleRecursos, 4, amount, {}, {} },
        { T::kTipicasMde, 2, expense, spent, { formula(5), special(Special::DeducaoLimite) } },
        { T::kFinanciamentoEnsino, 2, expense, spent, { formula(6) } },
        { T::kRestos, 5, restos, {}, { formula(7) } },
        { T::kDispFinanceira, 6, availability, {}, { formula(8) } },
    };
}

// The steps from 2021. Revenue has no initial forecast, and the fund-spending section
// (DESPESA_FUNDEB) uses paidOnly, which has no DOT_ATUAL.
QList<TDM_RREO_ANEXO8::Step> TDM_RREO_ANEXO8::sequence()
{
    const auto formula = [](int group) { return Then { group, std::nullopt }; };
    const auto special = [](Special s) { return Then { 0, s }; };
    const int divisor = m_ctx.divisor;
    const auto cell = [](const SqlRows &result, const char *column) {
        return result.isEmpty() ? QVariant() : result.value(0, QString::fromLatin1(column));
    };

    const ColumnMap revenue { { QStringLiteral("VlAtualizado"), kDotAtual }, { QStringLiteral("VlAcumulado"), kAcumulada } };
    ColumnMap paidOnly { { kDemp, kDemp }, { kDliq, kDliq }, { kDpag, kDpag } };
    if (!m_ctx.sqlRpNaoProcessado.isEmpty())
        paidOnly << std::pair { QStringLiteral("NPROCESSADA"), kRpNaoProcessado };
    ColumnMap expense = paidOnly;
    expense.prepend({ kDotAtual, kDotAtual });
    // PAGA goes to DOT_INICIAL, the column that the printed RESTOS section captions as paid.
    const ColumnMap restos { { QStringLiteral("EMPENHADA"), kDemp }, { QStringLiteral("LIQUIDADA"), kDliq },
        { QStringLiteral("PAGA"), kDotInicial }, { QStringLiteral("CANCELADA"), kCancelado } };
    const ColumnMap cash { { kFundeb, kFundeb }, { kSalarioEducacao, kSalarioEducacao } };
    const ColumnMap surplusApplied { { QStringLiteral("VlAtualizado"), kDpag }, { QStringLiteral("VlAcumulado"), kDotAtual } };

    // Balance of the earlier years' commitments: committed less paid and cancelled.
    const auto restosBalance = [this, cell, divisor](int row, const SqlRows &result) {
        // SALDO_BIMESTRE is EMPENHADA - PAGA - CANCELADA, computed exactly and then scaled by the
        // divisor: 1000 - 600 - 100 gives 300 before scaling.
        const DecimalDigits balance = AnnexAmount::exact(cell(result, "EMPENHADA"))
            - AnnexAmount::exact(cell(result, "PAGA")) - AnnexAmount::exact(cell(result, "CANCELADA"));
        table().setValue(row, kSaldoBimestre, AnnexAmount::divided(balance, divisor));
    };
    // The surplus received: the accounts' balance less the commitments it already bears.
    const auto surplus = [this, cell, divisor](int row, const SqlRows &result) {
        // The RECURSOS_RECEBIDOS step has no column map, so ACUMULADA is the only value written
        // for it. A balance of 500 with 200 committed gives 300, while 200 with 500 committed
        // gives 0.0.
        const DecimalDigits committed = AnnexAmount::exact(cell(result, "DESPESA_EMP_ACUMULADA"));
        const DecimalDigits balance = AnnexAmount::exact(cell(result, "SALDO"));
        const DecimalDigits left = balance - committed;
        table().setValue(
            row, kAcumulada, left.isNegative() || left.isZero() ? 0.0 : AnnexAmount::divided(left, divisor));
    };

    // Order matters here. The sectionless step runs Indicadores2021 after the INDICADOR_FUNDEB_25
    // step has filled DPAG_ACUMULADA and DOT_ATUAL, and then runs formula 5. In the RESTOS step,
    // DespesaLimite2021 reads the cancelled amounts just filled and row 56's DOT_INICIAL.
    // Limite2021 runs after formula 7 and reads row 68 as that formula leaves it.
    return {
        { T::kReceitaImpostos, 1, revenue, {}, { formula(1), special(Special::ValorMinimo2021) } },
        { T::kReceitaFundeb, 1, revenue, {}, { formula(2) } },
        { T::kRecursosRecebidos, 5, {}, surplus, { formula(3) } },
        { T::kDespesaRecFundeb, 2, expense, {}, { formula(4) } },
        { T::kDespesaFundeb, 2, paidOnly, {}, {} },
        { T::kIndicadorFundeb25, 6, surplusApplied, {}, {} },
        { {}, 0, {}, {}, { special(Special::Indicadores2021), formula(5) } },
        { T::kTipicasMde, 2, expense, {}, { formula(6) } },
        { T::kRestos, 3, restos, restosBalance,
            { formula(8), special(Special::DespesaLimite2021), formula(7), special(Special::Limite2021) } },
        { T::kReceitaAdicionais, 1, revenue, {}, { formula(9) } },
        { T::kDespesasReceitas, 2, expense, {}, { formula(10) } },
        { T::kTotalGeral, 2, expense, {}, { formula(11) } },
        { T::kDisponibilidade, 4, cash, {}, { formula(12) } },
    };
}

void TDM_RREO_ANEXO8::applyGroup(int group)
{
    // The catalogue's group decides which operation sums its formulas, and so which after-write
    // hook runs on each row written.
    const Anexo8Catalogue::FormulaGroup g = TDmMontaAnexo8::SetSomaLinhas(m_ctx, group);
    switch (g.evaluator) {
    case Anexo8Catalogue::Evaluator::Soma: applyFormulas(m_fazSoma, g.formulas); break;
    case Anexo8Catalogue::Evaluator::SomaDespesa: applyFormulas(m_fazSomaDespesa, g.formulas); break;
    case Anexo8Catalogue::Evaluator::SomaDisponibilidade: applyFormulas(m_fazSomaDisponibilidade, g.formulas); break;
    }
}

void TDM_RREO_ANEXO8::runSpecial(Special special)
{
    // LINHAS_ESPECIAIS: the national steps, PI's own deductions for the limit, GO's own
    // three steps; any other state court nothing. LINHAS_ESPECIAIS_2021: the national
    // layout only.
    const bool pi = m_ctx.statement() == Anexo8Context::Layout::PI;
    // GO runs only its three up-to-2020 specials and ignores the rest.
    if (m_ctx.goias()) {
        switch (special) {
        case Special::SomaDeducoesFundeb: SOMA_DEDUCOES_FUNDEB_GO(); break;
        // GO's rows 63-65 (the FUNDEB law's deductions) move item 19 to row 67.
        case Special::IndicadorFundeb: CALCULA_INDICADOR_FUNDEB(67, 66); break;
        case Special::DeducaoLimite: CALCULA_DEDUCAO_LIMITE_GO(); break;
        default: break;
        }
        return;
    }
    // Any other state court runs no special. PI shares the national specials and differs only
    // inside DeducaoLimite.
    if (!m_ctx.national() && !pi)
        return;
    switch (special) {
    case Special::SomaDeducoesFundeb: SOMA_DEDUCOES_FUNDEB(); break;
    case Special::IndicadorFundeb: CALCULA_INDICADOR_FUNDEB(64, 63); break;
    case Special::DeducaoLimite: CALCULA_DEDUCAO_LIMITE(pi); break;
    // The layout from 2021 is the national one only.
    case Special::Indicadores2021: CALCULA_INDICADORES_2021(); break;
    case Special::DespesaLimite2021: CALCULA_DESPESA_LIMITE_2021(); break;
    case Special::Limite2021: CALCULA_LIMITE_2021(); break;
    case Special::ValorMinimo2021: CALCULA_VALOR_MINIMO_2021(); break;
    }
}

QString TDM_RREO_ANEXO8::RETORNA_ENSINO(int linha, const QString &dataFim)
{
    return TDmMontaAnexo8::retornaEnsinoFiltro(linha, dataFim);
}

void TDM_RREO_ANEXO8::print()
{
    // The statement of the layout the run computed.
    if (m_ctx.statement() == Anexo8Context::Layout::Fundeb2021)
        IMPRIMIR_2021();
    else
        IMPRIMIR();
}

bool TDM_RREO_ANEXO8::IMPRIMIR()
{
    return ImprimirRelatorio(Relatorio());
}

bool TDM_RREO_ANEXO8::IMPRIMIR_2021()
{
    return ImprimirRelatorio(Relatorio_2021());
}

Report TDM_RREO_ANEXO8::Relatorio()
{
    return statement(false);
}

Report TDM_RREO_ANEXO8::Relatorio_2021()
{
    return statement(true);
}

Report TDM_RREO_ANEXO8::statement(bool from2021)
{
    // Each block's stored rows are read in NIVEL_1, NIVEL_2, NIVEL_3, CODIGO order with the
    // block's CODIGO condition, in the order that Anexo8Report::build pairs with sections. The
    // year comes from the statement's client, and the number format from the heading's unit.
    const AnnexReportHeading &heading = m_statement.heading(m_ctx.divisor, QStringLiteral("ANEXO VIII"), m_ctx.period);

    Anexo8Report::Input input;
    input.from2021 = from2021;
    input.bimester = m_ctx.bimester();
    input.year = m_statement.client.year;
    input.format = heading.unit.format;
    for (const Anexo8Report::Block &block : Anexo8Report::blocks(from2021))
        input.rows.append(BimonthlyStatement::sectionRows(m_ctx, T::definition().tableName, block.section,
            QStringLiteral("NIVEL_1, NIVEL_2, NIVEL_3, CODIGO"), block.codeCondition));

    Report report = Anexo8Report::build(input);
    m_statement.finish(report, heading, m_ctx.bimester());
    return report;
}

void TDM_RREO_ANEXO8::SOMA_DEDUCOES_FUNDEB()
{
    AnnexWorkTable &t = table();
    // Order matters: row 63 sums rows 57 and 60, which the two lines before it have just written.
    t.setValueOf(57, kValor, AnnexAmount::sum({ t.valueOf(58, kValor), t.valueOf(59, kValor) }));
    t.setValueOf(60, kValor, AnnexAmount::sum({ t.valueOf(61, kValor), t.valueOf(62, kValor) }));
    t.setValueOf(63, kValor, AnnexAmount::sum({ t.valueOf(57, kValor), t.valueOf(60, kValor) }));
}

void TDM_RREO_ANEXO8::CALCULA_INDICADOR_FUNDEB(int first, int deductions)
{
    // Item 19 (`first`): the fund's expense less its deductions (row `deductions`); 19.1
    // and 19.2 of the fund received: teachers' pay and the rest, less their unpaid (58, 59)
    // and surplus-paid (61, 62) parts; 19.3 what is left of 100 %.
    AnnexWorkTable &t = table();
    // The applied column chosen in prepare.
    const QString &applied = m_ctx.valorAPegar;
    const auto exact = [&t](int code, const QString &column) { return AnnexAmount::exact(QVariant(t.valueOf(code, column))); };
    // Dividing by 1 only turns the exact difference into the stored number.
    t.setValueOf(first, kValor, AnnexAmount::divided(exact(56, applied) - exact(deductions, kValor), 1));
    const QVariant received = t.valueOf(45, kAcumulada);
    // The two shares need a positive fund receipt in row 45: with 1000 received, 700 for pay and
    // 200 for the rest give 70 and 20, and the last row 10. Otherwise first + 1 and first + 2 keep
    // whatever they held, and the remainder is computed from those values.
    if (received.toDouble() > 0) {
        const DecimalDigits magisterio = exact(50, applied) - (exact(61, kValor) + exact(58, kValor));
        const DecimalDigits outras = exact(53, applied) - (exact(62, kValor) + exact(59, kValor));
        t.setValueOf(first + 1, kValor, AnnexAmount::percentage(exactText(magisterio), received));
        t.setValueOf(first + 2, kValor, AnnexAmount::percentage(exactText(outras), received));
    }
    t.setValueOf(first + 3, kValor, AnnexAmount::sum({ 100.0, -t.valueOf(first + 2, kValor), -t.valueOf(first + 1, kValor) }));
}

double TDM_RREO_ANEXO8::amountOf(const QString &sql)
{
    const SqlRows result = query(*m_ctx.connection, sql);
    // Takes the VALOR of the first row, scaled by the divisor; an empty result passes a null
    // value.
    return AnnexAmount::divided(result.isEmpty() ? QVariant() : result.value(0, kValor), m_ctx.divisor);
}

void TDM_RREO_ANEXO8::CALCULA_DEDUCAO_LIMITE(bool pi)
{
    using Q = Anexo8Queries2020;
    AnnexWorkTable &t = table();
    const QString &applied = m_ctx.valorAPegar;
    // Rows 85 to 90 hold the deductions and 91 their total. Row 92 is rows 70 and 77 of the
    // applied column less that total, and row 93 is its share of row 23's taxes.
    t.setValueOf(85, kValor, AnnexAmount::rounded(t.valueOf(49, kAcumulada)));
    if (pi) {
        // CALCULA_DEDUCAO_LIMITE_PI: the complement spent is what the fund spent beyond its
        // transfers and their income, at most the complement received (all of it when the
        // difference is negative).
        const double complement = t.valueOf(47, kAcumulada);
        // With a complement of 300, row 64 at 1000 and rows 46 and 48 at 500 and 100, x is 400 and
        // is capped to 300. With row 64 at 550, x is -50 and also becomes 300; at 700 it stays
        // 100.
        double x = AnnexAmount::sum({ t.valueOf(64, kValor), -t.valueOf(46, kAcumulada), -t.valueOf(48, kAcumulada) });
        if (x > complement || x < 0)
            x = complement;
        t.setValueOf(86, kValor, x);
    } else {
        t.setValueOf(86, kValor, amountOf(Q::complementExpense(m_ctx)));
    }
    t.setValueOf(87, kValor, AnnexAmount::rounded(m_linha31));
    // The flag is false for PI and true otherwise.
    t.setValueOf(88, kValor, amountOf(Q::previousTaxPayments(m_ctx, !pi)));
    // Row 89 is read only in period 6. In earlier periods it keeps whatever it held, and that
    // value still enters row 91.
    if (m_ctx.period == QLatin1String("6"))
        t.setValueOf(89, kValor, amountOf(Q::unpaidWithoutCash(m_ctx)));
    t.setValueOf(90, kValor, amountOf(Q::cancelledRestos(m_ctx)));
    QList<QVariant> deductions;
    for (int code = 85; code <= 90; ++code)
        deductions << t.valueOf(code, kValor);
    t.setValueOf(91, kValor, AnnexAmount::sum(deductions));
    t.setValueOf(92, kValor,
        AnnexAmount::sum({ t.valueOf(70, applied), t.valueOf(77, applied), -t.valueOf(91, kValor) }));
    const QVariant taxes = t.valueOf(23, kAcumulada);
    // Row 93 is written only when row 23's taxes are not zero.
    if (taxes.toDouble() != 0)
        t.setValueOf(93, kValor, AnnexAmount::percentage(t.valueOf(92, kValor), taxes));
}

void TDM_RREO_ANEXO8::SOMA_DEDUCOES_FUNDEB_GO()
{
    AnnexWorkTable &t = table();
    t.setValueOf(57, kValor, AnnexAmount::sum({ t.valueOf(58, kValor), t.valueOf(59, kValor) }));
    t.setValueOf(60, kValor, AnnexAmount::sum({ t.valueOf(61, kValor), t.valueOf(62, kValor) }));
    // GO adds row 63 from rows 64 and 65 and totals three subtotals in row 66, which
    // CALCULA_INDICADOR_FUNDEB(67, 66) then subtracts.
    t.setValueOf(63, kValor, AnnexAmount::sum({ t.valueOf(64, kValor), t.valueOf(65, kValor) }));
    t.setValueOf(66, kValor, AnnexAmount::sum({ t.valueOf(57, kValor), t.valueOf(60, kValor), t.valueOf(63, kValor) }));
}

void TDM_RREO_ANEXO8::CALCULA_DEDUCAO_LIMITE_GO()
{
    using Q = Anexo8Queries2020;
    AnnexWorkTable &t = table();
    const QString &applied = m_ctx.valorAPegar;
    // GO's deductions are rows 88 to 94, totalled in row 95. Row 96 is rows 73 and 80 of the
    // applied column less that total, and row 97 is its share of row 23.
    t.setValueOf(88, kValor, AnnexAmount::rounded(t.valueOf(49, kAcumulada)));
    t.setValueOf(89, kValor, amountOf(Q::complementExpense(m_ctx)));
    // GO's court reads item 31 from the books: the line value typed for it is not used.
    t.setValueOf(90, kValor, amountOf(Q::previousFundebExpenseGO(m_ctx, { QStringLiteral("218"), QStringLiteral("219") })));
    t.setValueOf(91, kValor, amountOf(Q::previousFundebExpenseGO(m_ctx, { QStringLiteral("201"), QStringLiteral("200") })));
    t.setValueOf(92, kValor, amountOf(Q::unpaidWithoutCashGO(m_ctx)));
    t.setValueOf(93, kValor, amountOf(Q::cancelledRestos(m_ctx)));
    t.setValueOf(94, kValor, amountOf(Q::ldbDeductionsGO(m_ctx)));
    QList<QVariant> deductions;
    for (int code = 88; code <= 94; ++code)
        deductions << t.valueOf(code, kValor);
    t.setValueOf(95, kValor, AnnexAmount::sum(deductions));
    t.setValueOf(96, kValor,
        AnnexAmount::sum({ t.valueOf(73, applied), t.valueOf(80, applied), -t.valueOf(95, kValor) }));
    const QVariant taxes = t.valueOf(23, kAcumulada);
    if (taxes.toDouble() != 0)
        t.setValueOf(97, kValor, AnnexAmount::percentage(t.valueOf(96, kValor), taxes));
}

void TDM_RREO_ANEXO8::CALCULA_INDICADORES_2021()
{
    AnnexWorkTable &t = table();
    // At period 6 the applied amount is DEMP_ACUMULADA less VALOR; in other periods it is
    // DLIQ_ACUMULADA less RP_NAO_PROCESSADO.
    const bool yearEnd = m_ctx.period == QLatin1String("6");
    const QString &x = yearEnd ? kDemp : kDliq;
    const QString &y = yearEnd ? kValor : kRpNaoProcessado;
    const QVariant b19 = t.valueOf(19, kAcumulada);
    const QVariant b26 = t.valueOf(26, kAcumulada);
    const auto value = [&t](int code, const QString &column) { return QVariant(t.valueOf(code, column)); };

    // Indicator t from source row s: the minimum (rate of the base), what was applied, what
    // was applied and not left unpaid, and its share of the base.
    const auto indicator = [&](int target, int source, const QVariant &base, int rate) {
        // With base 1000, rate 70, x 800 and y 50, the target gets VALOR 700, ACUMULADA 800,
        // SALDO_BIMESTRE 750 and PERC1 75.
        const DecimalDigits applied = AnnexAmount::exact(value(source, x)) - AnnexAmount::exact(value(source, y));
        t.setValueOf(target, kValor, AnnexAmount::divided(AnnexAmount::shareOf(base, rate), 1));
        t.setValueOf(target, kAcumulada, AnnexAmount::rounded(value(source, x)));
        t.setValueOf(target, kSaldoBimestre, AnnexAmount::divided(applied, 1));
        t.setValueOf(target, kPerc1, AnnexAmount::percentage(exactText(applied), base));
    };
    // Row 51 measures row 45 against row 19 at 70 %. Rows 52 and 53 measure rows 49 and 50 against
    // row 26, at 50 % and 15 %.
    indicator(51, 45, b19, 70);
    indicator(52, 49, b26, 50);
    indicator(53, 50, b26, 15);

    // Row 54: the fund's receipts not applied in the exercise (at most 10 %).
    const DecimalDigits u = AnnexAmount::exact(b19)
        - (AnnexAmount::exact(value(46, x)) + AnnexAmount::exact(value(47, x)) + AnnexAmount::exact(value(48, x)));
    // u is row 19 less rows 46 to 48 in the applied column, and v adds back their VALOR. Row 19 at
    // 1000, applied 920 and VALOR 30 give u 80, v 110, a maximum of 100 and PERC1 11.
    const DecimalDigits v = u + AnnexAmount::exact(value(46, kValor)) + AnnexAmount::exact(value(47, kValor))
        + AnnexAmount::exact(value(48, kValor));
    t.setValueOf(54, kValor, AnnexAmount::divided(AnnexAmount::shareOf(b19, 10), 1));
    t.setValueOf(54, kAcumulada, AnnexAmount::divided(u, 1));
    t.setValueOf(54, kSaldoBimestre, AnnexAmount::divided(v, 1));
    // PERC1 is skipped when row 19 is zero.
    if (b19.toDouble() != 0)
        t.setValueOf(54, kPerc1, AnnexAmount::percentage(exactText(v), b19));

    // Rows 56 and 57: the surplus the user typed for lines 23.1 and 23.2.
    for (const auto &[code, superavit, aplicado] :
        { std::tuple { 56, m_linha23Sup, m_linha23Apli }, std::tuple { 57, m_linha232Sup, m_linha232Apli } }) {
        // A paid amount of 400 against a typed surplus of 300 puts 300 in DOT_INICIAL. A typed
        // applied amount of 1000 with DOT_ATUAL 200 then leaves SALDO_BIMESTRE 400. DPAG_ACUMULADA
        // and DOT_ATUAL come from surplusAppliedRow's two windows.
        const double paid = t.valueOf(code, kDpag);
        // These two columns are cleared here; the FAZ_SOMA_DESPESA hook sets them to the typed
        // values whenever a formula writes row 56 or 57.
        t.setValueOf(code, kDemp, 0.0);
        t.setValueOf(code, kDliq, 0.0);
        t.setValueOf(code, kDotInicial, std::min(paid, superavit));
        t.setValueOf(code, kSaldoBimestre,
            AnnexAmount::sum({ aplicado, -paid, -t.valueOf(code, kDotAtual) }));
    }
}

void TDM_RREO_ANEXO8::CALCULA_DESPESA_LIMITE_2021()
{
    AnnexWorkTable &t = table();
    // The same period rule as the indicators: committed at period 6, liquidated before it.
    const QString &x = m_ctx.period == QLatin1String("6") ? kDemp : kDliq;
    // Row 63 uses row 56's DOT_INICIAL, so this must run after CALCULA_INDICADORES_2021.
    t.setValueOf(63, kValor, AnnexAmount::sum({ t.valueOf(56, kDotInicial), t.valueOf(46, x), t.valueOf(62, x) }));
    t.setValueOf(64, kValor, AnnexAmount::rounded(t.valueOf(29, kAcumulada)));
    t.setValueOf(65, kValor, AnnexAmount::rounded(t.valueOf(46, kValor)));
    t.setValueOf(66, kValor, 0.0);
    // Row 67 sums the CANCELADO_EXER of rows 71 and 72, which the fill of the RESTOS step writes
    // from CANCELADA.
    t.setValueOf(67, kValor, AnnexAmount::sum({ t.valueOf(71, kCancelado), t.valueOf(72, kCancelado) }));
}

void TDM_RREO_ANEXO8::CALCULA_LIMITE_2021()
{
    AnnexWorkTable &t = table();
    // Row 69 takes 25 % of row 16's realised value as the minimum, row 68 as the applied value,
    // and their ratio: 4000 and 1100 give 1000, 1100 and 27.5.
    const QVariant b = t.valueOf(16, kAcumulada);
    const QVariant a = t.valueOf(68, kValor);
    t.setValueOf(69, kValor, AnnexAmount::divided(AnnexAmount::shareOf(b, 25), 1));
    t.setValueOf(69, kAcumulada, AnnexAmount::rounded(a));
    t.setValueOf(69, kPerc1, AnnexAmount::percentage(a, b));
}

void TDM_RREO_ANEXO8::CALCULA_VALOR_MINIMO_2021()
{
    // 25 % of the taxes and of the transfers outside the fund's base, 5 % of those in it
    // (the other 20 % go to the fund).
    AnnexWorkTable &t = table();
    // Computed for both DOT_ATUAL and ACUMULADA into row 18: rows worth 1000 at 25 % and rows
    // worth 400 at 5 % give 250 + 20 = 270.
    for (const QString &column : { kDotAtual, kAcumulada }) {
        DecimalDigits total = DecimalDigits::fromInteger(0);
        for (const int code : { 2, 3, 4, 5, 9, 14, 15 })
            total = total + AnnexAmount::shareOf(t.valueOf(code, column), 25);
        for (const int code : { 8, 10, 11, 12, 13 })
            total = total + AnnexAmount::shareOf(t.valueOf(code, column), 5);
        t.setValueOf(18, column, AnnexAmount::divided(total, 1));
    }
}

} // namespace vqt
