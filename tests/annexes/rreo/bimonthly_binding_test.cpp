// What the bimonthly RREO modules share at creation: the bimester as checked.
#include "annexes/rreo/anexo01/tdm_rreo_anexo1.h"
#include "annexes/rreo/anexo04/tdm_rreo_anexo4.h"
#include "annexes/rreo/anexo06/tdm_rreo_anexo6.h"
#include "annexes/rreo/anexo07/tdm_rreo_anexo7.h"
#include "annexes/rreo/anexo08/tdm_rreo_anexo8.h"
#include "annexes/rreo/anexo12/tdm_rreo_anexo12.h"
#include "platform/db/sql_rows.h"
#include "support/fixture_db.h"

#include <functional>
#include <gtest/gtest.h>

namespace vqt {
namespace {

// The period each module binds for a bimester typed with blanks around its digit.
struct BimonthlyBindCase
{
    const char *module;
    std::function<QString(Connection &, const QString &bimestre)> boundPeriod;
};

QList<BimonthlyBindCase> bimonthlyBindCases()
{
    const QString ini = QStringLiteral("01.05.2021");
    const QString fim = QStringLiteral("30.06.2021");
    const QString s = QStringLiteral("S");
    return {
        { "RREO 1",
            [=](Connection &c, const QString &b) {
                return TDM_RREO_ANEXO1(c, s, ini, fim, b, true, b, 1, false, false).context().period;
            } },
        { "RREO 4",
            [=](Connection &c, const QString &b) {
                return TDM_RREO_ANEXO4(c, nullptr, ini, fim, b, true, b, 1, false, false, s).context().period;
            } },
        { "RREO 6",
            [=](Connection &c, const QString &b) {
                return TDM_RREO_ANEXO6(c, s, ini, fim, b, true, b, 1, false, false, 0, 0, 0, 0, 0)
                    .context()
                    .period;
            } },
        { "RREO 8",
            [=](Connection &c, const QString &b) {
                return TDM_RREO_ANEXO8(c, s, ini, fim, b, true, b, 1, false, false, 0, 0, 0, 0, 0)
                    .context()
                    .period;
            } },
        { "RREO 12",
            [=](Connection &c, const QString &b) {
                return TDM_RREO_ANEXO12(
                    c, s, ini, fim, b, true, b, 1, false, false, false, nullptr, 0, 0, 0, 0, 0)
                    .context()
                    .period;
            } },
    };
}

class BimonthlyBinding : public ::testing::Test
{
protected:
    BimonthlyBinding()
        : db(FixtureDb::Options { 2021, false, false })
    {
        db.insertClient();
    }

    FixtureDb db;
};

TEST_F(BimonthlyBinding, EveryModuleKeysItsRowsByTheCheckedBimester)
{
    // The bimester check accepts " 3 "; the rows must then be stamped, replaced and printed
    // under "3" (BIMESTRE holds one character), as annexes 1, 4 and 12 always did.
    for (const BimonthlyBindCase &c : bimonthlyBindCases()) {
        SCOPED_TRACE(c.module);
        EXPECT_EQ(c.boundPeriod(db.connection(), QStringLiteral(" 3 ")), QStringLiteral("3"));
        EXPECT_EQ(c.boundPeriod(db.connection(), QStringLiteral("3")), QStringLiteral("3"));
    }
}

TEST_F(BimonthlyBinding, PaddedBimesterStoresAndReplacesTheBimestersRows)
{
    // Annex 7 keeps no context accessor: its stored rows show the key it bound. A second
    // run with the plain digit replaces the first run's rows instead of adding to them.
    const auto run = [this](const QString &bimestre) {
        AnnexServices services;
        QStringList errors;
        services.showError = [&errors](const QString &message) { errors << message; };
        TDM_RREO_ANEXO7 annex(db.connection(), QStringLiteral("01.05.2021"), QStringLiteral("30.06.2021"),
            bimestre, true, QStringLiteral("3"), 1, false, false, services);
        EXPECT_TRUE(annex.CALCULA_ANEXO7(false, false)) << errors.join(u'\n').toStdString();
    };
    run(QStringLiteral(" 3 "));
    const int rows = db.query(QStringLiteral("SELECT COUNT(*) AS N FROM ANEXO_RREO_07"))
                         .value(0, QStringLiteral("N"))
                         .toInt();
    EXPECT_GT(rows, 0);
    EXPECT_EQ(db.query(QStringLiteral("SELECT COUNT(*) AS N FROM ANEXO_RREO_07 WHERE BIMESTRE = '3'"))
                  .value(0, QStringLiteral("N"))
                  .toInt(),
        rows);
    run(QStringLiteral("3"));
    EXPECT_EQ(db.query(QStringLiteral("SELECT COUNT(*) AS N FROM ANEXO_RREO_07"))
                  .value(0, QStringLiteral("N"))
                  .toInt(),
        rows);
}

} // namespace
} // namespace vqt
