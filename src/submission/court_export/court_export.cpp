/*
 * Holds what every court export shares. executar() opens the court database on the run's
 * connection, starts one transaction and calls the subclass's copiar(). Done and Kept commit and
 * any other outcome rolls back; an exception also rolls back and is thrown on. calcular() records
 * a failed computation in m_failed, which turns a later Done into Failed. Table and column names
 * are put into SQL only after CourtDb::isIdentifier accepts them, while period values are bound as
 * parameters.
 */
#include "submission/court_export/court_export.h"

#include "core/app_error.h"
#include "core/config_paths.h"
#include "core/messages.h"
#include "platform/db/db_error.h"
#include "submission/dm_gerar_arquivos.h"

#include <exception>

namespace vqt {

CourtExport::CourtExport(TDmGerarArquivos &run_, QString label_)
    : run(run_)
    , db(run_.cxPrax)
    , label(std::move(label_))
{ }

CourtExport::~CourtExport() = default;

QString CourtExport::referencia() const
{
    return run.vAno + run.vBim;
}

int CourtExport::bimestre() const
{
    return run.vBim.toInt();
}

QString CourtExport::digitoBimestre() const
{
    return QString::number(bimestre());
}

CourtExport::Outcome CourtExport::executar()
{
    ConectarBancoAccess();
    db.transaction();
    Outcome outcome = Outcome::Failed;
    try {
        outcome = copiar();
        // A computation that failed while copiar() went on still fails the whole export, so its
        // rows are rolled back and the overall bar does not step.
        if (m_failed && outcome == Outcome::Done)
            outcome = Outcome::Failed;
        if (outcome == Outcome::Done || outcome == Outcome::Kept)
            db.commit();
        else
            db.rollback();
    } catch (...) {
        db.rollback();
        throw;
    }
    if (outcome == Outcome::Done)
        run.progressoGeral(false, true, 0);
    return outcome;
}

void CourtExport::ConectarBancoAccess()
{
    // The transaction of the previous export is over; a fresh connection for each export.
    db.open(nativePath(run.Caminho));
}

bool CourtExport::PrepararMovimento(const QString &table, const QString &periodColumn, const QString &period)
{
    const QString value = period.isEmpty() ? referencia() : period;
    if (!CourtDb::isIdentifier(table) || !CourtDb::isIdentifier(periodColumn))
        throw DbError(QStringLiteral("court database"), QStringLiteral("Nome inválido: ") + table);
    const SqlRows found = db.select(QStringLiteral("SELECT COUNT(*) AS N FROM ") + table
            + QStringLiteral(" WHERE ") + periodColumn + QStringLiteral(" = ?"),
        SqlBinds { value });
    // An empty result is read as no rows, so the export goes on without asking.
    if (found.isEmpty() || found.first().value(QStringLiteral("N")).toLongLong() == 0)
        return true;
    const DialogButton answer = Pergunta(QStringLiteral("Existem valores informados no Anexo ") + label
        + QStringLiteral(" do Prax para o Bimestre ") + run.vBim + QStringLiteral("!!!\rDeseja substituir?"));
    if (answer != DialogButton::Yes)
        return false;
    // The delete runs inside executar()'s transaction, so a later rollback restores these rows.
    apagarPeriodo(table, periodColumn, value);
    return true;
}

void CourtExport::apagarPeriodo(const QString &table, const QString &periodColumn, const QString &period)
{
    if (!CourtDb::isIdentifier(table) || !CourtDb::isIdentifier(periodColumn))
        throw DbError(QStringLiteral("court database"), QStringLiteral("Nome inválido: ") + table);
    db.exec(QStringLiteral("DELETE FROM ") + table + QStringLiteral(" WHERE ") + periodColumn
            + QStringLiteral(" = ?"),
        SqlBinds { period.isEmpty() ? referencia() : period });
}

SqlRows CourtExport::AbrirTabelaCampos(const QString &table, const QString &orderBy)
{
    if (!CourtDb::isIdentifier(table) || (!orderBy.isEmpty() && !CourtDb::isIdentifier(orderBy)))
        throw DbError(QStringLiteral("court database"), QStringLiteral("Nome inválido: ") + table);
    return db.select(QStringLiteral("SELECT * FROM ") + table
        + (orderBy.isEmpty() ? QString() : QStringLiteral(" ORDER BY ") + orderBy));
}

SqlRows CourtExport::lerAnexo(const QString &sql) const
{
    return run.select(sql);
}

std::optional<SqlRows> CourtExport::lerOuCalcular(const QString &sql, const std::function<bool()> &compute)
{
    SqlRows rows = lerAnexo(sql);
    // Only an empty read starts the computation. After a successful computation the second read
    // may still be empty, and that empty result is returned rather than nothing.
    if (!rows.isEmpty())
        return rows;
    if (!calcular(compute))
        return std::nullopt;
    return lerAnexo(sql);
}

Connection &CourtExport::conexaoAnexo() const
{
    // Throws AppError instead of giving a null reference; conexaoAnterior below may return null,
    // so callers must check it.
    if (!run.services().annexConexao)
        throw AppError(QStringLiteral("Sem conexão para calcular o anexo."));
    return *run.services().annexConexao;
}

Connection *CourtExport::conexaoAnterior() const
{
    return run.services().annexConexaoAnt;
}

bool CourtExport::calcular(const std::function<bool()> &compute)
{
    QString reason;
    bool ok = false;
    // DbError is caught before std::exception. Exceptions of other types pass through to
    // executar(), which rolls back and rethrows.
    try {
        ok = compute();
        if (!ok)
            reason = QStringLiteral("o cálculo do anexo foi recusado ou falhou");
    } catch (const DbError &e) {
        reason = e.message();
    } catch (const std::exception &e) {
        reason = QString::fromUtf8(e.what());
    }
    if (!ok) {
        registrarErro(QString(), QString(),
            QStringLiteral("Anexo ") + label + QStringLiteral(" não exportado: ") + reason);
        // m_failed is never cleared, so one failed computation decides the outcome of this whole
        // export.
        m_failed = true;
    }
    return ok;
}

bool CourtExport::inserir(const QString &table, const CourtDb::Values &values, const QString &field)
{
    const CourtDb::InsertResult result = db.insert(table, values);
    // A rejected row is only logged; the caller decides whether to go on, and the transaction
    // stays open.
    if (!result.ok)
        registrarErro(table, field, result.error);
    return result.ok;
}

void CourtExport::exigirColunas(const QString &table, const QStringList &columns)
{
    db.requireColumns(table, columns);
}

void CourtExport::status(const QString &text)
{
    // FAtualizaMsg is optional; without it the text is dropped.
    if (run.FAtualizaMsg)
        run.FAtualizaMsg(text);
}

void CourtExport::registrarErro(const QString &table, const QString &field, const QString &text)
{
    run.registrarErroPrax(label, table, field, text);
}

Money CourtExport::money(const SqlRows &rows, qsizetype row, const QString &column)
{
    const QVariant &cell = rows.value(row, column);
    // A null amount becomes a default Money, the same value zero() binds.
    if (cell.isNull())
        return Money();
    return Money::fromDouble(cell.toDouble());
}

QVariant CourtExport::valor(const SqlRows &rows, qsizetype row, const QString &column)
{
    return valor(money(rows, row, column));
}

qsizetype CourtExport::localizar(const SqlRows &rows, const QString &column, int value)
{
    // 0 means no field, so it never matches, not even a stored 0.
    if (value == 0)
        return -1;
    // A missing column gives index -1, and the loop then does not run.
    const int index = rows.columnIndex(column);
    for (qsizetype r = 0; index >= 0 && r < rows.size(); ++r) {
        const QVariant &cell = rows.value(r, index);
        if (!cell.isNull() && cell.toInt() == value)
            return r;
    }
    return -1;
}

QSet<int> CourtExport::valores(const SqlRows &rows, const QString &column)
{
    QSet<int> result;
    // A null cell's toInt() is 0, so a null adds 0 to the set.
    for (qsizetype r = 0; r < rows.size(); ++r)
        result.insert(rows.value(r, column).toInt());
    return result;
}

QString CourtExport::texto(const SqlRows &rows, qsizetype row, const QString &column)
{
    const QVariant &cell = rows.value(row, column);
    if (cell.isNull())
        return QString();
    // Trace: 1234.5 gives "1234.5000", which loses its trailing zeros to "1234.5" and becomes
    // "1234,5". For 100, "100.0000" loses zeros only down to the point, giving "100.", then "100".
    // For 0, the same steps give "0." and then "0".
    QString text = Money::fromDouble(cell.toDouble()).toString(4);
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    return text.replace(u'.', u',');
}

QVariant CourtExport::valor(Money amount)
{
    return amount.toString(4);
}

} // namespace vqt
