/*
 * Tests the budget balance annex of the RREO (annex 1) at several levels. The two formula families
 * are run on a bare AnnexWorkTable. The yearly row catalogues and SQL filters come from
 * TDmMontaAnexo1 and Anexo1Queries. Full CALCULA_ANEXO1 runs use an exercise database, and the
 * printed reports are checked. Each run test seeds accounting rows through AccountingRows, builds
 * a TDM_RREO_ANEXO1 through Anexo1Db, calls CALCULA_ANEXO1, and then reads ANEXO_RREO_01 back by
 * code, column and bimester. Runs that must not write (NAO_SALVA) are checked on the annex's work
 * table instead.
 */
#include "annexes/engine/annex_formula.h"
#include "annexes/engine/annex_report_setup.h"
#include "annexes/engine/annex_work_table.h"
#include "annexes/engine/expense_statement.h"
#include "annexes/rreo/anexo01/anexo1_queries.h"
#include "annexes/rreo/anexo01/anexo1_report.h"
#include "annexes/rreo/anexo01/anexo1_table.h"
#include "annexes/rreo/anexo01/tdm_monta_anexo1.h"
#include "annexes/rreo/anexo01/tdm_rreo_anexo1.h"
#include "annexes/rreo/anexo04/anexo4_fixture.h"
#include "core/app_error.h"
#include "core/report_printing.h"
#include "platform/db/sql_binds.h"
#include "platform/db/sql_rows.h"
#include "platform/db/sql_script_runner.h"
#include "platform/report/report_data_source.h"
#include "platform/report/report_pdf_writer.h"
#include "platform/report/sub_report.h"
#include "support/accounting_rows.h"
#include "support/fixture_db.h"
#include "support/pdf_text.h"
#include "support/scripted_prompter.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vqt::test {
namespace {

// ---- Formulas of the two families, on a bare work table.

AnnexWorkTable tableWith(const QList<std::tuple<int, double, double, double>> &rows)
{
    // Each tuple gives a code, DOT_ATUAL, PERIODO and one accumulated amount. That amount goes to
    // both ACUMULADA and DEMP_ACUMULADA, so the revenue family and the expense family can be
    // compared on the same numbers.
    AnnexWorkTable t(Anexo1Table::definition());
    for (const auto &[code, atual, periodo, acumulada] : rows) {
        AnnexRowEntry entry;
        entry.codigo = code;
        // "SQL" marks a value row, the kind that has a statement in CataloguesByYear.
        entry.filtro = QStringLiteral("SQL");
        const int r = t.insertRow(entry, {});
        t.setValue(r, QStringLiteral("DOT_ATUAL"), atual);
        t.setValue(r, QStringLiteral("PERIODO"), periodo);
        t.setValue(r, QStringLiteral("ACUMULADA"), acumulada);
        t.setValue(r, QStringLiteral("DEMP_ACUMULADA"), acumulada);
    }
    // Code 99 is an empty target row that receives each formula's result.
    AnnexRowEntry target;
    target.codigo = 99;
    t.insertRow(target, {});
    return t;
}

TEST(Anexo1Formulas, SeparatorsOfEachFamily)
{
    // A code is closed by the separator after it. In "1+2-3+" under FAZ_SOMA, 1 is added, 2 is
    // subtracted and 3 is added: 100 - 20 + 3 = 83. FAZ_SOMA_DESPESA skips the subtracted code:
    // 100 + 3 = 103.
    struct Case
    {
        const char *formula;
        double fazSoma;
        double fazSomaDespesa;
    };
    // Rows 1, 2, 3 hold 100, 20, 3 in ACUMULADA and DEMP_ACUMULADA.
    const Case cases[] = {
        { "1+2+3+", 123, 123 },
        { "1+2-3+", 83, 103 }, // a code closed by "-" is subtracted in FAZ_SOMA, adds nothing in FAZ_SOMA_DESPESA
        { "1+2*3+", 103, 103 }, // "*" closes a code that adds nothing
        { "1/2+3+", 23, 23 },
        { "1+2+3", 120, 120 }, // a trailing code without separator adds nothing
    };
    for (const Case &c : cases) {
        // A fresh table for each case, so no result from the previous case is left on row 99.
        AnnexWorkTable t = tableWith({ { 1, 200, 50, 100 }, { 2, 0, 0, 20 }, { 3, 0, 0, 3 } });
        AnnexFormula::apply(t, TDM_RREO_ANEXO1::fazSoma(), 99, QString::fromLatin1(c.formula));
        AnnexFormula::apply(t, TDM_RREO_ANEXO1::fazSomaDespesa(), 99, QString::fromLatin1(c.formula));
        EXPECT_DOUBLE_EQ(t.valueOf(99, QStringLiteral("ACUMULADA")), c.fazSoma) << c.formula;
        EXPECT_DOUBLE_EQ(t.valueOf(99, QStringLiteral("DEMP_ACUMULADA")), c.fazSomaDespesa) << c.formula;
    }
}

TEST(Anexo1Formulas, PercentagesOnlyWhenPartAndBaseAreNotZero)
{
    // Row 1 gives PERC1 = 30 / 300 * 100 = 10 and PERC2 = 100 / 300 * 100 = 33.33, rounded to two
    // places.
    AnnexWorkTable t = tableWith({ { 1, 300, 30, 100 }, { 2, 0, 0, 0 } });
    AnnexFormula::apply(t, TDM_RREO_ANEXO1::fazSoma(), 99, QStringLiteral("1+"));
    EXPECT_DOUBLE_EQ(t.valueOf(99, QStringLiteral("PERC1")), 10);
    EXPECT_DOUBLE_EQ(t.valueOf(99, QStringLiteral("PERC2")), 33.33);
    // Row 2 is all zero, so both percentages come out 0 instead of dividing by zero. This also
    // overwrites the values left from the first formula.
    AnnexFormula::apply(t, TDM_RREO_ANEXO1::fazSoma(), 99, QStringLiteral("2+"));
    EXPECT_DOUBLE_EQ(t.valueOf(99, QStringLiteral("PERC1")), 0);
    EXPECT_DOUBLE_EQ(t.valueOf(99, QStringLiteral("PERC2")), 0);
}

// ---- Catalogues and row queries.

TEST(Anexo1Assembler, CataloguesByYear)
{
    Anexo1Context ctx;
    // With both intra flags set, the catalogue has four sections: revenue, expense and their
    // intra-budget pair.
    ctx.temReceitaIntra = true;
    ctx.temDespesaIntra = true;
    // The statements need the period they sum.
    ctx.dataIni = QStringLiteral("01.01.2022");
    ctx.dataFim = QStringLiteral("28.02.2022");
    struct Case
    {
        int year;
        int lastCode;
        QString text74;
    };
    // Each year's last code and the text of row 74. 2022 adds two rows and ends at 177.
    for (const Case &c : { Case { 2019, 175, QStringLiteral("SUBTOTAL COM REFINANCIAMENTO (V) = (III + IV)") },
             Case { 2020, 175, QStringLiteral("TOTAL DAS RECEITAS (V) = (III + IV)") },
             Case { 2021, 175, QStringLiteral("TOTAL DAS RECEITAS (V) = (III + IV)") },
             Case { 2022, 177, QStringLiteral("TOTAL DAS RECEITAS (V) = (III + IV)") } }) {
        ctx.year = c.year;
        // Each section is a pair of a name and its rows.
        const auto sections = TDmMontaAnexo1::SetLinhasRelatorio(ctx);
        ASSERT_EQ(sections.size(), 4) << c.year;
        QList<int> codes;
        for (const auto &s : sections)
            for (const AnnexRowEntry &r : s.second) {
                codes << r.codigo;
                if (r.codigo == 74) {
                    EXPECT_EQ(r.descricao, c.text74);
                }
                // Every value row has a statement, every sum row none.
                const int kind = s.first.startsWith(QLatin1String("RECEITA")) ? 1 : 2;
                if (r.filtro == QLatin1String("SQL")) {
                    EXPECT_FALSE(TDmMontaAnexo1::GetFiltro(ctx, r.codigo, kind).isEmpty()) << c.year << " " << r.codigo;
                }
            }
        // Codes ascend without gaps over the four sections.
        for (int i = 0; i < codes.size(); ++i)
            ASSERT_EQ(codes[i], i + 1) << c.year;
        EXPECT_EQ(codes.last(), c.lastCode);
    }
    ctx.temReceitaIntra = false;
    ctx.temDespesaIntra = false;
    // Without intra-budget items only the two main sections are built.
    EXPECT_EQ(TDmMontaAnexo1::SetLinhasRelatorio(ctx).size(), 2);
    ctx.year = 2023;
    // A year without a catalogue gives no sections at all.
    EXPECT_TRUE(TDmMontaAnexo1::SetLinhasRelatorio(ctx).isEmpty());
}

TEST(Anexo1Assembler, RevenuePatternsAreGenerated)
{
    const Anexo1CodePattern p47 = Anexo1Queries::revenuePattern(2022, QStringLiteral("SP"), 47);
    // The patterns use SQL LIKE wildcards on the dotted revenue code. The exclusions of row 47
    // differ only in their last digit, from 2 to 8.
    EXPECT_EQ(p47.like, QStringList { QStringLiteral("221%") });
    EXPECT_EQ(p47.notLike.first(), QStringLiteral("221_.__._.2%"));
    EXPECT_EQ(p47.notLike.last(), QStringLiteral("221_.__._.8%"));
    EXPECT_EQ(Anexo1Queries::revenuePattern(2022, QStringLiteral("SP"), 50).notLike.first(),
        QStringLiteral("23__.__._.2%"));
    // Row 35's pattern depends on the state: RS and SP get different prefixes in the same year.
    EXPECT_EQ(Anexo1Queries::revenuePattern(2022, QStringLiteral("RS"), 35).like, QStringList { QStringLiteral("177%") });
    EXPECT_EQ(Anexo1Queries::revenuePattern(2022, QStringLiteral("SP"), 35).like, QStringList { QStringLiteral("179%") });
    // Intra-budget: 1 -> 7, 2 -> 8, and 2022's exceptions.
    EXPECT_EQ(Anexo1Queries::revenuePattern(2022, QStringLiteral("SP"), 108).like, QStringList { QStringLiteral("711%") });
    // The intra row reuses row 48's exclusions with the leading 2 turned into 8.
    EXPECT_EQ(Anexo1Queries::revenuePattern(2022, QStringLiteral("SP"), 152).notLike.first(),
        QStringLiteral("822_.__._.2%")); // row 48 + 104
    EXPECT_EQ(Anexo1Queries::revenuePattern(2022, QStringLiteral("RS"), 139).like, QStringList { QStringLiteral("779%") });
    EXPECT_EQ(Anexo1Queries::revenuePattern(2022, QStringLiteral("SP"), 162).like, QStringList { QStringLiteral("847%") });
    // The intra offset changes with the year: in 2020 row 106 already maps to 711, where 2022 uses
    // row 108.
    EXPECT_EQ(Anexo1Queries::revenuePattern(2020, QStringLiteral("SP"), 106).like, QStringList { QStringLiteral("711%") });
    // In 2020, row 103 has no pattern at all.
    EXPECT_TRUE(Anexo1Queries::revenuePattern(2020, QStringLiteral("SP"), 103).isEmpty());
}

// ---- Runs on an exercise database.

struct Anexo1Db
{
    // db is declared before rows, so it is constructed first. rows' initializer needs
    // db.connection(), so the member order must stay as it is. One client row carries the state
    // and one entity is seeded for every run.
    explicit Anexo1Db(int year, const QString &state = QStringLiteral("SP"))
        : db(FixtureDb::Options { year, false, false })
        , rows(db.connection(), year)
    {
        db.insertClient({ { QStringLiteral("EST"), state } });
        rows.entity({ .empresa = 1, .nome = QStringLiteral("PREFEITURA"), .tipo = 1 });
    }

    // Bimester dates come from Anexo4Fixture. dataFim overrides the end date for runs that stop
    // inside the bimester, as the SP tests do at 15.06. Error messages are collected in errors
    // instead of being shown.
    std::unique_ptr<TDM_RREO_ANEXO1> annex(
        int bimester, const QString &layout = QStringLiteral("S"), int divisor = 1, const QString &dataFim = {})
    {
        AnnexServices services;
        services.prompter = &prompter;
        services.showError = [this](const QString &message) { errors << message; };
        const int year = db.year();
        return std::make_unique<TDM_RREO_ANEXO1>(db.connection(), layout, Anexo4Fixture::firstDay(year, bimester),
            dataFim.isEmpty() ? Anexo4Fixture::lastDay(year, bimester) : dataFim, QString::number(bimester), true,
            QString(), divisor, false, false,
            services);
    }

    // A missing row gives the text "missing", so it stays apart from a stored NULL. num() turns
    // that text into 0, so tests that need to see NULL use stored().
    QVariant stored(int code, const QString &column, int bimester) const
    {
        const SqlRows r = db.query(
            QStringLiteral("SELECT %1 FROM ANEXO_RREO_01 WHERE CODIGO = ? AND BIMESTRE = ?").arg(column),
            { code, QString::number(bimester) });
        return r.isEmpty() ? QVariant(QStringLiteral("missing")) : r.value(0, 0);
    }
    double num(int code, const QString &column, int bimester) const { return stored(code, column, bimester).toDouble(); }

    // Exercise database for one year; every query and the annex share its connection.
    FixtureDb db;
    AccountingRows rows;
    // Answers the annex's prompts and records their texts, which the report test inspects.
    ScriptedPrompter prompter;
    QStringList errors;
};

TEST(Anexo1Run, National2022RevenueAndExpense)
{
    Anexo1Db f(2022);
    AccountingRows &r = f.rows;
    // Row 4 (taxes): one item, a receipt inside, one before and one after the bimester, a
    // forecast change before and one after the end date.
    const int tax = r.revenueLine({ .codre = QStringLiteral("1112.50.0.1"), .totor = 1000 });
    // Bimester 3 runs from May to June. Only the May 10 receipt falls inside it, Feb 10 is before
    // it, and the July 1 receipt counts nowhere.
    r.receipt(tax, r.day(5, 10), 100);
    r.receipt(tax, r.day(2, 10), 50);
    r.receipt(tax, r.day(7, 1), 999);
    r.forecastChange(tax, r.day(3, 1), 200);
    r.forecastChange(tax, r.day(8, 1), 5000);
    // A deduction of it, linked through RECORC_DEDUCOES.
    const int ded = r.revenueLine({ .codre = QStringLiteral("9111.25.0.1") });
    // The planned deduction of -100 lowers the initial forecast. The -10 collected on the
    // deduction item is linked back to the tax through the last argument.
    r.plannedDeduction(tax, QStringLiteral("9111.25.0.1"), -100);
    r.receipt(ded, r.day(6, 5), -10, tax);
    // Not counted: an extra-budget item.
    const int extra = r.revenueLine({ .codre = QStringLiteral("1112.50.0.2"), .totor = 777, .extra = QStringLiteral("S") });
    r.receipt(extra, r.day(5, 10), 777);
    // A 2491 item: row 58 only.
    const int people = r.revenueLine({ .codre = QStringLiteral("2491.00.0.1"), .totor = 40 });
    r.receipt(people, r.day(5, 1), 40);
    // Row 78: revenue of earlier years, 999.
    r.revenueLine({ .codre = QStringLiteral("9990.00.0.1"), .totor = 5 });

    // Expense: personnel line with a commitment, an "RD" one and one pointing to it.
    const int line = r.budgetLine({ .catec = QStringLiteral("3.1.90.11.00"), .catecStn = QStringLiteral("3.1.90.11.00"),
        .dotac = 2000 });
    r.dotationChange(line, r.day(4, 1), 300);
    r.dotationChange(line, r.day(7, 1), 9999);
    r.commitment({ .ficha = line, .date = r.day(5, 2), .amount = 500, .catecStn = QStringLiteral("3.1.90.11.01"),
        .liquidated = 400, .paid = 300 });
    const int rd = r.commitment({ .ficha = line, .date = r.day(5, 3), .amount = 70,
        .catecStn = QStringLiteral("3.1.90.11.01"), .tpem = QStringLiteral("RD"), .liquidated = 70 });
    r.commitment({ .ficha = line, .date = r.day(5, 4), .amount = 30, .catecStn = QStringLiteral("3.1.90.11.01"),
        .tpem = QStringLiteral("OR"), .columns = { { QStringLiteral("PKEMPA"), rd } } });
    // Nature mismatch: the commitment's own nature is not personnel.
    r.commitment({ .ficha = line, .date = r.day(5, 4), .amount = 11, .catecStn = QStringLiteral("3.3.90.39.01") });
    // Contingency reserve.
    r.budgetLine({ .catec = QStringLiteral("9.9.99.99.00"), .catecStn = QStringLiteral("9.9.99.99.00"), .dotac = 50,
        .columns = { { QStringLiteral("CFPRO"), QStringLiteral("99.999.9999.9999") } } });
    // Surplus used for additional credits (row 79): kind 3, not reopened.
    r.insert(QStringLiteral("DESALD"),
        { { QStringLiteral("FICHA"), line }, { QStringLiteral("DTLAN"), r.day(3, 3) }, { QStringLiteral("VALOR"), 25 },
            { QStringLiteral("IE"), 3 } });

    auto annex = f.annex(3);
    ASSERT_TRUE(annex->CALCULA_ANEXO1(false, false)) << f.errors.join(u'\n').toStdString();

    // DOT_ATUAL 1100 = 900 + the March change of 200; the August change falls after the end date.
    EXPECT_DOUBLE_EQ(f.num(4, QStringLiteral("DOT_INICIAL"), 3), 900); // 1000 - 100 deduction
    EXPECT_DOUBLE_EQ(f.num(4, QStringLiteral("DOT_ATUAL"), 3), 1100);
    // PERIODO 90 = 100 - 10. ACUMULADA 140 = 100 + 50 - 10. AREALIZAR 960 = 1100 - 140.
    EXPECT_DOUBLE_EQ(f.num(4, QStringLiteral("PERIODO"), 3), 90);
    EXPECT_DOUBLE_EQ(f.num(4, QStringLiteral("ACUMULADA"), 3), 140);
    EXPECT_DOUBLE_EQ(f.num(4, QStringLiteral("AREALIZAR"), 3), 960);
    // PERC1 = 90 / 1100 * 100 = 8.1818, stored as 8.18.
    EXPECT_DOUBLE_EQ(f.num(4, QStringLiteral("PERC1"), 3), 8.18);
    EXPECT_DOUBLE_EQ(f.num(3, QStringLiteral("ACUMULADA"), 3), 140);
    EXPECT_DOUBLE_EQ(f.num(58, QStringLiteral("ACUMULADA"), 3), 40);
    EXPECT_DOUBLE_EQ(f.num(59, QStringLiteral("ACUMULADA"), 3), 0);
    EXPECT_DOUBLE_EQ(f.num(51, QStringLiteral("ACUMULADA"), 3), 40);
    // Row 1, 180 = row 3's 140 + the 40 of the 2491 item. The extra-budget 777 is in neither.
    EXPECT_DOUBLE_EQ(f.num(1, QStringLiteral("ACUMULADA"), 3), 180);
    EXPECT_DOUBLE_EQ(f.num(74, QStringLiteral("ACUMULADA"), 3), 180);
    EXPECT_DOUBLE_EQ(f.num(78, QStringLiteral("DOT_INICIAL"), 3), 5);

    EXPECT_DOUBLE_EQ(f.num(82, QStringLiteral("DOT_INICIAL"), 3), 2000);
    // 2325 = 2000 + the April change of 300 + the 25 of DESALD. The July change of 9999 is after
    // the end date.
    EXPECT_DOUBLE_EQ(f.num(82, QStringLiteral("DOT_ATUAL"), 3), 2325);
    // The nature-mismatch commitment of 11 is also left out of the 500.
    EXPECT_DOUBLE_EQ(f.num(82, QStringLiteral("DEMP_ACUMULADA"), 3), 500); // RD and the one pointing to it left out
    // 470 = 400 + the RD commitment's 70.
    EXPECT_DOUBLE_EQ(f.num(82, QStringLiteral("DLIQ_ACUMULADA"), 3), 470); // their liquidations counted
    EXPECT_DOUBLE_EQ(f.num(82, QStringLiteral("DPAG_ACUMULADA"), 3), 300);
    // SALDO_EMP = DOT_ATUAL - committed: 2325 - 500 = 1825.
    EXPECT_DOUBLE_EQ(f.num(82, QStringLiteral("SALDO_EMP"), 3), 1825);
    EXPECT_DOUBLE_EQ(f.num(82, QStringLiteral("RP_NAO_PROCESSADO"), 3), 0);
    // Row 91 takes the contingency reserve line's appropriation.
    EXPECT_DOUBLE_EQ(f.num(91, QStringLiteral("DOT_INICIAL"), 3), 50);
    EXPECT_DOUBLE_EQ(f.num(101, QStringLiteral("DLIQ_ACUMULADA"), 3), 470);

    // Liquidated 470 above revenue 180: a deficit of 290, total with deficit 470.
    EXPECT_DOUBLE_EQ(f.num(75, QStringLiteral("ACUMULADA"), 3), 290);
    EXPECT_DOUBLE_EQ(f.num(76, QStringLiteral("ACUMULADA"), 3), 470);
    // The deficit row and row 102 leave their appropriation columns NULL, not zero.
    EXPECT_TRUE(f.stored(75, QStringLiteral("DOT_ATUAL"), 3).isNull());
    EXPECT_TRUE(f.stored(102, QStringLiteral("DOT_ATUAL"), 3).isNull());
    EXPECT_DOUBLE_EQ(f.num(102, QStringLiteral("DLIQ_ACUMULADA"), 3), 0);
    // Row 79 and its blanks.
    EXPECT_DOUBLE_EQ(f.num(79, QStringLiteral("ACUMULADA"), 3), 25);
    EXPECT_TRUE(f.stored(79, QStringLiteral("PERIODO"), 3).isNull());
    EXPECT_DOUBLE_EQ(f.num(77, QStringLiteral("ACUMULADA"), 3), 25);
    // No intra-budget items: no intra sections.
    EXPECT_EQ(f.db.query(QStringLiteral("SELECT COUNT(*) FROM ANEXO_RREO_01 WHERE TIPO_RELATORIO LIKE '%INTRA'"))
                  .value(0, 0)
                  .toInt(),
        0);
}

TEST(Anexo1Run, SixthBimesterComparesCommittedAndFillsUnprocessed)
{
    Anexo1Db f(2021);
    AccountingRows &r = f.rows;
    const int tax = r.revenueLine({ .codre = QStringLiteral("1112.50.0.1"), .totor = 1000 });
    // The November receipt lies inside the sixth bimester.
    r.receipt(tax, r.day(11, 10), 1000);
    const int line = r.budgetLine({ .catec = QStringLiteral("3.3.90.39.00"), .catecStn = QStringLiteral("3.3.90.39.00"),
        .dotac = 900 });
    r.commitment({ .ficha = line, .date = r.day(3, 2), .amount = 800, .catecStn = QStringLiteral("3.3.90.39.01"),
        .liquidated = 600, .paid = 100 });
    // Intra-budget revenue and expense.
    const int intra = r.revenueLine({ .codre = QStringLiteral("7112.50.0.1"), .totor = 10 });
    r.receipt(intra, r.day(11, 10), 10);
    r.budgetLine({ .catec = QStringLiteral("3.1.91.13.00"), .catecStn = QStringLiteral("3.1.91.13.00"), .dotac = 7 });

    auto annex = f.annex(6);
    ASSERT_TRUE(annex->CALCULA_ANEXO1(false, false)) << f.errors.join(u'\n').toStdString();
    // RP_NAO_PROCESSADO = committed - liquidated: 800 - 600 = 200.
    EXPECT_DOUBLE_EQ(f.num(84, QStringLiteral("RP_NAO_PROCESSADO"), 6), 200);
    // Revenue 1010 above committed 800: surplus on the committed, liquidated, paid columns.
    EXPECT_DOUBLE_EQ(f.num(99, QStringLiteral("DEMP_ACUMULADA"), 6), 800);
    // Revenue is 1000 + intra 10 = 1010. The surplus is taken per column: 1010 - 800 = 210, 1010 -
    // 600 = 410, 1010 - 100 = 910.
    EXPECT_DOUBLE_EQ(f.num(100, QStringLiteral("DEMP_ACUMULADA"), 6), 210);
    EXPECT_DOUBLE_EQ(f.num(100, QStringLiteral("DLIQ_ACUMULADA"), 6), 410);
    EXPECT_DOUBLE_EQ(f.num(100, QStringLiteral("DPAG_ACUMULADA"), 6), 910);
    // No deficit, since revenue exceeds every expense column.
    EXPECT_DOUBLE_EQ(f.num(75, QStringLiteral("ACUMULADA"), 6), 0);
    EXPECT_DOUBLE_EQ(f.num(65, QStringLiteral("ACUMULADA"), 6), 10);
    EXPECT_DOUBLE_EQ(f.num(103, QStringLiteral("ACUMULADA"), 6), 10); // intra revenue heading
    EXPECT_DOUBLE_EQ(f.num(167, QStringLiteral("DOT_INICIAL"), 6), 7); // intra expense heading
}

TEST(Anexo1Run, RefusedRunsKeepStoredRows)
{
    Anexo1Db f(2022, QStringLiteral("MG"));
    ASSERT_TRUE(f.annex(2)->CALCULA_ANEXO1(false, false));
    const int stored = f.db.query(QStringLiteral("SELECT COUNT(*) FROM ANEXO_RREO_01")).value(0, 0).toInt();
    // 104 rows: the two main sections, since no intra-budget item exists.
    EXPECT_EQ(stored, 104);
    // A court layout for a state without one is refused before any delete.
    EXPECT_FALSE(f.annex(2, QStringLiteral("N"))->CALCULA_ANEXO1(false, false));
    EXPECT_EQ(f.db.query(QStringLiteral("SELECT COUNT(*) FROM ANEXO_RREO_01")).value(0, 0).toInt(), stored);
    // NAO_SALVA computes without touching the store.
    EXPECT_TRUE(f.annex(2)->CALCULA_ANEXO1(false, true));
    EXPECT_EQ(f.db.query(QStringLiteral("SELECT COUNT(*) FROM ANEXO_RREO_01")).value(0, 0).toInt(), stored);
}

TEST(Anexo1Run, CreationChecksItsArguments)
{
    Anexo1Db f(2022);
    Connection &c = f.db.connection();
    // Each call changes one argument from the values the other runs use. The rejected values are a
    // date with slashes, 31 June, bimester 7, divisor 0 and a two-letter layout.
    EXPECT_THROW(TDM_RREO_ANEXO1(c, "S", "01/05/2022", "30.06.2022", "3", true, {}, 1, false, false), AppError);
    EXPECT_THROW(TDM_RREO_ANEXO1(c, "S", "01.05.2022", "31.06.2022", "3", true, {}, 1, false, false), AppError);
    EXPECT_THROW(TDM_RREO_ANEXO1(c, "S", "01.05.2022", "30.06.2022", "7", true, {}, 1, false, false), AppError);
    EXPECT_THROW(TDM_RREO_ANEXO1(c, "S", "01.05.2022", "30.06.2022", "3", true, {}, 0, false, false), AppError);
    EXPECT_THROW(TDM_RREO_ANEXO1(c, "SS", "01.05.2022", "30.06.2022", "3", true, {}, 1, false, false), AppError);
}


// ---- The state courts' layouts.

TEST(Anexo1StateLayouts, LayoutByFlagAndState)
{
    Anexo1Context ctx;
    ctx.year = 2021;
    struct Case
    {
        const char *layout;
        const char *state;
        TDmMontaAnexo1::Layout expected;
    };
    using L = TDmMontaAnexo1::Layout;
    // "S" gives the national layout whatever the state. "N" picks the state's own layout, and a
    // state without one gets None.
    for (const Case &c : { Case { "S", "SP", L::National }, Case { "S", "RO", L::National },
             Case { "N", "SP", L::SaoPaulo }, Case { "N", "RO", L::Ro }, Case { "N", "MG", L::None } }) {
        ctx.layout = QString::fromLatin1(c.layout);
        ctx.state = QString::fromLatin1(c.state);
        EXPECT_EQ(TDmMontaAnexo1::layout(ctx), c.expected) << c.layout << c.state;
    }
    ctx.layout = QStringLiteral("N");
    ctx.state = QStringLiteral("SP");
    // The SP layout has two sections: 22 revenue rows, and expense rows up to code 37.
    const auto sp = TDmMontaAnexo1::SetLinhasRelatorio(ctx);
    ASSERT_EQ(sp.size(), 2);
    EXPECT_EQ(sp.at(0).second.size(), 22);
    EXPECT_EQ(sp.at(1).second.last().codigo, 37);
    // RO keeps the 2020 rows in 2022 and the 2019-2021 codes in its filters.
    ctx.state = QStringLiteral("RO");
    ctx.year = 2022;
    // RO in 2022 keeps its own catalogue ending at 102, with the surplus on row 100.
    EXPECT_EQ(TDmMontaAnexo1::SetLinhasRelatorio(ctx).at(1).second.last().codigo, 102);
    EXPECT_EQ(TDmMontaAnexo1::rows(ctx).superavit, 100);
    // Unlike the national row 47 in RevenuePatternsAreGenerated, RO's row 47 excludes nothing.
    const Anexo1CodePattern p47 = Anexo1Queries::revenuePatternRo(47);
    EXPECT_EQ(p47.like, QStringList { QStringLiteral("221%") });
    EXPECT_TRUE(p47.notLike.isEmpty());
    EXPECT_EQ(Anexo1Queries::revenuePatternRo(143).like, QStringList { QStringLiteral("799%") });
    // The undotted patterns match codes written without points.
    EXPECT_EQ(Anexo1Queries::revenuePatternRo(146).undottedNotLike,
        (QStringList { QStringLiteral("81110021%"), QStringLiteral("81180161%") }));
    EXPECT_EQ(Anexo1Queries::revenuePatternRo(72).undottedLike, QStringList { QStringLiteral("21210021%") });
    EXPECT_EQ(Anexo1Queries::revenuePatternRo(73).undottedLike, QStringList { QStringLiteral("21280161%") });
    // Expense row 97 takes element 76 and row 98 element 77.
    EXPECT_TRUE(Anexo1Queries::expenseFilterRo(97).contains(QLatin1String("4.6.90.76%")));
    EXPECT_TRUE(Anexo1Queries::expenseFilterRo(98).contains(QLatin1String("4.6.90.77%")));
}

// SP's statement over the daily ledger: accumulated from the start of the exercise, the
// forecast to date by entry month, deductions with the opposite balances, refinancing codes
// matched without their points, and the surplus or deficit on the liquidated column.
TEST(Anexo1StateLayouts, SaoPauloStatementFromTheLedger)
{
    Anexo1Db f(2021, QStringLiteral("SP"));
    AccountingRows &r = f.rows;
    // Helper for one ledger entry. The revenue code and the expense nature are optional so that
    // each entry sets only the side it feeds.
    const auto entry = [&r](const char *balco, QDate date, double debit, double credit, const char *codre,
                           const char *cdcatec = "") {
        r.ledgerEntry({ .balco = QString::fromLatin1(balco), .date = date, .debit = debit, .credit = credit,
            .codre = QString::fromLatin1(codre), .cdcatec = QString::fromLatin1(cdcatec) });
    };
    // Row 2 (taxes): forecast, an update in May and one in the end date's month but after it.
    entry("521110101", QDate(2021, 1, 2), 1000, 0, "1112.50.0.1");
    // The June 20 update is after the 15.06 end date, but it falls in the end date's month.
    entry("521210101", QDate(2021, 5, 2), 200, 0, "1112.50.0.1");
    entry("521210101", QDate(2021, 6, 20), 50, 0, "1112.50.0.1");
    entry("621200000", QDate(2021, 3, 1), 0, 300, "1112.50.0.1");
    entry("621200000", QDate(2021, 3, 2), 0, 7, "1112.50.0.1");
    r.ledgerEntry({ .balco = QStringLiteral("621200000"), .date = QDate(2021, 3, 3), .credit = 1000,
        .ie = 33, .codre = QStringLiteral("1112.50.0.1") }); // a closing entry: left out
    // Row 16: a deduction, forecast on the credit side, collected on the debit side.
    entry("521120101", QDate(2021, 1, 2), 0, 100, "1112.50.0.1");
    entry("621300000", QDate(2021, 4, 2), 40, 0, "1112.50.0.1");
    // Row 17: intra-budget.
    entry("621200000", QDate(2021, 4, 2), 0, 30, "7210.99.0.1");
    // Rows 19 and 11: a refinancing code, stored with its points, and an ordinary credit.
    entry("521110101", QDate(2021, 1, 2), 500, 0, "2118.01.6.1");
    entry("621200000", QDate(2021, 5, 2), 0, 500, "2118.01.6.1");
    entry("621200000", QDate(2021, 5, 2), 0, 80, "2111.00.1.1");
    // Row 24 (personnel): appropriation, credits, committed, liquidated, paid.
    entry("522110101", QDate(2021, 1, 2), 900, 0, "", "3.1.90.11.01");
    entry("522120101", QDate(2021, 2, 2), 300, 0, "", "3.1.90.11.01");
    // Committed: to liquidate, liquidated to pay, paid.
    entry("622130100", QDate(2021, 2, 2), 0, 500, "", "3.1.90.11.01");
    entry("622130300", QDate(2021, 3, 2), 0, 200, "", "3.1.90.11.01");
    entry("622130400", QDate(2021, 4, 2), 0, 300, "", "3.1.90.11.01");
    entry("622130400", QDate(2021, 7, 2), 0, 99, "", "3.1.90.11.01"); // after the end date

    auto annex = f.annex(3, QStringLiteral("N"), 1, QStringLiteral("15.06.2021"));
    ASSERT_TRUE(annex->CALCULA_ANEXO1(false, false)) << f.errors.join(u'\n').toStdString();
    // DOT_ATUAL 1200 = 1000 + the May update. The June update is past the end date. PERIODO, by
    // entry month, also takes it: 1000 + 200 + 50 = 1250.
    EXPECT_DOUBLE_EQ(f.num(2, QStringLiteral("DOT_INICIAL"), 3), 1000);
    EXPECT_DOUBLE_EQ(f.num(2, QStringLiteral("DOT_ATUAL"), 3), 1200);
    EXPECT_DOUBLE_EQ(f.num(2, QStringLiteral("PERIODO"), 3), 1250); // June's entry counts by its month
    // 300 + 7. AREALIZAR 893 = 1200 - 307.
    EXPECT_DOUBLE_EQ(f.num(2, QStringLiteral("ACUMULADA"), 3), 307);
    EXPECT_DOUBLE_EQ(f.num(2, QStringLiteral("AREALIZAR"), 3), 893);
    EXPECT_DOUBLE_EQ(f.num(2, QStringLiteral("PERC1"), 3), 0);
    EXPECT_DOUBLE_EQ(f.num(16, QStringLiteral("DOT_INICIAL"), 3), 100);
    EXPECT_DOUBLE_EQ(f.num(16, QStringLiteral("ACUMULADA"), 3), 40);
    EXPECT_DOUBLE_EQ(f.num(17, QStringLiteral("ACUMULADA"), 3), 30);
    EXPECT_DOUBLE_EQ(f.num(19, QStringLiteral("ACUMULADA"), 3), 500);
    EXPECT_DOUBLE_EQ(f.num(11, QStringLiteral("ACUMULADA"), 3), 80);
    // Row 18 = 1 + 10 - 16 + 17.
    EXPECT_DOUBLE_EQ(f.num(18, QStringLiteral("ACUMULADA"), 3), 307 + 80 - 40 + 30);
    EXPECT_DOUBLE_EQ(f.num(18, QStringLiteral("DOT_INICIAL"), 3), 1000 - 100);
    // Row 20 = row 18 + refinancing row 19: 377 + 500 = 877.
    EXPECT_DOUBLE_EQ(f.num(20, QStringLiteral("ACUMULADA"), 3), 877);

    EXPECT_DOUBLE_EQ(f.num(24, QStringLiteral("DOT_INICIAL"), 3), 900);
    EXPECT_DOUBLE_EQ(f.num(24, QStringLiteral("DEMP_BIM"), 3), 300); // additional credits
    EXPECT_DOUBLE_EQ(f.num(24, QStringLiteral("DOT_ATUAL"), 3), 1200);
    // 500 + 200 + 300. The July entry of 99 is after the end date.
    EXPECT_DOUBLE_EQ(f.num(24, QStringLiteral("DEMP_ACUMULADA"), 3), 1000);
    EXPECT_DOUBLE_EQ(f.num(24, QStringLiteral("DLIQ_ACUMULADA"), 3), 500);
    EXPECT_DOUBLE_EQ(f.num(24, QStringLiteral("DPAG_ACUMULADA"), 3), 300);
    // SALDO_EMP = 1200 - 1000 = 200. DLIQ_BIM: liquidated 500 - paid 300 = 200.
    EXPECT_DOUBLE_EQ(f.num(24, QStringLiteral("SALDO_EMP"), 3), 200);
    EXPECT_DOUBLE_EQ(f.num(24, QStringLiteral("DLIQ_SALDO"), 3), 500);
    EXPECT_DOUBLE_EQ(f.num(24, QStringLiteral("DLIQ_BIM"), 3), 200); // left to pay
    EXPECT_DOUBLE_EQ(f.num(35, QStringLiteral("DLIQ_ACUMULADA"), 3), 500);

    // Liquidated 500 below revenue 877: a surplus of 377 in row 36 only; totals include it.
    EXPECT_DOUBLE_EQ(f.num(36, QStringLiteral("DLIQ_ACUMULADA"), 3), 377);
    EXPECT_TRUE(f.stored(36, QStringLiteral("DEMP_ACUMULADA"), 3).isNull());
    EXPECT_TRUE(f.stored(36, QStringLiteral("DOT_ATUAL"), 3).isNull());
    EXPECT_DOUBLE_EQ(f.num(37, QStringLiteral("DLIQ_ACUMULADA"), 3), 877);
    EXPECT_DOUBLE_EQ(f.num(21, QStringLiteral("ACUMULADA"), 3), 0);
    EXPECT_TRUE(f.stored(21, QStringLiteral("DOT_INICIAL"), 3).isNull());
    EXPECT_DOUBLE_EQ(f.num(22, QStringLiteral("ACUMULADA"), 3), 877);
    EXPECT_EQ(f.db.query(QStringLiteral("SELECT COUNT(*) FROM ANEXO_RREO_01 WHERE LAYOUT_STN = 'N'")).value(0, 0).toInt(),
        37);

    // Liquidated equal to revenue: neither; above it: the deficit in row 21 only.
    struct Case
    {
        double extraLiquidated;
        double deficit;
        double surplus;
    };
    // The entries add up across iterations. The first adds 377, so liquidated equals revenue at
    // 877. The second adds 100 more, to 977, which leaves a deficit of 100. Each run uses
    // NAO_SALVA, so the values are read from the work table.
    for (const Case &c : { Case { 377, 0, 0 }, Case { 100, 100, 0 } }) {
        entry("622130300", QDate(2021, 5, 2), 0, c.extraLiquidated, "", "3.1.90.11.01");
        auto again = f.annex(3, QStringLiteral("N"), 1, QStringLiteral("15.06.2021"));
        ASSERT_TRUE(again->CALCULA_ANEXO1(false, true));
        EXPECT_DOUBLE_EQ(again->workTable().valueOf(21, QStringLiteral("ACUMULADA")), c.deficit);
        EXPECT_DOUBLE_EQ(again->workTable().valueOf(36, QStringLiteral("DLIQ_ACUMULADA")), c.surplus);
        EXPECT_DOUBLE_EQ(again->workTable().valueOf(22, QStringLiteral("ACUMULADA")), 877 + c.deficit);
    }
}

// RO: the national rows with its own filters (capital rows keep the intra-budget detail
// codes, refinancing codes without points); 2022 gives what 2021 gives on the same data.
TEST(Anexo1StateLayouts, RondoniaFiltersAnd2022AsIn2021)
{
    // Each year gets a fresh database with the same data, and the stored rows of the two years are
    // compared at the end.
    QList<SqlRows> results;
    for (const int year : { 2021, 2022 }) {
        Anexo1Db f(year, QStringLiteral("RO"));
        AccountingRows &r = f.rows;
        // Each item is forecast and received in full on Feb 10, inside bimester 2.
        const auto item = [&](const char *codre, double amount) {
            const int ficha = r.revenueLine({ .codre = QString::fromLatin1(codre), .totor = amount });
            r.receipt(ficha, r.day(2, 10), amount);
        };
        item("2211.00.1.2", 10); // row 47 in RO (the national row leaves type digit 2 out)
        item("2118.01.6.1", 20); // refinancing: row 70, not row 44
        item("2111.00.1.1", 40); // row 44
        item("1999.99.0.2", 80); // other current revenue: row 41
        const int line = r.budgetLine({ .catec = QStringLiteral("4.6.90.76.00"),
            .catecStn = QStringLiteral("4.6.90.76.00"), .subfuncao = QStringLiteral("843"), .dotac = 300 });
        r.budgetLine({ .catec = QStringLiteral("4.6.90.71.00"), .catecStn = QStringLiteral("4.6.90.71.00"),
            .dotac = 70 });
        r.budgetLine({ .catec = QStringLiteral("4.6.90.77.00"), .catecStn = QStringLiteral("4.6.90.77.00"),
            .subfuncao = QStringLiteral("122"), .dotac = 5 }); // in no RO row
        r.commitment({ .ficha = line, .date = r.day(2, 2), .amount = 100, .catecStn = QStringLiteral("4.6.90.76.01"),
            .liquidated = 100 });
        ASSERT_TRUE(f.annex(2, QStringLiteral("N"))->CALCULA_ANEXO1(false, false)) << f.errors.join(u'\n').toStdString();
        EXPECT_DOUBLE_EQ(f.num(47, QStringLiteral("ACUMULADA"), 2), 10) << year;
        EXPECT_DOUBLE_EQ(f.num(70, QStringLiteral("ACUMULADA"), 2), 20) << year;
        EXPECT_DOUBLE_EQ(f.num(44, QStringLiteral("ACUMULADA"), 2), 40) << year;
        EXPECT_DOUBLE_EQ(f.num(41, QStringLiteral("ACUMULADA"), 2), 80) << year;
        // Row 88 takes the element 71 line. The element 76 line with subfunction 843 goes to row
        // 94.
        EXPECT_DOUBLE_EQ(f.num(88, QStringLiteral("DOT_INICIAL"), 2), 70) << year;
        EXPECT_DOUBLE_EQ(f.num(94, QStringLiteral("DOT_INICIAL"), 2), 300) << year;
        EXPECT_DOUBLE_EQ(f.num(94, QStringLiteral("DLIQ_ACUMULADA"), 2), 100) << year;
        // 300 + 70. The element 77 line with subfunction 122 is in no RO row, so its 5 is missing.
        EXPECT_DOUBLE_EQ(f.num(99, QStringLiteral("DOT_INICIAL"), 2), 370) << year;
        // Revenue 150 above liquidated 100: surplus on row 100.
        EXPECT_DOUBLE_EQ(f.num(100, QStringLiteral("DLIQ_ACUMULADA"), 2), 50) << year;
        results << f.db.query(QStringLiteral("SELECT CODIGO, DESCRICAO, DOT_INICIAL, DOT_ATUAL, PERIODO, PERC1, "
                                             "ACUMULADA, PERC2, AREALIZAR, DEMP_ACUMULADA, DLIQ_ACUMULADA, "
                                             "DPAG_ACUMULADA FROM ANEXO_RREO_01 ORDER BY CODIGO"));
    }
    ASSERT_EQ(results.at(0).data().size(), results.at(1).data().size());
    EXPECT_EQ(results.at(0).data(), results.at(1).data());
}

// ---- The printed statements.

std::unique_ptr<TDM_RREO_ANEXO1> printingAnnex(Anexo1Db &f, int bimester, const QString &layout, int divisor)
{
    AnnexServices services;
    services.prompter = &f.prompter;
    services.showError = [&f](const QString &message) { f.errors << message; };
    const int year = f.db.year();
    return std::make_unique<TDM_RREO_ANEXO1>(f.db.connection(), layout, Anexo4Fixture::firstDay(year, bimester),
        Anexo4Fixture::lastDay(year, bimester), QString::number(bimester), true, QString::number(bimester), divisor,
        true, true, services);
}

// Bimester 3 in thousands: the period text, the cumulative headings, the amounts without
// decimals but the revenue page's percentages with two, signatory 4 centred on every page
// group when 5 is hidden, a blank note told and not printed, the errata on the expense
// pages.
TEST(Anexo1Report, NationalStatementOfTheThirdBimesterInThousands)
{
    Anexo1Db f(2021);
    const int tax = f.rows.revenueLine({ .codre = QStringLiteral("1112.50.0.1"), .totor = 3000000 });
    f.rows.receipt(tax, f.rows.day(5, 10), 1234567.89);
    const int intra = f.rows.revenueLine({ .codre = QStringLiteral("7112.50.0.1"), .totor = 10 });
    f.rows.receipt(intra, f.rows.day(5, 10), 10);
    f.db.exec(QStringLiteral("INSERT INTO PARAMRELATORIO (ID, NOME1, NOME4, NOME5, ASSINA1, ASSINA4, ASSINA5) "
                             "VALUES (1, 'PREFEITO', 'CONTADOR', 'CONTROLADOR', 'S', 'S', 'N')"));
    f.db.exec(QStringLiteral("INSERT INTO RA101_NOTA (TIPO, ANEXO, PERIODO, NOTAEXPLICATIVA) VALUES "
                             "('RRE', 'ANEXO I - BALANCO', '3', '   ')"));
    f.db.exec(QStringLiteral("INSERT INTO PPA_LDO_NOTA (TIPO, ANEXO, NOTAEXPLICATIVA) VALUES "
                             "('RRE', 'ANEXO I - BALANCO', 'Onde se lê 1, leia-se 2')"));
    // Divisor 1000 gives the "R$ Milhares" unit. The note of blanks counts as missing, so the
    // annex prompts with kMissingNote.
    auto annex = printingAnnex(f, 3, QStringLiteral("S"), 1000);
    ASSERT_TRUE(annex->CALCULA_ANEXO1(false, false)) << f.errors.join(u'\n').toStdString();
    Report report = annex->Relatorio();
    EXPECT_EQ(report.name, QStringLiteral("Relatorio"));
    EXPECT_EQ(report.variable(AnnexReportSetup::kPeriod), QStringLiteral("PERIODO: Janeiro a Junho 2021/BIMESTRE 3"));
    EXPECT_EQ(report.variable(AnnexReportSetup::kUnit), QStringLiteral("R$ Milhares"));
    EXPECT_TRUE(f.prompter.texts().contains(AnnexReportSetup::kMissingNote));

    for (const char *name : { "RECEITA_ACUMULADA", "DESPESA_DEMP_ACUMULADA", "DESPESA_DLIQ_ACUMULADA",
             "RECEITA_INTRA_ACUMULADA", "DESPESA_INTRA_DLIQ_ACUMULADA" }) {
        const ReportElement *e = report.findElement(Anexo1Report::kCumulative + u'_' + QString::fromLatin1(name));
        ASSERT_NE(e, nullptr) << name;
        EXPECT_EQ(e->text, QStringLiteral("JAN A JUN")) << name;
    }
    const auto format = [&report](const char *column, const char *section) {
        const ReportElement *e
            = report.findElement(Anexo1Report::fieldName(QString::fromLatin1(column), QString::fromLatin1(section)));
        return e ? e->format : QStringLiteral("<none>");
    };
    // Amounts carry no decimals. Only the revenue page's PERC1 keeps two places; the intra page's
    // PERC2 has none.
    EXPECT_EQ(format("DOT_ATUAL", "RECEITA"), QStringLiteral("#,0;-#,0"));
    EXPECT_EQ(format("PERC1", "RECEITA"), QStringLiteral("#,0.00;-#,0.00"));
    EXPECT_EQ(format("PERC2", "RECEITA_INTRA"), QStringLiteral("#,0;-#,0"));
    EXPECT_EQ(format("RP_NAO_PROCESSADO", "DESPESA_INTRA"), QStringLiteral("#,0;-#,0"));

    struct Page
    {
        const char *section;
        QPageLayout::Orientation orientation;
        bool errata;
    };
    for (const Page &p : { Page { "RECEITA", QPageLayout::Portrait, false }, Page { "DESPESA", QPageLayout::Landscape, true },
             Page { "RECEITA_INTRA", QPageLayout::Portrait, false },
             Page { "DESPESA_INTRA", QPageLayout::Landscape, true } }) {
        SCOPED_TRACE(p.section);
        SubReport *page = report.findSubReport(QString::fromLatin1(p.section));
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(page->pageSetup.has_value());
        EXPECT_EQ(page->pageSetup->orientation, p.orientation);
        // Signatory 5 hidden: the four-slot block, its slot 4 alone in the middle.
        EXPECT_FALSE(page->findBand(AnnexReportSetup::signatureRegion(5))->visible);
        ReportBand *region = page->findBand(AnnexReportSetup::signatureRegion(4));
        ASSERT_NE(region, nullptr);
        EXPECT_TRUE(region->visible);
        // Slot 4's line starts at the same left as slot 2's, which is how the centred lone
        // signatory is checked.
        const ReportElement *four = region->findElement(AnnexReportSetup::signatureElement(4, QStringLiteral("LINHA"), 4));
        const ReportElement *two = region->findElement(AnnexReportSetup::signatureElement(4, QStringLiteral("LINHA"), 2));
        EXPECT_DOUBLE_EQ(four->rect.left(), two->rect.left());
        EXPECT_EQ(region->findElement(AnnexReportSetup::signatureElement(4, QStringLiteral("NOME"), 4))->text,
            QStringLiteral("CONTADOR"));
        // Only the expense pages show the PPA_LDO_NOTA errata.
        ReportBand *errata = page->findBand(AnnexReportSetup::kErrataRegion);
        EXPECT_EQ(errata != nullptr && errata->visible, p.errata);
        ReportBand *note = page->findBand(AnnexReportSetup::kNoteRegion);
        EXPECT_TRUE(note == nullptr || !note->visible);
    }
    EXPECT_EQ(report.findSubReport(QStringLiteral("RECEITA"))->data->rowCount(), 79);
    EXPECT_EQ(report.findSubReport(QStringLiteral("RECEITA_INTRA"))->data->rowCount(), 64);
}

// The SP layout prints RelTessal, two page groups; its PDF reads back.
TEST(Anexo1Report, SaoPauloStatementAsPdf)
{
    Anexo1Db f(2021, QStringLiteral("SP"));
    f.rows.ledgerEntry({ .balco = QStringLiteral("621200000"), .date = QDate(2021, 3, 1), .credit = 1234567.89,
        .codre = QStringLiteral("1112.50.0.1") });
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("anexo1.pdf"));
    QString printedName;
    // Captures the report name and writes the PDF instead of presenting it.
    setReportPresenter([&](const Report &report, const ReportOutputOptions &options, QWidget *) {
        printedName = report.name;
        return ReportPdfWriter::write(report, path, options);
    });
    auto annex = printingAnnex(f, 2, QStringLiteral("N"), 1);
    const bool ok = annex->CALCULA_ANEXO1(true, false);
    // The presenter is reset before the ASSERT, so an early return on failure cannot leave it
    // installed for later tests.
    setReportPresenter({});
    ASSERT_TRUE(ok) << f.errors.join(u'\n').toStdString();
    EXPECT_EQ(printedName, QStringLiteral("RelTessal"));
    const test::PdfText pdf = test::pdfText(path);
    // Reading the PDF back needs the external pdftotext tool; without it the test is skipped
    // rather than failed.
    if (!pdf.toolFound)
        GTEST_SKIP() << "pdftotext is not installed";
    // Divisor 1, so the amount prints in full with Brazilian separators.
    for (const char *text : { "BALANÇO ORÇAMENTÁRIO", "PERIODO: Janeiro a Abril 2021/BIMESTRE 2", "1.234.567,89",
             "REALIZADAS ATÉ O", "SUPERÁVIT (XI)", "SALDO A", "R$ 1" })
        EXPECT_TRUE(pdf.text.contains(QString::fromUtf8(text))) << text << "\n" << pdf.text.toStdString();
}


// ---- The demo exercise.

// The demo's revenue, expense and budget-balance rows give a plausible balance: revenue
// and expense in the millions, intra-budget sections, the totals with the surplus or
// deficit closing, the contingency reserves in their row.
TEST(Anexo1Demo, BalancesPlausibly)
{
    Anexo1Db f(2021);
    // In the demo's order (by name): revenue.sql receives every item the others planned.
    for (const char *script : { "budget_balance.sql", "pension.sql", "results.sql", "revenue.sql" })
        SqlScriptRunner::runFile(f.db.connection(), QStringLiteral(VQT_SOURCE_DIR "/db/demo/") + QString::fromLatin1(script));
    auto annex = f.annex(3);
    ASSERT_TRUE(annex->CALCULA_ANEXO1(false, false)) << f.errors.join(u'\n').toStdString();
    // The bounds only check magnitude, because the demo scripts' amounts are not restated here.
    const double revenue = f.num(74, QStringLiteral("ACUMULADA"), 3);
    const double expense = f.num(99, QStringLiteral("DLIQ_ACUMULADA"), 3);
    EXPECT_GT(revenue, 10000000.0);
    EXPECT_LT(revenue, 100000000.0);
    EXPECT_GT(expense, 5000000.0);
    EXPECT_GT(f.num(65, QStringLiteral("ACUMULADA"), 3), 0.0); // intra-budget revenue
    EXPECT_GT(f.num(51, QStringLiteral("ACUMULADA"), 3), 0.0); // the capital transfer
    EXPECT_GT(f.num(167, QStringLiteral("DLIQ_ACUMULADA"), 3), 0.0); // intra-budget expense
    // The contingency reserves of budget_balance.sql (350,000.00) and results.sql (500,000.00).
    EXPECT_DOUBLE_EQ(f.num(89, QStringLiteral("DOT_INICIAL"), 3), 850000.0);
    EXPECT_DOUBLE_EQ(f.num(89, QStringLiteral("DLIQ_ACUMULADA"), 3), 0.0); // never committed
    // The balance must close: revenue plus deficit equals expense plus surplus.
    EXPECT_DOUBLE_EQ(f.num(76, QStringLiteral("ACUMULADA"), 3),
        revenue + f.num(75, QStringLiteral("ACUMULADA"), 3));
    EXPECT_DOUBLE_EQ(f.num(101, QStringLiteral("DLIQ_ACUMULADA"), 3),
        expense + f.num(100, QStringLiteral("DLIQ_ACUMULADA"), 3));
    EXPECT_DOUBLE_EQ(f.num(101, QStringLiteral("DLIQ_ACUMULADA"), 3), f.num(76, QStringLiteral("ACUMULADA"), 3));
}

// Debt amortisation against the four refinancing rows, by year: 2021 splits subfunction
// 846 (element 76 amortises, 77 refinances abroad); 2019 and 2020 refinance both inside,
// 2019 only in modality 90. Intra-budget amounts stay in the intra row.
TEST(Anexo1Assembler, AmortisationAgainstRefinancingByYear)
{
    Anexo1Db f(2021);
    struct Line
    {
        const char *catec;
        const char *subfuncao;
        double dotac;
    };
    // The appropriations are powers of two, so each row's sum tells which lines it took. In 2021,
    // 9 = 1 + 8 and 36 = 4 + 32.
    for (const Line &l : { Line { "4.6.90.76.00", "846", 1 }, Line { "4.6.90.77.00", "846", 2 },
             Line { "4.6.90.76.00", "841", 4 }, Line { "4.6.90.77.00", "122", 8 }, Line { "4.6.91.76.00", "841", 16 },
             Line { "4.6.71.76.00", "841", 32 } })
        f.rows.budgetLine({ .catec = QString::fromLatin1(l.catec), .catecStn = QString::fromLatin1(l.catec),
            .subfuncao = QString::fromLatin1(l.subfuncao), .dotac = l.dotac });
    Anexo1Context ctx;
    ctx.dataIni = QStringLiteral("01.05.2021");
    ctx.dataFim = QStringLiteral("30.06.2021");
    // The run itself sets comDespesaPessoal, so these statements set it by hand.
    ctx.comDespesaPessoal = ExpenseStatement::kWithoutRd;
    struct Case
    {
        int year;
        double amortisation, internalSecurities, internalOther, externalSecurities, externalOther, intra;
    };
    // In 2020, internal securities 37 = 1 + 4 + 32. In 2019, 5 = 1 + 4, because the modality 71
    // line is left out. In every year the modality 91 line's 16 stays in the intra row 175.
    for (const Case &c : { Case { 2021, 9, 36, 0, 0, 2, 16 }, Case { 2020, 8, 37, 2, 0, 0, 16 },
             Case { 2019, 8, 5, 2, 0, 0, 16 } }) {
        ctx.year = c.year;
        const std::pair<int, double> rows[] = { { 88, c.amortisation }, { 94, c.internalSecurities },
            { 95, c.internalOther }, { 97, c.externalSecurities }, { 98, c.externalOther }, { 175, c.intra } };
        for (const auto &[code, expected] : rows) {
            // One database; only ctx.year changes between cases. Kind 2 is the expense statement.
            const SqlRows r = f.db.query(TDmMontaAnexo1::GetFiltro(ctx, code, 2));
            EXPECT_DOUBLE_EQ(r.value(0, QStringLiteral("DOT_INICIAL")).toDouble(), expected) << c.year << " row " << code;
        }
    }
}

// Every year: an element 76 or 77 amount of a budget line without a subfunction is in no
// refinancing row, so it is amortisation (row 88 up to 2021, 90 in 2022), its appropriation
// and its commitments alike.
TEST(Anexo1Assembler, AmortisationTakesALineWithoutSubfunction)
{
    Anexo1Db f(2022);
    // A typed null QVariant, so the fixture stores SQL NULL; the ASSERT below checks both null
    // lines.
    const QVariantMap noSubfunction { { QStringLiteral("SUBFUNCAO"), QVariant(QMetaType::fromType<QString>()) } };
    const int withoutSubfunction = f.rows.budgetLine({ .catec = QStringLiteral("4.6.90.76.00"),
        .catecStn = QStringLiteral("4.6.90.76.00"), .dotac = 1, .columns = noSubfunction });
    f.rows.commitment({ .ficha = withoutSubfunction, .date = f.rows.day(5, 10), .amount = 10,
        .catecStn = QStringLiteral("4.6.90.76.00") });
    f.rows.budgetLine({ .catec = QStringLiteral("4.6.90.77.00"), .catecStn = QStringLiteral("4.6.90.77.00"),
        .dotac = 2, .columns = noSubfunction });
    f.rows.budgetLine({ .catec = QStringLiteral("4.6.90.76.00"), .catecStn = QStringLiteral("4.6.90.76.00"),
        .subfuncao = QStringLiteral("841"), .dotac = 4 });
    ASSERT_EQ(f.db.query("SELECT COUNT(*) FROM DESDIS WHERE SUBFUNCAO IS NULL").value(0, 0).toInt(), 2);
    Anexo1Context ctx;
    ctx.dataIni = QStringLiteral("01.05.2022");
    ctx.dataFim = QStringLiteral("30.06.2022");
    ctx.comDespesaPessoal = ExpenseStatement::kWithoutRd;
    const struct
    {
        int year;
        int amortisation;
        QList<int> refinancing;
    } cases[] = { { 2019, 88, { 94, 95, 97, 98 } }, { 2020, 88, { 94, 95, 97, 98 } },
        { 2021, 88, { 94, 95, 97, 98 } }, { 2022, 90, { 96, 97, 99, 100 } } };
    for (const auto &c : cases) {
        ctx.year = c.year;
        const auto initial = [&](int code) {
            return f.db.query(TDmMontaAnexo1::GetFiltro(ctx, code, 2)).value(0, QStringLiteral("DOT_INICIAL")).toDouble();
        };
        // 1 + 2 from the two lines without a subfunction. The commitment of 10 goes to the same
        // row's DEMP_ACUMULADA.
        EXPECT_DOUBLE_EQ(initial(c.amortisation), 3) << c.year;
        EXPECT_DOUBLE_EQ(f.db.query(TDmMontaAnexo1::GetFiltro(ctx, c.amortisation, 2))
                             .value(0, QStringLiteral("DEMP_ACUMULADA"))
                             .toDouble(),
            10)
            << c.year;
        double refinanced = 0;
        for (const int code : c.refinancing)
            refinanced += initial(code);
        // Only the subfunction 841 line, 4, lands in the refinancing rows.
        EXPECT_DOUBLE_EQ(refinanced, 4) << c.year;
    }
}

} // namespace
} // namespace vqt::test
