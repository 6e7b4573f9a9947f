/*
 * These tests exercise the annex engine's run() through TestAnnex, a subclass whose overridden
 * hooks supply the context, the rows, the queries, a formula and the store scope. Public fields on
 * TestAnnex let each test change one hook's answer before calling run(). The fixture seeds
 * ANEXO_TESTE with three rows, collects errors through services.showError, and reads the table
 * back as sorted text through stored(). Each run ends in one of the Stored, Computed, Refused or
 * Failed outcomes. The tests check that a refused or failed run leaves the seeded rows as they
 * were.
 */
#include "annexes/engine/annex_calculation.h"
#include "annexes/engine/annex_run_context.h"
#include "core/app_error.h"
#include "platform/memtable/mem_table.h"
#include "support/fixture_db.h"
#include "support/qt_printers.h"
#include "support/scripted_prompter.h"

#include <gtest/gtest.h>

namespace vqt {
namespace {

// A small annex on a table of its own: rows 2 and 3 come from queries, row 1 sums them.
// VALOR 666 breaks the table's check, so a failing insert can be provoked.
const char *const kTable = "CREATE TABLE ANEXO_TESTE (CODIGO INTEGER, PERIODO VARCHAR(2), "
                           "DESCRICAO VARCHAR(20), FILTRO VARCHAR(10), TIPO_RELATORIO VARCHAR(20), "
                           "VALOR DOUBLE PRECISION, OUTRO DOUBLE PRECISION, CHECK (VALOR <> 666))";

// Lists the same columns in the same order as kTable, so every work-table column has a database
// column to be stored into.
AnnexTableDef testTable()
{
    AnnexTableDef def;
    def.tableName = QStringLiteral("ANEXO_TESTE");
    def.columns = { AnnexColumn::integer(QStringLiteral("CODIGO")),
        AnnexColumn::text(QStringLiteral("PERIODO"), 2), AnnexColumn::text(QStringLiteral("DESCRICAO"), 20),
        AnnexColumn::text(QStringLiteral("FILTRO"), 10),
        AnnexColumn::text(QStringLiteral("TIPO_RELATORIO"), 20), AnnexColumn::number(QStringLiteral("VALOR")),
        AnnexColumn::number(QStringLiteral("OUTRO")) };
    return def;
}

class TestAnnex : public AnnexCalculation
{
public:
    // The period "04" is stamped on rows and scopes the store. The divisor 1000 turns the query
    // amount 1234567.891 into 1234.567891, which is stored as 1234.57.
    TestAnnex(Connection &connection, AnnexServices services)
        : AnnexCalculation(testTable(), std::move(services))
    {
        ctx.connection = &connection;
        ctx.period = QStringLiteral("04");
        ctx.divisor = 1000;
    }

    // Each test changes these public fields before run() to steer the overridden hooks.
    AnnexRunContext ctx;
    std::optional<QString> refusal;
    bool hasVariant = true;
    QString amountRow2 = QStringLiteral("1234567.891");
    QString amountRow3 = QStringLiteral("1000");
    QString valueColumn = QStringLiteral("V");

protected:
    const AnnexRunContext &runContext() const override { return ctx; }
    QString missingVariant() const override
    {
        // An empty string means a variant exists. Any other text ends the run as Refused, and the
        // prompter shows that text.
        return hasVariant ? QString() : QStringLiteral("sem variante");
    }
    // std::nullopt lets the run go on. A set text refuses the run and is shown as a warning.
    std::optional<QString> prepare() override { return refusal; }
    AnnexStamps rowStamps() const override
    {
        // Puts every inserted row in period 04 and section RECEITA, the section that computeRows
        // fills.
        return { { QStringLiteral("PERIODO"), ctx.period },
            { QStringLiteral("TIPO_RELATORIO"), QStringLiteral("RECEITA") } };
    }
    void buildRows() override
    {
        // The rows go in as codes 1, 3, 2. stored() sorts by CODIGO, so the expected list does not
        // depend on this order.
        insertRow({ 0, 0, 0, 0, 1, QStringLiteral("TOTAL"), QStringLiteral("SOMA"), QStringLiteral("1") });
        insertRow({ 0, 0, 0, 0, 3, QStringLiteral("B"), QStringLiteral("SQL"), QStringLiteral("1") });
        insertRow({ 0, 0, 0, 0, 2, QStringLiteral("A"), QStringLiteral("SQL"), QStringLiteral("1") });
    }
    void computeRows() override
    {
        // Runs one query per row of the RECEITA section and maps its column V into VALOR. The
        // callback then nulls OUTRO on each row it fills, which is why rows 2 and 3 read OUTRO as
        // null.
        fillSection(
            { QStringLiteral("RECEITA") }, *ctx.connection,
            [this](int code) {
                // Code 2 reads amountRow2 and every other code reads amountRow3. With the
                // defaults, row 2 gets 1234.57 and row 3 gets 1000 / 1000 = 1.
                return QStringLiteral("SELECT CAST(%1 AS NUMERIC(18,3)) AS V FROM RDB$DATABASE")
                    .arg(code == 2 ? amountRow2 : amountRow3);
            },
            { { valueColumn, QStringLiteral("VALOR") } },
            [this](int row, const SqlRows &) { table().setNull(row, QStringLiteral("OUTRO")); });
        // A signed sum of rows 2 and 3 written into row 1: 1234.57 + 1 = 1235.57.
        applyFormula(FormulaOperation::signedSum(QStringLiteral("FazSoma"), { QStringLiteral("VALOR") }), 1,
            QStringLiteral("2+3+"));
    }
    AnnexStoreScope storeScope() const override
    {
        AnnexStoreScope scope;
        // Replaces the period-04 rows but keeps those of section TRANSF. The period-02 row and the
        // 04 TRANSF row survive a store, and the old 04 RECEITA row is replaced.
        scope.equal(QStringLiteral("PERIODO"), ctx.period)
            .keep(QStringLiteral("TIPO_RELATORIO"), { QStringLiteral("TRANSF") });
        return scope;
    }
};

class AnnexCalculationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Creates the test table with its CHECK constraint. The seeded rows follow.
        db.exec(QString::fromLatin1(kTable));
        // The period's old computed row, a typed row of the period and another period's row.
        db.exec(QStringLiteral("INSERT INTO ANEXO_TESTE (CODIGO, PERIODO, TIPO_RELATORIO, VALOR) VALUES (1, "
                               "'04', 'RECEITA', 1)"));
        db.exec(QStringLiteral("INSERT INTO ANEXO_TESTE (CODIGO, PERIODO, TIPO_RELATORIO, VALOR) VALUES (9, "
                               "'04', 'TRANSF', 9)"));
        db.exec(QStringLiteral("INSERT INTO ANEXO_TESTE (CODIGO, PERIODO, TIPO_RELATORIO, VALOR) VALUES (1, "
                               "'02', 'RECEITA', 2)"));
        services.prompter = &prompter;
        // Errors are collected rather than shown, so tests can count them and compare their text.
        services.showError = [this](const QString &message) { errors << message; };
    }

    // Renders each row as "PERIODO TIPO_RELATORIO CODIGO VALOR OUTRO", writes nulls as "null" and
    // sorts the rows, so a whole table compares as one list.
    QStringList stored() const
    {
        QStringList list;
        for (const QVariantList &row :
            db.query(QStringLiteral("SELECT PERIODO, TIPO_RELATORIO, CODIGO, VALOR, OUTRO FROM ANEXO_TESTE "
                                    "ORDER BY PERIODO, TIPO_RELATORIO, CODIGO"))
                .data()) {
            QStringList cells;
            for (const QVariant &cell : row)
                cells << (cell.isNull() ? QStringLiteral("null") : cell.toString());
            list << cells.join(u' ');
        }
        return list;
    }

    FixtureDb db;
    test::ScriptedPrompter prompter;
    AnnexServices services;
    QStringList errors;
    // The seeded rows as stored() prints them. Equality with this list shows a run changed
    // nothing.
    const QStringList before { QStringLiteral("02 RECEITA 1 2 null"), QStringLiteral("04 RECEITA 1 1 null"),
        QStringLiteral("04 TRANSF 9 9 null") };
};

TEST_F(AnnexCalculationTest, ReplacesThePeriodsComputedRowsInOneStore)
{
    TestAnnex annex(db.connection(), services);
    EXPECT_TRUE(annex.run());
    EXPECT_EQ(annex.outcome().status, AnnexRunOutcome::Status::Stored);
    // Counts the three rows that buildRows inserted.
    EXPECT_EQ(annex.outcome().rowsStored, 3);
    EXPECT_EQ(stored(),
        QStringList({ QStringLiteral("02 RECEITA 1 2 null"), QStringLiteral("04 RECEITA 1 1235.57 0"),
            QStringLiteral("04 RECEITA 2 1234.57 null"), QStringLiteral("04 RECEITA 3 1 null"),
            QStringLiteral("04 TRANSF 9 9 null") }));
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(AnnexCalculationTest, AFailingInsertKeepsThePreviousRows)
{
    TestAnnex annex(db.connection(), services);
    annex.amountRow3 = QStringLiteral("666000"); // 666 after the divisor: the check refuses it
    EXPECT_FALSE(annex.run());
    EXPECT_EQ(annex.outcome().status, AnnexRunOutcome::Status::Failed);
    // The delete and the inserts are undone together, so even the old 04 RECEITA row survives the
    // failed insert.
    EXPECT_EQ(stored(), before);
    ASSERT_EQ(errors.size(), 1);
    // The message handed to showError is the same text as the outcome's message.
    EXPECT_EQ(errors.first(), annex.outcome().message);
    EXPECT_FALSE(errors.first().isEmpty());
}

TEST_F(AnnexCalculationTest, WithoutSavingNothingIsStoredAndTheRowsStayForTheCaller)
{
    TestAnnex annex(db.connection(), services);
    // With save off, the run ends as Computed and the table is untouched. The computed values stay
    // readable through workTable().
    annex.ctx.save = false;
    EXPECT_TRUE(annex.run());
    EXPECT_EQ(annex.outcome().status, AnnexRunOutcome::Status::Computed);
    EXPECT_EQ(stored(), before);
    EXPECT_EQ(annex.workTable().valueOf(1, QStringLiteral("VALOR")), 1235.57);
}

TEST_F(AnnexCalculationTest, ARefusalShowsItsTextAndTouchesNothing)
{
    TestAnnex annex(db.connection(), services);
    // The refusal text reaches the prompter as a warning, and showError stays silent.
    annex.refusal = QStringLiteral("Faltam os valores do ano anterior.");
    EXPECT_FALSE(annex.run());
    EXPECT_EQ(annex.outcome().status, AnnexRunOutcome::Status::Refused);
    EXPECT_EQ(prompter.texts(), QStringList({ QStringLiteral("Faltam os valores do ano anterior.") }));
    EXPECT_EQ(prompter.shown().first().icon, MessageKind::Warning);
    EXPECT_EQ(stored(), before);
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(AnnexCalculationTest, AMissingVariantIsRefusedBeforeAnythingIsDeleted)
{
    TestAnnex annex(db.connection(), services);
    // The variant check comes before any delete, so the seeded rows survive.
    annex.hasVariant = false;
    EXPECT_FALSE(annex.run());
    EXPECT_EQ(annex.outcome().status, AnnexRunOutcome::Status::Refused);
    EXPECT_EQ(prompter.texts(), QStringList({ QStringLiteral("sem variante") }));
    EXPECT_EQ(stored(), before);
}

TEST_F(AnnexCalculationTest, AQueryWithoutTheMappedColumnEndsTheRunWithAnError)
{
    TestAnnex annex(db.connection(), services);
    // The query still returns V, so the mapped column is missing. The run fails, and the error
    // names that column.
    annex.valueColumn = QStringLiteral("VL_ATUALIZADO");
    EXPECT_FALSE(annex.run());
    EXPECT_EQ(annex.outcome().status, AnnexRunOutcome::Status::Failed);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.first().contains(QStringLiteral("VL_ATUALIZADO")));
    EXPECT_EQ(stored(), before);
}

// Without a routine of its own, a failed run's error goes to TrataErroBanco, which shows it.
TEST_F(AnnexCalculationTest, ErrorsGoToTheErrorTranslatorByDefault)
{
    // No showError is set here, so the failure is expected to reach the prompter instead.
    AnnexServices defaults;
    defaults.prompter = &prompter;
    TestAnnex annex(db.connection(), defaults);
    annex.amountRow3 = QStringLiteral("666000");
    EXPECT_FALSE(annex.run());
    EXPECT_EQ(annex.outcome().status, AnnexRunOutcome::Status::Failed);
    EXPECT_FALSE(prompter.shown().isEmpty());
    EXPECT_EQ(stored(), before);
}

// Stored lists load by their bare upper-case name from the connection given; a packet that
// does not load raises and stays stored.
TEST(AnnexServices, PacketsLoadFromTheGivenConnectionAndStayOnError)
{
    FixtureDb db;
    MemTable list;
    list.addField(QStringLiteral("CONTAS"), FieldType::String, 200);
    list.createDataSet();
    // The value holds a semicolon and an apostrophe. The round trip must keep both exactly.
    list.appendRecord({ QStringLiteral("100001;O'B") });
    db.exec(QStringLiteral("INSERT INTO XMLFORFILES (NOMEARQUIVO, ARQUIVO) VALUES (?, ?)"),
        { QStringLiteral("DESPSA_PESSOAL_PI.XML"), list.saveToXml() });
    db.exec(QStringLiteral("INSERT INTO XMLFORFILES (NOMEARQUIVO, ARQUIVO) VALUES (?, ?)"),
        { QStringLiteral("DESPSA_PESSOAL_RO.XML"), QByteArray("<not a packet") });

    MemTable loaded;
    // The lower-case name finds the row stored under the upper-case name.
    EXPECT_TRUE(
        AnnexServices::defaultLoadPacket(db.connection(), QStringLiteral("despsa_pessoal_pi.xml"), loaded));
    loaded.first();
    EXPECT_EQ(loaded.fieldByName(QStringLiteral("CONTAS")).asString(), QStringLiteral("100001;O'B"));
    // A name with no stored row returns false without throwing.
    EXPECT_FALSE(AnnexServices::defaultLoadPacket(db.connection(), QStringLiteral("OUTRA.XML"), loaded));

    EXPECT_ANY_THROW(
        AnnexServices::defaultLoadPacket(db.connection(), QStringLiteral("DESPSA_PESSOAL_RO.XML"), loaded));
    // The malformed packet raised, but its row was not deleted, so both rows remain.
    EXPECT_EQ(db.query(QStringLiteral("SELECT COUNT(*) FROM XMLFORFILES")).value(0, 0).toInt(), 2);
}

TEST(AnnexRunContext, ADivisorOfZeroOrLessIsRefused)
{
    // Zero and negative divisors raise AppError, and a positive divisor such as 1000 passes.
    EXPECT_THROW(AnnexRunContext::checkDivisor(0), AppError);
    EXPECT_THROW(AnnexRunContext::checkDivisor(-1000), AppError);
    EXPECT_NO_THROW(AnnexRunContext::checkDivisor(1000));
}

} // namespace
} // namespace vqt
