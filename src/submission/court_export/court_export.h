#pragma once

#include "platform/courtdb/court_db.h"
#include "platform/db/sql_rows.h"
#include "platform/text/money.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>

namespace vqt {

class Connection;
class TDmGerarArquivos;

// One export of annex values into the court system's database, on the run's connection
// (`cxPrax`). What every export shares:
//
//   ConectarBancoAccess   opens the court database at the run's path (closing it first)
//   PrepararMovimento     the replace guard: when the movement table holds rows of the
//                         period it asks, and on Yes deletes exactly those rows
//   AbrirTabelaCampos     the field catalogue of a court table
//   lerAnexo / calcular   the stored annex rows of the period; when there are none the
//                         annex module computes them and they are read again
//   inserir               one movement row; a row the court's database rejects is skipped,
//                         written to the run's PRAX log and marks the run "com Erro"
//
// executar() runs the export in one court-database transaction, guard deletions
// included: an error (missing table or column, lost connection) rolls it back, leaving the
// period's earlier rows, and goes on to end the run; a declined guard or a failed
// computation changes nothing and the run goes on. A finished export steps the overall bar.
class CourtExport
{
public:
    enum class Outcome {
        Done, // copied: committed, one step on the overall bar
        Kept, // stopped by a declined guard after rows were written: committed, no step
        Declined, // nothing to do (guard declined): rolled back, no step
        Failed, // the annex could not be computed: rolled back, logged, no step
        EndRun, // rolled back; the run ends here without its summary message
    };

    CourtExport(TDmGerarArquivos &run, QString label);
    virtual ~CourtExport();
    CourtExport(const CourtExport &) = delete;
    CourtExport &operator=(const CourtExport &) = delete;

    Outcome executar();

    // The court's period reference: year followed by the two-digit bimester ("201903").
    QString referencia() const;
    // The bimester as a number (1 to 6) and as its digit without the leading zero ("3").
    int bimestre() const;
    QString digitoBimestre() const;

protected:
    virtual Outcome copiar() = 0;

    void ConectarBancoAccess();
    // False when the user declines; `periodColumn` and `period` default to BimReferencia
    // and referencia().
    bool PrepararMovimento(const QString &table,
        const QString &periodColumn = QStringLiteral("BimReferencia"), const QString &period = {});
    // Every catalogue row, in `orderBy` when given (the database's order otherwise).
    SqlRows AbrirTabelaCampos(const QString &table, const QString &orderBy = {});
    // The period's rows are deleted without a question (the further tables of an export).
    void apagarPeriodo(const QString &table, const QString &periodColumn = QStringLiteral("BimReferencia"),
        const QString &period = {});

    // Rows of the exercise database.
    SqlRows lerAnexo(const QString &sql) const;
    // Stored rows of `sql`; when there are none, `compute` runs the annex module and they are
    // read again. Nothing when the computation failed (logged; the export then fails).
    std::optional<SqlRows> lerOuCalcular(const QString &sql, const std::function<bool()> &compute);
    // The connections the annex modules compute on; a run without them cannot compute.
    Connection &conexaoAnexo() const;
    Connection *conexaoAnterior() const;
    // Runs the annex module; false (logged) when it refused, failed or threw.
    bool calcular(const std::function<bool()> &compute);

    // A movement row; false when the database rejected it (logged with `field`).
    bool inserir(const QString &table, const CourtDb::Values &values, const QString &field);
    // Raises DbError when the table or one of its columns is missing.
    void exigirColunas(const QString &table, const QStringList &columns);

    void status(const QString &text);
    // A line in the run's PRAX log.
    void registrarErro(const QString &table, const QString &field, const QString &text);

    // A stored amount as the court takes it: exact, four decimals, bound as text.
    static QVariant valor(const SqlRows &rows, qsizetype row, const QString &column);
    static QVariant valor(Money amount);
    static Money money(const SqlRows &rows, qsizetype row, const QString &column);
    static QVariant zero() { return valor(Money()); }
    // The first row whose integer `column` equals `value` (a null never matches); -1 when
    // none does or `value` is 0 (no field).
    static qsizetype localizar(const SqlRows &rows, const QString &column, int value);
    // Every integer of `column` (a catalogue's field numbers).
    static QSet<int> valores(const SqlRows &rows, const QString &column);
    // A stored amount as the court's text columns take it: the shortest decimal form with a
    // comma, as the court's program reads numbers on a Brazilian system ("1234,5", "0");
    // empty for a null.
    static QString texto(const SqlRows &rows, qsizetype row, const QString &column);

    TDmGerarArquivos &run;
    CourtDb &db;
    const QString label; // the court annex's two digits, "03"

private:
    bool m_failed = false;
};

} // namespace vqt
