/*
 * Seeds the current database, and optionally a previous-exercise one, with the rows that
 * TDM_RREO_ANEXO3 reads, then builds the annex and reads its stored results back. The constructor
 * adds a client and two TABEMPRESA entities to each database it creates. The row helpers take a Db
 * value and write through connection(), so each call goes to the chosen database. annex() passes
 * in the fixture's prompter, layout and notes and collects reported errors in errors, while
 * stored() and storedRows() read ANEXO_RREO_03 for the current year.
 */
#include "anexo3_fixture.h"

#include "core/data/stored_packets.h"
#include "core/data/transaction_descriptor.h"
#include "platform/db/sql_rows.h"
#include "platform/memtable/mem_table.h"

namespace vqt::test {

Anexo3Fixture::Anexo3Fixture(int year, bool withPrevious)
    : db(FixtureDb::Options { year, false, false })
{
    db.insertClient();
    db.exec(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO) VALUES (1, 'PREFEITURA', 1)"));
    db.exec(QStringLiteral(
        "INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO) VALUES (8, 'INSTITUTO DE PREVIDENCIA', 8)"));
    // Both databases get the same two entities, so rows for entity 1 or 8 find their company in
    // either year.
    if (withPrevious) {
        Connection &previous = db.createPreviousExercise();
        previous.exec(
            QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO) VALUES (1, 'PREFEITURA', 1)"));
        previous.exec(QStringLiteral(
            "INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO) VALUES (8, 'INSTITUTO DE PREVIDENCIA', 8)"));
    } else {
        // A previous exercise whose database is not there.
        ConnectionSettings settings = db.settings();
        // Only a connection object is made for this path and no database is created, so annex()
        // still gets a non-null previous connection that points at nothing.
        settings.database = db.previousDatabasePath();
        m_missingPrevious = std::make_unique<Connection>(settings, QStringLiteral("missing"));
    }
}

Connection &Anexo3Fixture::connection(Db which)
{
    // Db::Previous dereferences db.previous(), so it needs a fixture built with withPrevious.
    return which == Db::Current ? db.connection() : *db.previous();
}

void Anexo3Fixture::item(Db which, int ficha, const QString &codre, double totor, int entity,
    const QString &compfr, const QString &extra)
{
    // An empty compfr binds a null value rather than an empty string.
    connection(which).exec(
        QStringLiteral("INSERT INTO RECDIS (FICHA, CODRE, EMPRESA, EXTRA, TOTOR, COMPFR_STN) "
                       "VALUES (?, ?, ?, ?, ?, ?)"),
        { ficha, codre, entity, extra, totor, compfr.isEmpty() ? QVariant() : QVariant(compfr) });
}

namespace {

void insert(Connection &connection, const QString &table, QVariantMap values)
{
    // One "?" per map entry; keys() and values() come out in the same sorted key order, so each
    // column meets its own bind, e.g. {CODRE, NOMRE} gives "INSERT INTO RECTAB (CODRE, NOMRE)
    // VALUES (?, ?)".
    QStringList placeholders(values.size(), QStringLiteral("?"));
    connection.exec(
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
            .arg(table, values.keys().join(QStringLiteral(", ")), placeholders.join(QStringLiteral(", "))),
        SqlBinds::fromList(values.values()));
}

} // namespace

void Anexo3Fixture::item(Db which, int ficha, const QString &codre, const QVariantMap &columns)
{
    QVariantMap values { { QStringLiteral("FICHA"), ficha }, { QStringLiteral("CODRE"), codre },
        { QStringLiteral("EMPRESA"), 1 }, { QStringLiteral("EXTRA"), QStringLiteral("N") } };
    // Caller columns replace defaults with the same key, so a test can set EMPRESA or EXTRA
    // itself.
    values.insert(columns);
    insert(connection(which), QStringLiteral("RECDIS"), values);
}

void Anexo3Fixture::code(Db which, const QString &codre, const QVariantMap &columns)
{
    QVariantMap values { { QStringLiteral("CODRE"), codre }, { QStringLiteral("NOMRE"), codre } };
    values.insert(columns);
    insert(connection(which), QStringLiteral("RECTAB"), values);
}

void Anexo3Fixture::bindingList(Db which, const QString &name, const QString &accounts)
{
    MemTable list;
    list.addField(QStringLiteral("SEQ"), FieldType::Integer);
    list.addField(QStringLiteral("DESCRICAO"), FieldType::String, 80);
    list.addField(QStringLiteral("CONTAS"), FieldType::String, 255);
    list.createDataSet();
    // The list holds a single record, numbered 1, whose CONTAS field carries the given accounts.
    list.appendRecord({ 1, QStringLiteral("Receitas PSF e PACS"), accounts });
    TransactionDescriptor transaction(&connection(which));
    StoredPackets(connection(which), transaction).save(list, name, true);
}

void Anexo3Fixture::setState(const QString &state)
{
    db.exec(QStringLiteral("UPDATE CADCLI SET EST = ?"), { state });
}

void Anexo3Fixture::parameters(Db which, const QVariantMap &columns)
{
    insert(connection(which), QStringLiteral("PARAMSTN"), columns);
}

void Anexo3Fixture::receipt(Db which, int ficha, int month, double amount, int deducts)
{
    // Previous rows are dated a year back, e.g. a 2019 fixture with month 12 gives 2018-12-10.
    const int year = which == Db::Current ? db.year() : db.year() - 1;
    connection(which).exec(
        QStringLiteral("INSERT INTO RECEIT (NLANC, FICHA, DTLAN, VAREC, FICHADEDUZ) VALUES (?, ?, ?, ?, ?)"),
        { m_nextReceipt++, ficha, QDate(year, month, 10), amount,
            deducts == 0 ? QVariant() : QVariant(deducts) });
}

void Anexo3Fixture::forecastChange(Db which, int ficha, int month, double amount)
{
    const int year = which == Db::Current ? db.year() : db.year() - 1;
    connection(which).exec(
        QStringLiteral("INSERT INTO RECALP (NLANC, FICHA, DTLAN, VALOR) VALUES (?, ?, ?, ?)"),
        { m_nextReceipt++, ficha, QDate(year, month, 5), amount });
}

std::unique_ptr<TDM_RREO_ANEXO3> Anexo3Fixture::annex(const QString &month, int divisor)
{
    AnnexServices services;
    services.prompter = &prompter;
    services.showError = [this](const QString &message) { errors << message; };
    // Falls back to the connection to the absent database when no previous exercise was created.
    Connection *previous = db.previous() ? db.previous() : m_missingPrevious.get();
    return std::make_unique<TDM_RREO_ANEXO3>(
        db.connection(), previous, month, layout, true, divisor, notaExp, errata, true, services);
}

double Anexo3Fixture::stored(int code, const QString &column, const QString &month) const
{
    const SqlRows rows
        = db.query(QStringLiteral("SELECT %1 FROM ANEXO_RREO_03 WHERE CODIGO = ? AND MES = ? "
                                  "AND ANO = ? AND LAYOUT_STN = ? AND TIPO_RELATORIO = 'RECEITA'")
                       .arg(column),
            { code, month, QString::number(db.year()), layout });
    // Returns -999999 when no row matches, so a missing row differs from a stored zero.
    return rows.isEmpty() ? -999999.0 : rows.value(0, 0).toDouble();
}

int Anexo3Fixture::storedRows(const QString &month) const
{
    // Counts rows of every TIPO_RELATORIO for the month, unlike stored(), which reads only
    // 'RECEITA'.
    return db
        .query(
            QStringLiteral("SELECT COUNT(*) FROM ANEXO_RREO_03 WHERE MES = ? AND ANO = ? AND LAYOUT_STN = ?"),
            { month, QString::number(db.year()), layout })
        .value(0, 0)
        .toInt();
}

} // namespace vqt::test
