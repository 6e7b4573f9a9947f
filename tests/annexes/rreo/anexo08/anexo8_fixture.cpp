/*
 * Builds the test setup for RREO annex 8: a fixture database for one year, with a client in the
 * given state and entity 1. It then creates the annex from the fixture's public fields and reads
 * back the rows stored in ANEXO_RREO_08. annex() reads those fields at each call, so set bimester,
 * layout or divisor before calling it. stored() and storedRows() filter by the current bimester
 * and layout.
 */
#include "anexo8_fixture.h"

#include "annexes/rreo/anexo06/anexo6_fixture.h"
#include "platform/db/sql_rows.h"

namespace vqt::test {

Anexo8Fixture::Anexo8Fixture(int year, const QString &state)
    : db(FixtureDb::Options { year, false, false })
    , rows(db.connection(), year)
{
    db.insertClient({ { QStringLiteral("EST"), state } });
    rows.entity({ .empresa = 1, .nome = QStringLiteral("PREFEITURA"), .tipo = 1 });
}

std::unique_ptr<TDM_RREO_ANEXO8> Anexo8Fixture::annex()
{
    AnnexServices services;
    services.prompter = &prompter;
    // Errors the annex reports are collected here, so a failed run can print them.
    services.showError = [this](const QString &message) { errors << message; };
    const QString b = QString::number(bimester);
    return std::make_unique<TDM_RREO_ANEXO8>(db.connection(), layout, Anexo6Fixture::firstDay(db.year(), bimester),
        Anexo6Fixture::lastDay(db.year(), bimester), b, true, b, divisor, false, false, linha31, linha23Superavit,
        linha23Aplicado, linha232Superavit, linha232Aplicado, services);
}

QVariant Anexo8Fixture::stored(int code, const QString &column) const
{
    // The column name goes into the statement text because a bound parameter cannot name a column.
    const SqlRows r = db.query(
        QStringLiteral("SELECT %1 FROM ANEXO_RREO_08 WHERE CODIGO = ? AND BIMESTRE = ? AND LAYOUT_STN = ?")
            .arg(column),
        { code, QString::number(bimester), layout });
    // A missing row gives a null QVariant, which value() turns into 0.
    return r.isEmpty() ? QVariant() : r.value(0, 0);
}

int Anexo8Fixture::storedRows() const
{
    return db
        .query(QStringLiteral("SELECT COUNT(*) FROM ANEXO_RREO_08 WHERE BIMESTRE = ? AND LAYOUT_STN = ?"),
            { QString::number(bimester), layout })
        .value(0, 0)
        .toInt();
}

} // namespace vqt::test
