/*
 * Builds the exercise database that RREO annex 12's tests run on and creates the annex module from
 * the fixture's public fields. The constructor opens a database for the year, stores the client's
 * state and inserts entity 1. Tests then add accounting rows through `rows`, change fields such as
 * bimester, layout or apaga, and call annex() once per run, so a change reaches every module
 * created after it. stored(), storedRows() and has() filter ANEXO_RREO_12 on the current bimester
 * and layout, so they read a run's rows only while those fields still hold the values that run
 * used.
 */
#include "anexo12_fixture.h"

#include "annexes/rreo/anexo06/anexo6_fixture.h"
#include "platform/db/sql_rows.h"

namespace vqt::test {

Anexo12Fixture::Anexo12Fixture(int year, const QString &state)
    : db(FixtureDb::Options { year, false, false })
    , rows(db.connection(), year)
{
    db.insertClient({ { QStringLiteral("EST"), state } });
    rows.entity({ .empresa = 1, .nome = QStringLiteral("PREFEITURA"), .tipo = 1 });
}

// Captures `this`, so errors shown by the module are appended to `errors`, and the
// previous-exercise probe returns previousAnswers as it stands when the module asks. The bimester
// text is passed twice, and the first and last days come from the annex 6 fixture's helpers.
std::unique_ptr<TDM_RREO_ANEXO12> Anexo12Fixture::annex()
{
    AnnexServices services;
    services.prompter = &prompter;
    services.showError = [this](const QString &message) { errors << message; };
    services.previousExerciseAnswers = [this](Connection *) { return previousAnswers; };
    const QString b = QString::number(bimester);
    return std::make_unique<TDM_RREO_ANEXO12>(db.connection(), layout, Anexo6Fixture::firstDay(db.year(), bimester),
        Anexo6Fixture::lastDay(db.year(), bimester), b, apaga, b, divisor, notaExp, errata, layout1506, previous,
        controles[0], controles[1], controles[2], controles[3], controles[4], services);
}

// The column name is placed into the query text and the key values are bound. When no row matches,
// an invalid QVariant is returned, which value() reads as 0 and text() reads as empty.
QVariant Anexo12Fixture::stored(int code, const QString &column) const
{
    const SqlRows r = db.query(
        QStringLiteral("SELECT %1 FROM ANEXO_RREO_12 WHERE CODIGO = ? AND BIMESTRE = ? AND LAYOUT_STN = ?").arg(column),
        { code, QString::number(bimester), layout });
    return r.isEmpty() ? QVariant() : r.value(0, 0);
}

int Anexo12Fixture::storedRows() const
{
    return db
        .query(QStringLiteral("SELECT COUNT(*) FROM ANEXO_RREO_12 WHERE BIMESTRE = ? AND LAYOUT_STN = ?"),
            { QString::number(bimester), layout })
        .value(0, 0)
        .toInt();
}

// Reads CODIGO, which is never null on a stored row, so a null result means the row is missing.
bool Anexo12Fixture::has(int code) const
{
    return !stored(code, QStringLiteral("CODIGO")).isNull();
}

// The entries of `more` are inserted after CFPRO, so a caller's CFPRO replaces the health default.
// The remaining keys become extra columns on top of the named fields.
int Anexo12Fixture::healthLine(const char *subfuncao, const char *fonte, double dotac, const QVariantMap &more)
{
    QVariantMap columns { { QStringLiteral("CFPRO"), QStringLiteral("10.%1.0001.2001").arg(QLatin1String(subfuncao)) } };
    for (auto it = more.begin(); it != more.end(); ++it)
        columns.insert(it.key(), it.value());
    return rows.budgetLine({ .catec = QStringLiteral("3.3.90.39.00"),
        .fonteStn = QString::fromLatin1(fonte),
        .funcao = QStringLiteral("10"),
        .subfuncao = QString::fromLatin1(subfuncao),
        .dotac = dotac,
        .columns = columns });
}

} // namespace vqt::test
