/*
 * Tests TdmQuadro4 against a fixed 2021 data set: units, chart accounts, extra-budgetary accounts,
 * budget lines and commitments, all written into the store by Quadro4Fixture. Each test builds its
 * own fixture and may add rows. It then sets the two date parameters and opens the query tables by
 * hand, lets abrir() open them, or prints through Imprimir() into a ReportCapture. The rows()
 * helper turns a table into one string per record with its four amounts in cents, so expected
 * balances read as whole numbers. The last test reads cdsRPagar twice, with its own statement and
 * with the reference statement above, and requires the same rows from both.
 */
#include "resolution/tdm_quadro4.h"
#include "resolution_fixture.h"

#include <gtest/gtest.h>

namespace vqt {
namespace {

using test::ReportCapture;
using test::ResolutionFixture;

// The extra-budgetary accounts and unpaid commitments of 2021:
//   advances 1131: one account; other values 1138: one; deposits 2188: one charted and
//   one missing from the court chart; other obligations 2189: one.
//   Unpaid commitments of 2019 (not processed, unit 010101): 1,000.00 at 1 January,
//   400.00 paid and 100.00 annulled in 2021. Of 2020 (processed, unit 010201): 700.00
//   liquidated in 2020, 200.00 paid in 2021. Of 2020 in unit 010301, not in TABUNIDADE.
//   Inscribed in 2021 (unit 010101): 500.00 committed, 200.00 liquidated, 50.00 paid, and
//   an 'RD' commitment of 1,000.00 with an annulment pointing at it.
struct Quadro4Fixture : ResolutionFixture
{
    // Builds the shared baseline that every expected row in the tests derives from, so changing
    // any amount here shifts the 2019, 2020 and 2021 expectations of all three tests.
    Quadro4Fixture()
    {
        // Only units 010101 and 010201 exist here, so rows grouped under any other unit find no
        // tabunidade match and the inner join drops them.
        insert("TABUNIDADE", { { "PODER", "01" }, { "ORGAO", "01" }, { "UNIDADE", "01" }, { "CODLO", "010101" },
                                 { "NOME", "SECRETARIA DE ADMINISTRAÇÃO" } });
        insert("TABUNIDADE", { { "PODER", "01" }, { "ORGAO", "02" }, { "UNIDADE", "01" }, { "CODLO", "010201" },
                                 { "NOME", "SECRETARIA DE SAÚDE" } });
        // Chart rows keyed by BALCO_VQT supply each account's TITCO. 21881999, used by account 6,
        // is left out, so its row prints with an empty title. 11321001 is charted, but no EXTRA
        // row points at it.
        for (const auto &[balco, titco] : { std::pair { "11311001", "ADIANTAMENTO A SERVIDORES" },
                 std::pair { "11381001", "CRÉDITOS A RECEBER" }, std::pair { "21881001", "CONSIGNAÇÕES" },
                 std::pair { "21891001", "OUTRAS OBRIGAÇÕES A PAGAR" }, std::pair { "11321001", "TESOURARIA" } })
            insert("CONPLA_VQT", { { "BALCO", balco }, { "TITCO", titco }, { "TIPO", "A" } });
        // Accounts 1 and 2 are the 3211 accounts the reference statement's carried-commitment
        // selects join to: RPROC N feeds its not-processed columns and S its processed ones. Their
        // balances stay at the default 0.
        account(1, "32110", QVariant(), "N");
        account(2, "32111", QVariant(), "S");
        // account() stores SALDO as inicial + credit - debit, here 100 + 50 - 30 = 120, which the
        // first test reads back as 10000/5000/3000/12000 in cents.
        account(3, "11300", "11311001", QVariant(), 100, 50, 30);
        account(4, "11301", "11381001", QVariant(), 10, 5, 2);
        account(5, "21880", "21881001", QVariant(), 1000, 300, 200);
        // The debit cancels the whole movement, 40 + 0 - 40 = 0, so this account's current balance
        // is zero.
        account(6, "21881", "21881999", QVariant(), 40, 0, 40);
        account(7, "21890", "21891001", QVariant(), 7, 3, 1);

        // Ficha 10 is an ordinary budget line (EXTRA N), so its commitments reach only the
        // inscription selects, grouped under the unit 010101 set here.
        insert("DESDIS", { { "FICHA", 10 }, { "EMPRESA", 1 }, { "EXTRA", "N" }, { "CODLO", "010101" } });
        // Ficha 20 links to EXTRA account 1 of the same EMPRESA. Its own CODLO 999999 has no unit,
        // so its commitments show only when CODLO_ANT wins the coalesce.
        insert("DESDIS", { { "FICHA", 20 }, { "EMPRESA", 1 }, { "EXTRA", "S" }, { "BALCO", "32110" },
                             { "FICHA_EXTRA", 1 }, { "CODLO", "999999" } });
        // Ficha 21 goes through account 2 (RPROC S), so its commitments land in the processed
        // columns.
        insert("DESDIS", { { "FICHA", 21 }, { "EMPRESA", 1 }, { "EXTRA", "S" }, { "BALCO", "32110" },
                             { "FICHA_EXTRA", 2 }, { "RPROC", "S" } });

        // 2019 carried commitment with 1,000.00 outstanding at 1 January. The 400.00 payment and
        // annulment 301, whose negative VADEM the annulment selects sum and the outer query
        // negates, give BAIXA 500.00 and ATUAL 500.00.
        commitment(300, 20, "2019-06-01", 1000, { { "ANO_RESTO", 2019 }, { "CODLO_ANT", "010101" } });
        payment(300, "2021-03-10", 400);
        commitment(301, 20, "2021-05-01", -100,
            { { "PKEMPA", 300 }, { "TPEM", "AN" }, { "ANO_RESTO", 2019 }, { "CODLO_ANT", "010101" } });
        // The 2020 processed commitment is fully liquidated before the year. Only the 2021 payment
        // of 200.00 writes it down, leaving 500.00.
        commitment(310, 21, "2020-09-01", 700, { { "ANO_RESTO", 2020 }, { "CODLO_ANT", "010201" } });
        liquidation(310, "2020-10-01", 700);
        payment(310, "2021-04-01", 200);
        // Carried under unit 010301, which TABUNIDADE lacks, so its 90.00 appears in no output
        // row.
        commitment(320, 20, "2020-02-01", 90, { { "ANO_RESTO", 2020 }, { "CODLO_ANT", "010301" } });

        // 2021 commitment on the ordinary line. The expected inscription of 450.00 matches 500.00
        // committed less the 50.00 paid.
        commitment(400, 10, "2021-02-01", 500);
        liquidation(400, "2021-02-10", 200);
        payment(400, "2021-02-20", 50);
        // The inscription selects exclude TPEM 'RD' rows and, through NOT EXISTS on PKEMPA, any
        // row whose parent is 'RD'. So neither 410's 1,000.00 nor annulment 411 reaches the 2021
        // inscription.
        commitment(410, 10, "2021-03-01", 1000, { { "TPEM", "RD" } });
        commitment(411, 10, "2021-03-02", -200, { { "PKEMPA", 410 }, { "TPEM", "AN" } });
    }

    // Writes one EXTRA row of EMPRESA 1. A null rproc is read as 'N' wherever the statement
    // applies COALESCE(EXTRA.RPROC, 'N').
    void account(int extra, const char *balco, const QVariant &balcoVqt, const QVariant &rproc, double inicial = 0,
        double credit = 0, double debit = 0)
    {
        insert("EXTRA", { { "EXTRA", extra }, { "EMPRESA", 1 }, { "BALCO", balco }, { "BALCO_VQT", balcoVqt },
                            { "RPROC", rproc }, { "SALDO_INICIAL", inicial }, { "CREDIT", credit }, { "DEBIT", debit },
                            { "SALDO", inicial + credit - debit } });
    }
    // Sets NEMPG equal to PKEMP. Per-test columns such as ANO_RESTO, CODLO_ANT, PKEMPA or TPEM
    // come in through columns.
    void commitment(int pkemp, int ficha, const char *date, double value, QVariantMap columns = {})
    {
        // Inserting a map overwrites equal keys, so these fixed columns replace any caller value
        // for them.
        columns.insert({ { "PKEMP", pkemp }, { "NEMPG", pkemp }, { "FICHA", ficha },
            { "DATAE", QDate::fromString(date, Qt::ISODate) }, { "VADEM", value } });
        // TPEM defaults to 'OR' only when the key is absent. A caller passing TPEM as a null
        // QVariant keeps the key, so the row is stored with no kind, as commitment 430 needs.
        if (!columns.contains("TPEM"))
            columns["TPEM"] = "OR";
        insert("DESPES", columns);
    }
    // Each call writes DESSUB row 1 of the given commitment, dated by the ISO string.
    void liquidation(int pkemp, const char *date, double value)
    {
        insert("DESSUB", { { "PKEMP", pkemp }, { "NUMSUB", 1 }, { "DATAE", QDate::fromString(date, Qt::ISODate) },
                             { "VADEM", value } });
    }
    // pkemp doubles as the payment order number, so two payments for one commitment share ORDPG
    // and NUMSUB and differ only in DTLAN and VALOR.
    void payment(int pkemp, const char *date, double value)
    {
        insert("RATEIO_PAGAMENTO", { { "ORDPG", pkemp }, { "PKEMP", pkemp }, { "NUMSUB", 1 },
                                       { "DTLAN", QDate::fromString(date, Qt::ISODate) }, { "VALOR", value } });
    }
};

// Each row as "keys: inicial/incricao/baixa/atual" in cents.
QStringList rows(QueryTable &t, const QStringList &keys)
{
    QStringList out;
    // Walks the table from first() to eof(), joining the requested key fields with single spaces.
    for (t.first(); !t.eof(); t.next()) {
        QStringList k;
        for (const QString &key : keys)
            k << t.fieldByName(key).asString();
        // asScaled(2) renders each amount in cents, so 1,000.00 reads as 100000. An empty key
        // field leaves an empty word, as in account 6's "21881999 : ".
        out << k.join(u' ') + QStringLiteral(": %1/%2/%3/%4")
                                  .arg(t.fieldByName("INICIAL").asScaled(2))
                                  .arg(t.fieldByName("INCRICAO").asScaled(2))
                                  .arg(t.fieldByName("BAIXA").asScaled(2))
                                  .arg(t.fieldByName("ATUAL").asScaled(2));
    }
    return out;
}

// The unpaid commitments' statement as it read when each member called the procedure
// itself (five calls, one grouped pass each): what the statement must still give.
const char *const kQuadro4RPagarOneCallPerMember = R"(
WITH TABELA AS (
  SELECT coalesce(despes.ano_RESTO, extract(year from despes.datae)) AS ANO_RESTO,
         coalesce(despes.CODLO_ANT, desdis.CODLO) AS codlo,
         SUM(a.apagar) AS SALDOANT_NPROC, 0 AS SALDOANT_PROC, 0 AS INSCR_NPROC, 0 AS INSCR_PROC,
         0 AS PAGO_NPROC, 0 AS PAGO_PROC, 0 AS ANU_NPROC, 0 AS ANU_PROC, 0 AS TRANSF
  FROM calcula_apagar(:inicio) a
  INNER JOIN despes ON despes.pkemp = a.pkemp
  INNER JOIN desdis ON desdis.ficha = despes.ficha
  INNER JOIN extra ON extra.extra = desdis.ficha_extra and extra.empresa = desdis.empresa
  WHERE EXTRA.balco LIKE '3211%' AND COALESCE(EXTRA.RPROC, 'N') = 'N'
  GROUP BY 1, 2
  UNION
  SELECT coalesce(despes.ano_RESTO, extract(year from despes.datae)), coalesce(despes.CODLO_ANT, desdis.CODLO),
         0, SUM(a.apagar), 0, 0, 0, 0, 0, 0, 0
  FROM calcula_apagar(:inicio) a
  INNER JOIN despes ON despes.pkemp = a.pkemp
  INNER JOIN desdis ON desdis.ficha = despes.ficha
  INNER JOIN extra ON extra.extra = desdis.ficha_extra and extra.empresa = desdis.empresa
  WHERE EXTRA.balco LIKE '3211%' AND COALESCE(EXTRA.RPROC, 'N') = 'S'
  GROUP BY 1, 2
  UNION
  SELECT EXTRACT(YEAR FROM DESPES.DATAE), coalesce(despes.CODLO_ANT, desdis.CODLO),
         0, 0, SUM(a.NPROCESSADO), 0, 0, 0, 0, 0, 0
  FROM calcula_apagar(:termino) a
  INNER JOIN despes ON despes.pkemp = a.pkemp
  INNER JOIN desdis ON desdis.ficha = despes.ficha
  WHERE DESDIS.EXTRA = 'N'
    AND (NOT DESPES.TPEM = 'RD' AND NOT EXISTS (SELECT 1 FROM DESPES M WHERE COALESCE(DESPES.PKEMPA, 0) = M.PKEMP AND M.TPEM = 'RD'))
  GROUP BY 1, 2
  UNION
  SELECT EXTRACT(YEAR FROM DESPES.DATAE), coalesce(despes.CODLO_ANT, desdis.CODLO),
         0, 0, 0, SUM(a.PROCESSADO), 0, 0, 0, 0, 0
  FROM calcula_apagar(:termino) a
  INNER JOIN despes ON despes.pkemp = a.pkemp
  INNER JOIN desdis ON desdis.ficha = despes.ficha
  WHERE DESDIS.EXTRA = 'N'
    AND (NOT DESPES.TPEM = 'RD' AND NOT EXISTS (SELECT 1 FROM DESPES M WHERE COALESCE(DESPES.PKEMPA, 0) = M.PKEMP AND M.TPEM = 'RD'))
  GROUP BY 1, 2
  UNION
  SELECT coalesce(despes.ano_RESTO, extract(year from despes.datae)), coalesce(despes.CODLO_ANT, desdis.CODLO),
         0, 0, 0, 0, SUM(a.VAPAG), 0, 0, 0, 0
  FROM VIEWVAPAG a
  INNER JOIN despes ON despes.pkemp = a.pkemp
  INNER JOIN desdis ON desdis.ficha = despes.ficha
  INNER JOIN extra ON extra.extra = desdis.ficha_extra and extra.empresa = desdis.empresa
  WHERE EXTRA.balco LIKE '3211%' AND a.DTPAG <= :termino AND COALESCE(EXTRA.RPROC, 'N') = 'N'
  GROUP BY 1, 2
  UNION
  SELECT coalesce(despes.ano_RESTO, extract(year from despes.datae)), coalesce(despes.CODLO_ANT, desdis.CODLO),
         0, 0, 0, 0, 0, SUM(a.VAPAG), 0, 0, 0
  FROM VIEWVAPAG a
  INNER JOIN despes ON despes.pkemp = a.pkemp
  INNER JOIN desdis ON desdis.ficha = despes.ficha
  INNER JOIN extra ON extra.extra = desdis.ficha_extra and extra.empresa = desdis.empresa
  WHERE EXTRA.balco LIKE '3211%' AND a.DTPAG <= :termino AND COALESCE(EXTRA.RPROC, 'N') = 'S'
  GROUP BY 1, 2
  UNION
  SELECT coalesce(A.ano_RESTO, extract(year from A.datae)), coalesce(a.CODLO_ANT, desdis.CODLO),
         0, 0, 0, 0, 0, 0, SUM(a.VADEM), 0, 0
  FROM DESPES a
  INNER JOIN desdis ON desdis.ficha = A.ficha
  INNER JOIN extra ON extra.extra = desdis.ficha_extra and extra.empresa = desdis.empresa
  WHERE A.VADEM < 0 AND a.DATAE <= :termino AND EXTRA.balco LIKE '3211%' AND COALESCE(EXTRA.RPROC, 'N') = 'N'
  GROUP BY 1, 2
  UNION
  SELECT coalesce(A.ano_RESTO, extract(year from A.datae)), coalesce(a.CODLO_ANT, desdis.CODLO),
         0, 0, 0, 0, 0, 0, 0, SUM(a.VADEM), 0
  FROM DESPES a
  INNER JOIN desdis ON desdis.ficha = A.ficha
  INNER JOIN extra ON extra.extra = desdis.ficha_extra and extra.empresa = desdis.empresa
  WHERE A.VADEM < 0 AND a.DATAE <= :termino AND EXTRA.balco LIKE '3211%' AND COALESCE(EXTRA.RPROC, 'N') = 'S'
  GROUP BY 1, 2
  UNION
  SELECT coalesce(despes.ano_RESTO, extract(year from despes.datae)), coalesce(despes.CODLO_ANT, desdis.CODLO),
         0, 0, 0, 0, 0, 0, 0, 0, sum(A.PROCESSADO)
  FROM calcula_apagar(:termino) a
  INNER JOIN despes ON despes.pkemp = a.pkemp
  INNER JOIN desdis ON desdis.ficha = despes.ficha
  INNER JOIN extra ON extra.extra = desdis.ficha_extra and extra.empresa = desdis.empresa
  WHERE EXTRA.balco LIKE '3211%' AND COALESCE(EXTRA.RPROC, 'N') = 'N'
  GROUP BY 1, 2
)
SELECT CAST(ANO_RESTO AS INTEGER) ANO, tabela.codlo, tabunidade.nome,
       CAST(SUM(SALDOANT_NPROC + SALDOANT_PROC) AS NUMERIC(18,2)) INICIAL,
       CAST(SUM(INSCR_NPROC + INSCR_PROC) AS NUMERIC(18,2)) INCRICAO,
       CAST(SUM(PAGO_NPROC + PAGO_PROC + (ANU_NPROC * -1) + (ANU_PROC * -1)) AS NUMERIC(18,2)) BAIXA,
       CAST(SUM(SALDOANT_NPROC + SALDOANT_PROC) + SUM(INSCR_NPROC + INSCR_PROC)
            - SUM(PAGO_NPROC + PAGO_PROC + (ANU_NPROC * -1) + (ANU_PROC * -1)) AS NUMERIC(18,2)) ATUAL
FROM TABELA
INNER JOIN tabunidade ON tabunidade.codlo = tabela.codlo
GROUP BY 1, 2, 3
ORDER BY 1, 2)";

// The annual-accounts document's way: the tables opened without printing.
TEST(Quadro4, TablesOpenWithoutPrinting)
{
    Quadro4Fixture f;
    ReportCapture capture;
    TdmQuadro4 q;
    // The dates go on sqlRPagar before any table opens and cover the whole 2021 exercise.
    q.sqlRPagar.setParam("inicio", QDate(2021, 1, 1));
    q.sqlRPagar.setParam("termino", QDate(2021, 12, 31));
    // Tables are opened by hand, as callers that do not print use them. That no report results is
    // checked at the end through capture.count() being 0.
    for (QueryTable *t : { &q.cdsAdiantamento, &q.cdsOValores, &q.cdsRPagar, &q.cdsDepositos, &q.cdsDTesouraria,
             &q.cdsOObrigacoes })
        t->open();

    EXPECT_EQ(rows(q.cdsAdiantamento, { "BALCO_VQT", "TITCO" }),
        QStringList { "11311001 ADIANTAMENTO A SERVIDORES: 10000/5000/3000/12000" });
    EXPECT_EQ(rows(q.cdsOValores, { "TITCO" }), QStringList { "CRÉDITOS A RECEBER: 1000/500/200/1300" });
    // Sorting by BALCO_VQT sets the order of the two deposit accounts before the list comparison.
    q.cdsDepositos.setIndexFieldNames("BALCO_VQT");
    EXPECT_EQ(rows(q.cdsDepositos, { "BALCO_VQT", "TITCO" }),
        QStringList({ "21881001 CONSIGNAÇÕES: 100000/30000/20000/110000", "21881999 : 4000/0/4000/0" }));
    EXPECT_EQ(rows(q.cdsOObrigacoes, { "TITCO" }), QStringList { "OUTRAS OBRIGAÇÕES A PAGAR: 700/300/100/900" });
    // No EXTRA row maps to the charted treasury account 11321001.
    EXPECT_TRUE(q.cdsDTesouraria.isEmpty());

    // Two years of earlier commitments, each with its unit; the unit missing from
    // TABUNIDADE is dropped; the 'RD' commitment and its annulment are not inscribed.
    EXPECT_EQ(rows(q.cdsRPagar, { "ANO", "CODLO", "NOME" }),
        QStringList({ "2019 010101 SECRETARIA DE ADMINISTRAÇÃO: 100000/0/50000/50000",
            "2020 010201 SECRETARIA DE SAÚDE: 70000/0/20000/50000",
            "2021 010101 SECRETARIA DE ADMINISTRAÇÃO: 0/45000/0/45000" }));
    EXPECT_EQ(capture.count(), 0);
}

// The printed statement: each year of unpaid commitments opens with its own totals ahead
// of its lines; the treasury debts print their title alone.
TEST(Quadro4, PrintsYearGroupsWithTheirTotals)
{
    // A second 2019 unit makes the year total sum two lines: 1,000.00 + 234.56 = 1,234.56 at 1
    // January, and 734.56 after the 500.00 written off.
    Quadro4Fixture f;
    f.insert("TABUNIDADE", { { "PODER", "01" }, { "ORGAO", "01" }, { "UNIDADE", "02" }, { "CODLO", "010102" },
                               { "NOME", "GABINETE" } });
    f.insert("DESPES", { { "PKEMP", 330 }, { "NEMPG", 330 }, { "FICHA", 20 }, { "TPEM", "OR" },
                           { "DATAE", QDate(2019, 3, 1) }, { "VADEM", 234.56 }, { "ANO_RESTO", 2019 },
                           { "CODLO_ANT", "010102" } });
    ReportCapture capture;
    TdmQuadro4 q;
    // Exactly one report must be produced.
    ASSERT_TRUE(q.Imprimir());
    ASSERT_EQ(capture.count(), 1);
    EXPECT_EQ(capture.variables().value("nomeEnt").toString(), "PREFEITURA MUNICIPAL DE TESTE");
    const QStringList &t = capture.texts();
    // Texts are in print order: the label EXERCÍCIO: precedes each year and the year's totals
    // follow it, so fixed offsets from the year find them. Amounts print in Brazilian format.
    const qsizetype y2019 = t.indexOf("2019");
    const qsizetype y2020 = t.indexOf("2020");
    ASSERT_GE(y2019, 0);
    // 2020 must print after 2019, so groups come in year order.
    ASSERT_GT(y2020, y2019);
    // 2019: 1,000.00 + 234.56 at 1 January, 500.00 written off.
    EXPECT_EQ(t.mid(y2019 - 1, 5), QStringList({ "EXERCÍCIO:", "2019", "1.234,56", "0,00", "500,00" }));
    EXPECT_EQ(t.at(y2019 + 4), "734,56");
    EXPECT_EQ(t.mid(y2020 - 1, 6), QStringList({ "EXERCÍCIO:", "2020", "700,00", "0,00", "200,00", "500,00" }));
    // The treasury title is followed directly by the next heading, with no account lines between.
    const qsizetype treasury = t.indexOf("DÉBITOS DE TESOURARIA");
    ASSERT_GE(treasury, 0);
    EXPECT_EQ(t.at(treasury + 1), "OUTRAS OBRIGAÇÕES");
    for (const char *text : { "QUADRO Nº 4", "APLICAÇÕES (CONTAS DO ATIVO)", "ADIANTAMENTOS", "OUTROS VALORES",
             "ORIGENS (CONTAS DO PASSIVO)", "RESTOS A PAGAR", "DEPÓSITOS", "SALDO DO EXERCÍCIO ANTERIOR (a)",
             "SALDO PARA O EXERCÍCIO SEGUINTE (a+ b - c)", "GABINETE" })
        EXPECT_TRUE(capture.printed(text)) << text;
}

// The procedure is read once per date and its amounts handed to each member: the same rows
// as one call per member, over two entities whose extra-budgetary items share a number, a
// budget line tied to an earlier years' item (inscribed and carried), an
// annulment without a carried year, and a commitment of no kind (not inscribed). The
// carried commitment of nothing reinforced in the year is only in the balance at 31
// December (shown with zeros).
TEST(Quadro4, UnpaidCommitmentsReadEachDateOnce)
{
    // Unit 010102 gives the 2018 commitment below a unit row.
    Quadro4Fixture f;
    f.insert("TABUNIDADE", { { "PODER", "01" }, { "ORGAO", "01" }, { "UNIDADE", "02" }, { "CODLO", "010102" },
                               { "NOME", "GABINETE" } });
    // EXTRA numbers 1 and 3 are reused under EMPRESA 2. Because the join matches EXTRA and
    // EMPRESA, ficha 30 reaches only the 21880 account and ficha 31 the 32112 account with a null
    // RPROC.
    f.insert("EXTRA", { { "EXTRA", 1 }, { "EMPRESA", 2 }, { "BALCO", "21880" }, { "RPROC", "N" } });
    f.insert("EXTRA", { { "EXTRA", 3 }, { "EMPRESA", 2 }, { "BALCO", "32112" } });
    // An ordinary line of EMPRESA 1 that also points at account 1 (32110). Commitment 420 on it is
    // inscribed for 2021 in unit 010201.
    f.insert("DESDIS", { { "FICHA", 11 }, { "EMPRESA", 1 }, { "EXTRA", "N" }, { "FICHA_EXTRA", 1 }, { "CODLO", "010201" } });
    // Ficha 30's account is 21880, outside 3211%, so commitment 500 on it leaves the 2019 row
    // unchanged.
    f.insert("DESDIS", { { "FICHA", 30 }, { "EMPRESA", 2 }, { "EXTRA", "S" }, { "FICHA_EXTRA", 1 }, { "CODLO", "010101" } });
    f.insert("DESDIS", { { "FICHA", 31 }, { "EMPRESA", 2 }, { "EXTRA", "S" }, { "FICHA_EXTRA", 3 }, { "CODLO", "010201" } });
    f.insert("DESDIS", { { "FICHA", 32 }, { "EMPRESA", 2 }, { "EXTRA", "N" }, { "CODLO", "010201" } });

    // A zero 2018 commitment, reinforced by 40.00 in 2021 through 331, which keeps ANO_RESTO 2018.
    // The expected 2018 row is all zeros.
    f.commitment(330, 20, "2018-05-01", 0, { { "ANO_RESTO", 2018 }, { "CODLO_ANT", "010102" } });
    f.commitment(331, 20, "2021-07-01", 40,
        { { "PKEMPA", 330 }, { "ANO_RESTO", 2018 }, { "CODLO_ANT", "010102" } });
    f.commitment(420, 11, "2021-04-01", 80);
    f.liquidation(420, "2021-04-10", 30);
    // With TPEM null, NOT DESPES.TPEM = 'RD' evaluates to NULL, so the inscription selects reject
    // the row and 2021 010101 stays at 450.00.
    f.commitment(430, 10, "2021-06-01", 70, { { "TPEM", QVariant() } });
    // These 45.00 plus 420's 80.00 give the 125.00 inscribed for 2021 in 010201.
    f.commitment(441, 32, "2021-09-01", 45);
    f.commitment(500, 30, "2019-03-01", 300, { { "ANO_RESTO", 2019 }, { "CODLO_ANT", "010101" } });
    // Without ANO_RESTO the year comes from DATAE, so this joins 310 in 2020 010201 and raises
    // INICIAL to 700 + 250 = 950.
    f.commitment(510, 31, "2020-11-01", 250);
    f.liquidation(510, "2020-12-01", 100);
    // A 2021 annulment with no ANO_RESTO groups under 2021. That gives the row BAIXA 30.00 and
    // ATUAL 125 - 30 = 95.00.
    f.commitment(511, 31, "2021-05-01", -30, { { "PKEMPA", 510 }, { "TPEM", "AN" } });
    // With 310's 200.00 and 15.00, the 2020 write-downs are 200 + 15 + 60 = 275.00, leaving 950 -
    // 275 = 675.00.
    f.payment(510, "2021-06-01", 60);
    // Payments summed by commitment: a second payment counts, one after the year does not,
    // one without an amount adds nothing.
    f.payment(310, "2021-05-01", 15);
    // Dated after 31 December, so DTPAG <= :termino keeps it out.
    f.payment(310, "2022-01-05", 10);
    // SUM skips the null VALOR, so 2019 stays at 500.00 written off.
    f.insert("RATEIO_PAGAMENTO", { { "ORDPG", 300 }, { "PKEMP", 300 }, { "NUMSUB", 1 },
                                     { "DTLAN", QDate(2021, 8, 1) }, { "VALOR", QVariant() } });

    // Expected rows are sorted by year then unit, matching ORDER BY 1, 2.
    const QStringList expected {
        "2018 010102 GABINETE: 0/0/0/0",
        "2019 010101 SECRETARIA DE ADMINISTRAÇÃO: 100000/0/50000/50000",
        "2020 010201 SECRETARIA DE SAÚDE: 95000/0/27500/67500",
        "2021 010101 SECRETARIA DE ADMINISTRAÇÃO: 0/45000/0/45000",
        "2021 010201 SECRETARIA DE SAÚDE: 0/12500/3000/9500",
    };
    TdmQuadro4 q;
    // abrir() opens cdsRPagar without the test setting dates, yet its rows must equal the
    // reference run over 2021.
    q.abrir();
    EXPECT_EQ(rows(q.cdsRPagar, { "ANO", "CODLO", "NOME" }), expected);

    // The same table object takes the reference statement, so both runs go through the same fields
    // and the same rows() formatting.
    QueryTable &reference = q.cdsRPagar;
    reference.setCommandText(QString::fromUtf8(kQuadro4RPagarOneCallPerMember));
    reference.setParam("inicio", QDate(2021, 1, 1));
    reference.setParam("termino", QDate(2021, 12, 31));
    reference.open();
    EXPECT_EQ(rows(reference, { "ANO", "CODLO", "NOME" }), expected);
}

} // namespace
} // namespace vqt
