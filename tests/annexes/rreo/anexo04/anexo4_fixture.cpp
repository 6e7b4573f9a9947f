/*
 * Builds the test harness for RREO annex 4. The constructor sets up the exercise database with the
 * client's state and three entities. It then makes either a previous-exercise database with the
 * same entities, or a connection to a previous database path that is not created. annex() builds
 * the module for a bimester from the fixture's public fields, collects shown errors into errors,
 * and answers the previous-exercise question. stored() and storedRows() read back computed rows
 * (ANO null) of the current layout, while typedRow() adds user-typed rows marked with the previous
 * year.
 */
#include "anexo4_fixture.h"

#include "core/number_helpers.h"
#include "platform/db/sql_binds.h"
#include "platform/db/sql_rows.h"

namespace vqt::test {

namespace {

void addEntities(AccountingRows &rows)
{
    rows.entity({ .empresa = 1, .nome = QStringLiteral("PREFEITURA"), .tipo = 1 });
    rows.entity({ .empresa = 8, .nome = QStringLiteral("RPPS CAPITALIZADO"), .tipo = 8, .tipoPlanoPrev = QStringLiteral("P") });
    rows.entity({ .empresa = 9, .nome = QStringLiteral("RPPS FINANCEIRO"), .tipo = 8, .tipoPlanoPrev = QStringLiteral("F") });
}

} // namespace

// Either branch leaves annex() a previous connection to pass: a real second database, or
// m_missingPrevious pointing at a path with no database behind it.
Anexo4Fixture::Anexo4Fixture(int year, bool withPrevious, const QString &state)
    : db(FixtureDb::Options { year, false, false })
    , rows(db.connection(), year)
{
    db.insertClient({ { QStringLiteral("EST"), state } });
    addEntities(rows);
    if (withPrevious) {
        previous = std::make_unique<AccountingRows>(db.createPreviousExercise(), year - 1);
        addEntities(*previous);
    } else {
        // A previous exercise whose database is not there.
        ConnectionSettings settings = db.settings();
        settings.database = db.previousDatabasePath();
        m_missingPrevious = std::make_unique<Connection>(settings, QStringLiteral("missing"));
    }
}

QString Anexo4Fixture::firstDay(int year, int bimester)
{
    // The bimester's first month is 2 * bimester - 1, padded to two digits, so firstDay(2022, 2)
    // gives "01.03.2022".
    return QStringLiteral("01.%1.%2").arg(2 * bimester - 1, 2, 10, QLatin1Char('0')).arg(year);
}

QString Anexo4Fixture::lastDay(int year, int bimester)
{
    // The last month is 2 * bimester; bimester 6 gives month 12, and the day is whatever
    // UltimoDiaMes returns for that month and year.
    const int month = 2 * bimester;
    return QStringLiteral("%1.%2.%3")
        .arg(UltimoDiaMes(month, year), 2, 10, QLatin1Char('0'))
        .arg(month, 2, 10, QLatin1Char('0'))
        .arg(year);
}

std::unique_ptr<TDM_RREO_ANEXO4> Anexo4Fixture::annex(int bimester, int divisor)
{
    AnnexServices services;
    services.prompter = &prompter;
    services.showError = [this](const QString &message) { errors << message; };
    // An explicit previousAnswers wins; when unset, the module is told the previous exercise
    // answers only if its database was created.
    const bool answers = previousAnswers.value_or(db.previous() != nullptr);
    services.previousExerciseAnswers = [answers](Connection *) { return answers; };
    // Without a previous database, the connection to the missing path is passed, so the module
    // sees a previous connection that cannot be used.
    Connection *connAnt = db.previous() ? db.previous() : m_missingPrevious.get();
    const int year = db.year();
    // The seventh argument is the bimester's last month, padded: bimester 2 gives "04".
    return std::make_unique<TDM_RREO_ANEXO4>(db.connection(), connAnt, firstDay(year, bimester),
        lastDay(year, bimester), QString::number(bimester), apaga, QStringLiteral("%1").arg(2 * bimester, 2, 10, QLatin1Char('0')),
        divisor, notaExp, errata, layout, services);
}

double Anexo4Fixture::stored(
    const QString &section, const QString &plan, int code, const QString &column, int bimester) const
{
    // The column name is placed into the text because it cannot be bound; COALESCE makes rows with
    // a null LAYOUT_STN count as layout "S".
    const SqlRows r = db.query(QStringLiteral("SELECT %1 FROM ANEXO_RREO_04 WHERE TIPO_RELATORIO = ? AND TIPO_PLANO = ? "
                                              "AND CODIGO = ? AND BIMESTRE = ? AND ANO IS NULL AND "
                                              "COALESCE(LAYOUT_STN,'S') = ?")
                                   .arg(column),
        { section, plan, code, QString::number(bimester), layout });
    // The sentinel tells a missing row apart from a stored zero.
    return r.isEmpty() ? -999999.0 : r.value(0, 0).toDouble();
}

int Anexo4Fixture::storedRows(int bimester, const QString &plan) const
{
    QString sql = QStringLiteral("SELECT COUNT(*) FROM ANEXO_RREO_04 WHERE BIMESTRE = ? AND ANO IS NULL AND "
                                 "COALESCE(LAYOUT_STN,'S') = ?");
    SqlBinds binds { QString::number(bimester), layout };
    // An empty plan counts the rows of every plan.
    if (!plan.isEmpty()) {
        sql += QStringLiteral(" AND TIPO_PLANO = ?");
        binds.add(plan);
    }
    return db.query(sql, binds).value(0, 0).toInt();
}

void Anexo4Fixture::typedRow(
    const QString &section, const QString &plan, int code, const QVariantMap &values, int bimester)
{
    QVariantMap row = values;
    // These keys replace any of the same name in values; ANO set to the previous year keeps the
    // row out of stored() and storedRows(), which read only ANO null.
    row.insert({ { QStringLiteral("BIMESTRE"), QString::number(bimester) }, { QStringLiteral("CODIGO"), code },
        { QStringLiteral("TIPO_RELATORIO"), section }, { QStringLiteral("TIPO_PLANO"), plan },
        { QStringLiteral("ANO"), QString::number(db.year() - 1) }, { QStringLiteral("LAYOUT_STN"), layout },
        { QStringLiteral("FILTRO"), QStringLiteral("SQL") } });
    rows.insert(QStringLiteral("ANEXO_RREO_04"), row);
}

} // namespace vqt::test
