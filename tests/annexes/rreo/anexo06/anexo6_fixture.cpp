/*
 * Sets up RREO annex 6 tests. The constructor creates the exercise database, the client with its
 * state, and the entities 1 and 8. annex() builds a TDM_RREO_ANEXO6 from the public fields as they
 * are at that moment, so a test edits layout, bimester or parameters before each call. stored()
 * and storedRows() read ANEXO_RREO_06 filtered by the current bimester and layout. The client's
 * error messages are collected in errors.
 */
#include "anexo6_fixture.h"

#include "core/number_helpers.h"
#include "platform/db/sql_rows.h"

namespace vqt::test {

Anexo6Fixture::Anexo6Fixture(int year, const QString &state)
    : db(FixtureDb::Options { year, false, false })
    , rows(db.connection(), year)
{
    db.insertClient({ { QStringLiteral("EST"), state } });
    rows.entity({ .empresa = 1, .nome = QStringLiteral("PREFEITURA"), .tipo = 1 });
    rows.entity({ .empresa = 8, .nome = QStringLiteral("INSTITUTO DE PREVIDENCIA"), .tipo = 8 });
}

QString Anexo6Fixture::firstDay(int year, int bimester)
{
    // Month 2*bimester-1, zero-padded; bimester 2 of 2021 gives "01.03.2021".
    return QStringLiteral("01.%1.%2").arg(2 * bimester - 1, 2, 10, QLatin1Char('0')).arg(year);
}

QString Anexo6Fixture::lastDay(int year, int bimester)
{
    // Month 2*bimester, with its last day from UltimoDiaMes; bimester 2 gives month "04".
    const int month = 2 * bimester;
    return QStringLiteral("%1.%2.%3")
        .arg(UltimoDiaMes(month, year))
        .arg(month, 2, 10, QLatin1Char('0'))
        .arg(year);
}

std::unique_ptr<TDM_RREO_ANEXO6> Anexo6Fixture::annex()
{
    AnnexServices services;
    services.prompter = &prompter;
    // Error messages go into the fixture's list. The lambda captures this, so the annex must not
    // outlive the fixture.
    services.showError = [this](const QString &message) { errors << message; };
    // The same bimester string is passed in both bimester positions of the constructor.
    const QString b = QString::number(bimester);
    return std::make_unique<TDM_RREO_ANEXO6>(db.connection(), layout, firstDay(db.year(), bimester),
        lastDay(db.year(), bimester), b, true, b, divisor, notaExp, errata, valorPagamento, valorMetaNominal,
        valorMetaPrimaria, valorOutrosAjustes, ajustesRelativos, services);
}

QVariant Anexo6Fixture::stored(int code, const QString &column) const
{
    // The column name is spliced into the SQL text while the values are bound. Column must
    // therefore be a literal from the tests.
    const SqlRows r = db.query(
        QStringLiteral("SELECT %1 FROM ANEXO_RREO_06 WHERE CODIGO = ? AND BIMESTRE = ? AND LAYOUT_STN = ?")
            .arg(column),
        { code, QString::number(bimester), layout });
    // A missing row gives a null QVariant, which value() turns into 0.
    return r.isEmpty() ? QVariant() : r.value(0, 0);
}

int Anexo6Fixture::storedRows() const
{
    // Counts the rows of the current bimester and layout only.
    return db
        .query(QStringLiteral("SELECT COUNT(*) FROM ANEXO_RREO_06 WHERE BIMESTRE = ? AND LAYOUT_STN = ?"),
            { QString::number(bimester), layout })
        .value(0, 0)
        .toInt();
}

} // namespace vqt::test
