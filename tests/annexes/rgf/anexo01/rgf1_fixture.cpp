/*
 * Builds the test database for RGF annex 1. The constructor inserts a client and the entities 1, 2
 * and 8 into the current exercise. When `withPrevious` is true it also fills a previous exercise;
 * otherwise it points a connection at a previous database path that is never created. The helpers
 * then add budget lines with commitments, revenue lines with receipts, stored annex rows and
 * binding lists through the AccountingRows objects. They also create the annex over both
 * connections and read back stored ANEXO_RGF_01 figures. `previous` is only set when
 * `withPrevious` is true, so calls with Db::Previous need a fixture built that way.
 */
#include "rgf1_fixture.h"

#include "core/data/stored_packets.h"
#include "core/data/transaction_descriptor.h"
#include "platform/db/sql_rows.h"
#include "platform/memtable/mem_table.h"

namespace vqt::test {

Rgf1Fixture::Rgf1Fixture(int year, bool withPrevious, int clientEntity, const QString &state)
    : db(FixtureDb::Options { year, false, false })
{
    QVariantMap client { { QStringLiteral("EMPRESA"), clientEntity } };
    // EST is only written when a state is given, so an empty `state` leaves that column to
    // whatever insertClient puts there.
    if (!state.isEmpty())
        client.insert(QStringLiteral("EST"), state);
    db.insertClient(client);
    current = std::make_unique<AccountingRows>(db.connection(), year);
    // The same three entities go into each exercise, so runs that read both years find the same
    // EMPRESA codes and TIPO values in each.
    const auto entities = [](AccountingRows &rows) {
        rows.entity({ .empresa = 1, .nome = QStringLiteral("PREFEITURA"), .tipo = 1 });
        rows.entity({ .empresa = 2, .nome = QStringLiteral("CAMARA MUNICIPAL"), .tipo = 2 });
        rows.entity({ .empresa = 8, .nome = QStringLiteral("INSTITUTO DE PREVIDENCIA"), .tipo = 8 });
    };
    entities(*current);
    if (withPrevious) {
        // The previous exercise's AccountingRows works on the connection createPreviousExercise
        // returns and dates its rows one year earlier, for example 2021 for a 2022 fixture.
        previous = std::make_unique<AccountingRows>(db.createPreviousExercise(), year - 1);
        entities(*previous);
    } else {
        // A previous exercise whose database is not there.
        ConnectionSettings settings = db.settings();
        // Only the database path is swapped, so the connection carries the current settings but
        // names a file nobody creates; annex() passes it as the previous exercise in this case.
        settings.database = db.previousDatabasePath();
        m_missingPrevious = std::make_unique<Connection>(settings, QStringLiteral("missing"));
    }
}

Connection &Rgf1Fixture::connection(Db which)
{
    return which == Db::Current ? db.connection() : *db.previous();
}

void Rgf1Fixture::paid(Db which, const Paid &p)
{
    AccountingRows &rows = which == Db::Current ? *current : *previous;
    // A year of 0 means the database's own year; for example Paid{.month = 5} on Current in 2022
    // gives a commitment dated 2022-05-10.
    const int year = p.year > 0 ? p.year : rows.year();
    QVariantMap lineColumns;
    // COMPFR_STN is only set for a non-empty `compfr`, so an empty one leaves the budget line's
    // column null.
    if (!p.compfr.isEmpty())
        lineColumns.insert(QStringLiteral("COMPFR_STN"), p.compfr);
    // Each call makes a new budget line whose CATEC and CATEC_STN are both the nature, and the
    // commitment repeats it in both columns.
    const int ficha = rows.budgetLine({ .empresa = p.entity, .catec = p.nature, .catecStn = p.nature,
        .fonteStn = p.fonte, .extra = p.extra, .columns = lineColumns });
    QVariantMap columns = p.commitment;
    if (!p.accrual.isNull())
        columns.insert(QStringLiteral("DT_APURACAO"), p.accrual);
    // A `liquidated` of -1 means the full amount, so amount 1000 gives 1000 liquidated, while an
    // explicit 0 leaves nothing liquidated.
    rows.commitment({ .ficha = ficha, .date = QDate(year, p.month, 10), .amount = p.amount, .catec = p.nature,
        .catecStn = p.nature, .liquidated = p.liquidated < 0 ? p.amount : p.liquidated, .columns = columns });
}

void Rgf1Fixture::rgf1Row(const QVariantMap &values)
{
    current->insert(QStringLiteral("ANEXO_RGF_01"), values);
}

void Rgf1Fixture::rreo3Row(const QVariantMap &values)
{
    current->insert(QStringLiteral("ANEXO_RREO_03"), values);
}

void Rgf1Fixture::storedRcl(const QString &month, double total)
{
    rreo3Row({ { QStringLiteral("CODIGO"), 29 }, { QStringLiteral("MES"), month },
        { QStringLiteral("ANO"), QString::number(year()) }, { QStringLiteral("LAYOUT_STN"), QStringLiteral("S") },
        { QStringLiteral("TIPO_RELATORIO"), QStringLiteral("RECEITA") }, { QStringLiteral("FILTRO"), QStringLiteral("SOMA") },
        { QStringLiteral("TOTAL"), total } });
}

void Rgf1Fixture::receipt(Db which, const QString &codre, const QString &compfr, int month, double amount)
{
    AccountingRows &rows = which == Db::Current ? *current : *previous;
    // Each receipt gets its own new revenue line, dated in that exercise's year.
    const int ficha = rows.revenueLine({ .codre = codre, .compfrStn = compfr });
    rows.receipt(ficha, QDate(rows.year(), month, 10), amount);
}

std::unique_ptr<TDM_RGF_ANEXO1> Rgf1Fixture::annex(
    const QString &month, const QString &kind, int divisor, const QString &entidade, const QString &tipoUG,
    bool rclDetalhada)
{
    AnnexServices services;
    services.prompter = &prompter;
    services.showError = [this](const QString &message) { errors << message; };
    // Prefers the real previous exercise and falls back to the connection whose database is
    // absent.
    Connection *previousConnection = db.previous() ? db.previous() : m_missingPrevious.get();
    return std::make_unique<TDM_RGF_ANEXO1>(db.connection(), previousConnection, nullptr, layout, month,
        true, divisor, false, false, rclDetalhada, kind, tipoUG, entidade, false, services);
}

void Rgf1Fixture::bindingList(Db which, const QString &name, const QString &contas)
{
    Connection &connection = this->connection(which);
    TransactionDescriptor transaction(&connection);
    StoredPackets packets(connection, transaction);
    // The binding list is stored as a one-row packet with SEQ 1, a fixed DESCRICAO and the given
    // CONTAS, under the name `name`.
    MemTable list(QStringLiteral("cdsArquivo"));
    list.addField(QStringLiteral("SEQ"), FieldType::Integer);
    list.addField(QStringLiteral("DESCRICAO"), FieldType::String, 80);
    list.addField(QStringLiteral("CONTAS"), FieldType::String, 255);
    list.createDataSet();
    list.appendRecord({ 1, QStringLiteral("Receitas PSF e PACS"), contas });
    packets.save(list, name, false);
}

double Rgf1Fixture::stored(int code, const QString &column, const QString &month, const QString &kind) const
{
    // `column` is pasted into the SELECT, so it must be a plain column name. `kind` matches either
    // TIPO_ENTIDADE or ENTIDADE, and the year and `layout` come from the fixture.
    const SqlRows rows = db.query(QStringLiteral("SELECT ") + column
            + QStringLiteral(" FROM ANEXO_RGF_01 WHERE CODIGO = ? AND MES = ? AND ANO = ? AND LAYOUT_STN = ? AND "
                             "(TIPO_ENTIDADE = ? OR ENTIDADE = ?)"),
        { code, month, QString::number(db.year()), layout, kind, kind });
    // A missing row reads as 0.0, so a test cannot tell an absent row from a stored zero.
    return rows.isEmpty() ? 0.0 : rows.value(0, 0).toDouble();
}

int Rgf1Fixture::storedRows(const QString &month, const QString &kind) const
{
    // Unlike stored(), the count does not filter on LAYOUT_STN, so rows of every layout for the
    // month and kind are counted.
    return db.query(QStringLiteral("SELECT COUNT(*) FROM ANEXO_RGF_01 WHERE MES = ? AND ANO = ? AND "
                                   "(TIPO_ENTIDADE = ? OR ENTIDADE = ?)"),
                 { month, QString::number(db.year()), kind, kind })
        .value(0, 0)
        .toInt();
}

} // namespace vqt::test
