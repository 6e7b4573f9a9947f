#include "annexes/engine/annex_formula.h"
#include "annexes/engine/annex_work_table.h"
#include "core/app_error.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace vqt {
namespace {

AnnexTableDef twoColumnTable()
{
    AnnexTableDef def;
    def.tableName = QStringLiteral("ANEXO_TESTE");
    def.columns
        = { AnnexColumn::integer(QStringLiteral("CODIGO")), AnnexColumn::text(QStringLiteral("FILTRO"), 10),
              AnnexColumn::text(QStringLiteral("TIPO_RELATORIO"), 20),
              AnnexColumn::number(QStringLiteral("A")), AnnexColumn::number(QStringLiteral("B")) };
    return def;
}

void addRow(
    AnnexWorkTable &table, int code, double a, double b, const QString &section = QStringLiteral("RECEITA"))
{
    AnnexRowEntry entry;
    entry.codigo = code;
    entry.filtro = QStringLiteral("SQL");
    const int row = table.insertRow(entry, { { QStringLiteral("TIPO_RELATORIO"), section } });
    table.setValue(row, QStringLiteral("A"), a);
    table.setValue(row, QStringLiteral("B"), b);
}

struct FormulaCase
{
    const char *name;
    const char *formula;
    double expected; // column A of the target row 99
    bool withProducts = false;
};

void PrintTo(const FormulaCase &c, std::ostream *os)
{
    *os << c.name;
}

class FormulaTest : public ::testing::TestWithParam<FormulaCase>
{
};

// Rows 1 = 100, 10 = 30, 22 = 20, 5 = 0.1, 6 = 0.2 (all in section RECEITA).
TEST_P(FormulaTest, EvaluatesIntoTheTarget)
{
    const FormulaCase &c = GetParam();
    AnnexWorkTable table(twoColumnTable());
    addRow(table, 1, 100, 1);
    addRow(table, 10, 30, 1);
    addRow(table, 22, 20, 1);
    addRow(table, 5, 0.1, 0);
    addRow(table, 6, 0.2, 0);
    addRow(table, 99, -7, -7);
    const QStringList columns { QStringLiteral("A"), QStringLiteral("B") };
    const FormulaOperation op = c.withProducts
        ? FormulaOperation::withProductSeparators(QStringLiteral("FAZ_SOMA"), columns)
        : FormulaOperation::signedSum(QStringLiteral("FazSoma"), columns);
    EXPECT_TRUE(AnnexFormula::apply(table, op, 99, QString::fromLatin1(c.formula)));
    EXPECT_EQ(table.valueOf(99, QStringLiteral("A")), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, FormulaTest,
    ::testing::Values(FormulaCase { "AddAndSubtract", "1+10-22-", 50 },
        FormulaCase { "FirstCodeTakesItsOwnSign", "10-1+", 70 },
        FormulaCase { "TrailingCodeWithoutSignAddsNothing", "1+10", 100 },
        FormulaCase { "UnknownCodeAddsZero", "1+777+", 100 }, FormulaCase { "LeadingZeros", "01+010-", 70 },
        FormulaCase { "TotalIsRoundedWithoutResidue", "5+6+", 0.3 },
        FormulaCase { "EmptyFormulaWritesZero", "", 0 },
        FormulaCase { "ProductSeparatorsLeaveTheirCodeOut", "1+10*22/10-", 70, true }),
    [](const auto &param) { return std::string(param.param.name); });

// The expense families side by side on annex 6's expense rows: the call-back frame's
// FAZ_SOMA_DESPESA subtracts a code followed by "-" (row 44 is XIII - XIV); only annex 1's
// adds nothing for it; annex 1's FAZ_SOMA leaves a code closed by "*" or "/" out.
struct ExpenseCase
{
    const char *name;
    const char *formula;
    enum Kind { Signed, AdditionsOnly, Products } kind;
    double expected;
};

void PrintTo(const ExpenseCase &c, std::ostream *os)
{
    *os << c.name;
}

class ExpenseFormulaTest : public ::testing::TestWithParam<ExpenseCase>
{
};

TEST_P(ExpenseFormulaTest, FollowsItsFamilysSeparators)
{
    const ExpenseCase &c = GetParam();
    AnnexWorkTable table(twoColumnTable());
    // 40 current expenses (XIII), 42 interest (XIV), 45 capital expenses (XVI), 48 to 52 its
    // deductions; 44 and 53 the targets.
    for (const auto &[code, value] : QList<std::pair<int, double>> {
             { 40, 1500.25 }, { 42, 200.1 }, { 45, 1000 }, { 48, 10.01 }, { 49, 20 }, { 50, 30 }, { 52, 40 } })
        addRow(table, code, value, 0, QStringLiteral("DESPESA"));
    addRow(table, 99, -7, -7, QStringLiteral("DESPESA"));
    const QStringList columns { QStringLiteral("A") };
    const FormulaOperation op = c.kind == ExpenseCase::Signed
        ? FormulaOperation::signedSum(QStringLiteral("FAZ_SOMA_DESPESA"), columns)
        : c.kind == ExpenseCase::AdditionsOnly
        ? FormulaOperation::additionsOnly(QStringLiteral("FAZ_SOMA_DESPESA"), columns)
        : FormulaOperation::withProductSeparators(QStringLiteral("FAZ_SOMA"), columns);
    ASSERT_TRUE(AnnexFormula::apply(table, op, 99, QString::fromLatin1(c.formula)));
    EXPECT_EQ(table.valueOf(99, QStringLiteral("A")), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ExpenseFormulaTest,
    ::testing::Values(ExpenseCase { "SignedXiiiMinusXiv", "40+42-", ExpenseCase::Signed, 1300.15 },
        ExpenseCase { "SignedXviMinusDeductions", "45+48-49-50-52-", ExpenseCase::Signed, 899.99 },
        ExpenseCase { "SignedLeadingMinus", "42-40+", ExpenseCase::Signed, 1300.15 },
        ExpenseCase { "AdditionsOnlyXiiiMinusXiv", "40+42-", ExpenseCase::AdditionsOnly, 1500.25 },
        ExpenseCase { "AdditionsOnlyXviMinusDeductions", "45+48-49-50-52-", ExpenseCase::AdditionsOnly, 1000 },
        ExpenseCase { "AdditionsOnlyPlusOnly", "40+42+", ExpenseCase::AdditionsOnly, 1700.35 },
        ExpenseCase { "ProductsSubtractAndLeaveOut", "45+48-49*50/52-", ExpenseCase::Products, 949.99 }),
    [](const auto &param) { return std::string(param.param.name); });

// Totals for families that write them their own way (only those above zero, a row
// appended), and group sums over rows picked by level: exact, rounded once.
TEST(Formula, TotalsAndGroupSums)
{
    AnnexWorkTable table(twoColumnTable());
    addRow(table, 1, 0.005, -5);
    addRow(table, 2, 0.005, 2);
    const FormulaOperation op = FormulaOperation::signedSum(
        QStringLiteral("FAZ_SOMA_DIVIDA"), { QStringLiteral("A"), QStringLiteral("B") });
    EXPECT_EQ(AnnexFormula::totals(table, op, QStringLiteral("1+2+")), QList<double>({ 0.01, -3 }));
    EXPECT_EQ(AnnexFormula::sumOfRows(table, { 0, 1 }, { QStringLiteral("B"), QStringLiteral("A") }),
        QList<double>({ -3, 0.01 }));
}

TEST(Formula, ParsesCodesAndEffects)
{
    const FormulaOperation add = FormulaOperation::additionsOnly(QStringLiteral("FAZ_SOMA_DESPESA"), {});
    const QList<AnnexFormula::Term> terms = AnnexFormula::parse(QStringLiteral("3+4-5*6/7"), add);
    const QList<AnnexFormula::Term> expected { { 3, FormulaEffect::Add }, { 4, FormulaEffect::Ignore },
        { 5, FormulaEffect::Ignore }, { 6, FormulaEffect::Ignore } };
    EXPECT_EQ(terms, expected);
}

// A "*" in a signed sum is part of a code that does not convert; so is a trailing code
// that is not a number, though a trailing code adds nothing.
TEST(Formula, CodeThatIsNotANumberIsAnError)
{
    const FormulaOperation op = FormulaOperation::signedSum(QStringLiteral("FazSoma"), {});
    EXPECT_THROW(AnnexFormula::parse(QStringLiteral("1+2*3+"), op), AppError);
    EXPECT_THROW(AnnexFormula::parse(QStringLiteral("+1+"), op), AppError);
    EXPECT_THROW(AnnexFormula::parse(QStringLiteral("1+2x"), op), AppError);
    EXPECT_EQ(AnnexFormula::parse(QStringLiteral("1+2"), op).size(), 1);
}

TEST(Formula, MissingTargetWritesNothing)
{
    AnnexWorkTable table(twoColumnTable());
    addRow(table, 1, 100, 1);
    const FormulaOperation op
        = FormulaOperation::signedSum(QStringLiteral("FazSoma"), { QStringLiteral("A") });
    EXPECT_FALSE(AnnexFormula::apply(table, op, 50, QStringLiteral("1+")));
    EXPECT_EQ(table.rowCount(), 1);
    EXPECT_EQ(table.valueOf(1, QStringLiteral("A")), 100);
}

// The same code in two sections: a formula over all rows adds both; one limited to its
// section adds only that section's row and writes that section's target.
TEST(Formula, RepeatedCodesAcrossSections)
{
    AnnexWorkTable table(twoColumnTable());
    addRow(table, 1, 100, 0, QStringLiteral("RECEITA"));
    addRow(table, 1, 40, 0, QStringLiteral("DESPESA"));
    addRow(table, 2, 0, 0, QStringLiteral("RECEITA"));
    addRow(table, 2, 0, 0, QStringLiteral("DESPESA"));
    FormulaOperation all = FormulaOperation::signedSum(QStringLiteral("FAZ_SOMA"), { QStringLiteral("A") });
    AnnexFormula::apply(table, all, 2, QStringLiteral("1+"));
    EXPECT_EQ(table.valueOf(2, QStringLiteral("A"), QStringLiteral("RECEITA")), 140);

    FormulaOperation bySection = all;
    bySection.sameSectionOnly = true;
    AnnexFormula::apply(table, bySection, 2, QStringLiteral("1+"), QStringLiteral("DESPESA"));
    EXPECT_EQ(table.valueOf(2, QStringLiteral("A"), QStringLiteral("DESPESA")), 40);
    EXPECT_EQ(table.valueOf(2, QStringLiteral("A"), QStringLiteral("RECEITA")), 140);
}

// Null cells count as 0; a closing step runs on the written values (a percentage).
TEST(Formula, NullCellsCountAsZeroAndTheClosingStepRuns)
{
    AnnexWorkTable table(twoColumnTable());
    addRow(table, 1, 50, 200);
    addRow(table, 2, 0, 0);
    table.setNull(table.find(2), QStringLiteral("A"));
    addRow(table, 3, 0, 0);
    FormulaOperation op = FormulaOperation::signedSum(QStringLiteral("FAZ_SOMA"), { QStringLiteral("A") });
    op.afterWrite = [](AnnexWorkTable &t, int row) {
        t.setValue(row, QStringLiteral("B"), t.number(row, QStringLiteral("A")) / 200 * 100);
    };
    AnnexFormula::apply(table, op, 3, QStringLiteral("1+2+"));
    EXPECT_EQ(table.valueOf(3, QStringLiteral("A")), 50);
    EXPECT_EQ(table.valueOf(3, QStringLiteral("B")), 25);
}

} // namespace
} // namespace vqt
