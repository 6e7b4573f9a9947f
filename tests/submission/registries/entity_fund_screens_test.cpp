// The entity and fund registries on real widgets over a fixture database.
#include "core/data/tdm.h"
#include "core/screen/data_grid.h"
#include "platform/db/db_error.h"
#include "registry_fixture.h"
#include "submission/registries/frm_entidade.h"
#include "submission/registries/frm_fundos.h"
#include "submission/registries/tdm_entidade.h"
#include "support/qt_printers.h"

#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace vqt {
namespace {

using test::RegistryFixture;

// Grid columns of the entity screen, and its rows in name order.
enum EntityColumn { CodVqt, CodXml, Nome, CpfEmpenhos, CpfLiquidacoes };
// Row 0 (the chamber) is EMPRESA 2 and row 1 (the city hall) is EMPRESA 1. CodXml is stored in
// CODTESSAL, CpfEmpenhos in CPF_ADMIN1 and CpfLiquidacoes in CPF_ADMIN2.
constexpr int kCamara = 0;
constexpr int kPrefeitura = 1;

class EntityScreen : public testing::Test
{
protected:
    // open is not SetUp, so a test can change the database, such as the lock, the trigger or a
    // constraint, before the screen loads it.
    void open()
    {
        f.start();
        form = std::make_unique<TFrmEntidade>(*DM);
        form->show();
        // A fatal failure here returns only from open, not from the test, so the tests call open
        // before touching form.
        ASSERT_EQ(form->DbGrid1->model()->rowCount(), 2);
    }

    // The column name is spliced into the query, so it must be a plain column of TABEMPRESA.
    QString entity(int empresa, const char *column) const
    {
        return f.text(QStringLiteral("SELECT %1 FROM TABEMPRESA WHERE EMPRESA = %2")
                          .arg(QString::fromLatin1(column))
                          .arg(empresa));
    }

    // Reads the Firebird system table, where an active trigger has RDB$TRIGGER_INACTIVE 0 or null;
    // COALESCE turns the null into 0.
    bool triggerActive() const
    {
        return f.text(QStringLiteral("SELECT COALESCE(RDB$TRIGGER_INACTIVE, 0) FROM RDB$TRIGGERS "
                                     "WHERE RDB$TRIGGER_NAME = 'TU_TABEMPRESA_BLOQUEIO_ENTIDADE'"))
            == u"0";
    }

    // Browse mode: only Alterar is offered, Fechar reads as close, and the grid takes no edits.
    void expectBrowseMode() const
    {
        EXPECT_TRUE(form->Alterar->isEnabled());
        EXPECT_FALSE(form->Confirmar->isEnabled());
        EXPECT_EQ(form->Fechar->text(), QStringLiteral("Fecha&r"));
        EXPECT_EQ(form->DbGrid1->editTriggers(), QAbstractItemView::NoEditTriggers);
        EXPECT_TRUE(form->isVisible());
    }

    RegistryFixture f;
    std::unique_ptr<TFrmEntidade> form;
};

// The lock is set before open; after the save the trigger must be active again, so a direct UPDATE
// is refused with DbError.
TEST_F(EntityScreen, SavesTheCourtCodesAndCpfsWithTheLockSwitchedOffAroundTheSave)
{
    // A locked database refuses changes of the entities, except through this screen.
    f.db.exec(QStringLiteral("UPDATE CADCLI SET BLOQBANCO = 'S'"));
    open();
    QTest::mouseClick(form->Alterar, Qt::LeftButton);
    EXPECT_EQ(form->Fechar->text(), QStringLiteral("Cancela&r"));
    EXPECT_FALSE(form->Alterar->isEnabled());
    // Two rows and three columns are edited, so one Confirmar must save edits from more than one
    // row.
    RegistryFixture::typeInCell(*form->DbGrid1, kPrefeitura, CodVqt, QStringLiteral("0199"));
    RegistryFixture::typeInCell(*form->DbGrid1, kPrefeitura, CodXml, QStringLiteral("77"));
    RegistryFixture::typeInCell(*form->DbGrid1, kCamara, CpfEmpenhos, QStringLiteral("52998224725"));
    // Nome stays read-only even in edit mode.
    EXPECT_FALSE(form->DbGrid1->model()->flags(form->DbGrid1->model()->index(0, Nome)) & Qt::ItemIsEditable);
    QTest::mouseClick(form->Confirmar, Qt::LeftButton);

    EXPECT_EQ(f.prompter.texts(), QStringList({ QStringLiteral("Alteração efetuada com Sucesso!") }));
    EXPECT_EQ(entity(1, "COD_VQT"), QStringLiteral("0199"));
    EXPECT_EQ(entity(1, "CODTESSAL"), QStringLiteral("77"));
    EXPECT_EQ(entity(2, "CPF_ADMIN1"), QStringLiteral("52998224725"));
    EXPECT_TRUE(triggerActive());
    EXPECT_THROW(f.db.exec(QStringLiteral("UPDATE TABEMPRESA SET COD_VQT = 'X' WHERE EMPRESA = 2")), DbError);
    expectBrowseMode();
    // After the save the grid shows the stored value, not a stale copy.
    EXPECT_EQ(form->DbGrid1->model()->index(kPrefeitura, CodVqt).data().toString(), QStringLiteral("0199"));
}

// While editing, Fechar acts as Cancelar: the first click drops the edit in both the database and
// the grid, and the second click closes the form.
TEST_F(EntityScreen, CancelarLeavesTheDatabaseAsItWasAndFecharThenCloses)
{
    open();
    QTest::mouseClick(form->Alterar, Qt::LeftButton);
    RegistryFixture::typeInCell(*form->DbGrid1, kPrefeitura, CodVqt, QStringLiteral("9999"));
    QTest::mouseClick(form->Fechar, Qt::LeftButton); // "Cancela&r"
    EXPECT_EQ(entity(1, "COD_VQT"), QStringLiteral("0101"));
    EXPECT_EQ(form->DbGrid1->model()->index(kPrefeitura, CodVqt).data().toString(), QStringLiteral("0101"));
    expectBrowseMode();
    QTest::mouseClick(form->Fechar, Qt::LeftButton);
    EXPECT_FALSE(form->isVisible());
    // Neither cancelling nor closing after a cancel asks anything.
    EXPECT_TRUE(f.prompter.texts().isEmpty());
}

// An AFTER ALTER TRIGGER DDL trigger records the SQL text of each ALTER TRIGGER, and the generator
// orders the entries.
TEST_F(EntityScreen, ConfirmingWithNoChangeStillSwitchesTheTriggerOffAndOn)
{
    // The engine tells every ALTER TRIGGER to a DDL trigger of the test.
    f.db.exec(QStringLiteral("CREATE TABLE DDL_LOG (ID INTEGER, TXT VARCHAR(200))"));
    f.db.exec(QStringLiteral("CREATE GENERATOR GEN_DDL_LOG"));
    // SET TERM is needed because the trigger body itself contains semicolons.
    f.db.execScript(QStringLiteral(
        "SET TERM ^ ;\n"
        "CREATE TRIGGER LOG_ALTER_TRIGGER ACTIVE AFTER ALTER TRIGGER AS BEGIN "
        "INSERT INTO DDL_LOG VALUES (GEN_ID(GEN_DDL_LOG, 1), "
        "CAST(RDB$GET_CONTEXT('DDL_TRIGGER', 'SQL_TEXT') AS VARCHAR(200))); END^\n"
        "SET TERM ; ^\n"));
    open();
    QTest::mouseClick(form->Alterar, Qt::LeftButton);
    QTest::mouseClick(form->Confirmar, Qt::LeftButton);
    EXPECT_EQ(f.prompter.texts(), QStringList({ QStringLiteral("Alteração efetuada com Sucesso!") }));
    QStringList statements;
    for (const QVariantList &row : f.db.query(QStringLiteral("SELECT TXT FROM DDL_LOG ORDER BY ID")).data())
        statements << row.at(0).toString();
    // Exactly two statements, INACTIVE then ACTIVE, even though nothing was changed.
    EXPECT_EQ(statements,
        QStringList({ QStringLiteral("ALTER TRIGGER TU_TABEMPRESA_BLOQUEIO_ENTIDADE INACTIVE"),
            QStringLiteral("ALTER TRIGGER TU_TABEMPRESA_BLOQUEIO_ENTIDADE ACTIVE") }));
    expectBrowseMode();
}

// The CHECK refuses a CPF the screen accepts, so the failure comes from the database in the middle
// of the save.
TEST_F(EntityScreen, ARefusedRowRollsBackAndEveryEditStaysForTheNextConfirmar)
{
    // The database refuses a CPF the screen takes.
    f.db.exec(QStringLiteral("ALTER TABLE TABEMPRESA ADD CONSTRAINT CK_TABEMPRESA_CPF "
                             "CHECK (CPF_ADMIN2 IS NULL OR CPF_ADMIN2 <> '11144477735')"));
    open();
    QTest::mouseClick(form->Alterar, Qt::LeftButton);
    RegistryFixture::typeInCell(*form->DbGrid1, kPrefeitura, CodVqt, QStringLiteral("0111"));
    RegistryFixture::typeInCell(*form->DbGrid1, kCamara, CpfLiquidacoes, QStringLiteral("11144477735"));
    QTest::mouseClick(form->Confirmar, Qt::LeftButton);

    ASSERT_FALSE(f.prompter.texts().isEmpty());
    EXPECT_EQ(f.prompter.texts().last(), QStringLiteral("Erro ao Alterar a Entidade!"));
    // The refusal is reported before the final error message, so there are at least two prompts.
    EXPECT_GE(f.prompter.texts().size(), 2); // the refused row explained first
    // The city hall row's edit is rolled back together with the refused row.
    EXPECT_EQ(entity(1, "COD_VQT"), QStringLiteral("0101"));
    EXPECT_TRUE(triggerActive());
    EXPECT_TRUE(form->Confirmar->isEnabled()); // still editing, with both edits
    EXPECT_EQ(form->DbGrid1->model()->index(kPrefeitura, CodVqt).data().toString(), QStringLiteral("0111"));

    // Only the refused CPF is retyped; the kept COD_VQT edit is saved with it on the next
    // Confirmar.
    RegistryFixture::typeInCell(*form->DbGrid1, kCamara, CpfLiquidacoes, QStringLiteral("52998224725"));
    QTest::mouseClick(form->Confirmar, Qt::LeftButton);
    EXPECT_EQ(f.prompter.texts().last(), QStringLiteral("Alteração efetuada com Sucesso!"));
    EXPECT_EQ(entity(1, "COD_VQT"), QStringLiteral("0111"));
    EXPECT_EQ(entity(2, "CPF_ADMIN2"), QStringLiteral("52998224725"));
    expectBrowseMode();
}

TEST_F(EntityScreen, WithoutTheTriggerNothingIsSavedAndTheErrorIsShown)
{
    // The screen toggles this trigger around its save, so without it the save fails before any row
    // is stored.
    f.db.exec(QStringLiteral("DROP TRIGGER TU_TABEMPRESA_BLOQUEIO_ENTIDADE"));
    open();
    QTest::mouseClick(form->Alterar, Qt::LeftButton);
    RegistryFixture::typeInCell(*form->DbGrid1, kPrefeitura, CodVqt, QStringLiteral("0123"));
    QTest::mouseClick(form->Confirmar, Qt::LeftButton);
    ASSERT_FALSE(f.prompter.texts().isEmpty());
    EXPECT_FALSE(f.prompter.texts().contains(QStringLiteral("Alteração efetuada com Sucesso!")));
    EXPECT_EQ(entity(1, "COD_VQT"), QStringLiteral("0101"));
    // The screen stays in edit mode after the failure.
    EXPECT_TRUE(form->Confirmar->isEnabled());
}

enum FundColumn { Fundo, NomeAbreviado, CodVqtFundo };
// Row 1 (kFms) is FUNDO 5 and row 0 (kFmas) is FUNDO 6.
constexpr int kFms = 1; // rows by NOMEFUNDO: ASSISTENCIA, SAUDE
constexpr int kFmas = 0;

class FundScreen : public testing::Test
{
protected:
    // Opened in SetUp, since no fund test changes the database first.
    void SetUp() override
    {
        f.start();
        form = std::make_unique<TFrmFundos>(*DM);
        form->show();
        ASSERT_EQ(form->DbGrid1->model()->rowCount(), 2);
    }

    QString organ(int fundo) const
    {
        return f.text(QStringLiteral("SELECT COD_VQT FROM CADFUNDO WHERE FUNDO = %1").arg(fundo));
    }

    RegistryFixture f;
    std::unique_ptr<TFrmFundos> form;
};

// Before Alterar, Cancelar is already enabled and Confirmar is not.
TEST_F(FundScreen, ConfirmarSavesAndClosesWithItsMessage)
{
    EXPECT_TRUE(form->Cancelar->isEnabled());
    EXPECT_FALSE(form->Confirmar->isEnabled());
    QTest::mouseClick(form->Alterar, Qt::LeftButton);
    RegistryFixture::typeInCell(*form->DbGrid1, kFmas, CodVqtFundo, QStringLiteral("0606"));
    QTest::mouseClick(form->Confirmar, Qt::LeftButton);
    EXPECT_EQ(organ(6), QStringLiteral("0606"));
    // On this screen Confirmar also closes the form.
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(f.prompter.texts(), QStringList({ QStringLiteral("Alteração efetuada com Sucesso!") }));
}

// Cancelar must return the screen to browse mode each time, not only after the first Alterar.
TEST_F(FundScreen, CancelarWorksAgainAfterASecondAlterar)
{
    QTest::mouseClick(form->Alterar, Qt::LeftButton);
    QTest::mouseClick(form->Cancelar, Qt::LeftButton);
    EXPECT_FALSE(form->Cancelar->isEnabled());
    EXPECT_TRUE(form->Alterar->isEnabled());
    QTest::mouseClick(form->Alterar, Qt::LeftButton);
    EXPECT_TRUE(form->Cancelar->isEnabled());
    RegistryFixture::typeInCell(*form->DbGrid1, kFms, CodVqtFundo, QStringLiteral("0999"));
    QTest::mouseClick(form->Cancelar, Qt::LeftButton);
    // The cancelled edit is reverted in the grid as well as left unsaved in the database.
    EXPECT_EQ(form->DbGrid1->model()->index(kFms, CodVqtFundo).data().toString(), QStringLiteral("0505"));
    EXPECT_EQ(organ(5), QStringLiteral("0505"));
    EXPECT_EQ(form->DbGrid1->editTriggers(), QAbstractItemView::NoEditTriggers);
}

struct CloseCase
{
    const char *name;
    DialogButton answer;
    // Moving to another row posts the edit into the dataset before Fechar is clicked.
    bool posted; // the edit was posted (moved to another row) before closing
    // The COD_VQT expected for FUNDO 5 after closing.
    const char *stored;
};

// The parameterised suite reuses FundScreen's SetUp through WithParamInterface.
class FundClose : public FundScreen, public testing::WithParamInterface<CloseCase>
{
};

TEST_P(FundClose, AClosingWithAPendingEditAsksYesDropsNoSaves)
{
    const CloseCase &c = GetParam();
    QTest::mouseClick(form->Alterar, Qt::LeftButton);
    RegistryFixture::typeInCell(*form->DbGrid1, kFms, CodVqtFundo, QStringLiteral("0777"));
    // processEvents lets the grid act on the row change, which posts the edit.
    if (c.posted) {
        form->DbGrid1->setCurrentIndex(form->DbGrid1->model()->index(kFmas, 0));
        QCoreApplication::processEvents();
    }
    // The answer is queued before the click, since the question is asked inside Fechar's handler.
    f.prompter.answer(c.answer);
    QTest::mouseClick(form->Fechar, Qt::LeftButton);
    ASSERT_FALSE(f.prompter.texts().isEmpty());
    // The question asks whether to cancel, so Yes drops the edit, posted or not, and No saves it.
    EXPECT_EQ(f.prompter.texts().first(), QStringLiteral("Existem alterações não salvas, deseja cancelar?"));
    EXPECT_EQ(organ(5), QString::fromLatin1(c.stored));
    EXPECT_FALSE(form->isVisible());
}

// The name generator turns each case's name field into its test name, which must consist of
// letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(Answers, FundClose,
    testing::Values(CloseCase { "YesDropsTheRowBeingEdited", DialogButton::Yes, false, "0505" },
        CloseCase { "NoSavesTheRowBeingEdited", DialogButton::No, false, "0777" },
        CloseCase { "YesDropsAPostedEdit", DialogButton::Yes, true, "0505" }),
    [](const testing::TestParamInfo<CloseCase> &p) { return std::string(p.param.name); });

// Alterar alone, with no typing, leaves nothing pending, so Fechar closes without a question.
TEST_F(FundScreen, ClosingWithNothingChangedAsksNothing)
{
    QTest::mouseClick(form->Alterar, Qt::LeftButton);
    QTest::mouseClick(form->Fechar, Qt::LeftButton);
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(f.prompter.texts().isEmpty());
}

} // namespace
} // namespace vqt
