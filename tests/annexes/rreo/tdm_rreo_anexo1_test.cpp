/*
 * Tests annex 1 at three levels: the FAZ_SOMA and FAZ_SOMA_DESPESA formulas on a bare work table,
 * the per-year row catalogues and revenue code patterns, and full runs on a fixture exercise
 * database read back from ANEXO_RREO_01. tableWith gives the formula tests their operands plus an
 * empty target row 99. Anexo1Db bundles the fixture database, an AccountingRows builder for one
 * entity, a scripted prompter and the collected error texts. A run test inserts its movements
 * first, then builds the annex with annex(), calls CALCULA_ANEXO1 and reads stored values by code
 * and bimester.
 */
#include "annexes/engine/annex_formula.h"
#include "annexes/engine/annex_work_table.h"
#include "annexes/rreo/anexo1_queries.h"
#include "annexes/rreo/anexo1_table.h"
#include "annexes/rreo/tdm_monta_anexo1.h"
#include "annexes/rreo/tdm_rreo_anexo1.h"
#include "anexo4_fixture.h"
#include "core/app_error.h"
#include "platform/db/sql_binds.h"
#include "platform/db/sql_rows.h"
#include "support/accounting_rows.h"
#include "support/fixture_db.h"
#include "support/scripted_prompter.h"

#include <gtest/gtest.h>

namespace vqt::test {
namespace {

// ---- Formulas of the two families, on a bare work table.

AnnexWorkTable tableWith(const QList<std::tuple<int, double, double, double>> &rows)
{
    // The table takes Anexo1Table's definition, so the columns written below (DOT_ATUAL, PERIODO,
    // ACUMULADA, DEMP_ACUMULADA) exist and the percentage columns can be read later.
    AnnexWorkTable t(Anexo1Table::definition());
    // Each tuple is (code, DOT_ATUAL, PERIODO, accumulated).
    for (const auto &[code, atual, periodo, acumulada] : rows) {
        AnnexRowEntry spec;
        spec.codigo = code;
        // The "SQL" filter marks a value row, as in the catalogues, unlike a sum row.
        spec.filtro = QStringLiteral("SQL");
        const int r = t.insertRow(spec, {});
        t.setValue(r, QStringLiteral("DOT_ATUAL"), atual);
        t.setValue(r, QStringLiteral("PERIODO"), periodo);
        t.setValue(r, QStringLiteral("ACUMULADA"), acumulada);
        // The accumulated value goes into both ACUMULADA and DEMP_ACUMULADA, so the revenue family
        // and the expense family see the same operands and their results can be compared case by
        // case.
        t.setValue(r, QStringLiteral("DEMP_ACUMULADA"), acumulada);
    }
    // Row 99 is inserted with no values; every formula in these tests writes its result there and
    // the checks read it back from there.
    AnnexRowEntry target;
    target.codigo = 99;
    t.insertRow(target, {});
    return t;
}

TEST(Anexo1Formulas, SeparatorsOfEachFamily)
{
    // Each code is read up to its separator, and that separator decides its sign. With rows 100,
    // 20 and 3, "1+2-3+" gives 100 - 20 + 3 = 83 in FAZ_SOMA but 100 + 3 = 103 in
    // FAZ_SOMA_DESPESA. In "1/2+3+", code 1 is closed by "/" and adds nothing, giving 20 + 3 = 23.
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
        // The table is rebuilt for each case, so every formula starts from the same operands and
        // an empty row 99.
        AnnexWorkTable t = tableWith({ { 1, 200, 50, 100 }, { 2, 0, 0, 20 }, { 3, 0, 0, 3 } });
        // Both families are applied to the same target; the checks below read FAZ_SOMA's result in
        // ACUMULADA and FAZ_SOMA_DESPESA's in DEMP_ACUMULADA.
        AnnexFormula::apply(t, TDM_RREO_ANEXO1::fazSoma(), 99, QString::fromLatin1(c.formula));
        AnnexFormula::apply(t, TDM_RREO_ANEXO1::fazSomaDespesa(), 99, QString::fromLatin1(c.formula));
        EXPECT_DOUBLE_EQ(t.valueOf(99, QStringLiteral("ACUMULADA")), c.fazSoma) << c.formula;
        EXPECT_DOUBLE_EQ(t.valueOf(99, QStringLiteral("DEMP_ACUMULADA")), c.fazSomaDespesa) << c.formula;
    }
}

TEST(Anexo1Formulas, PercentagesOnlyWhenPartAndBaseAreNotZero)
{
    // Row 1 has 300 current, 30 in the period and 100 accumulated, so PERC1 = 30 / 300 * 100 = 10
    // and PERC2 = 100 / 300 * 100, kept as 33.33.
    AnnexWorkTable t = tableWith({ { 1, 300, 30, 100 }, { 2, 0, 0, 0 } });
    AnnexFormula::apply(t, TDM_RREO_ANEXO1::fazSoma(), 99, QStringLiteral("1+"));
    EXPECT_DOUBLE_EQ(t.valueOf(99, QStringLiteral("PERC1")), 10);
    EXPECT_DOUBLE_EQ(t.valueOf(99, QStringLiteral("PERC2")), 33.33);
    // Row 2 is all zeros. Both percentages must come out 0 rather than dividing by a zero base,
    // and the run must also overwrite the values the first formula left in row 99.
    AnnexFormula::apply(t, TDM_RREO_ANEXO1::fazSoma(), 99, QStringLiteral("2+"));
    EXPECT_DOUBLE_EQ(t.valueOf(99, QStringLiteral("PERC1")), 0);
    EXPECT_DOUBLE_EQ(t.valueOf(99, QStringLiteral("PERC2")), 0);
}

// ---- Catalogues and row queries.

TEST(Anexo1Assembler, CataloguesByYear)
{
    // With both intra flags set the catalogue has four sections; with both cleared it has two.
    Anexo1Context ctx;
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
    // The years differ in their last code (2022 adds two rows, up to 177) and in the text of row
    // 74.
    for (const Case &c : { Case { 2019, 175, QStringLiteral("SUBTOTAL COM REFINANCIAMENTO (V) = (III + IV)") },
             Case { 2020, 175, QStringLiteral("TOTAL DAS RECEITAS (V) = (III + IV)") },
             Case { 2021, 175, QStringLiteral("TOTAL DAS RECEITAS (V) = (III + IV)") },
             Case { 2022, 177, QStringLiteral("TOTAL DAS RECEITAS (V) = (III + IV)") } }) {
        ctx.year = c.year;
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
                // The statement kind is 1 for sections whose name starts with RECEITA and 2 for
                // the rest.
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
    // Only the two sections without intra-budget rows remain.
    EXPECT_EQ(TDmMontaAnexo1::SetLinhasRelatorio(ctx).size(), 2);
    ctx.year = 2023;
    // A year with no catalogue gives an empty list, not an error.
    EXPECT_TRUE(TDmMontaAnexo1::SetLinhasRelatorio(ctx).isEmpty());
}

TEST(Anexo1Assembler, RevenuePatternsAreGenerated)
{
    // Row 47 matches codes starting 221 and excludes sub-items whose seventh code digit runs from
    // 2 up to 8.
    const Anexo1CodePattern p47 = Anexo1Queries::revenuePattern(2022, QStringLiteral("SP"), 47);
    EXPECT_EQ(p47.like, QStringList { QStringLiteral("221%") });
    EXPECT_EQ(p47.notLike.first(), QStringLiteral("221_.__._.2%"));
    EXPECT_EQ(p47.notLike.last(), QStringLiteral("221_.__._.8%"));
    EXPECT_EQ(Anexo1Queries::revenuePattern(2022, QStringLiteral("SP"), 50).notLike.first(),
        QStringLiteral("23__.__._.2%"));
    // The same row takes a different prefix by state: 177 for RS, 179 for SP.
    EXPECT_EQ(Anexo1Queries::revenuePattern(2022, QStringLiteral("RS"), 35).like, QStringList { QStringLiteral("177%") });
    EXPECT_EQ(Anexo1Queries::revenuePattern(2022, QStringLiteral("SP"), 35).like, QStringList { QStringLiteral("179%") });
    // Intra-budget: 1 -> 7, 2 -> 8, and 2022's exceptions.
    EXPECT_EQ(Anexo1Queries::revenuePattern(2022, QStringLiteral("SP"), 108).like, QStringList { QStringLiteral("711%") });
    // Row 152 follows the same shift: national row 48 plus 104, with the leading 2 turned into 8.
    EXPECT_EQ(Anexo1Queries::revenuePattern(2022, QStringLiteral("SP"), 152).notLike.first(),
        QStringLiteral("822_.__._.2%")); // row 48 + 104
    EXPECT_EQ(Anexo1Queries::revenuePattern(2022, QStringLiteral("RS"), 139).like, QStringList { QStringLiteral("779%") });
    EXPECT_EQ(Anexo1Queries::revenuePattern(2022, QStringLiteral("SP"), 162).like, QStringList { QStringLiteral("847%") });
    EXPECT_EQ(Anexo1Queries::revenuePattern(2020, QStringLiteral("SP"), 106).like, QStringList { QStringLiteral("711%") });
    // In 2020 row 103 gets an empty pattern.
    EXPECT_TRUE(Anexo1Queries::revenuePattern(2020, QStringLiteral("SP"), 103).isEmpty());
}

// ---- Runs on an exercise database.

struct Anexo1Db
{
    // The client row carries the state in EST, and entity 1 is the prefecture that every fixture
    // row below is booked to.
    explicit Anexo1Db(int year, const QString &state = QStringLiteral("SP"))
        : db(FixtureDb::Options { year, false, false })
        , rows(db.connection(), year)
    {
        db.insertClient({ { QStringLiteral("EST"), state } });
        rows.entity({ .empresa = 1, .nome = QStringLiteral("PREFEITURA"), .tipo = 1 });
    }

    // The period runs from the bimester's first day to its last, and the bimester goes in as its
    // digit. Errors go to the errors list, so a failed run's assertion can print them.
    std::unique_ptr<TDM_RREO_ANEXO1> annex(int bimester, const QString &layout = QStringLiteral("S"), int divisor = 1)
    {
        AnnexServices services;
        services.prompter = &prompter;
        services.showError = [this](const QString &message) { errors << message; };
        const int year = db.year();
        return std::make_unique<TDM_RREO_ANEXO1>(db.connection(), layout, Anexo4Fixture::firstDay(year, bimester),
            Anexo4Fixture::lastDay(year, bimester), QString::number(bimester), true, QString(), divisor, false, false,
            services);
    }

    QVariant stored(int code, const QString &column, int bimester) const
    {
        const SqlRows r = db.query(
            QStringLiteral("SELECT %1 FROM ANEXO_RREO_01 WHERE CODIGO = ? AND BIMESTRE = ?").arg(column),
            { code, QString::number(bimester) });
        return r.isEmpty() ? QVariant(QStringLiteral("missing")) : r.value(0, 0);
    }
    double num(int code, const QString &column, int bimester) const { return stored(code, column, bimester).toDouble(); }

    FixtureDb db;
    AccountingRows rows;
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
    // Only the 100 inside May–June counts for the period; the 50 in February adds to the
    // accumulated value and the 999 in July counts nowhere.
    r.receipt(tax, r.day(5, 10), 100);
    r.receipt(tax, r.day(2, 10), 50);
    r.receipt(tax, r.day(7, 1), 999);
    r.forecastChange(tax, r.day(3, 1), 200);
    r.forecastChange(tax, r.day(8, 1), 5000);
    // A deduction of it, linked through RECORC_DEDUCOES.
    const int ded = r.revenueLine({ .codre = QStringLiteral("9111.25.0.1") });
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

    // Initial forecast 1000 minus the planned deduction of 100 gives 900.
    EXPECT_DOUBLE_EQ(f.num(4, QStringLiteral("DOT_INICIAL"), 3), 900); // 1000 - 100 deduction
    // The 200 forecast change before the end date lifts 900 to 1100; the 5000 dated August is not
    // counted.
    EXPECT_DOUBLE_EQ(f.num(4, QStringLiteral("DOT_ATUAL"), 3), 1100);
    // The period gives 100 received minus the 10 deducted, that is 90; the accumulated value adds
    // February's 50, giving 140.
    EXPECT_DOUBLE_EQ(f.num(4, QStringLiteral("PERIODO"), 3), 90);
    EXPECT_DOUBLE_EQ(f.num(4, QStringLiteral("ACUMULADA"), 3), 140);
    // Still to be realised is 1100 - 140 = 960, and PERC1 is 90 / 1100 * 100 = 8.18.
    EXPECT_DOUBLE_EQ(f.num(4, QStringLiteral("AREALIZAR"), 3), 960);
    EXPECT_DOUBLE_EQ(f.num(4, QStringLiteral("PERC1"), 3), 8.18);
    EXPECT_DOUBLE_EQ(f.num(3, QStringLiteral("ACUMULADA"), 3), 140);
    EXPECT_DOUBLE_EQ(f.num(58, QStringLiteral("ACUMULADA"), 3), 40);
    EXPECT_DOUBLE_EQ(f.num(59, QStringLiteral("ACUMULADA"), 3), 0);
    EXPECT_DOUBLE_EQ(f.num(51, QStringLiteral("ACUMULADA"), 3), 40);
    // Row 1 adds the 40 of the 2491 item to the 140 of taxes, giving 180. The extra-budget 777 is
    // not in it.
    EXPECT_DOUBLE_EQ(f.num(1, QStringLiteral("ACUMULADA"), 3), 180);
    EXPECT_DOUBLE_EQ(f.num(74, QStringLiteral("ACUMULADA"), 3), 180);
    EXPECT_DOUBLE_EQ(f.num(78, QStringLiteral("DOT_INICIAL"), 3), 5);

    EXPECT_DOUBLE_EQ(f.num(82, QStringLiteral("DOT_INICIAL"), 3), 2000);
    // The 9999 dotation change dated July is left out.
    EXPECT_DOUBLE_EQ(f.num(82, QStringLiteral("DOT_ATUAL"), 3), 2325);
    // Only the 500 commitment counts: the RD one (70), the OR one pointing to it (30) and the 11
    // whose own nature is not personnel are left out.
    EXPECT_DOUBLE_EQ(f.num(82, QStringLiteral("DEMP_ACUMULADA"), 3), 500); // RD and the one pointing to it left out
    // 400 liquidated plus the RD commitment's 70 gives 470.
    EXPECT_DOUBLE_EQ(f.num(82, QStringLiteral("DLIQ_ACUMULADA"), 3), 470); // their liquidations counted
    EXPECT_DOUBLE_EQ(f.num(82, QStringLiteral("DPAG_ACUMULADA"), 3), 300);
    // Current dotation 2325 minus committed 500 gives 1825.
    EXPECT_DOUBLE_EQ(f.num(82, QStringLiteral("SALDO_EMP"), 3), 1825);
    EXPECT_DOUBLE_EQ(f.num(82, QStringLiteral("RP_NAO_PROCESSADO"), 3), 0);
    EXPECT_DOUBLE_EQ(f.num(91, QStringLiteral("DOT_INICIAL"), 3), 50);
    EXPECT_DOUBLE_EQ(f.num(101, QStringLiteral("DLIQ_ACUMULADA"), 3), 470);

    // Liquidated 470 above revenue 180: a deficit of 290, total with deficit 470.
    EXPECT_DOUBLE_EQ(f.num(75, QStringLiteral("ACUMULADA"), 3), 290);
    EXPECT_DOUBLE_EQ(f.num(76, QStringLiteral("ACUMULADA"), 3), 470);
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
    // At the sixth bimester, committed 800 minus liquidated 600 leaves 200 unprocessed.
    EXPECT_DOUBLE_EQ(f.num(84, QStringLiteral("RP_NAO_PROCESSADO"), 6), 200);
    // Revenue 1010 above committed 800: surplus on the committed, liquidated, paid columns.
    EXPECT_DOUBLE_EQ(f.num(99, QStringLiteral("DEMP_ACUMULADA"), 6), 800);
    // Revenue is 1000 plus the intra 10, that is 1010. The surplus is 1010 - 800 = 210 on
    // committed, 1010 - 600 = 410 on liquidated and 1010 - 100 = 910 on paid.
    EXPECT_DOUBLE_EQ(f.num(100, QStringLiteral("DEMP_ACUMULADA"), 6), 210);
    EXPECT_DOUBLE_EQ(f.num(100, QStringLiteral("DLIQ_ACUMULADA"), 6), 410);
    EXPECT_DOUBLE_EQ(f.num(100, QStringLiteral("DPAG_ACUMULADA"), 6), 910);
    EXPECT_DOUBLE_EQ(f.num(75, QStringLiteral("ACUMULADA"), 6), 0);
    EXPECT_DOUBLE_EQ(f.num(65, QStringLiteral("ACUMULADA"), 6), 10);
    // The intra receipt of 10 reaches intra revenue heading 103, and the intra line's dotation of
    // 7 reaches expense heading 167.
    EXPECT_DOUBLE_EQ(f.num(103, QStringLiteral("ACUMULADA"), 6), 10); // intra revenue heading
    EXPECT_DOUBLE_EQ(f.num(167, QStringLiteral("DOT_INICIAL"), 6), 7); // intra expense heading
}

TEST(Anexo1Run, RefusedRunsKeepStoredRows)
{
    Anexo1Db f(2022);
    ASSERT_TRUE(f.annex(2)->CALCULA_ANEXO1(false, false));
    const int stored = f.db.query(QStringLiteral("SELECT COUNT(*) FROM ANEXO_RREO_01")).value(0, 0).toInt();
    // A run on an empty exercise still stores the full row set; this count is what the refused and
    // non-saving runs below must leave unchanged.
    EXPECT_EQ(stored, 104);
    // A state layout not yet served is refused before any delete.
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
    // Each call breaks one argument: a date with slashes, June 31, bimester 7, divisor 0, and a
    // two-character layout.
    EXPECT_THROW(TDM_RREO_ANEXO1(c, "S", "01/05/2022", "30.06.2022", "3", true, {}, 1, false, false), AppError);
    EXPECT_THROW(TDM_RREO_ANEXO1(c, "S", "01.05.2022", "31.06.2022", "3", true, {}, 1, false, false), AppError);
    EXPECT_THROW(TDM_RREO_ANEXO1(c, "S", "01.05.2022", "30.06.2022", "7", true, {}, 1, false, false), AppError);
    EXPECT_THROW(TDM_RREO_ANEXO1(c, "S", "01.05.2022", "30.06.2022", "3", true, {}, 0, false, false), AppError);
    EXPECT_THROW(TDM_RREO_ANEXO1(c, "SS", "01.05.2022", "30.06.2022", "3", true, {}, 1, false, false), AppError);
}

} // namespace
} // namespace vqt::test
