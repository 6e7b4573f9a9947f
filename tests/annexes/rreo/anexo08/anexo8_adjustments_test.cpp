// Rows 106 and 107 of RREO annex 8 (retentions and amounts to recover) read from one
// statement for both: each equals its own statement, with accounts recognised by kind and
// by source.
#include "anexo8_fixture.h"
#include "annexes/engine/annex_amount.h"
#include "annexes/rreo/anexo08/anexo8_context.h"
#include "annexes/rreo/anexo08/anexo8_queries_2021.h"
#include "platform/db/connection.h"
#include "platform/db/sql_rows.h"

#include <gtest/gtest.h>

namespace vqt {
namespace {

using test::Anexo8Fixture;

QString adjText(const char *text)
{
    return QString::fromLatin1(text);
}

// Accounts of the fund (FU), of the education salary (QE) and another; extra-budgetary
// items of retentions (2188) and amounts to recover (1138) of two entities; receipts and
// payments on each account before and after the end date (30 April 2022), one receipt
// whose item has no extra-budgetary item (its own ledger account counts); bank lines
// booked, not booked, and after the end.
void adjustmentRows(Anexo8Fixture &f)
{
    test::AccountingRows &r = f.rows;
    r.entity({ .empresa = 2, .nome = adjText("CAMARA"), .tipo = 2 });
    const struct
    {
        const char *conta, *tipo, *fonte;
        int contad;
    } accounts[] = { { "100", "FU", "1.540", 1 }, { "200", "QE", "1.550", 2 }, { "300", "CC", "1.500", 3 } };
    for (const auto &a : accounts) {
        r.insert(adjText("DESCON"), { { adjText("CONTA"), adjText(a.conta) }, { adjText("TIPO"), adjText(a.tipo) } });
        r.insert(adjText("DESCON_DETALHE"), { { adjText("CONTAD"), a.contad }, { adjText("CONTA"), adjText(a.conta) },
                                                { adjText("FONTE_STN"), adjText(a.fonte) } });
    }
    const struct
    {
        int extra, empresa;
        const char *balco;
    } items[] = { { 1, 1, "218810101" }, { 2, 1, "113810101" }, { 3, 2, "218820000" }, { 4, 1, "999000000" } };
    for (const auto &e : items)
        r.insert(adjText("EXTRA"), { { adjText("EXTRA"), e.extra }, { adjText("EMPRESA"), e.empresa },
                                       { adjText("BALCO_VQT"), adjText(e.balco) } });
    Connection &c = f.db.connection();
    int n = 0;
    for (const auto &e : items) {
        for (const auto &a : accounts) {
            // A receipt on the account, its line tied to the item, and a later one.
            const int item = r.revenueLine({ .codre = adjText("9999.00.0.1.01"), .empresa = e.empresa,
                .extra = adjText("S"), .columns = { { adjText("FICHA_EXTRA"), e.extra } } });
            r.receipt(item, r.day(2), 100 + n);
            r.receipt(item, r.day(5), 1000);
            c.exec(adjText("UPDATE RECEIT SET CONTA = ?, CONTAD = ? WHERE FICHA = ?"), { adjText(a.conta), a.contad, item });
            // A payment of a commitment on a line tied to the item, and a later one.
            const int line = r.budgetLine({ .empresa = e.empresa, .extra = adjText("S"),
                .columns = { { adjText("FICHA_EXTRA"), e.extra } } });
            const int commitment = r.commitment({ .ficha = line, .date = r.day(1), .amount = 500 });
            r.payment(commitment, 1, r.day(3), 10 + n, e.empresa);
            r.payment(commitment, 1, r.day(6), 2000, e.empresa);
            c.exec(adjText("UPDATE RATEIO_PAGAMENTO SET CONTA = ?, CONTAD = ? WHERE PKEMP = ?"),
                { adjText(a.conta), a.contad, commitment });
            ++n;
        }
    }
    // Receipts whose item has no extra-budgetary item: their own ledger account counts.
    for (const char *balco : { "218899999", "113899999" }) {
        const int item = r.revenueLine({ .codre = adjText("9998.00.0.1.01"), .extra = adjText("S") });
        r.receipt(item, r.day(2), 7.77);
        c.exec(adjText("UPDATE RECEIT SET CONTA = '100', CONTAD = 1, BALCO_PATRIM = ? WHERE FICHA = ?"),
            { adjText(balco), item });
    }
    const struct
    {
        const char *conta;
        double credi, debit;
        QDate conciliated, booked;
    } bank[] = { { "100", 25, 0, r.day(4, 1), {} }, { "100", 0, 13, r.day(3, 1), r.day(5, 1) },
        { "100", 99, 0, r.day(3, 1), r.day(4, 2) }, { "200", 5, 3, r.day(2, 1), {} }, { "200", 50, 50, r.day(5, 1), {} },
        { "300", 8, 8, r.day(2, 1), {} } };
    for (const auto &b : bank) {
        QVariantMap line { { adjText("CONTA"), adjText(b.conta) }, { adjText("CREDI"), b.credi },
            { adjText("DEBIT"), b.debit }, { adjText("DTCONCILIA"), b.conciliated } };
        if (b.booked.isValid())
            line.insert(adjText("DTCONTABILIZADO"), b.booked);
        r.insert(adjText("ORDCAIBANCO"), line);
    }
}

TEST(Anexo8Adjustments, BothRowsFromOneStatementEqualTheirOwn)
{
    Anexo8Fixture f(2022);
    adjustmentRows(f);
    Anexo8Context ctx;
    ctx.year = 2022;
    ctx.layout = adjText("S");
    ctx.state = adjText("MG");
    ctx.period = adjText("2");
    ctx.dataFim = QDate(2022, 4, 30);
    // The two ways the module recognises the accounts: by their kind, by their source.
    const struct
    {
        const char *fu, *qe, *inner;
    } ways[] = { { " D.TIPO IN ('FU', 'FA') ", " (D.TIPO IN ('QE')) ", "    INNER JOIN DESCON D ON D.CONTA = R.CONTA " },
        { " ((D.FONTE_STN LIKE '_.540%') OR (D.FONTE_STN LIKE '_.541%') OR (D.FONTE_STN LIKE '_.542%')) ",
            "(D.FONTE_STN LIKE '_.550%')",
            "    INNER JOIN DESCON_DETALHE D ON D.CONTAD = R.CONTAD AND D.CONTA = R.CONTA " } };
    for (const auto &w : ways) {
        SCOPED_TRACE(w.inner);
        ctx.filtroTipoContaFu = adjText(w.fu);
        ctx.filtroTipoContaQe = adjText(w.qe);
        ctx.filtroInnerTipoConta = adjText(w.inner);
        const SqlRows together = f.db.query(Anexo8Queries2021::adjustmentsTogether(ctx));
        EXPECT_FALSE(Anexo8Queries2021::adjustment(together, 105));
        for (const int code : { 106, 107 }) {
            SCOPED_TRACE(code);
            const SqlRows expected = f.db.query(Anexo8Queries2021::cash(ctx, code));
            const std::optional<SqlRows> merged = Anexo8Queries2021::adjustment(together, code);
            ASSERT_TRUE(merged);
            ASSERT_EQ(expected.size(), 1);
            for (const char *column : { "FUNDEB", "SALARIO_EDUCACAO" }) {
                const DecimalDigits want = AnnexAmount::exact(expected.value(0, adjText(column)));
                EXPECT_FALSE(want.isZero()) << column;
                EXPECT_EQ(AnnexAmount::exact(merged->value(0, adjText(column))).toString().toStdString(),
                    want.toString().toStdString())
                    << column;
            }
        }
    }
}

// Rows 106 and 107 add two records, the fund's accounts' (with the education salary's bank
// lines not yet in the books) and the education salary's accounts'. They are different money
// even when their amounts are equal: with nothing on the fund's accounts, a bank line of the
// education salary's account equal to its retentions (106) or to what it paid of amounts to
// recover (107) counts twice, in the statement of the row and in the merged reading alike.
TEST(Anexo8Adjustments, EqualRecordsOfTheFundAndTheEducationSalaryBothCount)
{
    const struct
    {
        int code;
        double items, bank;
        const char *salary;
    } cases[] = {
        { 106, 1234.56, 1234.56, "2469.12" }, // a retention received, a bank credit unbooked
        { 106, 25, 26, "51" },
        { 107, 1234.56, 1234.56, "2469.12" }, // an amount to recover paid, a bank debit unbooked
        { 107, 25, 26, "51" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.code << " " << c.items << " " << c.bank);
        Anexo8Fixture f(2022);
        test::AccountingRows &r = f.rows;
        Connection &db = f.db.connection();
        r.insert(adjText("DESCON"), { { adjText("CONTA"), adjText("200") }, { adjText("TIPO"), adjText("QE") } });
        r.insert(adjText("DESCON_DETALHE"), { { adjText("CONTAD"), 2 }, { adjText("CONTA"), adjText("200") },
                                                { adjText("FONTE_STN"), adjText("1.550") } });
        const bool positive = c.code == 106;
        r.insert(adjText("EXTRA"),
            { { adjText("EXTRA"), 1 }, { adjText("EMPRESA"), 1 },
                { adjText("BALCO_VQT"), adjText(positive ? "218810101" : "113810101") } });
        if (positive) {
            const int item = r.revenueLine({ .codre = adjText("9999.00.0.1.01"),
                .extra = adjText("S"),
                .columns = { { adjText("FICHA_EXTRA"), 1 } } });
            r.receipt(item, r.day(2), c.items);
            db.exec(adjText("UPDATE RECEIT SET CONTA = '200', CONTAD = 2 WHERE FICHA = ?"), { item });
        } else {
            const int line
                = r.budgetLine({ .extra = adjText("S"), .columns = { { adjText("FICHA_EXTRA"), 1 } } });
            const int commitment = r.commitment({ .ficha = line, .date = r.day(1), .amount = c.items });
            r.payment(commitment, 1, r.day(3), c.items);
            db.exec(adjText("UPDATE RATEIO_PAGAMENTO SET CONTA = '200', CONTAD = 2 WHERE PKEMP = ?"),
                { commitment });
        }
        r.insert(adjText("ORDCAIBANCO"),
            { { adjText("CONTA"), adjText("200") }, { adjText(positive ? "CREDI" : "DEBIT"), c.bank },
                { adjText("DTCONCILIA"), r.day(3) } });
        Anexo8Context ctx;
        ctx.year = 2022;
        ctx.layout = adjText("S");
        ctx.state = adjText("MG");
        ctx.period = adjText("2");
        ctx.dataFim = QDate(2022, 4, 30);
        ctx.filtroTipoContaFu = adjText(" D.TIPO IN ('FU', 'FA') ");
        ctx.filtroTipoContaQe = adjText(" (D.TIPO IN ('QE')) ");
        ctx.filtroInnerTipoConta = adjText("    INNER JOIN DESCON D ON D.CONTA = R.CONTA ");
        const SqlRows own = f.db.query(Anexo8Queries2021::cash(ctx, c.code));
        const std::optional<SqlRows> merged
            = Anexo8Queries2021::adjustment(f.db.query(Anexo8Queries2021::adjustmentsTogether(ctx)), c.code);
        ASSERT_TRUE(merged);
        for (const SqlRows *rows : { &own, &*merged }) {
            EXPECT_EQ(AnnexAmount::exact(rows->value(0, adjText("FUNDEB"))).toString().toStdString(), "0");
            EXPECT_EQ(AnnexAmount::exact(rows->value(0, adjText("SALARIO_EDUCACAO"))).toString().toStdString(),
                c.salary);
        }
    }
}

} // namespace
} // namespace vqt
