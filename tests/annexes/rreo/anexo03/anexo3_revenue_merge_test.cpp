// RREO annex 3's revenue rows read through the run's grouped movements give the rows of
// their own statements, for every year's national conditions, the state layouts with
// revenue forms, the exercise's months and the previous exercise's.
#include "anexo3_fixture.h"
#include "annexes/rreo/anexo03/anexo3_context.h"
#include "annexes/rreo/anexo03/anexo3_revenue_amounts.h"
#include "annexes/rreo/anexo03/tdm_monta_anexo3.h"
#include "platform/db/connection.h"
#include "platform/db/sql_rows.h"

#include <QMap>
#include <gtest/gtest.h>

namespace vqt {
namespace {

using test::Anexo3Fixture;
using A3rmDb = Anexo3Fixture::Db;

// Items of the codes every year's rows name, in the city hall (1) and the pension regime
// (8): receipts over the whole year, an annulled one, forecast changes before and after the
// reference month; for each a deduction item "9..." with receipts deducting from it in two
// months, one deducting nothing, and FUNDEB (95), pension reserve (97) and "999" deduction
// items deducting too. Besides: an item with a null forecast, an extra-budgetary item, and
// a deduction receipt whose deducted item is extra-budgetary.
void a3rmItems(Anexo3Fixture &f, A3rmDb db)
{
    static const char *const codes[] = { "1112.50.0.1", "1114.51.1.1", "1118.01.1.1", "1118.02.3.1", "1113.03.1.1",
        "1210.04.2.1", "1215.01.1.1", "1218.01.1.1", "1218.03.1.1", "1321.00.1.1", "1321.01.0.1", "1329.00.1.1",
        "1610.01.1.1", "1711.51.0.1", "1718.01.2.1", "1721.50.0.1", "1728.01.1.1", "1751.50.0.1", "1758.01.1.1",
        "1990.03.1.1", "1999.01.1.1", "2110.01.1.1" };
    int ficha = 1;
    int n = 0;
    for (const char *code : codes) {
        for (const int entity : { 1, 8 }) {
            ++n;
            const int item = ficha++;
            f.item(db, item, QString::fromLatin1(code), 1000 + n, entity);
            for (const int month : { 1, 3, 4, 5, 11, 12 })
                f.receipt(db, item, month, 100 + n + month);
            f.receipt(db, item, 4, -(12.5 + n)); // annulled
            f.forecastChange(db, item, 2, 20 + n);
            f.forecastChange(db, item, 7, 3.25);
            QString deductionCode = QString::fromLatin1(code);
            deductionCode[0] = u'9';
            for (const QString &prefix : { QString(), QStringLiteral("95"), QStringLiteral("97"), QStringLiteral("999") }) {
                const QString c = prefix.isEmpty() ? deductionCode : prefix + deductionCode.mid(prefix.size());
                const int deduction = ficha++;
                f.item(db, deduction, c, -(n % 4 == 0 ? 0 : 10 + n), entity);
                f.receipt(db, deduction, 2, -(5 + n), item);
                f.receipt(db, deduction, 9, -7.75, item);
            }
            if (n % 5 == 0)
                f.receipt(db, ficha - 4, 4, -1, 0); // deducts nothing
        }
    }
    f.item(db, ficha, QStringLiteral("1112.50.0.2"), 0, 1);
    f.connection(db).exec(QStringLiteral("UPDATE RECDIS SET TOTOR = NULL WHERE FICHA = %1").arg(ficha));
    f.receipt(db, ficha, 3, 25);
    f.forecastChange(db, ficha, 2, 15);
    ++ficha;
    f.item(db, ficha, QStringLiteral("1112.50.0.3"), 70, 1, {}, QStringLiteral("S"));
    f.receipt(db, ficha, 3, 70);
    f.item(db, ficha + 1, QStringLiteral("9112.50.0.3"), 0, 1);
    f.receipt(db, ficha + 1, 3, -9, ficha);
}

// MES -> (VALOR in cents or null, VALOR_DOTACAO in cents or -1 without the column).
QMap<QString, std::pair<std::optional<qint64>, qint64>> a3rmByMonth(const SqlRows &rows)
{
    QMap<QString, std::pair<std::optional<qint64>, qint64>> out;
    const int dotation = rows.columnIndex(QStringLiteral("VALOR_DOTACAO"));
    for (qsizetype r = 0; r < rows.size(); ++r) {
        const QString month = rows.text(r, QStringLiteral("MES")).trimmed();
        EXPECT_FALSE(out.contains(month)) << qPrintable(month);
        std::optional<qint64> value;
        if (!rows.value(r, QStringLiteral("VALOR")).isNull())
            value = rows.cents(r, QStringLiteral("VALOR"));
        out.insert(month, { value, dotation < 0 ? -1 : rows.cents(r, QStringLiteral("VALOR_DOTACAO")) });
    }
    return out;
}

struct A3rmCase
{
    int year;
    const char *layout;
    const char *state;
};

const A3rmCase kA3rmCases[] = {
    { 2019, "S", "SP" },
    { 2020, "S", "SP" },
    { 2021, "S", "SP" },
    { 2022, "S", "SP" },
    { 2022, "S", "RS" },
    { 2020, "N", "SP" },
    { 2022, "N", "SP" },
    { 2021, "N", "RS" },
    { 2022, "N", "GO" },
};

class Anexo3RevenueMerge : public ::testing::TestWithParam<A3rmCase>
{
};

TEST_P(Anexo3RevenueMerge, MergedRowsEqualTheirOwnStatements)
{
    const A3rmCase k = GetParam();
    Anexo3Fixture f(k.year);
    a3rmItems(f, A3rmDb::Current);
    a3rmItems(f, A3rmDb::Previous);
    Anexo3Context c;
    c.year = k.year;
    c.layout = QString::fromLatin1(k.layout);
    c.state = QString::fromLatin1(k.state);
    c.period = QStringLiteral("04");
    c.filtroContr = QStringLiteral(" AND (Y.CODRE NOT LIKE '1218.03%') AND (Y.CODRE NOT LIKE '1218.04%') ");

    struct Window
    {
        A3rmDb db;
        bool own;
        const char *op;
        const char *month;
    };
    const Window windows[] = { { A3rmDb::Current, true, "<=", "04" }, { A3rmDb::Current, true, "<=", "12" },
        { A3rmDb::Current, true, "<=", "01" }, { A3rmDb::Previous, false, ">=", "5" },
        { A3rmDb::Previous, false, ">=", "12" } };
    int merged = 0;
    int withRows = 0;
    for (const Window &w : windows) {
        Connection &connection = f.connection(w.db);
        Anexo3RevenueAmounts amounts([&](const QString &sql) { return connection.select(sql); });
        for (int code = 1; code <= 60; ++code) {
            const std::optional<Anexo3RevenueAmounts::Form> form = TDmMontaAnexo3::revenueForm(c, code, w.own);
            if (!form || !Anexo3RevenueAmounts::mergeable(*form))
                continue;
            const QString sql = TDmMontaAnexo3::GetFiltro(c, code, w.own, w.op, w.month);
            ASSERT_FALSE(sql.isEmpty()) << code;
            const std::optional<SqlRows> rows = amounts.rows(*form, w.op, w.month);
            ASSERT_TRUE(rows.has_value()) << code;
            const SqlRows expected = connection.select(sql);
            SCOPED_TRACE(QStringLiteral("%1 %2 %3 row %4 %5 %6")
                             .arg(k.year)
                             .arg(c.layout, c.state)
                             .arg(code)
                             .arg(w.op, w.month)
                             .toStdString());
            EXPECT_EQ(rows->columns(), expected.columns());
            EXPECT_EQ(a3rmByMonth(*rows), a3rmByMonth(expected));
            ++merged;
            withRows += expected.isEmpty() ? 0 : 1;
        }
    }
    // The fixture reaches most rows: they are not compared empty.
    EXPECT_GT(merged, 20);
    EXPECT_GT(withRows, 5);
}

INSTANTIATE_TEST_SUITE_P(Years, Anexo3RevenueMerge, ::testing::ValuesIn(kA3rmCases));

TEST(Anexo3RevenueMergeForms, OnlyConditionsOnTheKeysMerge)
{
    Anexo3RevenueAmounts::Form form;
    form.slots.r = QStringLiteral(" AND (Y.CODRE LIKE '11%') ");
    form.slots.d = QStringLiteral(" AND (Y.CODRE LIKE '9%') AND (X.CODRE LIKE '11%') ");
    EXPECT_TRUE(Anexo3RevenueAmounts::mergeable(form));
    form.slots.j = QStringLiteral("INNER JOIN TABEMPRESA T ON T.EMPRESA = Y.EMPRESA ");
    EXPECT_TRUE(Anexo3RevenueAmounts::mergeable(form));

    Anexo3RevenueAmounts::Form joined = form; // a join that may repeat the items
    joined.slots.j = QStringLiteral("INNER JOIN RECORC_DEDUCOES B ON B.CODRE_REF = Y.CODRE ");
    Anexo3RevenueAmounts::Form onEntry = form;
    onEntry.slots.r += QStringLiteral(" AND (Z.NLANC > 0) ");
    Anexo3RevenueAmounts::Form everyPair = form; // every item with every deducted one
    everyPair.slots.d = QStringLiteral(" AND (X.CODRE LIKE '1%') ");
    for (const Anexo3RevenueAmounts::Form &f : { joined, onEntry, everyPair })
        EXPECT_FALSE(Anexo3RevenueAmounts::mergeable(f));
    Anexo3RevenueAmounts amounts([](const QString &) -> SqlRows {
        ADD_FAILURE() << "nothing is read for a form that does not merge";
        return {};
    });
    EXPECT_FALSE(amounts.rows(everyPair, QStringLiteral("<="), QStringLiteral("04")).has_value());
}

} // namespace
} // namespace vqt
