#include "rgf1_fixture.h"

#include "annexes/rgf/anexo01/rgf1_trajectory.h"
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
    EXPECT_EQ(Rgf1Trajectory::percentValue(" 2,126 % "), 2.13);
    EXPECT_EQ(Rgf1Trajectory::percentValue("abc"), 0);
    EXPECT_EQ(Rgf1Trajectory::percentValue(""), 0);
}

struct TrajectoryRow
{
    QString prazo, dtpE, dtpM, exed, rm, dtpL, dtp2, rr, dtp3;
};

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
    EXPECT_EQ(r.exed, "2,12%");
    EXPECT_EQ(r.rm, "0,71%");
    EXPECT_EQ(r.dtpL, "55,41%");

    Rgf1Trajectory::update(f.db.connection(), nullptr, run(5, 70)); // no period end: nothing
    EXPECT_EQ(row(f, 1).dtpE, "56,12%");

    Rgf1Trajectory::update(f.db.connection(), nullptr, run(8, 53)); // the first deadline
    r = row(f, 1);
    EXPECT_EQ(r.dtp2, "53%");
    EXPECT_EQ(r.rr, "-1%");
    EXPECT_EQ(r.dtpE, "56,12%");

    Rgf1Trajectory::update(f.db.connection(), nullptr, run(12, 52.5)); // the second deadline
    EXPECT_EQ(row(f, 1).dtp3, "52,5%");
    EXPECT_EQ(count(f), 1);
}

TEST(Rgf1Trajectory, NoExcessNoRowAndAnExcessGoneIsDeleted)
{
    Rgf1Fixture f(2022, false);
    Rgf1Trajectory::update(f.db.connection(), nullptr, run(4, 50));
    EXPECT_EQ(count(f), 0);
    Rgf1Trajectory::update(f.db.connection(), nullptr, run(8, 55)); // an excess found in period 2
    EXPECT_EQ(row(f, 2).prazo, "32022/12023");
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
    Rgf1Trajectory::update(f.db.connection(), f.db.previous(), run(4, 50));
    EXPECT_EQ(row(f, 3, 2021).prazo, "12022/22022");
    EXPECT_EQ(count(f), 1);
}

// The copy writes each row of the previous exercise over the row of its key or adds it;
// the rows of a kind or layout the previous database does not hold stay, on every print
// (month 05 ends no period and still copies).
TEST(Rgf1Trajectory, TheCopyKeepsTheKindsAndLayoutsThePreviousDatabaseLacks)
{
    Rgf1Fixture f(2022);
    const auto insert = [](Connection &c, int quad, const QString &kind, const QString &layout, const QString &prazo) {
        c.exec("INSERT INTO ANEXO_RGF_01_TRAJETORIA (QUAD, ANO, ENTIDADE, LAYOUT_STN, PRAZO, DTP_E) VALUES "
               "(?, 2021, ?, ?, ?, '60%')",
            { quad, kind, layout, prazo });
    };
    insert(f.db.connection(), 3, "C", "S", "OLD");
    insert(f.db.connection(), 1, "L", "S", "CAMARA");
    insert(f.db.connection(), 3, "C", "N", "ESTADUAL");
    insert(*f.db.previous(), 3, "C", "S", "12022/22022");
    insert(*f.db.previous(), 2, "E", "S", "32021/12022");
    for (const int month : { 5, 4 }) {
        Rgf1Trajectory::Run r = run(month, 50);
        Rgf1Trajectory::update(f.db.connection(), f.db.previous(), r);
        struct Expected
        {
            int quad;
            const char *kind;
            const char *layout;
            const char *prazo;
        };
        for (const Expected &e : { Expected { 3, "C", "S", "12022/22022" }, Expected { 1, "L", "S", "CAMARA" },
                 Expected { 3, "C", "N", "ESTADUAL" }, Expected { 2, "E", "S", "32021/12022" } }) {
            const SqlRows stored = f.db.query("SELECT PRAZO FROM ANEXO_RGF_01_TRAJETORIA WHERE QUAD = ? AND ANO = 2021 "
                                              "AND ENTIDADE = ? AND LAYOUT_STN = ?",
                { e.quad, e.kind, e.layout });
            ASSERT_EQ(stored.size(), 1) << month << ' ' << e.kind << e.layout;
            EXPECT_EQ(stored.text(0, "PRAZO").trimmed(), e.prazo) << month << ' ' << e.kind << e.layout;
        }
        EXPECT_EQ(count(f), 4) << month;
    }
}

// A December excess the previous exercise later deleted: the first period's run (April, or
// June by semesters) with the previous database drops the kind's and layout's rows of the
// year before and copies the previous exercise's, so the stale row is gone; another kind,
// layout or year keeps its rows, and without the previous database nothing of the year
// before is deleted. A copy that fails leaves every stored row as it was.
TEST(Rgf1Trajectory, TheFirstPeriodDropsTheYearBeforesRowsThePreviousExerciseDeleted)
{
    struct Case
    {
        const char *name;
        int month;
        bool semestral;
        bool withPrevious;
        bool staleGone;
    };
    const QList<Case> cases {
        { "April", 4, false, true, true },
        { "June by semesters", 6, true, true, true },
        { "April without the previous database", 4, false, false, false },
        { "May: no first period", 5, false, true, false },
        { "June by quadrimesters", 6, false, true, false },
        { "August", 8, false, true, false },
    };
    const auto insert = [](Connection &c, int quad, int year, const QString &kind, const QString &layout,
                            const QString &prazo) {
        c.exec("INSERT INTO ANEXO_RGF_01_TRAJETORIA (QUAD, ANO, ENTIDADE, LAYOUT_STN, PRAZO, DTP_E) VALUES "
               "(?, ?, ?, ?, ?, '60%')",
            { quad, year, kind, layout, prazo });
    };
    const auto stored = [](Rgf1Fixture &f) {
        QStringList out;
        const SqlRows rows
            = f.db.query("SELECT QUAD, ANO, ENTIDADE, LAYOUT_STN, PRAZO FROM ANEXO_RGF_01_TRAJETORIA "
                         "ORDER BY ANO, ENTIDADE, LAYOUT_STN, QUAD");
        for (qsizetype i = 0; i < rows.size(); ++i) {
            QStringList row;
            for (const char *column : { "QUAD", "ANO", "ENTIDADE", "LAYOUT_STN", "PRAZO" })
                row << rows.text(i, QLatin1String(column)).trimmed();
            out << row.join(u' ');
        }
        return out;
    };
    for (const Case &c : cases) {
        Rgf1Fixture f(2022);
        Connection &current = f.db.connection();
        insert(current, 3, 2021, "C", "S", "STALE"); // deleted since in the previous exercise
        insert(current, 2, 2021, "C", "S", "OLD");
        insert(current, 3, 2021, "L", "S", "CAMARA");
        insert(current, 3, 2021, "C", "N", "ESTADUAL");
        insert(current, 3, 2020, "C", "S", "2020");
        insert(*f.db.previous(), 2, 2021, "C", "S", "32021/12022");
        Rgf1Trajectory::Run r = run(c.month, 50);
        r.semestral = c.semestral;
        Rgf1Trajectory::update(current, c.withPrevious ? f.db.previous() : nullptr, r);

        QStringList expected { "3 2020 C S 2020", "3 2021 C N ESTADUAL",
            c.withPrevious ? "2 2021 C S 32021/12022" : "2 2021 C S OLD" };
        if (!c.staleGone)
            expected << "3 2021 C S STALE";
        expected << "3 2021 L S CAMARA";
        EXPECT_EQ(stored(f), expected) << c.name;
    }

    // A previous row the current table cannot hold makes the copy fail: the deletion goes back.
    Rgf1Fixture f(2022);
    insert(f.db.connection(), 3, 2021, "C", "S", "STALE");
    insert(f.db.connection(), 1, 2022, "C", "S", "22022/32022");
    f.db.previous()->exec("ALTER TABLE ANEXO_RGF_01_TRAJETORIA ALTER PRAZO TYPE VARCHAR(20)");
    insert(*f.db.previous(), 2, 2021, "C", "S", "32021/12022 e mais");
    EXPECT_ANY_THROW(Rgf1Trajectory::update(f.db.connection(), f.db.previous(), run(4, 50)));
    EXPECT_EQ(stored(f), QStringList({ "3 2021 C S STALE", "1 2022 C S 22022/32022" }));
}

// The figures of the trajectory tables from a row's texts and the run's limit text.
TEST(Rgf1Trajectory, ReportFigures)
{
    struct Case
    {
        const char *name;
        QVariantList row; // DTP_E, DTP_M, RM, RR, DTP_2
        QString limit;
        QStringList figures; // 1 to 7
    };
    const QList<Case> cases {
        { "carried excess", { "62,5%", "59,5%", QVariant(), QVariant(), "61,8%" }, "60%",
            { "61,67%", "61,5%", "3%", "1%", "2,5%", "0,83%", "1,8%" } },
        { "points and rounding", { "56.12%", "54%", "0,71%", "-1%", "53%" }, "54%",
            { "55,41%", "55,41%", "2,12%", "0,71%", "2,12%", "0,71%", "-1%" } },
        // A blank DTP_M reads RM, a blank DTP_2 reads DTP_E.
        { "blank operands", { "61%", QVariant(), "0,5%", "9%", "" }, "60%",
            { "60,67%", "40,83%", "60,5%", "20,17%", "1%", "0,33%", "1%" } },
        { "nothing stored", { QVariant(), QVariant(), QVariant(), QVariant(), QVariant() }, "60%",
            { "20%", "0%", "0%", "0%", "-60%", "-20%", "-60%" } },
    };
    const QStringList columns { "DTP_E", "DTP_M", "RM", "RR", "DTP_2" };
    for (const Case &c : cases) {
        const SqlRows rows(columns, QList<int>(columns.size(), 0), { c.row });
        EXPECT_EQ(Rgf1Trajectory::reportFigures(rows.row(0), c.limit), c.figures) << c.name;
    }
    EXPECT_EQ(Rgf1Trajectory::difference(" ", "", "61,23%", "0,41%"), "60,82%");
    EXPECT_EQ(Rgf1Trajectory::difference("1%", "100,25%", "", ""), "-99,25%"); // not cut to a column
}

// The row the statement of a month prints: a quadrimestral entity's April and August
// compose the year's row with the year before's; otherwise the year before's, else the
// year's.
TEST(Rgf1Trajectory, ReportRowsComposeACarriedTrajectory)
{
    struct Stored
    {
        int quad, year;
        const char *kind, *prazo, *dtpE, *dtpM, *exed, *rr, *dtp2, *dtp3;
    };
    // The excess of December 2021 carried into 2022, and the excess April 2022 found.
    const Stored december { 3, 2021, "C", "12022/22022", "62,5%", "59,5%", "2,5%", nullptr, nullptr, nullptr };
    const Stored april { 1, 2022, "C", "22022/32022", "61,8%", "60%", "1,8%", nullptr, "61,23%", nullptr };
    // An excess of August 2021 whose first deadline (December) was recorded.
    const Stored august2021 { 2, 2021, "C", "32021/12022", "63%", "60%", "3%", "1,5%", "61,5%", "61%" };
    struct Case
    {
        const char *name;
        QList<Stored> stored;
        int month;
        bool semestral;
        // QUAD, ANO, PRAZO, DTP_E, DTP_2, DTP_3, RM, RR, DTP_M, EXED of the first row
        QStringList expected;
    };
    const QList<Case> cases {
        { "April, second try", { december, april }, 4, false,
            { "3", "2021", "12022/12022", "62,5%", "61,8%", "", "", "1,8%", "59,5%", "1,8%" } },
        { "April, first try", { august2021, april }, 4, false,
            { "2", "2021", "32021/12022", "61,5%", "61%", "61,8%", "1,5%", "1,8%", "60%", "1,8%" } },
        { "August, second try", { december, april }, 8, false,
            { "3", "2021", "12022/22022", "62,5%", "61,8%", "61,23%", "", "1,8%", "59,5%", "1,8%" } },
        { "August, first try", { august2021, april }, 8, false,
            { "3", "2021", "12022/22022", "61%", "61,8%", "61,23%", "1,5%", "1,8%", "60%", "1,8%" } },
        { "nothing carried: the year's row", { april }, 8, false,
            { "1", "2022", "22022/32022", "61,8%", "61,23%", "", "", "", "60%", "1,8%" } },
        { "another kind's year before is not joined",
            { { 3, 2021, "L", "12022/22022", "70%", "54%", "16%", nullptr, nullptr, nullptr }, april }, 4, false,
            { "1", "2022", "22022/32022", "61,8%", "61,23%", "", "", "", "60%", "1,8%" } },
        { "by semesters the year before's row", { december, april }, 4, true,
            { "3", "2021", "12022/22022", "62,5%", "", "", "", "", "59,5%", "2,5%" } },
        { "no period end: the year before's row", { december, april }, 5, false,
            { "3", "2021", "12022/22022", "62,5%", "", "", "", "", "59,5%", "2,5%" } },
        { "December: the year's row", { december, april }, 12, false,
            { "1", "2022", "22022/32022", "61,8%", "61,23%", "", "", "", "60%", "1,8%" } },
        { "December without the year's row: the year before's", { december }, 12, false,
            { "3", "2021", "12022/22022", "62,5%", "", "", "", "", "59,5%", "2,5%" } },
    };
    Rgf1Fixture f(2022, false);
    for (const Case &c : cases) {
        f.db.connection().exec("DELETE FROM ANEXO_RGF_01_TRAJETORIA");
        for (const Stored &s : c.stored)
            f.db.connection().exec("INSERT INTO ANEXO_RGF_01_TRAJETORIA (QUAD, ANO, ENTIDADE, LAYOUT_STN, PRAZO, DTP_E, "
                                   "DTP_M, EXED, RR, DTP_2, DTP_3, PIB, SEMESTRAL) VALUES (?, ?, ?, 'S', ?, ?, ?, ?, ?, ?, ?, "
                                   "'N', ?)",
                { s.quad, s.year, s.kind, s.prazo, s.dtpE, s.dtpM, s.exed, s.rr ? QVariant(s.rr) : QVariant(),
                    s.dtp2 ? QVariant(s.dtp2) : QVariant(), s.dtp3 ? QVariant(s.dtp3) : QVariant(),
                    c.semestral ? "S" : "N" });
        const SqlRows rows = Rgf1Trajectory::reportRows(f.db.connection(), { 2022, c.month, "C", "S", c.semestral });
        ASSERT_EQ(rows.size(), 1) << c.name;
        QStringList got;
        for (const char *column : { "QUAD", "ANO", "PRAZO", "DTP_E", "DTP_2", "DTP_3", "RM", "RR", "DTP_M", "EXED" })
            got << rows.text(0, QLatin1String(column)).trimmed();
        EXPECT_EQ(got, c.expected) << c.name;
    }
}

} // namespace
} // namespace vqt
