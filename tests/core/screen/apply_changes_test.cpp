// A screen's save of its table inside TransDesc, on a real exercise database.
#include "core/data/tdm.h"
#include "core/screen/apply_changes.h"
#include "support/fixture_db.h"
#include "support/fixture_dm.h"
#include "support/qt_printers.h"
#include "support/scripted_prompter.h"

#include <gtest/gtest.h>

namespace vqt {
namespace {

// Each test starts from two companies, Prefeitura with EMPRESA 1 and Camara with EMPRESA 2, opened
// in the data module's table, with COD_VQT guarded by a database check.
class ApplyInTransaction : public testing::Test
{
protected:
    void SetUp() override
    {
        db.exec(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO) VALUES (1, 'PREFEITURA', 1)"));
        db.exec(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO) VALUES (2, 'CAMARA', 2)"));
        // The database refuses any row whose COD_VQT is 'X', which gives the first test one row
        // refused on save.
        db.exec(QStringLiteral("ALTER TABLE TABEMPRESA ADD CONSTRAINT CK_TESTE_COD CHECK (COD_VQT <> 'X')"));
        dm = std::make_unique<FixtureDm>(db);
        t().setCommandText(QStringLiteral("SELECT * FROM TABEMPRESA ORDER BY EMPRESA"));
        // The rows and the constraint exist before opening, so the table holds both companies,
        // ordered by EMPRESA.
        t().open();
    }

    // Changes only the in-memory table; nothing reaches the database until applyInTransaction; a
    // failed locate aborts just this helper.
    void set(int empresa, const char *code)
    {
        ASSERT_TRUE(t().locate(QStringLiteral("EMPRESA"), empresa));
        t().edit();
        t().fieldByName(QStringLiteral("COD_VQT")).setAsString(QString::fromLatin1(code));
        t().post();
    }

    // Reads straight from the database, past the table, so it shows only what was committed.
    QString stored(int empresa) const
    {
        return db.query(QStringLiteral("SELECT COD_VQT FROM TABEMPRESA WHERE EMPRESA = %1").arg(empresa))
            .value(0, 0)
            .toString();
    }

    // Counts the texts shown to the user during the test.
    test::ScriptedPrompter prompter;
    FixtureDb db;
    std::unique_ptr<FixtureDm> dm;
    QueryTable &t() const { return DM->CdsAux; }
};

TEST_F(ApplyInTransaction, ARefusedRowRollsBackEverythingAndTheNextSaveWritesItAll)
{
    set(1, "0101");
    set(2, "X");
    // The result counts refused rows: 1 here, for EMPRESA 2.
    EXPECT_EQ(applyInTransaction(t(), DM->transaction()), 1);
    EXPECT_EQ(prompter.texts().size(), 1); // the refused row, explained
    EXPECT_FALSE(DM->transaction().inTransaction());
    EXPECT_EQ(stored(1), QString()); // rolled back with the refused one
    // Both edits stay in the change log after the rollback, so the next save sends them again.
    EXPECT_EQ(t().changeCount(), 2);

    set(2, "0202");
    EXPECT_EQ(applyInTransaction(t(), DM->transaction()), 0);
    EXPECT_EQ(stored(1), QStringLiteral("0101"));
    EXPECT_EQ(stored(2), QStringLiteral("0202"));
    EXPECT_EQ(t().changeCount(), 0);
    EXPECT_EQ(prompter.texts().size(), 1);

    // Nothing left to write: a success, and the earlier refusal is not told again.
    EXPECT_EQ(applyInTransaction(t(), DM->transaction()), 0);
    EXPECT_EQ(prompter.texts().size(), 1);
    EXPECT_FALSE(DM->transaction().inTransaction());
}

TEST_F(ApplyInTransaction, AFailingTransactionIsReportedAndCountsAsARefusal)
{
    set(1, "0101");
    DM->Conexao.close(); // the transaction cannot begin
    // Only at least one refusal is required, since the exact count for a failed begin is not
    // pinned.
    EXPECT_GE(applyInTransaction(t(), DM->transaction()), 1);
    EXPECT_EQ(prompter.texts().size(), 1);
    // The pending change survives the failure.
    EXPECT_EQ(t().changeCount(), 1);
}

} // namespace
} // namespace vqt
