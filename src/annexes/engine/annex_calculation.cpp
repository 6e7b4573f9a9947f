/*
 * Runs an annex module's calculation frame and turns its end into an AnnexRunOutcome. bindContext
 * fills the run context from the caller and from the client row. run() then resets the outcome and
 * runs runSteps inside errorOf. In runSteps a refusal becomes a warning, and any caught error
 * becomes a Failed outcome shown through the services' showError. The section fills map each SQL
 * row's first result row into work-table columns through writeColumns, which divides and rounds
 * with AnnexAmount. Every query() and the store add their time to m_sqlNanoseconds, which run()
 * reports in milliseconds.
 */
#include "annexes/engine/annex_calculation.h"

#include "annexes/engine/annex_amount.h"
#include "annexes/engine/annex_run_context.h"
#include "core/app_error.h"
#include "core/messages.h"
#include "core/prompter.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/sql_binds.h"
#include "platform/db/sql_rows.h"
#include "platform/memtable/mem_table_error.h"

#include <QElapsedTimer>

namespace vqt {

AnnexClient AnnexClient::read(Connection &connection)
{
    AnnexClient client;
    const SqlRows rows = connection.select(QStringLiteral("select mexer, est, CLNT1 from cadcli"));
    if (rows.isEmpty())
        return client;
    // Only the first row is read. A year that is not a number reads 0, as QString::toInt gives on
    // failure.
    client.year = rows.text(0, QStringLiteral("MEXER")).trimmed().toInt();
    client.state = rows.text(0, QStringLiteral("EST")).trimmed();
    client.name = rows.text(0, QStringLiteral("CLNT1")).trimmed();
    return client;
}

AnnexClient AnnexCalculation::bindContext(
    AnnexRunContext &context, Connection &connection, const QString &period, int divisor, bool deleteFirst)
{
    // The divisor is checked before any field of the context is set.
    AnnexRunContext::checkDivisor(divisor);
    context.connection = &connection;
    context.period = period;
    context.divisor = divisor;
    context.deleteFirst = deleteFirst;
    AnnexClient client = AnnexClient::read(connection);
    context.year = client.year;
    context.state = client.state;
    return client;
}

// Members initialise in declaration order, so m_definition copies `definition` before m_table
// moves it.
AnnexCalculation::AnnexCalculation(AnnexTableDef definition, AnnexServices services)
    : m_definition(definition)
    , m_services(services.completed())
    , m_table(std::move(definition))
{ }

AnnexCalculation::~AnnexCalculation() = default;

bool AnnexCalculation::calculate(AnnexRunContext &context, bool comImpressao, bool naoSalva)
{
    // run() reads these flags back through runContext().
    context.print = comImpressao;
    context.save = !naoSalva;
    return run();
}

namespace {

// The text of the error a step ended with; nullopt when it ended well. SilentAbort passes
// through: its step already told the user.
std::optional<QString> errorOf(const std::function<void()> &step)
{
    try {
        step();
        return std::nullopt;
    } catch (const DbError &e) {
        return e.message();
    } catch (const AppError &e) {
        return e.message();
    } catch (const MemTableError &e) {
        return e.message();
    } catch (const SilentAbort &) {
        // SilentAbort is rethrown so that run() marks the run Failed with an empty message. A
        // thrown type not caught here leaves errorOf.
        throw;
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    }
}

} // namespace

bool AnnexCalculation::run()
{
    QElapsedTimer timer;
    timer.start();
    // The outcome, the SQL time and the pending delete are reset, so nothing from a previous run
    // leaks into this one.
    m_outcome = AnnexRunOutcome();
    m_sqlNanoseconds = 0;
    m_runDeletePending = false;
    bool done = false;
    try {
        // done stays false when a step threw, because the assignment never ran.
        if (const std::optional<QString> error = errorOf([&] { done = runSteps(); }))
            fail(*error);
    } catch (const SilentAbort &) {
        // A step inside the run (another annex it computed) already told the user.
        m_outcome.status = AnnexRunOutcome::Status::Failed;
        m_outcome.message.clear();
    }
    // The division truncates: 2,500,000 ns give 2 ms.
    m_outcome.sqlMilliseconds = m_sqlNanoseconds / 1000000;
    m_outcome.totalMilliseconds = timer.elapsed();
    return done;
}

bool AnnexCalculation::runSteps()
{
    const AnnexRunContext &ctx = runContext();
    if (const QString missing = missingVariant(); !missing.isEmpty()) {
        refuse(missing);
        return false;
    }
    if (const std::optional<QString> refusal = prepare()) {
        refuse(*refusal);
        return false;
    }
    // The work table and the held passes are emptied, so a second run does not add rows to the
    // first.
    m_table.clear();
    m_held.clear();
    buildRows();
    computeRows();
    if (ctx.save) {
        QElapsedTimer storeTimer;
        storeTimer.start();
        // One call stores the held passes and the work table together, and its time counts as SQL
        // time.
        m_outcome.rowsStored
            = AnnexStore::replace(storeConnection(), storeScope(), ctx.deleteFirst, storeTables());
        m_sqlNanoseconds += storeTimer.nsecsElapsed();
        m_outcome.status = AnnexRunOutcome::Status::Stored;
    } else {
        m_outcome.status = AnnexRunOutcome::Status::Computed;
        // The delete the run would have done is owed to a later storeWorkRows.
        m_runDeletePending = ctx.deleteFirst;
    }
    // Printing comes after the store, so a store that throws skips the print.
    if (ctx.print)
        print();
    return true;
}

Connection &AnnexCalculation::storeConnection() const
{
    Connection *connection = runContext().connection;
    // Thrown inside the step, so errorOf turns it into the run's failure.
    if (!connection)
        throw AppError(QStringLiteral("Nenhuma conexão com a base de dados para gravar o anexo."));
    return *connection;
}

QList<const AnnexWorkTable *> AnnexCalculation::storeTables() const
{
    QList<const AnnexWorkTable *> tables;
    for (const AnnexWorkTable &held : m_held)
        tables << &held;
    // The pointers refer to m_held and m_table and stay valid only until either is changed.
    tables << &m_table;
    return tables;
}

void AnnexCalculation::refuse(const QString &message)
{
    m_outcome.status = AnnexRunOutcome::Status::Refused;
    m_outcome.message = message;
    // The services' prompter is used when one is set; otherwise the current one.
    Mensagem(m_services.prompter ? *m_services.prompter : currentPrompter(), message, MessageKind::Warning,
        DialogButton::Ok);
}

void AnnexCalculation::fail(const QString &message)
{
    m_outcome.status = AnnexRunOutcome::Status::Failed;
    m_outcome.message = message;
    m_services.showError(message);
}

void AnnexCalculation::holdRowsForStore()
{
    // The finished pass is copied and the table emptied, so the next pass starts without rows
    // while the store still gets this one.
    m_held.append(m_table);
    m_table.clear();
}

bool AnnexCalculation::loadStoredRows(const AnnexStoreScope &scope, const QString &orderBy)
{
    m_table.clear();
    m_held.clear();
    // The loaded rows are the stored ones, so no run delete is owed any longer.
    m_runDeletePending = false;
    const std::optional<QString> error
        = errorOf([&] { AnnexStore::load(storeConnection(), scope, m_table, orderBy); });
    if (!error)
        return true;
    // The table is cleared again to drop whatever the failed load had put in it.
    m_table.clear();
    m_services.showError(*error);
    return false;
}

bool AnnexCalculation::storeWorkRows(const QStringList &keyColumns)
{
    const std::optional<QString> error = errorOf([&] {
        AnnexStore::writeOver(storeConnection(), storeScope(), m_runDeletePending, keyColumns, storeTables());
    });
    if (error) {
        m_services.showError(*error);
        return false;
    }
    // Cleared only after a store that succeeded, so a failed store still owes the delete.
    m_runDeletePending = false;
    return true;
}

int AnnexCalculation::divisor() const
{
    return runContext().divisor;
}

SqlRows AnnexCalculation::query(Connection &connection, const QString &sql, const SqlBinds &binds) const
{
    QElapsedTimer timer;
    timer.start();
    SqlRows rows = connection.select(sql, binds);
    // Time is added only when select returns. The counter is mutable so that a const query can
    // count.
    m_sqlNanoseconds += timer.nsecsElapsed();
    return rows;
}

SqlRows AnnexCalculation::query(Connection &connection, const QString &sql) const
{
    return query(connection, sql, SqlBinds());
}

void AnnexCalculation::fillSection(const QStringList &sections, Connection &connection,
    const std::function<QString(int code)> &rowQuery, const ColumnMap &columnMap,
    const std::function<void(int row, const SqlRows &result)> &after)
{
    fillSectionRows(
        sections,
        [&](int code) -> std::optional<SqlRows> {
            const QString sql = rowQuery(code);
            // Empty or blank text becomes nullopt, which fillSectionRows reports naming the row's
            // code and the table.
            if (sql.trimmed().isEmpty())
                return std::nullopt;
            return query(connection, sql);
        },
        columnMap, after);
}

void AnnexCalculation::fillSectionRows(const QStringList &sections,
    const std::function<std::optional<SqlRows>(int code)> &rowResult, const ColumnMap &columnMap,
    const std::function<void(int row, const SqlRows &result)> &after)
{
    for (const int row : m_table.rowsOfKind(QStringLiteral("SQL"), sections)) {
        const int code = m_table.code(row);
        const std::optional<SqlRows> result = rowResult(code);
        if (!result)
            throw AppError(QStringLiteral("A linha %1 do %2 não tem consulta para o exercício.")
                               .arg(code)
                               .arg(m_definition.tableName));
        writeColumns(row, code, *result, columnMap);
        if (after)
            after(row, *result);
    }
}

void AnnexCalculation::fillLedgerSection(const QStringList &sections, Connection &connection,
    const std::function<std::optional<LedgerStatement>(int code)> &rowStatement, const ColumnMap &columnMap,
    const std::function<void(int row, const SqlRows &result)> &after)
{
    const QList<int> rows = m_table.rowsOfKind(QStringLiteral("SQL"), sections);
    QList<LedgerStatement> statements;
    // Every statement is gathered first, so a missing one throws before any query is sent.
    for (const int row : rows) {
        const int code = m_table.code(row);
        std::optional<LedgerStatement> statement = rowStatement(code);
        if (!statement)
            throw AppError(QStringLiteral("A linha %1 do %2 não tem consulta para o exercício.")
                               .arg(code)
                               .arg(m_definition.tableName));
        statements << std::move(*statement);
    }
    const QList<SqlRows> results = LedgerStatement::readAll(
        statements, [this, &connection](const QString &sql) { return query(connection, sql); });
    // Results are matched to rows by position in the list of statements.
    for (int i = 0; i < rows.size(); ++i) {
        writeColumns(rows.at(i), m_table.code(rows.at(i)), results.at(i), columnMap);
        if (after)
            after(rows.at(i), results.at(i));
    }
}

void AnnexCalculation::writeColumns(int row, int code, const SqlRows &result, const ColumnMap &columnMap)
{
    for (const auto &[queryColumn, rowColumn] : columnMap) {
        const int index = result.columnIndex(queryColumn);
        // A missing column is an error even when the result has no rows.
        if (index < 0)
            throw AppError(
                QStringLiteral("A consulta da linha %1 não devolveu a coluna %2.").arg(code).arg(queryColumn));
        // With no result row the cell is null, and divided() stores it as 0.
        const QVariant cell = result.isEmpty() ? QVariant() : result.value(0, index);
        m_table.setValue(row, rowColumn, AnnexAmount::divided(cell, divisor()));
    }
}

QString AnnexCalculation::noVariantText(const QString &annex, const AnnexRunContext &context)
{
    // A national context names the STN layout; any other names the court of context.state, for
    // example "do Tribunal de Contas do estado SP".
    const QString layout = context.national()
        ? QStringLiteral("nacional (STN)")
        : QStringLiteral("do Tribunal de Contas do estado %1").arg(context.state);
    return QStringLiteral("O %1 não está disponível para o exercício de %2 no layout %3.")
        .arg(annex)
        .arg(context.year)
        .arg(layout);
}

} // namespace vqt
