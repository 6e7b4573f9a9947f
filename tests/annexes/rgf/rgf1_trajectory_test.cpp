/*
 * Tests Rgf1Trajectory's deadline and percent text helpers as pure functions, then its update()
 * against a fixture database whose ANEXO_RGF_01_TRAJETORIA rows are read back. A run built by
 * run() carries the month and the expense percent. Successive update calls in month order act on
 * one row per period: an excess creates the row, and later period ends fill its deadline columns
 * or delete it. The row() and count() helpers only read the table, for entity C and layout S.
 */
#include "rgf1_fixture.h"

#include "annexes/rgf/rgf1_trajectory.h"
#include "platform/db/sql_rows.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace vqt {
namespace {

using test::Rgf1Fixture;

TEST(Rgf1Trajectory, Deadlines)
{
    struct Case
    {
        int period;
        QString pib;
        QString prazo;
    };
    // An empty pib gives the same deadlines as "N", and "S" moves each deadline one period later
    // than "N". An unknown pib ("X") or a period outside 1 to 3 gives an empty text.
    const QList<Case> cases {
        { 1, "N", "22022/32022" },
        { 2, "N", "32022/12023" },
        { 3, "N", "12023/22023" },
        { 1, "", "22022/32022" },
        { 1, "S", "32022/12023" },
        { 2, "S", "12023/22023" },
        { 3, "S", "22023/32023" },
        { 1, "X", "" },
        { 4, "N", "" },
    };
    for (const Case &c : cases)
        EXPECT_EQ(Rgf1Trajectory::prazo(c.period, 2022, c.pib), c.prazo) << c.period << c.pib.toStdString();
}

TEST(Rgf1Trajectory, PercentTexts)
{
    EXPECT_EQ(Rgf1Trajectory::percentText(56.12), "56,12%");
    EXPECT_EQ(Rgf1Trajectory::percentText(54), "54%");
    EXPECT_EQ(Rgf1Trajectory::percentText(0.7066), "0,71%");
    EXPECT_EQ(Rgf1Trajectory::percentText(-1.5), "-1,5%");
    EXPECT_EQ(Rgf1Trajectory::percentText(100.25), "100,25"); // cut to the column
    EXPECT_EQ(Rgf1Trajectory::percentValue("56,12%"), 56.12);
    EXPECT_EQ(Rgf1Trajectory::percentValue("56.12"), 56.12);
    // Blanks and the percent sign are dropped, a comma counts as the decimal point, and the value
    // is rounded to two places: 2.126 becomes 2.13.
    EXPECT_EQ(Rgf1Trajectory::percentValue(" 2,126 % "), 2.13);
    // Text that does not parse, and empty text, both read as 0 rather than failing.
    EXPECT_EQ(Rgf1Trajectory::percentValue("abc"), 0);
    EXPECT_EQ(Rgf1Trajectory::percentValue(""), 0);
}

struct TrajectoryRow
{
    QString prazo, dtpE, dtpM, exed, rm, dtpL, dtp2, rr, dtp3;
};

// Reads the one row for that quadrimester and year. With no row it returns every field empty, so a
// missing row shows up as failed string comparisons.
TrajectoryRow row(Rgf1Fixture &f, int quad, int year = 2022)
{
    const SqlRows r = f.db.query(
        "SELECT * FROM ANEXO_RGF_01_TRAJETORIA WHERE QUAD = ? AND ANO = ? AND ENTIDADE = 'C' AND LAYOUT_STN = 'S'",
        { quad, year });
    if (r.isEmpty())
        return {};
    const auto t = [&](const char *c) { return r.text(0, QLatin1String(c)).trimmed(); };
    return { t("PRAZO"), t("DTP_E"), t("DTP_M"), t("EXED"), t("RM"), t("DTP_L"), t("DTP_2"), t("RR"), t("DTP_3") };
}

int count(Rgf1Fixture &f)
{
    return f.db.query("SELECT COUNT(*) FROM ANEXO_RGF_01_TRAJETORIA").value(0, 0).toInt();
}

// Only the month and the expense percent vary between runs; the maximum of 54 is the limit every
// excess is measured against.
Rgf1Trajectory::Run run(int month, double percent)
{
    Rgf1Trajectory::Run r;
    r.year = 2022;
    r.month = month;
    r.entityKind = "C";
    r.layout = "S";
    r.pib = "N";
    r.expensePercent = percent;
    r.maximum = 54;
    return r;
}

TEST(Rgf1Trajectory, AnExcessFollowedToItsDeadlines)
{
    Rgf1Fixture f(2022, false);
    Rgf1Trajectory::update(f.db.connection(), nullptr, run(4, 56.12));
    TrajectoryRow r = row(f, 1);
    EXPECT_EQ(r.prazo, "22022/32022");
    EXPECT_EQ(r.dtpE, "56,12%");
    EXPECT_EQ(r.dtpM, "54%");
    // EXED is the excess over the maximum: 56.12 - 54 = 2.12.
    EXPECT_EQ(r.exed, "2,12%");
    // RM is a third of the excess, 2.12 / 3 = 0.7066, shown as 0,71% as in PercentTexts.
    EXPECT_EQ(r.rm, "0,71%");
    // DTP_L is the limit reached after that reduction: 56.12 - 0.71 = 55.41.
    EXPECT_EQ(r.dtpL, "55,41%");

    Rgf1Trajectory::update(f.db.connection(), nullptr, run(5, 70)); // no period end: nothing
    EXPECT_EQ(row(f, 1).dtpE, "56,12%");

    Rgf1Trajectory::update(f.db.connection(), nullptr, run(8, 53)); // the first deadline
    r = row(f, 1);
    EXPECT_EQ(r.dtp2, "53%");
    // RR is the first deadline's percent measured against the maximum: 53 - 54 = -1.
    EXPECT_EQ(r.rr, "-1%");
    EXPECT_EQ(r.dtpE, "56,12%");

    Rgf1Trajectory::update(f.db.connection(), nullptr, run(12, 52.5)); // the second deadline
    EXPECT_EQ(row(f, 1).dtp3, "52,5%");
    // Every update touched the same period-1 row; no second row was added.
    EXPECT_EQ(count(f), 1);
}

TEST(Rgf1Trajectory, NoExcessNoRowAndAnExcessGoneIsDeleted)
{
    Rgf1Fixture f(2022, false);
    // 50 is below the maximum of 54, so no row is written.
    Rgf1Trajectory::update(f.db.connection(), nullptr, run(4, 50));
    EXPECT_EQ(count(f), 0);
    Rgf1Trajectory::update(f.db.connection(), nullptr, run(8, 55)); // an excess found in period 2
    EXPECT_EQ(row(f, 2).prazo, "32022/12023");
    // Recomputing month 8 below the limit removes the row that the earlier month-8 excess created.
    Rgf1Trajectory::update(f.db.connection(), nullptr, run(8, 53)); // month 08 again, below the limit
    EXPECT_EQ(count(f), 0);
}

TEST(Rgf1Trajectory, ThePreviousYearIsReplacedByThePreviousExercisesCopy)
{
    Rgf1Fixture f(2022);
    const auto insert = [](Connection &c, int year, const QString &prazo) {
        c.exec("INSERT INTO ANEXO_RGF_01_TRAJETORIA (QUAD, ANO, ENTIDADE, LAYOUT_STN, PRAZO, DTP_E) VALUES "
               "(3, ?, 'C', 'S', ?, '60%')",
            { year, prazo });
    };
    insert(f.db.connection(), 2021, "OLD");
    insert(f.db.connection(), 2022, "STALE");
    // Without the previous exercise the year before stays as it is; the year's rows go.
    Rgf1Trajectory::update(f.db.connection(), nullptr, run(4, 50));
    EXPECT_EQ(row(f, 3, 2021).prazo, "OLD");
    EXPECT_EQ(count(f), 1);

    insert(*f.db.previous(), 2021, "12022/22022");
    // Given the previous exercise's connection, the 2021 row is replaced by that database's copy
    // of it.
    Rgf1Trajectory::update(f.db.connection(), f.db.previous(), run(4, 50));
    EXPECT_EQ(row(f, 3, 2021).prazo, "12022/22022");
    EXPECT_EQ(count(f), 1);
}

} // namespace
} // namespace vqt
