// The earlier years' commitments of RREO annex 8 read for every row of a run at once: each
// row equals the row's own statement, over commitments on both sides of its condition.
#include "anexo8_fixture.h"
#include "annexes/engine/annex_amount.h"
#include "annexes/engine/annex_sql.h"
#include "annexes/rreo/anexo08/anexo8_carried_commitments.h"
#include "annexes/rreo/anexo08/anexo8_context.h"
#include "annexes/rreo/anexo08/anexo8_queries_2021.h"
#include "annexes/rreo/anexo08/anexo8_query_pieces.h"
#include "platform/db/sql_rows.h"

#include <gtest/gtest.h>

namespace vqt {
namespace {

using test::Anexo8Fixture;

QString carriedText(const char *text)
{
    return QString::fromLatin1(text);
}

QVariantMap carriedColumns(const char *source, const char *nature, const char *compfr = "1001")
{
    QVariantMap c { { carriedText("FONTE_STN"), carriedText(source) }, { carriedText("COMPFR_STN"), carriedText(compfr) } };
    if (nature)
        c.insert(carriedText("CATEC"), carriedText(nature));
    return c;
}

// Carried lines of two entities and a budget line, with commitments meeting one row's
// condition, another's, or none: annulled, cancelled, paid and liquidated before and after
// the end date (30 April 2022), a null nature, a line whose only matching commitment is
// annulled, one dated after the end, a source with a trailing blank.
void carriedRows(Anexo8Fixture &f)
{
    test::AccountingRows &r = f.rows;
    r.entity({ .empresa = 2, .nome = carriedText("CAMARA"), .tipo = 2 });
    r.carriedLine(90, false, { { carriedText("DOTAC"), 1000 } });
    r.carriedLine(91, true, { { carriedText("EMPRESA"), 2 }, { carriedText("DOTAC"), 70 } });
    r.carriedLine(92, false);
    r.carriedLine(93, false, { { carriedText("BALCO"), carriedText("321200100") } }); // another account

    // Line 90: the fund's commitment (row 72), partly liquidated (one annulled), paid before
    // and after the end, an annulment and a cancellation this year; the MDE source (row
    // 71) beside it, with a null nature (out of 71's own-expense condition).
    const int fund = r.commitment({ .ficha = 90, .date = QDate(2021, 11, 5), .amount = 300,
        .columns = carriedColumns("2.540", "3.3.90.39.00") });
    const int l1 = r.liquidation(fund, QDate(2022, 2, 3), 150);
    r.liquidation(fund, QDate(2022, 3, 3), -20);
    r.liquidation(fund, QDate(2022, 6, 3), 30);
    r.payment(fund, l1, QDate(2022, 3, 4), 100);
    r.payment(fund, l1, QDate(2022, 5, 4), 25);
    QVariantMap annulment = carriedColumns("2.540", "3.3.90.39.00");
    annulment.insert(carriedText("PKEMPA"), fund);
    r.commitment({ .ficha = 90, .date = QDate(2022, 3, 1), .amount = -40, .tpem = carriedText("AN"), .columns = annulment });
    r.commitment({ .ficha = 90, .date = QDate(2022, 4, 1), .amount = -15, .tpem = carriedText("CA"),
        .columns = carriedColumns("2.540", "3.3.90.39.00") });
    r.commitment({ .ficha = 90, .date = QDate(2022, 5, 1), .amount = -9, .tpem = carriedText("CA"),
        .columns = carriedColumns("2.540", "3.3.90.39.00") }); // after the end
    const int mde = r.commitment({ .ficha = 90, .date = QDate(2021, 10, 1), .amount = 210,
        .columns = carriedColumns("1.500", "3.1.90.11.00") });
    r.payment(mde, r.liquidation(mde, QDate(2022, 1, 20), 210), QDate(2022, 1, 25), 200);
    const int unnamed = r.commitment({ .ficha = 90, .date = QDate(2021, 10, 1), .amount = 13,
        .columns = carriedColumns("1.500", nullptr) });
    r.payment(unnamed, r.liquidation(unnamed, QDate(2022, 1, 20), 13), QDate(2022, 1, 25), 13);

    // Line 91 (second entity): the 1.541 and 1.542 sources (row 73) and a consortium nature
    // (3.3.71, out of the own-expense condition).
    const int a = r.commitment({ .ficha = 91, .date = QDate(2020, 6, 1), .amount = 500,
        .columns = carriedColumns("1.541", "3.3.90.30.00") });
    r.payment(a, r.liquidation(a, QDate(2022, 2, 1), 500), QDate(2022, 2, 2), 480, 2);
    const int b = r.commitment({ .ficha = 91, .date = QDate(2021, 6, 1), .amount = 90,
        .columns = carriedColumns("1.542", "4.4.90.52.00") });
    r.liquidation(b, QDate(2022, 4, 30), 90);
    const int consortium = r.commitment({ .ficha = 91, .date = QDate(2021, 6, 1), .amount = 60,
        .columns = carriedColumns("1.542", "3.3.71.39.00") });
    r.payment(consortium, r.liquidation(consortium, QDate(2022, 2, 1), 60), QDate(2022, 2, 2), 60, 2);

    // Line 92: its only fund commitment is an annulment (out of the outer rows), yet one
    // paid and one dated after the end meet the condition too.
    const int only = r.commitment({ .ficha = 92, .date = QDate(2022, 5, 10), .amount = 80,
        .columns = carriedColumns("2.540", "3.3.90.39.00") });
    r.payment(only, r.liquidation(only, QDate(2022, 3, 1), 80), QDate(2022, 3, 2), 80);
    QVariantMap onlyAnnulment = carriedColumns("2.540", "3.3.90.39.00");
    onlyAnnulment.insert(carriedText("PKEMPA"), only);
    r.commitment({ .ficha = 92, .date = QDate(2022, 2, 10), .amount = -5, .tpem = carriedText("AN"), .columns = onlyAnnulment });

    // Line 94: the same source with and without a trailing blank (one value to a grouping,
    // two to a LIKE without "%"), no nature.
    r.carriedLine(94, false);
    const int exact = r.commitment({ .ficha = 94, .date = QDate(2021, 6, 1), .amount = 40,
        .columns = carriedColumns("2.540", nullptr) });
    r.payment(exact, r.liquidation(exact, QDate(2022, 2, 1), 40), QDate(2022, 2, 2), 30);
    const int blank = r.commitment({ .ficha = 94, .date = QDate(2021, 6, 1), .amount = 8,
        .columns = carriedColumns("2.540 ", nullptr) });
    r.payment(blank, r.liquidation(blank, QDate(2022, 2, 1), 8), QDate(2022, 2, 2), 8);

    // Line 93 on another account and a budget line: commitments of the fund's source, out.
    const int elsewhere = r.commitment({ .ficha = 93, .date = QDate(2021, 6, 1), .amount = 99,
        .columns = carriedColumns("2.540", "3.3.90.39.00") });
    r.payment(elsewhere, r.liquidation(elsewhere, QDate(2022, 2, 1), 99), QDate(2022, 2, 2), 99);
    const int budget = r.budgetLine({ .fonteStn = carriedText("2.540"), .dotac = 500 });
    const int current = r.commitment({ .ficha = budget, .date = QDate(2022, 2, 1), .amount = 77,
        .columns = carriedColumns("2.540", "3.3.90.39.00") });
    r.payment(current, r.liquidation(current, QDate(2022, 2, 1), 77), QDate(2022, 2, 2), 77);
}

// The rows of the run: 71, 72 and 73 as the 2021 and 2022 layouts write them, every
// carried commitment, and a condition nothing meets.
QList<anexo8::CarriedCommitmentsReader::RowCondition> carriedConditions(int year)
{
    Anexo8Context ctx;
    ctx.year = year;
    ctx.layout = carriedText("S");
    ctx.state = carriedText("MG");
    ctx.period = carriedText("2");
    ctx.dataFim = QDate(2022, 4, 30);
    QList<anexo8::CarriedCommitmentsReader::RowCondition> rows;
    for (const int code : { 71, 72, 73 })
        rows.append({ code, Anexo8Queries2021::restosCondition(ctx, code) });
    rows.append({ 1, QString() });
    rows.append({ 2, carriedText("(Y.FONTE_STN LIKE '9.999%')") });
    rows.append({ 3, carriedText("(Y.CATEC IS NULL) OR (D.EMPRESA = 2)") });
    rows.append({ 4, carriedText("(Y.FONTE_STN LIKE '_.540')") });
    return rows;
}

TEST(Anexo8CarriedCommitments, RowsReadAtOnceEqualEachRowsStatement)
{
    Anexo8Fixture f(2022);
    carriedRows(f);
    const QString end = AnnexSql::date(QDate(2022, 4, 30));
    for (const int year : { 2021, 2022 }) {
        for (const bool withoutAnnulments : { true, false }) {
            int statements = 0;
            anexo8::CarriedCommitmentsReader reader(
                [&](const QString &sql) {
                    ++statements;
                    return f.db.query(sql);
                },
                end, withoutAnnulments);
            const QList<anexo8::CarriedCommitmentsReader::RowCondition> rows = carriedConditions(year);
            reader.prepare(rows);
            EXPECT_EQ(statements, 1) << "one statement for every row";
            for (const auto &row : rows) {
                SCOPED_TRACE(std::to_string(year) + (withoutAnnulments ? " without annulments " : " ")
                    + std::to_string(row.code));
                const SqlRows expected = f.db.query(anexo8::carriedCommitments(
                    row.condition.isEmpty() ? carriedText("1 = 1") : row.condition, end, withoutAnnulments));
                const std::optional<SqlRows> merged = reader.row(row.code);
                ASSERT_TRUE(merged);
                ASSERT_EQ(expected.size(), 1);
                ASSERT_EQ(merged->size(), 1);
                ASSERT_EQ(merged->columns().size(), expected.columns().size());
                for (const QString &column : expected.columns())
                    EXPECT_EQ(AnnexAmount::exact(merged->value(0, column)).toString().toStdString(),
                        AnnexAmount::exact(expected.value(0, column)).toString().toStdString())
                        << column.toStdString();
            }
        }
    }
}

TEST(Anexo8CarriedCommitments, KnownAmountsOfTheFundsRow)
{
    // The figures themselves, so a merge and a statement wrong alike do not pass.
    Anexo8Fixture f(2022);
    carriedRows(f);
    anexo8::CarriedCommitmentsReader reader(
        [&](const QString &sql) { return f.db.query(sql); }, AnnexSql::date(QDate(2022, 4, 30)), true);
    reader.prepare(carriedConditions(2022));
    EXPECT_FALSE(reader.row(74)) << "a row not prepared";
    const std::optional<SqlRows> fund = reader.row(72);
    ASSERT_TRUE(fund);
    const auto cell = [&](const char *column) {
        return AnnexAmount::exact(fund->value(0, carriedText(column))).toString().toStdString();
    };
    const auto text = [](int amount) { return DecimalDigits::fromInteger(amount).toString().toStdString(); };
    // Line 90 only (92's commitment is dated after the end, its annulment left out): its
    // appropriation once per counted commitment (the commitment and the cancellation).
    EXPECT_EQ(cell("INICIAL"), text(2000));
    EXPECT_EQ(cell("EMPENHADA"), text(285)); // 300 - 15 cancelled; the annulment out
    EXPECT_EQ(cell("LIQUIDADA"), text(130)); // 150 - 20; June's 30 after the end
    EXPECT_EQ(cell("PAGA"), text(100));
    EXPECT_EQ(cell("CANCELADA"), text(55)); // the annulment and the cancellation
    EXPECT_EQ(cell("VALOR1"), text(185));
}

} // namespace
} // namespace vqt
