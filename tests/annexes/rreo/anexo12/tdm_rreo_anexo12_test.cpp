// RREO annex 12 (health): runs on rows placed on both sides of the rows' conditions,
// checked at the totals, the minimum application and the control rows.
#include "anexo12_fixture.h"
#include "annexes/rreo/anexo12/tdm_monta_anexo12.h"
#include "core/app_error.h"
#include "platform/db/connection.h"
#include "platform/db/sql_rows.h"
#include "platform/db/sql_script_runner.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace vqt {
namespace {

using test::Anexo12Fixture;

QString s(const char *text)
{
    return QString::fromUtf8(text);
}

// The tax base: IPTU with an ordinary planned deduction (counted) and a FUNDEB one (95,
// left out), and FPM. Realised up to April: 270 + 1000.
void taxes2021(Anexo12Fixture &f)
{
    test::AccountingRows &r = f.rows;
    r.revenueLine({ .ficha = 1, .codre = s("1118.01.1.1.01"), .totor = 1000 });
    r.receipt(1, r.day(3), 300);
    r.receipt(1, r.day(7), 50); // after the end date
    r.forecastChange(1, r.day(2), 100);
    r.revenueLine({ .ficha = 20, .codre = s("9118.01.1.1.01"), .totor = -100 });
    r.plannedDeduction(1, s("9118.01.1.1.01"), -100);
    r.receipt(20, r.day(4), -30, 1);
    r.revenueLine({ .ficha = 21, .codre = s("9518.01.1.1.01"), .totor = -200 });
    r.plannedDeduction(1, s("9518.01.1.1.01"), -200);
    r.receipt(21, r.day(4), -60, 1);
    r.revenueLine({ .ficha = 3, .codre = s("1718.01.2.1.01"), .totor = 5000 });
    r.receipt(3, r.day(2), 1000);
    // SUS transfers of the Union: counted in row 71 with their source only.
    r.revenueLine({ .ficha = 4, .codre = s("1718.03.1.1.01"), .fonteStn = s("1.214") });
    r.receipt(4, r.day(2), 400);
    r.revenueLine({ .ficha = 5, .codre = s("1718.03.1.1.02"), .fonteStn = s("1.500") });
    r.receipt(5, r.day(2), 99);
}

// The health expense of 2021 up to April.
void expense2021(Anexo12Fixture &f)
{
    test::AccountingRows &r = f.rows;
    // Primary care from the health taxes, with an "RD" commitment and one pointing to it:
    // out of the committed amount, in the liquidated and paid ones.
    const int basic = f.healthLine("301", "1.211", 1000);
    r.commitment({ .ficha = basic, .date = r.day(3), .amount = 600, .catecStn = s("3.3.90.39.00"), .liquidated = 500, .paid = 400 });
    const int rd = r.commitment(
        { .ficha = basic, .date = r.day(3), .amount = 50, .catecStn = s("3.3.90.39.00"), .tpem = s("RD"), .liquidated = 50 });
    r.commitment({ .ficha = basic, .date = r.day(4), .amount = 30, .catecStn = s("3.3.90.39.00"), .tpem = s("RF"),
        .columns = { { s("PKEMPA"), rd } } });
    // Hospital capital expense from the own resources tied to health (1.001 'SD').
    const int hospital
        = f.healthLine("302", "1.001", 500, { { s("TIPO_MSC"), s("SD") }, { s("CATEC"), s("4.4.90.52.00") } });
    r.commitment({ .ficha = hospital, .date = r.day(2), .amount = 200, .catecStn = s("4.4.90.52.00"), .liquidated = 200 });
    // Paid from the unapplied minimum of earlier years (modality 46): in row 41 and in row 46,
    // and, by its year of reference, in the control of row 55.
    const int earlier = f.healthLine("122", "1.211", 0, { { s("MODALIDADE"), s("46") } });
    r.commitment({ .ficha = earlier, .date = r.day(2), .amount = 70, .catecStn = s("3.3.46.39.00"), .liquidated = 70,
        .columns = { { s("ANO_REF"), s("2020") } } });
    // Not counted in the minimum: SUS transfers (also row 107) and own resources 'N'.
    const int sus = f.healthLine("301", "1.214", 0);
    r.commitment({ .ficha = sus, .date = r.day(2), .amount = 100, .catecStn = s("3.3.90.39.00"), .liquidated = 100 });
    const int own = f.healthLine("301", "1.001", 0, { { s("TIPO_MSC"), s("N") } });
    r.commitment({ .ficha = own, .date = r.day(2), .amount = 10, .catecStn = s("3.3.90.39.00"), .liquidated = 10 });
    // Another function: in no row.
    r.budgetLine({ .fonteStn = s("1.211"), .dotac = 999, .columns = { { s("CFPRO"), s("04.122.0001.2001") } } });
}

void storeExecucaoRestos(Anexo12Fixture &f, const QString &bimester)
{
    int code = 58;
    for (const double v : { -40.0, -2.5, 10.0 })
        f.db.exec(s("INSERT INTO ANEXO_RREO_12 (BIMESTRE, LAYOUT_STN, TIPO_RELATORIO, CODIGO, RP_NAO_PROCESSADO) "
                    "VALUES (?, 'S', 'EXECUCAO_RESTOS', ?, ?)"),
            { bimester, code++, v });
}

TEST(Anexo12National2021, ComputesTheBaseTheExpenseTheMinimumAndTheControls)
{
    Anexo12Fixture f(2021);
    taxes2021(f);
    expense2021(f);
    storeExecucaoRestos(f, s("2"));
    f.controles[0] = 100; // percentage not applied, previous year
    f.controles[1] = 200; // ... earlier years
    f.controles[2] = 300; // cancelled commitments to compensate, previous year
    f.controles[3] = 400; // ... earlier years
    f.controles[4] = 500; // total cancelled commitments of the previous year
    ASSERT_TRUE(f.annex()->CALCULA_ANEXO12(false, false)) << f.errors.join(u'\n').toStdString();
    // 108 rows but the execution of unpaid commitments (58-62) and row 50 (no law of its
    // own), plus the three stored execution rows kept.
    EXPECT_EQ(f.storedRows(), 102 + 3);
    EXPECT_FALSE(f.has(50));

    // IPTU with its ordinary deduction only.
    EXPECT_DOUBLE_EQ(f.value(3, s("DOT_INICIAL")), 900);
    EXPECT_DOUBLE_EQ(f.value(3, s("DOT_ATUAL")), 1000);
    EXPECT_DOUBLE_EQ(f.value(3, s("ACUMULADA")), 270);
    EXPECT_DOUBLE_EQ(f.value(3, s("PERC1")), 27);
    EXPECT_DOUBLE_EQ(f.value(21, s("ACUMULADA")), 1270);
    EXPECT_DOUBLE_EQ(f.value(71, s("ACUMULADA")), 400);
    EXPECT_DOUBLE_EQ(f.value(76, s("ACUMULADA")), 400);

    // Primary care: RD and the commitment pointing to it out of the committed amount only.
    EXPECT_DOUBLE_EQ(f.value(23, s("DEMP_ACUMULADA")), 600);
    EXPECT_DOUBLE_EQ(f.value(23, s("DLIQ_ACUMULADA")), 550);
    EXPECT_DOUBLE_EQ(f.value(23, s("DPAG_ACUMULADA")), 400);
    EXPECT_DOUBLE_EQ(f.value(23, s("PERC2")), 55);
    EXPECT_DOUBLE_EQ(f.value(27, s("DLIQ_ACUMULADA")), 200);
    EXPECT_DOUBLE_EQ(f.value(41, s("DLIQ_ACUMULADA")), 70);
    EXPECT_DOUBLE_EQ(f.value(43, s("DLIQ_ACUMULADA")), 820);
    EXPECT_DOUBLE_EQ(f.value(43, s("DOT_ATUAL")), 1500);
    // Applied: XII - XIII - XIV - XV.
    EXPECT_DOUBLE_EQ(f.value(46, s("DLIQ_ACUMULADA")), 70);
    EXPECT_DOUBLE_EQ(f.value(48, s("DLIQ_ACUMULADA")), 750);
    EXPECT_DOUBLE_EQ(f.value(49, s("DLIQ_ACUMULADA")), 190.5);
    EXPECT_DOUBLE_EQ(f.value(51, s("DLIQ_ACUMULADA")), 559.5);
    EXPECT_DOUBLE_EQ(f.value(52, s("DEMP_ACUMULADA")), 0);
    EXPECT_DOUBLE_EQ(f.value(53, s("DLIQ_ACUMULADA")), 59.06);
    EXPECT_DOUBLE_EQ(f.value(53, s("DEMP_ACUMULADA")), 0);
    EXPECT_EQ(f.text(54, s("DESCRICAO")), s("Diferença de limite não cumprido em 2021 (saldo inicial = XIXd)"));

    // Not counted: SUS transfers and own resources 'N'; row 107 the transfers alone.
    EXPECT_DOUBLE_EQ(f.value(78, s("DLIQ_ACUMULADA")), 110);
    EXPECT_DOUBLE_EQ(f.value(99, s("DLIQ_ACUMULADA")), 660);
    EXPECT_DOUBLE_EQ(f.value(106, s("DLIQ_ACUMULADA")), 930);
    EXPECT_DOUBLE_EQ(f.value(107, s("DLIQ_ACUMULADA")), 100);
    EXPECT_DOUBLE_EQ(f.value(108, s("DLIQ_ACUMULADA")), 830);

    // Controls: the opening balances, what the year spent of them, what is left.
    EXPECT_DOUBLE_EQ(f.value(55, s("DOT_INICIAL")), 100);
    EXPECT_DOUBLE_EQ(f.value(55, s("DLIQ_ACUMULADA")), 70);
    EXPECT_DOUBLE_EQ(f.value(55, s("VALOR")), 30);
    EXPECT_DOUBLE_EQ(f.value(56, s("VALOR")), 200);
    EXPECT_DOUBLE_EQ(f.value(57, s("VALOR")), 230);
    EXPECT_DOUBLE_EQ(f.value(57, s("DOT_INICIAL")), 300);
    // Row 63 from the negative balances of the stored execution rows; 64 the balance given.
    EXPECT_DOUBLE_EQ(f.value(63, s("VALOR")), -42.5);
    EXPECT_DOUBLE_EQ(f.value(64, s("VALOR")), 500);
    EXPECT_DOUBLE_EQ(f.value(65, s("VALOR")), -542.5);
    EXPECT_DOUBLE_EQ(f.value(66, s("DOT_INICIAL")), -542.5);
    EXPECT_DOUBLE_EQ(f.value(67, s("DOT_INICIAL")), 300);
    EXPECT_DOUBLE_EQ(f.value(68, s("VALOR")), 400);
    EXPECT_DOUBLE_EQ(f.value(69, s("VALOR")), -542.5 + 300 + 400);

    // A second run replaces its rows and keeps the execution rows.
    ASSERT_TRUE(f.annex()->CALCULA_ANEXO12(false, false)) << f.errors.join(u'\n').toStdString();
    EXPECT_EQ(f.storedRows(), 105);
    EXPECT_DOUBLE_EQ(f.value(63, s("VALOR")), -42.5);
}

TEST(Anexo12National2021, OpeningBalancesAreDividedByTheDivisor)
{
    Anexo12Fixture f(2020);
    taxes2021(f);
    f.divisor = 1000;
    f.controles[0] = 12345;
    f.controles[4] = 500;
    ASSERT_TRUE(f.annex()->CALCULA_ANEXO12(false, false)) << f.errors.join(u'\n').toStdString();
    EXPECT_DOUBLE_EQ(f.value(55, s("DOT_INICIAL")), 12.35);
    EXPECT_DOUBLE_EQ(f.value(55, s("VALOR")), 12.35);
    EXPECT_DOUBLE_EQ(f.value(64, s("VALOR")), 0.5);
    EXPECT_DOUBLE_EQ(f.value(21, s("ACUMULADA")), 1.27);
    EXPECT_EQ(f.text(54, s("DESCRICAO")), s("Diferença de limite não cumprido em 2020 (saldo final = XIXd)"));
}

// The year end: committed expense counts, the unprocessed commitments are read, and row 45
// holds what the health sources left to pay beyond their cash.
// Primary care committed 1000, liquidated 700 and paid 500 from a health source whose cash
// is 350: at the year end 300 are unprocessed, 150 of them without cash (row 45).
void unpaidBeyondCash2021(Anexo12Fixture &f)
{
    test::AccountingRows &r = f.rows;
    r.revenueLine({ .ficha = 1, .codre = s("1118.01.1.1.01"), .totor = 10000 });
    r.receipt(1, r.day(3), 5000);
    const int basic = f.healthLine("301", "1.211", 2000);
    const int c = r.commitment({ .ficha = basic, .date = r.day(3), .amount = 1000, .catecStn = s("3.3.90.39.00") });
    r.payment(c, r.liquidation(c, r.day(3), 700), r.day(3), 500);
    r.insert(s("DESCON"), { { s("CONTA"), s("200") } });
    r.insert(s("DESCON_DETALHE"), { { s("CONTAD"), 7 }, { s("CONTA"), s("200") }, { s("FONTE_STN"), s("1.211") } });
    r.insert(s("ORDCAI"), { { s("CONTA"), s("200") }, { s("CONTAD"), 7 }, { s("DTLAN"), r.day(1, 1) }, { s("CREDI"), 350 } });
}

TEST(Anexo12National2021, YearEndAgainstBimesterFour)
{
    Anexo12Fixture f(2021);
    unpaidBeyondCash2021(f);

    struct Case
    {
        int bimester;
        const char *applied;
        double row23Unprocessed;
        double row45;
        double row48;
        double row53;
    };
    for (const Case &k : { Case { 6, "DEMP_ACUMULADA", 300, 150, 850, 17 }, Case { 4, "DLIQ_ACUMULADA", 0, 0, 700, 14 } }) {
        SCOPED_TRACE(k.bimester);
        f.bimester = k.bimester;
        ASSERT_TRUE(f.annex()->CALCULA_ANEXO12(false, false)) << f.errors.join(u'\n').toStdString();
        EXPECT_DOUBLE_EQ(f.value(23, s("RP_NAO_PROCESSADO")), k.row23Unprocessed);
        EXPECT_DOUBLE_EQ(f.value(45, s("DEMP_ACUMULADA")), k.row45);
        EXPECT_DOUBLE_EQ(f.value(48, s(k.applied)), k.row48);
        EXPECT_DOUBLE_EQ(f.value(53, s(k.applied)), k.row53);
        EXPECT_DOUBLE_EQ(f.value(49, s("DLIQ_ACUMULADA")), 750);
        EXPECT_DOUBLE_EQ(f.value(51, s("DLIQ_ACUMULADA")), k.row48 - 750);
    }
}

// The editing aids of the execution of unpaid commitments, on the rows of a year-end run
// that builds them (APAGA clear) and does not store them: the rows labelled and zeroed,
// (q) of the current year from row 45, the derived columns of what is typed, the total of
// the negative balances and the controls of cancelled commitments after it. Nothing but
// the execution rows and rows 63 to 69 changes, and nothing is stored.
TEST(Anexo12ExecucaoRestos, EditingAidsOverTheWorkRows)
{
    Anexo12Fixture f(2021);
    unpaidBeyondCash2021(f);
    f.bimester = 6;
    f.apaga = false;
    f.controles[2] = 300; // cancelled commitments to compensate, previous year
    f.controles[3] = 400; // ... earlier years
    f.controles[4] = 500; // total cancelled commitments of the previous year
    auto annex = f.annex();
    ASSERT_TRUE(annex->CALCULA_ANEXO12(false, true)) << f.errors.join(u'\n').toStdString();
    AnnexWorkTable &t = annex->workRows();
    const QStringList amounts { s("DOT_INICIAL"), s("DOT_ATUAL"), s("ACUMULADA"), s("DEMP_ACUMULADA"),
        s("DLIQ_ACUMULADA"), s("INSCRITOS"), s("PAGOS"), s("APAGAR"), s("CANCELADOS"), s("RP_NAO_PROCESSADO") };
    const auto row = [&t](int code) {
        const int r = t.find(code, s("EXECUCAO_RESTOS"));
        EXPECT_GE(r, 0) << code;
        return r;
    };
    ASSERT_DOUBLE_EQ(t.valueOf(45, s("DEMP_ACUMULADA")), 150);
    const QList<QVariantList> before = t.rows();

    // Rows typed over, then emptied: the labels of their years, (q) of 2021 from row 45.
    for (int code = 58; code <= 62; ++code) {
        t.setValue(row(code), s("DESCRICAO"), s("x"));
        for (const QString &c : amounts)
            t.setValue(row(code), c, 9.99);
    }
    annex->zeraRegistros();
    const char *labels[] = { "Empenhos de 2021 ", "Empenhos de 2020 ", "Empenhos de 2019 ", "Empenhos de 2018 ",
        "Empenhos de 2017 e anteriores " };
    for (int code = 58; code <= 62; ++code) {
        SCOPED_TRACE(code);
        EXPECT_EQ(t.text(row(code), s("DESCRICAO")), s(labels[code - 58]));
        for (const QString &c : amounts)
            EXPECT_DOUBLE_EQ(t.number(row(code), c), code == 58 && c == s("DLIQ_ACUMULADA") ? 150 : 0) << c.toStdString();
    }

    // (m) minimum, (n) applied, (p) inscribed, (q) without cash, (u) cancelled typed;
    // (o), (r), (v) derived.
    struct Typed
    {
        int code;
        double m, n, p, q, u;
        double o, r, v;
    };
    const Typed typed[] = {
        { 58, 1000, 1200.5, 900, 150, 0, 200.5, 549.5, 350.5 }, // (q) as localizaRestos left it
        { 59, 1000, 800, 300, 0, 50, 0, 300, -50 }, // applied below the minimum: (o) 0
        { 60, 500, 600, 50, 20, 200.25, 100, 0, -80.25 }, // (r) would be negative
        { 61, 0, 0, 0, 0, 0, 0, 0, 0 },
        { 62, 10, 10, 5, 0, 7.5, 0, 5, -7.5 },
    };
    for (const Typed &k : typed) {
        t.setValue(row(k.code), s("DOT_INICIAL"), k.m);
        t.setValue(row(k.code), s("DOT_ATUAL"), k.n);
        t.setValue(row(k.code), s("DEMP_ACUMULADA"), k.p);
        t.setValue(row(k.code), s("DLIQ_ACUMULADA"), k.q);
        t.setValue(row(k.code), s("CANCELADOS"), k.u);
    }
    annex->calculaCampos();
    for (const Typed &k : typed) {
        SCOPED_TRACE(k.code);
        EXPECT_DOUBLE_EQ(t.number(row(k.code), s("ACUMULADA")), k.o);
        EXPECT_DOUBLE_EQ(t.number(row(k.code), s("INSCRITOS")), k.r);
        EXPECT_DOUBLE_EQ(t.number(row(k.code), s("RP_NAO_PROCESSADO")), k.v);
    }

    // Row 63: the negative (v); 64 the previous year's total given; the controls again.
    ASSERT_TRUE(annex->calculaTotalRestosNegativos()) << f.errors.join(u'\n').toStdString();
    const double negatives = -50 - 80.25 - 7.5;
    EXPECT_DOUBLE_EQ(t.valueOf(63, s("VALOR")), negatives);
    EXPECT_DOUBLE_EQ(t.valueOf(64, s("VALOR")), 500);
    EXPECT_DOUBLE_EQ(t.valueOf(65, s("VALOR")), negatives - 500);
    EXPECT_DOUBLE_EQ(t.valueOf(66, s("DOT_INICIAL")), negatives - 500);
    EXPECT_DOUBLE_EQ(t.valueOf(66, s("VALOR")), negatives - 500);
    EXPECT_DOUBLE_EQ(t.valueOf(67, s("VALOR")), 300);
    EXPECT_DOUBLE_EQ(t.valueOf(68, s("VALOR")), 400);
    EXPECT_DOUBLE_EQ(t.valueOf(69, s("VALOR")), negatives - 500 + 300 + 400);

    // Every other row as the run left it; nothing stored.
    const QStringList touched { s("EXECUCAO_RESTOS"), s("TOTAL_RESTOS"), s("CONTROLE_RESTOS") };
    ASSERT_EQ(t.rows().size(), before.size());
    for (int i = 0; i < t.rowCount(); ++i) {
        if (!touched.contains(t.text(i, s("TIPO_RELATORIO")))) {
            EXPECT_EQ(t.rows().at(i), before.at(i)) << "code " << t.code(i);
        }
    }
    EXPECT_DOUBLE_EQ(t.valueOf(23, s("DEMP_ACUMULADA")), 1000);
    EXPECT_EQ(f.storedRows(), 0);

    // The grid's display format.
    const int r58 = row(58);
    t.setValue(r58, s("DOT_ATUAL"), 1234567.5);
    EXPECT_EQ(annex->displayText(r58, s("DOT_ATUAL")), s("1234567.5"));
    annex->formataCds();
    EXPECT_EQ(annex->displayText(r58, s("DOT_ATUAL")), s("1.234.567,50"));
    EXPECT_EQ(annex->displayText(row(59), s("RP_NAO_PROCESSADO")), s("-50,00"));
    EXPECT_EQ(annex->displayText(r58, s("DESCRICAO")), s("Empenhos de 2021 "));
    EXPECT_EQ(annex->displayText(r58, s("CODIGO")), s("58"));
}

// With APAGA set the execution rows stay stored and the work rows have none: row 63 reads
// the stored ones; the aids leave the rest alone. A previous statement that cannot be read
// is reported and the aid fails.
TEST(Anexo12ExecucaoRestos, StoredExecutionRowsAndAFailingRead)
{
    Anexo12Fixture f(2021);
    storeExecucaoRestos(f, s("2"));
    auto annex = f.annex();
    ASSERT_TRUE(annex->CALCULA_ANEXO12(false, true)) << f.errors.join(u'\n').toStdString();
    AnnexWorkTable &t = annex->workRows();
    EXPECT_LT(t.find(58, s("EXECUCAO_RESTOS")), 0);
    t.setValueOf(63, s("VALOR"), 0.0);
    const QList<QVariantList> before = t.rows();
    annex->zeraRegistros();
    annex->calculaCampos();
    EXPECT_EQ(t.rows(), before);
    ASSERT_TRUE(annex->calculaTotalRestosNegativos());
    EXPECT_DOUBLE_EQ(t.valueOf(63, s("VALOR")), -42.5);

    // The previous exercise answers, and its statement (row 66 of the bimester) is gone
    // after the run.
    FixtureDb previous(FixtureDb::Options { 2020, false, false });
    previous.insertClient();
    previous.exec(s("INSERT INTO ANEXO_RREO_12 (BIMESTRE, LAYOUT_STN, TIPO_RELATORIO, CODIGO, VALOR) "
                    "VALUES ('2', 'S', 'CONTROLE_RESTOS', 66, 12.5)"));
    f.previous = &previous.connection();
    f.previousAnswers = true;
    auto withPrevious = f.annex();
    ASSERT_TRUE(withPrevious->CALCULA_ANEXO12(false, true)) << f.errors.join(u'\n').toStdString();
    EXPECT_DOUBLE_EQ(withPrevious->workRows().valueOf(67, s("DOT_INICIAL")), 12.5);
    previous.exec(s("DROP TABLE ANEXO_RREO_12"));
    EXPECT_FALSE(withPrevious->calculaTotalRestosNegativos());
    EXPECT_EQ(f.errors.size(), 1);
}

// Every stored row of ANEXO_RREO_12, in key order, to tell whether a store touched any.
QList<QVariantList> anexo12StoredTable(const Anexo12Fixture &f)
{
    return f.db
        .query(s("SELECT * FROM ANEXO_RREO_12 ORDER BY BIMESTRE, LAYOUT_STN, TIPO_RELATORIO, CODIGO, DESCRICAO"))
        .data();
}

// The year-end statement stored with its execution rows, read back, edited with the aids and
// stored over its keys: the edits are what is stored, a second store replaces rather than
// adds, and a store that fails on one row leaves every stored row as it was. A later run
// that stores through SALVA_ANEXO keeps the typed rows and drops what it no longer has.
TEST(Anexo12ExecucaoRestos, StoredRowsEditedAndStoredOverTheirKeys)
{
    Anexo12Fixture f(2021);
    unpaidBeyondCash2021(f);
    f.bimester = 6;
    f.controles[4] = 500; // total cancelled commitments of the previous year
    f.apaga = false; // builds the execution rows
    ASSERT_TRUE(f.annex()->CALCULA_ANEXO12(false, false)) << f.errors.join(u'\n').toStdString();
    const int stored = f.storedRows();
    ASSERT_TRUE(f.has(58));

    // As the export creates the module (APAGA set): row 63 must still come from the edited
    // rows, not from the stored ones they replace.
    f.apaga = true;
    auto annex = f.annex();
    ASSERT_TRUE(annex->loadStored()) << f.errors.join(u'\n').toStdString();
    AnnexWorkTable &t = annex->workRows();
    ASSERT_EQ(t.rowCount(), stored);
    EXPECT_DOUBLE_EQ(t.valueOf(23, s("DEMP_ACUMULADA")), 1000);
    const auto row = [&t](int code) { return t.find(code, s("EXECUCAO_RESTOS")); };
    ASSERT_GE(row(62), 0);
    annex->zeraRegistros();
    // (m), (n), (p), (u) typed; (q) of 2021 is row 45's 150.
    const struct
    {
        int code;
        double m, n, p, u;
    } typed[] = { { 58, 1000, 1200.5, 900, 0 }, { 59, 1000, 800, 300, 50 } };
    for (const auto &k : typed) {
        t.setValue(row(k.code), s("DOT_INICIAL"), k.m);
        t.setValue(row(k.code), s("DOT_ATUAL"), k.n);
        t.setValue(row(k.code), s("DEMP_ACUMULADA"), k.p);
        t.setValue(row(k.code), s("CANCELADOS"), k.u);
    }
    annex->calculaCampos();
    ASSERT_TRUE(annex->calculaTotalRestosNegativos()) << f.errors.join(u'\n').toStdString();
    ASSERT_TRUE(annex->SALVA_ANEXO()) << f.errors.join(u'\n').toStdString();
    EXPECT_EQ(f.storedRows(), stored);
    EXPECT_EQ(f.text(58, s("DESCRICAO")), s("Empenhos de 2021 "));
    EXPECT_DOUBLE_EQ(f.value(58, s("DOT_ATUAL")), 1200.5);
    EXPECT_DOUBLE_EQ(f.value(58, s("DLIQ_ACUMULADA")), 150);
    EXPECT_DOUBLE_EQ(f.value(58, s("INSCRITOS")), 549.5);
    EXPECT_DOUBLE_EQ(f.value(58, s("RP_NAO_PROCESSADO")), 350.5);
    EXPECT_DOUBLE_EQ(f.value(59, s("RP_NAO_PROCESSADO")), -50);
    EXPECT_DOUBLE_EQ(f.value(63, s("VALOR")), -50);
    EXPECT_DOUBLE_EQ(f.value(65, s("VALOR")), -550);
    EXPECT_DOUBLE_EQ(f.value(23, s("DEMP_ACUMULADA")), 1000);

    // A second store of the same rows, edited again: replaced, not added.
    t.setValue(row(59), s("CANCELADOS"), 80.0);
    annex->calculaCampos();
    ASSERT_TRUE(annex->calculaTotalRestosNegativos());
    ASSERT_TRUE(annex->SALVA_ANEXO()) << f.errors.join(u'\n').toStdString();
    EXPECT_EQ(f.storedRows(), stored);
    EXPECT_DOUBLE_EQ(f.value(59, s("RP_NAO_PROCESSADO")), -80);
    EXPECT_DOUBLE_EQ(f.value(63, s("VALOR")), -80);

    // The last row cannot be written (a print style too long for its column): the rows
    // written before it are undone with it, and the error is shown.
    const QList<QVariantList> before = anexo12StoredTable(f);
    t.setValue(row(58), s("DOT_ATUAL"), 1.0);
    t.setValue(t.rowCount() - 1, s("TIPO_IMPRESSAO"), s("XYZ"));
    EXPECT_FALSE(annex->SALVA_ANEXO());
    EXPECT_EQ(f.errors.size(), 1);
    EXPECT_EQ(anexo12StoredTable(f), before);

    // A run with APAGA set that computes without storing, then stores: its delete goes
    // first (a row it no longer has is gone), the typed rows stay, row 63 reads them.
    f.db.exec(s("INSERT INTO ANEXO_RREO_12 (BIMESTRE, LAYOUT_STN, TIPO_RELATORIO, CODIGO) "
                "VALUES ('6', 'S', 'APURACAO', 999)"));
    auto rerun = f.annex();
    ASSERT_TRUE(rerun->CALCULA_ANEXO12(false, true)) << f.errors.join(u'\n').toStdString();
    EXPECT_EQ(f.storedRows(), stored + 1);
    ASSERT_TRUE(rerun->SALVA_ANEXO()) << f.errors.join(u'\n').toStdString();
    EXPECT_EQ(f.storedRows(), stored);
    EXPECT_FALSE(f.has(999));
    EXPECT_DOUBLE_EQ(f.value(58, s("DOT_ATUAL")), 1200.5);
    EXPECT_DOUBLE_EQ(f.value(63, s("VALOR")), -80);

    // With APAGA clear a run builds the execution rows again: stored twice over the same
    // keys, still one copy.
    f.apaga = false;
    auto fresh = f.annex();
    ASSERT_TRUE(fresh->CALCULA_ANEXO12(false, true));
    ASSERT_TRUE(fresh->SALVA_ANEXO());
    ASSERT_TRUE(fresh->SALVA_ANEXO());
    EXPECT_EQ(f.storedRows(), stored);
    EXPECT_DOUBLE_EQ(f.value(58, s("DOT_ATUAL")), 0);
}

// The municipal law's percentage: which of rows 49 and 50 remain, their labels, the
// difference and the shortfall.
TEST(Anexo12National2021, MinimumOfTheMunicipalLaw)
{
    Anexo12Fixture f(2021);
    f.rows.revenueLine({ .ficha = 1, .codre = s("1118.01.1.1.01"), .totor = 10000 });
    f.rows.receipt(1, f.rows.day(3), 10000);
    const int basic = f.healthLine("301", "1.211", 2000);
    f.rows.commitment({ .ficha = basic, .date = f.rows.day(3), .amount = 1700, .catecStn = s("3.3.90.39.00"), .liquidated = 1700 });

    const QString lawLabel = s("Despesa Mínima a ser Aplicada em ASPS (XVII) = (III) x %1% (Lei Orgânica Municipal)");
    struct Case
    {
        const char *state;
        std::optional<double> indice; // none: no PARAMORC row
        bool row49;
        bool row50;
        double minimum; // what row 51 compares with
        QString label50;
    };
    const Case cases[] = {
        { "MG", std::nullopt, true, false, 1500, {} },
        { "MG", 15, true, false, 1500, {} },
        { "MG", 12, false, true, 1500, lawLabel.arg(15) },
        { "MG", 20, false, true, 2000, lawLabel.arg(20) },
        { "MS", 20, true, true, 1500, lawLabel.arg(20) },
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(std::string(k.state) + " " + (k.indice ? std::to_string(*k.indice) : "none"));
        f.db.exec(s("DELETE FROM PARAMORC"));
        if (k.indice)
            f.db.exec(s("INSERT INTO PARAMORC (DIA, INDICE) VALUES ('01', ?)"), { *k.indice });
        f.db.exec(s("UPDATE CADCLI SET EST = ?"), { s(k.state) });
        ASSERT_TRUE(f.annex()->CALCULA_ANEXO12(false, false)) << f.errors.join(u'\n').toStdString();
        EXPECT_EQ(f.has(49), k.row49);
        EXPECT_EQ(f.has(50), k.row50);
        if (k.row49) {
            EXPECT_DOUBLE_EQ(f.value(49, s("DLIQ_ACUMULADA")), 1500);
        }
        if (k.row50) {
            EXPECT_EQ(f.text(50, s("DESCRICAO")), k.label50);
            EXPECT_DOUBLE_EQ(f.value(50, s("DLIQ_ACUMULADA")), k.label50.contains(s("x 20%")) ? 2000 : 1500);
        }
        EXPECT_DOUBLE_EQ(f.value(51, s("DLIQ_ACUMULADA")), 1700 - k.minimum);
        EXPECT_DOUBLE_EQ(f.value(52, s("DEMP_ACUMULADA")), std::min(0.0, 1700 - k.minimum));
        EXPECT_DOUBLE_EQ(f.value(53, s("DLIQ_ACUMULADA")), 17);
    }
}

// 2022: the ASPS source 1.500 with complement 1002 (any first digit with LAYOUT1506, whose
// commitment categories leave some natures out), the "1321" revenue by its source, row 107
// from the ledger with LAYOUT1506, row 64 from the previous statement.
TEST(Anexo12National2022, Layout1506AgainstTheCommonRows)
{
    Anexo12Fixture f(2022);
    test::AccountingRows &r = f.rows;
    const auto line = [&f](const char *fonte, const char *compfr) {
        return f.healthLine("301", fonte, 0, { { s("COMPFR_STN"), s(compfr) } });
    };
    const auto commit = [&r](int ficha, double amount, const char *nature) {
        r.commitment({ .ficha = ficha, .date = r.day(2), .amount = amount, .catecStn = s(nature), .liquidated = amount });
    };
    const int own = line("1.500", "1002");
    commit(own, 100, "3.3.90.39.00");
    commit(own, 20, "3.1.90.01.01"); // an exclusion of LAYOUT1506's ASPS rows
    commit(line("2.500", "1002"), 40, "3.3.90.39.00");
    commit(line("1.600", "0000"), 30, "3.1.90.01.01");
    for (const auto &[source, amount] : { std::pair { "1.600", 10 }, std::pair { "1.621", 20 }, std::pair { "1.622", 30 },
             std::pair { "1.634", 40 }, std::pair { "1.659", 50 } }) {
        const int ficha = r.revenueLine({ .codre = s("1321.01.1.1.01"), .fonteStn = s(source) });
        r.receipt(ficha, r.day(2), amount);
    }
    // The ledger's health expense of the transferred sources: one entry of a budget line,
    // one without a line, one after the period.
    const QVariantMap health { { s("CDFUNCAO"), s("10") }, { s("CDSUBFUNCAO"), s("301") },
        { s("CDCATEC_STN"), s("3.3.90.39.00") } };
    QVariantMap onLine = health;
    onLine.insert(s("FICHA_DES"), own);
    r.ledgerEntry({ .balco = s("622130301"), .date = r.day(3), .credit = 500, .fonteStn = s("1.600"), .columns = onLine });
    r.ledgerEntry({ .balco = s("622130301"), .date = r.day(3), .credit = 1000, .fonteStn = s("1.600"), .columns = health });
    r.ledgerEntry({ .balco = s("622130301"), .date = r.day(5), .credit = 2000, .fonteStn = s("1.600"), .columns = onLine });

    // The previous exercise stored its row 63 for the bimester.
    FixtureDb previous(FixtureDb::Options { 2021, false, false });
    previous.insertClient();
    previous.exec(s("INSERT INTO ANEXO_RREO_12 (BIMESTRE, LAYOUT_STN, TIPO_RELATORIO, CODIGO, VALOR) "
                    "VALUES ('2', 'S', 'TOTAL_RESTOS', 63, -77)"));
    f.previous = &previous.connection();

    struct Case
    {
        bool layout1506;
        double row23;
        double row78;
        double row107;
        double revenue[5];
    };
    for (const Case &k : { Case { false, 120, 30, 30, { 10, 20, 30, 40, 50 } },
             Case { true, 140, 30, 500, { 10, 20, 30, 0, 50 } } }) {
        SCOPED_TRACE(k.layout1506);
        f.layout1506 = k.layout1506;
        ASSERT_TRUE(f.annex()->CALCULA_ANEXO12(false, false)) << f.errors.join(u'\n').toStdString();
        EXPECT_DOUBLE_EQ(f.value(23, s("DEMP_ACUMULADA")), k.row23);
        EXPECT_DOUBLE_EQ(f.value(78, s("DEMP_ACUMULADA")), k.row78);
        EXPECT_DOUBLE_EQ(f.value(107, s("DEMP_ACUMULADA")), k.row107);
        for (int i = 0; i < 5; ++i)
            EXPECT_DOUBLE_EQ(f.value(71 + i, s("ACUMULADA")), k.revenue[i]) << "row " << 71 + i;
        EXPECT_DOUBLE_EQ(f.value(64, s("VALOR")), -77);
    }
    // The previous statement not there: row 64 starts from 0.
    previous.exec(s("DROP TABLE ANEXO_RREO_12"));
    ASSERT_TRUE(f.annex()->CALCULA_ANEXO12(false, false)) << f.errors.join(u'\n').toStdString();
    EXPECT_DOUBLE_EQ(f.value(64, s("VALOR")), 0);
}

// RO's court: any first digit of source 211 is ASPS, and the 2020 rows serve every year.
TEST(Anexo12Rondonia, TheSecondSourceOf211CountsInAsps)
{
    Anexo12Fixture f(2022, s("RO"));
    f.layout = s("N");
    const int line = f.healthLine("301", "2.211", 500);
    f.rows.commitment({ .ficha = line, .date = f.rows.day(2), .amount = 80, .catecStn = s("3.3.90.39.00"), .liquidated = 80 });
    f.rows.revenueLine({ .ficha = 1, .codre = s("1118.01.1.1.01"), .totor = 100 });
    f.rows.receipt(1, f.rows.day(2), 60);
    ASSERT_TRUE(f.annex()->CALCULA_ANEXO12(false, false)) << f.errors.join(u'\n').toStdString();
    EXPECT_DOUBLE_EQ(f.value(23, s("DLIQ_ACUMULADA")), 80);
    EXPECT_DOUBLE_EQ(f.value(78, s("DLIQ_ACUMULADA")), 0);
    EXPECT_DOUBLE_EQ(f.value(3, s("ACUMULADA")), 60) << "2020's revenue codes";
    EXPECT_EQ(f.text(54, s("DESCRICAO")), s("Diferença de limite não cumprido em 2022 (saldo final = XIXd)"));
    EXPECT_FALSE(f.has(50)) << "no law of its own: the 15 % row alone";
}

// 2019 in RO's court: row 46 is a value row of its own (the cancelled commitments'
// modalities), row 47 takes the unapplied minimum's modalities and row 44 what neither
// takes of the sources RO leaves out of the minimum; the national layout's split of the
// same commitments beside it (row 46 a sum row, row 47 by source).
TEST(Anexo12Rondonia, The2019RowsLeftOutOfTheMinimum)
{
    struct Line
    {
        const char *fonte;
        const char *tipoMsc;
        const char *modalidade;
        const char *elemento;
        double amount;
    };
    const Line lines[] = {
        { "1.211", "SD", "90", "39", 1000 }, // ASPS in both layouts
        { "2.211", "SD", "90", "39", 200 }, // RO: row 44; national: row 47
        { "1.001", "N", "90", "39", 30 }, // row 44 in both
        { "1.211", "SD", "45", "39", 4 }, // RO: row 46 (cancelled commitments' cash)
        { "2.001", "SD", "46", "39", 50 }, // RO: row 47 by modality; national: row 47 by source
        { "1.001", "N", "90", "01", 6000 }, // retirees: row 38, in no row of 44 to 47
    };
    struct Case
    {
        const char *state;
        const char *layout;
        const char *filtro46;
        double row44;
        double row46;
        double row47;
        double row48;
        double row49;
    };
    for (const Case &k : { Case { "RO", "N", "SQL", 230, 4, 50, 6284, 1000 },
             Case { "RO", "S", "SOMA", 30, 0, 250, 6280, 1004 } }) {
        SCOPED_TRACE(k.layout);
        Anexo12Fixture f(2019, s(k.state));
        f.layout = s(k.layout);
        f.rows.revenueLine({ .ficha = 1, .codre = s("1118.01.1.1.01"), .totor = 20000 });
        f.rows.receipt(1, f.rows.day(3), 10000);
        for (const Line &l : lines) {
            const int ficha = f.healthLine("301", l.fonte, 0,
                { { s("TIPO_MSC"), s(l.tipoMsc) }, { s("MODALIDADE"), s(l.modalidade) },
                    { s("ELEMENTO"), s(l.elemento) } });
            f.rows.commitment({ .ficha = ficha, .date = f.rows.day(2), .amount = l.amount,
                .catecStn = s("3.3.90.39.00"), .liquidated = l.amount });
        }
        ASSERT_TRUE(f.annex()->CALCULA_ANEXO12(false, false)) << f.errors.join(u'\n').toStdString();
        EXPECT_EQ(f.text(46, s("FILTRO")), s(k.filtro46));
        EXPECT_DOUBLE_EQ(f.value(37, s("DLIQ_ACUMULADA")), 7284);
        EXPECT_DOUBLE_EQ(f.value(38, s("DLIQ_ACUMULADA")), 6000);
        EXPECT_DOUBLE_EQ(f.value(44, s("DLIQ_ACUMULADA")), k.row44);
        EXPECT_DOUBLE_EQ(f.value(46, s("DLIQ_ACUMULADA")), k.row46);
        EXPECT_DOUBLE_EQ(f.value(47, s("DLIQ_ACUMULADA")), k.row47);
        // V = 38 + 39 + 40 + 44 + 45 + 46 + 47; VI = IV - V, its share of the base (10,000).
        EXPECT_DOUBLE_EQ(f.value(48, s("DLIQ_ACUMULADA")), k.row48);
        EXPECT_DOUBLE_EQ(f.value(49, s("DLIQ_ACUMULADA")), k.row49);
        EXPECT_DOUBLE_EQ(f.value(50, s("PERC1")), k.row49 / 100);
        EXPECT_DOUBLE_EQ(f.value(51, s("VALOR")), k.row49 - 1500);
    }
}

// The unpaid commitments of the health sources carried from 2017 and 2018, partly paid.
void carried2019(Anexo12Fixture &f)
{
    test::AccountingRows &r = f.rows;
    r.carriedLine(90, false);
    for (const auto &[year, amount] : { std::pair { 2017, 300.0 }, std::pair { 2018, 200.0 } }) {
        const QVariantMap columns { { s("CFPRO_ANT"), s("10.301.0001.2001") }, { s("FONTE_STN"), s("1.211") },
            { s("ANO_RESTO"), year } };
        const int pk = r.commitment({ .ficha = 90, .date = QDate(year, 11, 5), .amount = amount, .columns = columns });
        if (year == 2017)
            r.payment(pk, r.liquidation(pk, QDate(year, 12, 1), 150), r.day(3), 100);
    }
}

// 2019: expense by nature, what is left out of the minimum as shares of the health
// expense, the unpaid commitments by year from code 52 with their total, and the second
// list numbered after them, its subfunctions as shares of their total.
TEST(Anexo12National2019, ExpenseByNatureRestosByYearAndSubfunctions)
{
    Anexo12Fixture f(2019);
    test::AccountingRows &r = f.rows;
    r.revenueLine({ .ficha = 1, .codre = s("1118.01.1.1.01"), .totor = 10000 });
    r.receipt(1, r.day(3), 8000);
    const int personnel = f.healthLine("301", "1.211", 2000, { { s("CATEC"), s("3.1.90.11.00") } });
    r.commitment({ .ficha = personnel, .date = r.day(2), .amount = 1000, .catecStn = s("3.1.90.11.00"), .liquidated = 800 });
    const int sus = f.healthLine("302", "1.214", 1000);
    r.commitment({ .ficha = sus, .date = r.day(2), .amount = 500, .catecStn = s("3.3.90.39.00"), .liquidated = 500 });
    carried2019(f);
    ASSERT_TRUE(f.annex()->CALCULA_ANEXO12(false, false)) << f.errors.join(u'\n').toStdString();

    EXPECT_DOUBLE_EQ(f.value(19, s("ACUMULADA")), 8000);
    EXPECT_DOUBLE_EQ(f.value(30, s("DEMP_ACUMULADA")), 1000);
    EXPECT_DOUBLE_EQ(f.value(30, s("PERC1")), 50);
    EXPECT_DOUBLE_EQ(f.value(37, s("DEMP_ACUMULADA")), 1500);
    EXPECT_DOUBLE_EQ(f.value(37, s("DLIQ_ACUMULADA")), 1300);
    // Left out of the minimum: shares of the health expense.
    EXPECT_DOUBLE_EQ(f.value(41, s("DEMP_ACUMULADA")), 500);
    EXPECT_DOUBLE_EQ(f.value(41, s("PERC1")), 33.33);
    EXPECT_DOUBLE_EQ(f.value(40, s("PERC1")), 33.33);
    EXPECT_DOUBLE_EQ(f.value(49, s("DEMP_ACUMULADA")), 1000);
    EXPECT_DOUBLE_EQ(f.value(49, s("DLIQ_ACUMULADA")), 800);
    EXPECT_DOUBLE_EQ(f.value(49, s("PERC2")), 61.54);
    EXPECT_DOUBLE_EQ(f.value(50, s("PERC1")), 10);
    EXPECT_DOUBLE_EQ(f.value(51, s("VALOR")), -400);
    EXPECT_TRUE(f.text(51, s("DESCRICAO")).contains(s("[VI(i) - (15 x IIIb)/100]")));

    // The carried commitments by year, then their total.
    EXPECT_EQ(f.text(52, s("DESCRICAO")), s("Inscritos em 2017"));
    EXPECT_EQ(f.text(52, s("TIPO_RELATORIO")), s("RP_INSCRITOS"));
    EXPECT_DOUBLE_EQ(f.value(52, s("INSCRITOS")), 300);
    EXPECT_DOUBLE_EQ(f.value(52, s("PAGOS")), 100);
    EXPECT_DOUBLE_EQ(f.value(52, s("APAGAR")), 200);
    EXPECT_DOUBLE_EQ(f.value(52, s("PARCELA")), 300);
    EXPECT_EQ(f.text(53, s("DESCRICAO")), s("Inscritos em 2018"));
    EXPECT_EQ(f.text(54, s("DESCRICAO")), s("Total"));
    EXPECT_DOUBLE_EQ(f.value(54, s("INSCRITOS")), 500);
    EXPECT_DOUBLE_EQ(f.value(54, s("APAGAR")), 400);
    EXPECT_EQ(f.stored(54, s("NIVEL_1")).toInt(), 3);

    // The second list from 55; subfunctions 301 and 302 as shares of the total (66).
    EXPECT_EQ(f.text(55, s("TIPO_RELATORIO")), s("RP_CANCELADOS"));
    EXPECT_EQ(f.text(59, s("DESCRICAO")), s("Atenção Básica"));
    EXPECT_DOUBLE_EQ(f.value(59, s("DEMP_ACUMULADA")), 1000);
    EXPECT_DOUBLE_EQ(f.value(59, s("PERC1")), 66.67);
    EXPECT_DOUBLE_EQ(f.value(60, s("PERC1")), 33.33);
    EXPECT_EQ(f.text(66, s("DESCRICAO")), s("TOTAL"));
    EXPECT_DOUBLE_EQ(f.value(66, s("DEMP_ACUMULADA")), 1500);
    EXPECT_EQ(f.storedRows(), 66);
}

// GO's layout "N" in 2021: the 2019 rows, resources by the line's source columns, every
// commitment of the row counted whatever its line, the unprocessed commitments read in
// any bimester and added to the applied.
TEST(Anexo12Goias, CountsCommitmentsOfUnmatchedLinesAndTheUnprocessed)
{
    Anexo12Fixture f(2021, s("GO"));
    f.layout = s("N");
    test::AccountingRows &r = f.rows;
    r.revenueLine({ .ficha = 1, .codre = s("1118.01.1.1.01"), .totor = 10000 });
    r.receipt(1, r.day(3), 8000);
    // A line of other current expense whose commitment is of personnel (3.1).
    const int line = f.healthLine("301", "1.500", 700,
        { { s("FONGRUPO"), s("1") }, { s("FONCODIGO"), s("02") }, { s("VINGRUPO"), s("000") } });
    r.commitment({ .ficha = line, .date = r.day(2), .amount = 1000, .catec = s("3.1.90.11.00"), .liquidated = 600 });
    carried2019(f);
    ASSERT_TRUE(f.annex()->CALCULA_ANEXO12(false, false)) << f.errors.join(u'\n').toStdString();

    EXPECT_DOUBLE_EQ(f.value(30, s("DOT_INICIAL")), 0);
    EXPECT_DOUBLE_EQ(f.value(30, s("DEMP_ACUMULADA")), 1000);
    EXPECT_DOUBLE_EQ(f.value(30, s("RP_NAO_PROCESSADO")), 400);
    EXPECT_DOUBLE_EQ(f.value(32, s("DOT_INICIAL")), 700);
    EXPECT_DOUBLE_EQ(f.value(32, s("DEMP_ACUMULADA")), 0);
    // No cash: the year's unprocessed commitments are all inscribed without it.
    EXPECT_DOUBLE_EQ(f.value(45, s("DEMP_ACUMULADA")), 400);
    EXPECT_DOUBLE_EQ(f.value(49, s("DEMP_ACUMULADA")), 600);
    EXPECT_DOUBLE_EQ(f.value(50, s("PERC1")), 7.5);
    EXPECT_DOUBLE_EQ(f.value(51, s("VALOR")), 600 - 1200);
    EXPECT_EQ(f.text(52, s("DESCRICAO")), s("Inscritos em 2017"));
    EXPECT_EQ(f.text(54, s("DESCRICAO")), s("Total"));
}

// The demo's health rows (with its revenue, in the demo's order) give a plausible statement
// in both code structures: a tax base, ASPS expense applied above the minimum, SUS
// transfers and the expense they pay.
TEST(Anexo12Demo, ComputesAPlausibleStatement)
{
    for (const int year : { 2021, 2022 }) {
        SCOPED_TRACE(year);
        Anexo12Fixture f(year, s("SP"));
        for (const char *script : { "health.sql", "revenue.sql" })
            SqlScriptRunner::runFile(f.db.connection(), s(VQT_SOURCE_DIR "/db/demo/") + s(script));
        ASSERT_TRUE(f.annex()->CALCULA_ANEXO12(false, false)) << f.errors.join(u'\n').toStdString();
        EXPECT_GT(f.value(21, s("ACUMULADA")), 0);
        EXPECT_GT(f.value(23, s("DLIQ_ACUMULADA")), 0);
        EXPECT_GT(f.value(27, s("DLIQ_ACUMULADA")), 0);
        EXPECT_GT(f.value(48, s("DLIQ_ACUMULADA")), f.value(49, s("DLIQ_ACUMULADA")));
        const double applied = f.value(53, s("DLIQ_ACUMULADA"));
        EXPECT_GT(applied, 15);
        EXPECT_LT(applied, 100);
        EXPECT_GT(f.value(71, s("ACUMULADA")), 0);
        EXPECT_GT(f.value(72, s("ACUMULADA")), 0);
        EXPECT_GT(f.value(78, s("DLIQ_ACUMULADA")), 0);
        EXPECT_GT(f.value(107, s("DLIQ_ACUMULADA")), 0);
    }
}

// The health listing: the commitments of the health function in the minimum (line 1) or
// out of it (line 2) up to the date; no listing for another line or year, and a date that
// is not one refused.
TEST(Anexo12Listing, CommitmentsInAndOutOfTheMinimum)
{
    Anexo12Fixture f(2022);
    test::AccountingRows &r = f.rows;
    const auto commit = [&](const char *fonte, const char *compfr, const QDate &day) {
        const int line = f.healthLine("301", fonte, 0, { { s("COMPFR_STN"), s(compfr) } });
        return r.commitment({ .ficha = line, .date = day, .amount = 10, .catecStn = s("3.3.90.39.00") });
    };
    const int asps = commit("1.500", "1002", r.day(2));
    const int transferred = commit("1.600", "0000", r.day(2));
    commit("1.500", "1002", r.day(5)); // after the date
    const auto listed = [&f](int linha) {
        QList<int> pkemps;
        const SqlRows rows = f.db.query(f.annex()->RETORNA_SAUDE(linha, s("30.04.2022")));
        for (int i = 0; i < rows.size(); ++i)
            pkemps << rows.value(i, s("PKEMP")).toInt();
        return pkemps;
    };
    EXPECT_EQ(listed(1), QList<int>({ asps }));
    EXPECT_EQ(listed(2), QList<int>({ transferred }));
    EXPECT_TRUE(TDmMontaAnexo12::retornaSaudeFiltro(2022, 3, s("30.04.2022")).isEmpty());
    EXPECT_TRUE(TDmMontaAnexo12::retornaSaudeFiltro(2018, 1, s("30.04.2018")).isEmpty());
    EXPECT_THROW(TDmMontaAnexo12::retornaSaudeFiltro(2022, 1, s("30.04.2022' OR '1'='1")), AppError);
}

TEST(Anexo12Dispatch, YearsAndLayoutsWithoutAStatementAreRefusedAndKeepTheStoredRows)
{
    Anexo12Fixture f(2021);
    const auto all = [&f] { return f.db.query(s("SELECT COUNT(*) FROM ANEXO_RREO_12")).value(0, 0).toInt(); };
    f.db.exec(s("INSERT INTO ANEXO_RREO_12 (BIMESTRE, LAYOUT_STN, TIPO_RELATORIO, CODIGO) VALUES ('2', 'N', 'X', 1)"));
    f.db.exec(s("INSERT INTO ANEXO_RREO_12 (BIMESTRE, LAYOUT_STN, TIPO_RELATORIO, CODIGO) VALUES ('2', 'S', 'X', 1)"));
    struct Case
    {
        int year;
        const char *state;
        const char *layout;
    };
    for (const Case &k : { Case { 2018, "MG", "S" }, Case { 2023, "MG", "S" }, Case { 2021, "RS", "N" },
             Case { 2021, "GO", "X" } }) {
        SCOPED_TRACE(std::to_string(k.year) + k.state + k.layout);
        f.db.exec(s("UPDATE CADCLI SET MEXER = ?, EST = ?"), { k.year, s(k.state) });
        f.layout = s(k.layout);
        f.prompter.clear();
        EXPECT_FALSE(f.annex()->CALCULA_ANEXO12(false, false));
        EXPECT_EQ(f.prompter.shown().size(), 1);
        EXPECT_EQ(all(), 2);
    }
    // A run that fails keeps the stored rows too.
    f.db.exec(s("UPDATE CADCLI SET MEXER = 2021, EST = 'MG'"));
    f.layout = s("S");
    f.db.exec(s("ALTER TABLE RECORC_DEDUCOES DROP VALOR"));
    EXPECT_FALSE(f.annex()->CALCULA_ANEXO12(false, false));
    EXPECT_EQ(f.errors.size(), 1);
    EXPECT_EQ(all(), 2);
}

TEST(Anexo12Dispatch, CreationRefusesMalformedArguments)
{
    Anexo12Fixture f(2021);
    const auto create = [&f](const char *dataFim, const char *bimestre) {
        return std::make_unique<TDM_RREO_ANEXO12>(f.db.connection(), s("S"), s("01.01.2021"), s(dataFim), s(bimestre),
            true, s(bimestre), 1, false, false, false, nullptr, 0, 0, 0, 0, 0);
    };
    EXPECT_THROW(create("31/04/2021", "2"), AppError);
    EXPECT_THROW(create("31.04.2021", "2"), AppError);
    EXPECT_THROW(create("30.04.2021", "7"), AppError);
    EXPECT_THROW(create("30.04.2021", "0"), AppError);
    EXPECT_NO_THROW(create("30.04.2021", "2"));
}

} // namespace
} // namespace vqt
