// The four public-works registries on real widgets over a fixture database: one flow,
// each screen's required edits, lookups and differences.
#include "core/data/tdm.h"
#include "core/screen/data_grid.h"
#include "core/screen/date_edit.h"
#include "core/screen/query_table_model.h"
#include "registry_fixture.h"
#include "submission/registries/frm_acomp_obra.h"
#include "submission/registries/frm_adit_obra.h"
#include "submission/registries/frm_cad_obra.h"
#include "submission/registries/frm_contrato_obra.h"
#include "submission/registries/tdm_acomp_obra.h"
#include "submission/registries/tdm_adit_obra.h"
#include "submission/registries/tdm_cad_obra.h"
#include "submission/registries/tdm_contrato_obra.h"
#include "support/qt_printers.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <map>

namespace vqt {
namespace {

using test::RegistryFixture;

// Selects one of the four forms in open() and fillRequired().
enum class Screen { Obra, Contrato, Acompanhamento, Aditivo };

// One screen opened on DM, with the lookups answered by the test.
struct Opened
{
    // Owns the form, which is destroyed with this Opened.
    std::unique_ptr<TFrmRegistroObra> form;
    // Points into the form's own data module, so it is only valid while the form lives.
    TDMRegistroObra *module = nullptr;
    QStringList lookups; // the lookups opened, by form name
    QVariant choice; // what the user picks in them (invalid: cancels)
    // The form's table, used to count its rows before and after a save.
    QString table;

    QLineEdit *edit(const char *name) const { return form->edit(QString::fromLatin1(name)); }
};

// Each case builds its form on DM and keeps both the form's data module and its table name. The
// module's escolher is then replaced, so no real lookup dialog ever opens: the lambda records the
// lookup's form name and returns the test's choice. Capturing the raw pointer works because Opened
// lives on the heap, and moving the unique_ptr out of this function does not move it.
std::unique_ptr<Opened> open(Screen screen)
{
    auto o = std::make_unique<Opened>();
    switch (screen) {
    case Screen::Obra: {
        auto *form = new TFrmCadObra(*DM);
        o->module = form->DMCadObra;
        o->form.reset(form);
        o->table = QStringLiteral("VQTZQ_OBRA");
        break;
    }
    case Screen::Contrato: {
        auto *form = new TFrmContratoObra(*DM);
        o->module = form->DMContratoObra;
        o->form.reset(form);
        o->table = QStringLiteral("VQTZQ_CONTOBRA");
        break;
    }
    case Screen::Acompanhamento: {
        auto *form = new TFrmAcompObra(*DM);
        o->module = form->DMAcompObra;
        o->form.reset(form);
        o->table = QStringLiteral("VQTZQ_ACOMPOBRA");
        break;
    }
    case Screen::Aditivo: {
        auto *form = new TFrmAditObra(*DM);
        o->module = form->DMAditObra;
        o->form.reset(form);
        o->table = QStringLiteral("VQTZQ_ADITOBRA");
        break;
    }
    }
    Opened *raw = o.get();
    o->module->escolher = [raw](const LookupDefinition &lookup, QWidget *) {
        raw->lookups << lookup.formName;
        return raw->choice;
    };
    RegistryFixture::showActive(*o->form);
    return o;
}

void type(QLineEdit *edit, const QString &text)
{
    RegistryFixture::typeInto(edit, text);
}

// Leaves an edit (the check of a code runs right after).
void leave(QLineEdit *edit)
{
    // The FocusOut is sent straight to the edit, with the tab reason, without moving focus
    // anywhere. processEvents then runs whatever the screen queued in response.
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(edit, &out);
    QCoreApplication::processEvents();
}

class WorksScreens : public testing::Test
{
protected:
    // Both generators are set to 1, so the next work saved gets key 2. The flow test checks
    // exactly that.
    void SetUp() override
    {
        // Work 1 with contract 1, which has an event and an amendment.
        f.db.exec(QStringLiteral("INSERT INTO VQTZQ_OBRA (CODIGO, OBJETIVO, LOCALIZACAO, CODCIDADE, EMPRESA, "
                                 "MES, ANO) VALUES (1, 'ESCOLA', 'CENTRO', '355030', 1, '01', '2019')"));
        f.db.exec(QStringLiteral("INSERT INTO VQTZQ_CONTOBRA (CODIGO, CODOBRA, SERVICO, MES, ANO) "
                                 "VALUES (1, 1, 'REFORMA', '01', '2019')"));
        f.db.exec(QStringLiteral("SET GENERATOR GEN_VQTZQ_OBRA TO 1"));
        f.db.exec(QStringLiteral("SET GENERATOR GEN_VQTZQ_CONTOBRA TO 1"));
        f.start();
    }

    // Reads COUNT(*) as text and converts it to an int.
    int rows(const QString &table) const
    {
        return f.text(QStringLiteral("SELECT COUNT(*) FROM ") + table).toInt();
    }

    RegistryFixture f;
};

// Fills every required edit of a screen with a valid value.
void fillRequired(Opened &o, Screen screen)
{
    // These values pass every check: entity 1, work 1 and contract 1 all exist. The work's
    // description, DbEdit1, is left empty on purpose.
    switch (screen) {
    case Screen::Obra:
        type(o.edit("DbEdit4"), QStringLiteral("1"));
        type(o.edit("DbEdit2"), QStringLiteral("PRAÇA"));
        type(o.edit("DbEdit3"), QStringLiteral("BAIRRO NOVO"));
        type(o.edit("DbEdit5"), QStringLiteral("355030"));
        type(o.edit("DbEdit15"), QStringLiteral("3"));
        type(o.edit("DbEdit16"), QStringLiteral("2019"));
        break;
    case Screen::Contrato:
        type(o.edit("EdtObra"), QStringLiteral("1"));
        type(o.edit("EdtMes"), QStringLiteral("4"));
        type(o.edit("EdtAno"), QStringLiteral("2019"));
        break;
    case Screen::Acompanhamento:
        type(o.edit("EdtContrato"), QStringLiteral("1"));
        type(o.edit("EdtResponsavel"), QStringLiteral("ENG. ANA"));
        o.form->dateEdit(QStringLiteral("EdDtEvento"))->setValue(QDate(2019, 3, 15));
        break;
    case Screen::Aditivo:
        type(o.edit("edcontrato"), QStringLiteral("1"));
        type(o.edit("EdNumAdit"), QStringLiteral("1/2019"));
        break;
    }
}

// One required control, with the single message expected when it is left empty. name becomes the
// instance's test name.
struct RequiredCase
{
    const char *name;
    Screen screen;
    const char *missing; // the control left empty
    const char *message;
};

class RequiredEdits : public WorksScreens, public testing::WithParamInterface<RequiredCase>
{
};

TEST_P(RequiredEdits, EachMissingOneWarnsTakesTheFocusAndPostsNothing)
{
    const RequiredCase &c = GetParam();
    auto o = open(c.screen);
    const int before = rows(o->table);
    QTest::mouseClick(o->form->BtnIncluir, Qt::LeftButton);
    fillRequired(*o, c.screen);
    QWidget *missing = o->form->findChild<QWidget *>(QString::fromLatin1(c.missing));
    ASSERT_NE(missing, nullptr);
    // A date box is cleared. Any other control is assumed to be a QLineEdit and filled with three
    // spaces, so text that is only blanks must count as empty.
    if (auto *date = qobject_cast<DateEdit *>(missing))
        date->clear();
    else
        type(static_cast<QLineEdit *>(missing), QStringLiteral("   "));
    QTest::mouseClick(o->form->BtnConfirmar, Qt::LeftButton);

    // Exactly one message is allowed, so no other check may have fired.
    EXPECT_EQ(f.prompter.texts(), QStringList({ QString::fromUtf8(c.message) }));
    QWidget *focus = QApplication::focusWidget();
    // The focus may land on a child of the control, which covers a date box with an inner editor.
    EXPECT_TRUE(focus == missing || missing->isAncestorOf(focus)) << c.missing;
    // The screen must still be inserting, with Confirmar enabled and no row added to the table.
    EXPECT_EQ(o->module->tabela().state(), MemTable::State::Insert);
    EXPECT_TRUE(o->form->BtnConfirmar->isEnabled()); // still editing
    EXPECT_EQ(rows(o->table), before);
}

INSTANTIATE_TEST_SUITE_P(Screens, RequiredEdits,
    testing::Values(RequiredCase { "WorkEntity", Screen::Obra, "DbEdit4", "Campo Entidade Obrigatório!!!" },
        RequiredCase { "WorkObjective", Screen::Obra, "DbEdit2", "Campo Objetivo da Obra Obrigatório!!!" },
        RequiredCase { "WorkLocation", Screen::Obra, "DbEdit3", "Campo Localização da Obra Obrigatório!!!" },
        RequiredCase { "WorkCity", Screen::Obra, "DbEdit5", "Campo Código da Cidade Obrigatório!!!" },
        RequiredCase { "WorkMonth", Screen::Obra, "DbEdit15", "Campo Mês Obrigatório!!!" },
        RequiredCase { "WorkYear", Screen::Obra, "DbEdit16", "Campo Ano Obrigatório!!!" },
        RequiredCase { "ContractWork", Screen::Contrato, "EdtObra", "Campo Obra Obrigatório!!!" },
        RequiredCase { "ContractMonth", Screen::Contrato, "EdtMes", "Campo Mês Obrigatório!!!" },
        RequiredCase { "ContractYear", Screen::Contrato, "EdtAno", "Campo Ano Obrigatório!!!" },
        RequiredCase {
            "EventContract", Screen::Acompanhamento, "EdtContrato", "Campo Codigo do Contrato Obrigatório!!!" },
        RequiredCase {
            "EventResponsible", Screen::Acompanhamento, "EdtResponsavel", "Campo Responsável Obrigatório!!!" },
        RequiredCase { "EventDate", Screen::Acompanhamento, "EdDtEvento", "Campo Data Evento Obrigatório!!!" },
        RequiredCase {
            "AmendmentContract", Screen::Aditivo, "edcontrato", "Campo Código do Contrato Obrigatório!!!" },
        RequiredCase {
            "AmendmentNumber", Screen::Aditivo, "EdNumAdit", "Campo Número do Aditivo Obrigatório!!!" }),
    [](const testing::TestParamInfo<RequiredCase> &p) { return std::string(p.param.name); });

TEST_F(WorksScreens, ANewWorkIsSavedChangedAndDeletedWithoutClosingTheScreen)
{
    auto o = open(Screen::Obra);
    QTest::mouseClick(o->form->BtnIncluir, Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), o->edit("DbEdit4"));
    fillRequired(*o, Screen::Obra); // no description
    QTest::mouseClick(o->form->BtnConfirmar, Qt::LeftButton);
    // The new work must get key 2 from the generator, and month "3" must be stored as "03".
    EXPECT_EQ(f.prompter.texts(), QStringList({ QStringLiteral("Obra Gravada com Sucesso!!!") }));
    EXPECT_EQ(f.text(QStringLiteral("SELECT MES || '/' || ANO || ' ' || OBJETIVO FROM VQTZQ_OBRA WHERE CODIGO = 2")),
        QStringLiteral("03/2019 PRAÇA"));
    // Read again, on the saved row, which now carries the database's key.
    QueryTable &t = o->module->tabela();
    EXPECT_EQ(t.fieldByName(QStringLiteral("CODIGO")).asInteger(), 2);
    EXPECT_EQ(o->edit("DbEdit15")->text(), QStringLiteral("03"));
    EXPECT_FALSE(o->form->BtnConfirmar->isEnabled());
    // Outside edit mode the edits are disabled.
    EXPECT_FALSE(o->edit("DbEdit2")->isEnabled());

    // Alterar puts the focus on the first edit again.
    QTest::mouseClick(o->form->BtnAlterar, Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), o->edit("DbEdit4"));
    type(o->edit("DbEdit2"), QStringLiteral("PRAÇA CENTRAL"));
    QTest::mouseClick(o->form->BtnConfirmar, Qt::LeftButton);
    EXPECT_EQ(f.text(QStringLiteral("SELECT OBJETIVO FROM VQTZQ_OBRA WHERE CODIGO = 2")), QStringLiteral("PRAÇA CENTRAL"));
    // Still two rows: the change updated work 2 and inserted nothing.
    EXPECT_EQ(rows(QStringLiteral("VQTZQ_OBRA")), 2);

    // The answer is queued before the click, because the prompter answers the confirmation
    // question during the click itself.
    f.prompter.answer(DialogButton::Yes);
    QTest::mouseClick(o->form->BtnExcluir, Qt::LeftButton);
    // mid(2) skips the messages of the two saves.
    EXPECT_EQ(f.prompter.texts().mid(2),
        QStringList({ QStringLiteral("Deseja realmente Excluir esta Obra?"), QStringLiteral("Obra Excluído com Sucesso!!!") }));
    EXPECT_EQ(rows(QStringLiteral("VQTZQ_OBRA")), 1);
    EXPECT_EQ(t.recordCount(), 1);
}

// Work 1 has contract 1, so deleting it must fail.
TEST_F(WorksScreens, AWorkWithContractsCannotBeDeleted)
{
    auto o = open(Screen::Obra);
    f.prompter.answer(DialogButton::Yes);
    QTest::mouseClick(o->form->BtnExcluir, Qt::LeftButton);
    ASSERT_FALSE(f.prompter.texts().isEmpty());
    EXPECT_EQ(f.prompter.texts().last(),
        QStringLiteral("Erro ao Excluir a Obra! Verifique se existem Contratos vinculados a esta Obra!"));
    EXPECT_EQ(rows(QStringLiteral("VQTZQ_OBRA")), 1);
    // The work is back on the screen, and a later save does not delete it.
    QueryTable &t = o->module->tabela();
    // After the failed delete the row is still on the screen, nothing is pending, and no
    // transaction is left open, so a later save cannot replay the delete.
    EXPECT_EQ(t.recordCount(), 1);
    EXPECT_EQ(t.changeCount(), 0);
    EXPECT_FALSE(DM->transaction().inTransaction());
}

struct LookupCase
{
    const char *name;
    Screen screen;
    const char *edit;
    const char *field;
    const char *lookup;
    // Only the event screen empties the code when a lookup is cancelled.
    bool clearsTheCode; // the field is emptied before the lookup opens
};

class CodeLookups : public WorksScreens, public testing::WithParamInterface<LookupCase>
{
};

TEST_P(CodeLookups, AnUnknownOrNonNumericCodeOpensTheLookupAndAQuoteChangesNothing)
{
    const LookupCase &c = GetParam();
    auto o = open(c.screen);
    QTest::mouseClick(o->form->BtnIncluir, Qt::LeftButton);
    QueryTable &t = o->module->tabela();
    const QString field = QString::fromLatin1(c.field);
    QLineEdit *edit = o->edit(c.edit);

    // Code 1 exists in every case, since entity 1, work 1 and contract 1 are all seeded.
    type(edit, QStringLiteral("1")); // exists: no lookup
    leave(edit);
    EXPECT_TRUE(o->lookups.isEmpty());

    o->choice = 1; // unknown: the lookup opens, and its choice goes into the row
    type(edit, QStringLiteral("99"));
    leave(edit);
    EXPECT_EQ(o->lookups, QStringList({ QString::fromLatin1(c.lookup) }));
    EXPECT_EQ(t.fieldByName(field).asInteger(), 1);
    EXPECT_EQ(edit->text(), QStringLiteral("1"));

    // Text that is not a number opens the lookup again. The cancel then either keeps the earlier
    // code 1 or empties the field, as clearsTheCode says.
    o->choice = QVariant(); // not a number, a quote in it: the lookup, cancelled
    type(edit, QStringLiteral("1' OR '1'='1"));
    leave(edit);
    EXPECT_EQ(o->lookups.size(), 2);
    if (c.clearsTheCode)
        EXPECT_TRUE(t.fieldByName(field).isNull());
    else
        EXPECT_EQ(t.fieldByName(field).asInteger(), 1);

    // Nothing typed: no lookup.
    type(edit, QString());
    leave(edit);
    EXPECT_EQ(o->lookups.size(), 2);
    EXPECT_TRUE(f.prompter.texts().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Screens, CodeLookups,
    testing::Values(LookupCase { "WorkEntity", Screen::Obra, "DbEdit4", "EMPRESA", "FrmLocEmpresa", false },
        LookupCase { "ContractWork", Screen::Contrato, "EdtObra", "CODOBRA", "FrmLocObra", false },
        LookupCase {
            "EventContract", Screen::Acompanhamento, "EdtContrato", "CODCONTOBRA", "FrmLocContObra", true },
        LookupCase { "AmendmentContract", Screen::Aditivo, "edcontrato", "CODCONTOBRA", "FrmLocContObra", false }),
    [](const testing::TestParamInfo<LookupCase> &p) { return std::string(p.param.name); });

// A focus-out caused by the mouse does not run the code check straight away. Clicking Confirmar
// must run it first: unknown entity 42 opens the lookup, which is cancelled because the choice is
// invalid, and nothing is saved. The processEvents afterwards proves the deferred check does not
// open the lookup a second time.
TEST_F(WorksScreens, ACodeLeftUncheckedIsCheckedBeforeConfirmar)
{
    auto o = open(Screen::Obra);
    QTest::mouseClick(o->form->BtnIncluir, Qt::LeftButton);
    fillRequired(*o, Screen::Obra);
    type(o->edit("DbEdit4"), QStringLiteral("42"));
    QFocusEvent out(QEvent::FocusOut, Qt::MouseFocusReason);
    QCoreApplication::sendEvent(o->edit("DbEdit4"), &out); // the mouse went to "Confirmar"
    QTest::mouseClick(o->form->BtnConfirmar, Qt::LeftButton);
    EXPECT_EQ(o->lookups, QStringList({ QStringLiteral("FrmLocEmpresa") }));
    EXPECT_EQ(rows(QStringLiteral("VQTZQ_OBRA")), 1); // this click saved nothing
    QCoreApplication::processEvents();
    EXPECT_EQ(o->lookups.size(), 1);
}

TEST_F(WorksScreens, ANewEventStartsInSituationOne)
{
    auto o = open(Screen::Acompanhamento);
    QTest::mouseClick(o->form->BtnIncluir, Qt::LeftButton);
    // A new event starts with SITOBRA "1", and button 1 of the group is the one checked.
    EXPECT_EQ(o->module->tabela().fieldByName(QStringLiteral("SITOBRA")).asString(), QStringLiteral("1"));
    ASSERT_NE(o->form->situacao, nullptr);
    EXPECT_EQ(o->form->situacao->checkedId(), 1);
    EXPECT_EQ(o->form->situacao->checkedButton()->text(), QStringLiteral("1 - Contratada Aguardando"));
    fillRequired(*o, Screen::Acompanhamento);
    // Clicking button 5 must be what sets SITOBRA to "5".
    o->form->situacao->button(5)->click();
    QTest::mouseClick(o->form->BtnConfirmar, Qt::LeftButton);
    EXPECT_EQ(f.text(QStringLiteral("SELECT SITOBRA || ' ' || DATAEVENTO FROM VQTZQ_ACOMPOBRA")),
        QStringLiteral("5 2019-03-15"));
}

// The grid's text of a field in the first row ("" when the grid has no such column).
QString gridCell(const Opened &o, const QString &field)
{
    const QueryTableModel *grid = o.form->DbGrid1->tableModel();
    for (int column = 0; column < grid->columnCount(); ++column)
        if (grid->headerData(column, Qt::Horizontal, QueryTableModel::FieldNameRole).toString() == field)
            return grid->index(0, column).data().toString();
    return {};
}

// A date box is written as the date is typed: while it holds no date ("20/03/201"), the
// grid shows the stored date, not the one typed on the way.
TEST_F(WorksScreens, TheGridKeepsTheStoredDateWhileTheBoxHoldsNoDate)
{
    // Event 1 on contract 1 is seeded with the date 2019-03-15.
    f.db.exec(
        QStringLiteral("INSERT INTO VQTZQ_ACOMPOBRA (CODIGO, CODCONTOBRA, DATAEVENTO, RESPONSAVEIS, SITOBRA) "
                       "VALUES (1, 1, '2019-03-15', 'ENG. ANA', '1')"));
    auto o = open(Screen::Acompanhamento);
    DateEdit *box = o->form->dateEdit(QStringLiteral("EdDtEvento"));
    ASSERT_NE(box, nullptr);
    const QString field = QStringLiteral("DATAEVENTO");
    ASSERT_EQ(gridCell(*o, field), QStringLiteral("15/03/2019"));
    QTest::mouseClick(o->form->BtnAlterar, Qt::LeftButton);
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    // The eight digits fill 20/03/2019, which is a valid date, so the grid follows it.
    QTest::keyClicks(box, QStringLiteral("20032019"));
    ASSERT_EQ(box->value(), QDate(2019, 3, 20));
    EXPECT_EQ(gridCell(*o, field), QStringLiteral("20/03/2019"));
    // Backspace leaves "20/03/201", which is no date, so the grid falls back to the row's
    // 15/03/2019.
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_FALSE(box->value().isValid());
    EXPECT_EQ(gridCell(*o, field), QStringLiteral("15/03/2019"));
    // The 8 completes 20/03/2018, and the grid follows.
    QTest::keyClicks(box, QStringLiteral("8"));
    EXPECT_EQ(gridCell(*o, field), QStringLiteral("20/03/2018"));
    // Left with that date, it is the one the row keeps while the box holds no date again.
    o->edit("EdtResponsavel")->setFocus();
    QCoreApplication::processEvents();
    box->setFocus();
    box->end(false);
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_FALSE(box->value().isValid());
    EXPECT_EQ(gridCell(*o, field), QStringLiteral("20/03/2018"));
}

// One amount box: its table, field and edit, and the caption the refusal message names.
struct AmountCase
{
    const char *name;
    Screen screen;
    const char *table;
    const char *field;
    const char *edit;
    const char *caption;
};

class AmountBoxes : public WorksScreens, public testing::WithParamInterface<AmountCase>
{
};

// An amount box shows its money as the grid does ("420.500,50"); typed in, it holds the
// plain amount, and what is typed (plain or grouped) is stored to the cent.
TEST_P(AmountBoxes, ShowAsTheGridAndStoreWhatIsTypedExactly)
{
    const AmountCase &c = GetParam();
    const QString field = QString::fromLatin1(c.field);
    // Amendment 1 is inserted for every case because the Amendment case needs a row of its own.
    // Each case then sets its own field on row 1 to 1234567.89.
    f.db.exec(QStringLiteral(
        "INSERT INTO VQTZQ_ADITOBRA (CODIGO, CODCONTOBRA, NUMEROADITIVO) VALUES (1, 1, '1/2019')"));
    f.db.exec(QStringLiteral("UPDATE %1 SET %2 = 1234567.89 WHERE CODIGO = 1")
                  .arg(QString::fromLatin1(c.table), field));
    auto o = open(c.screen);
    QLineEdit *box = o->edit(c.edit);
    ASSERT_NE(box, nullptr);
    const QueryTableModel *grid = o->form->DbGrid1->tableModel();
    // The column is found by field name, and the ASSERT stops the test if the grid has no such
    // column.
    int column = 0;
    while (column < grid->columnCount()
        && grid->headerData(column, Qt::Horizontal, QueryTableModel::FieldNameRole).toString() != field)
        ++column;
    ASSERT_LT(column, grid->columnCount());
    const auto cell = [&] { return grid->index(0, column).data().toString(); };
    EXPECT_EQ(cell(), QStringLiteral("1.234.567,89"));
    EXPECT_EQ(box->text(), cell());

    QTest::mouseClick(o->form->BtnAlterar, Qt::LeftButton);
    // After Alterar the focus is on the first box, so this one still shows grouped text. Focusing
    // it shows the plain "1234567,89".
    EXPECT_EQ(box->text(), QStringLiteral("1.234.567,89")); // the focus is on the first box
    box->setFocus();
    EXPECT_EQ(box->text(), QStringLiteral("1234567,89"));
    // Return with no change moves the focus on, and the box shows the grouped form again.
    QTest::keyClick(box, Qt::Key_Return); // left untouched
    EXPECT_NE(QApplication::focusWidget(), box);
    EXPECT_EQ(box->text(), QStringLiteral("1.234.567,89"));

    // Grouped input is taken as well, and the field holds the plain "2000000,01".
    type(box, QStringLiteral("2.000.000,01")); // as the box shows amounts
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(box->text(), QStringLiteral("2.000.000,01"));
    EXPECT_EQ(o->module->tabela().fieldByName(field).asString(), QStringLiteral("2000000,01"));

    // "420500,5" is shown padded to two decimals and stored as 420500.50 after Confirmar.
    type(box, QStringLiteral("420500,5"));
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(box->text(), QStringLiteral("420.500,50"));
    QTest::mouseClick(o->form->BtnConfirmar, Qt::LeftButton);
    EXPECT_FALSE(o->form->BtnConfirmar->isEnabled()) << f.prompter.texts().join(u'\n').toStdString();
    EXPECT_EQ(f.text(QStringLiteral("SELECT CAST(%1 AS VARCHAR(20)) FROM %2 WHERE CODIGO = 1")
                         .arg(field, QString::fromLatin1(c.table))),
        QStringLiteral("420500.50"));
    EXPECT_EQ(box->text(), QStringLiteral("420.500,50"));
    EXPECT_EQ(cell(), QStringLiteral("420.500,50"));

    // Not an amount: kept as typed, and refused when the row is posted; nothing stored. The
    // "12" typed on the way is no value of the box: the grid keeps the stored amount until
    // the box holds one the field takes.
    const auto stored = [&] {
        return f.text(QStringLiteral("SELECT CAST(%1 AS VARCHAR(20)) FROM %2 WHERE CODIGO = 1")
                          .arg(field, QString::fromLatin1(c.table)));
    };
    QTest::mouseClick(o->form->BtnAlterar, Qt::LeftButton);
    // "12" is briefly a number while "12a" is typed, but the grid keeps showing the stored amount
    // throughout.
    type(box, QStringLiteral("12a"));
    EXPECT_EQ(cell(), QStringLiteral("420.500,50"));
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(box->text(), QStringLiteral("12a"));
    EXPECT_EQ(cell(), QStringLiteral("420.500,50"));
    f.prompter.clear();
    QTest::mouseClick(o->form->BtnConfirmar, Qt::LeftButton);
    // Confirmar refuses the row with the one message naming the field's caption, stays enabled,
    // and leaves the database at 420500.50.
    ASSERT_EQ(f.prompter.texts().size(), 1);
    EXPECT_EQ(f.prompter.texts().at(0),
        QStringLiteral("'12a' não é um valor válido (decimal) para o campo '%1'.")
            .arg(QString::fromUtf8(c.caption)));
    EXPECT_TRUE(o->form->BtnConfirmar->isEnabled());
    EXPECT_EQ(box->text(), QStringLiteral("12a"));
    EXPECT_EQ(cell(), QStringLiteral("420.500,50"));
    EXPECT_EQ(stored(), QStringLiteral("420500.50"));

    // Mended to an amount, the grid shows it; a letter added again, the stored amount.
    box->setFocus();
    // Deleting the "a" leaves "12", which the grid shows as 12,00. Adding "x" puts the grid back
    // on the stored amount.
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(cell(), QStringLiteral("12,00"));
    QTest::keyClick(box, Qt::Key_X);
    EXPECT_EQ(box->text(), QStringLiteral("12x"));
    EXPECT_EQ(cell(), QStringLiteral("420.500,50"));
    // "Cancelar" shows the stored amount in the box too.
    QTest::mouseClick(o->form->BtnCancelar, Qt::LeftButton);
    EXPECT_EQ(box->text(), QStringLiteral("420.500,50"));
    EXPECT_EQ(cell(), QStringLiteral("420.500,50"));
    EXPECT_EQ(stored(), QStringLiteral("420500.50"));

    // An amount mended and confirmed is stored.
    QTest::mouseClick(o->form->BtnAlterar, Qt::LeftButton);
    // "12a" mended to "12" and confirmed is stored as 12.00.
    type(box, QStringLiteral("12a"));
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(cell(), QStringLiteral("12,00"));
    QTest::mouseClick(o->form->BtnConfirmar, Qt::LeftButton);
    EXPECT_FALSE(o->form->BtnConfirmar->isEnabled()) << f.prompter.texts().join(u'\n').toStdString();
    EXPECT_EQ(stored(), QStringLiteral("12.00"));
}

INSTANTIATE_TEST_SUITE_P(Screens, AmountBoxes,
    testing::Values(
        AmountCase { "Work", Screen::Obra, "VQTZQ_OBRA", "VLRORCAMENTO", "DbEdit12", "Orçamento Base" },
        AmountCase { "Contract", Screen::Contrato, "VQTZQ_CONTOBRA", "VALORCONTRATO", "EdtValorContrato",
            "Vlr Total Contrato" },
        AmountCase { "Amendment", Screen::Aditivo, "VQTZQ_ADITOBRA", "VALORADITADO", "EdValorAditado",
            "Valor Aditado" }),
    [](const testing::TestParamInfo<AmountCase> &p) { return std::string(p.param.name); });

class EmptyLists : public WorksScreens, public testing::WithParamInterface<Screen>
{
};

// Tables are emptied children first: events and amendments before contracts, and contracts before
// works, since a work that has contracts cannot be deleted.
TEST_P(EmptyLists, AlterarSaysThereIsNothingAndStaysInBrowseMode)
{
    f.db.exec(QStringLiteral("DELETE FROM VQTZQ_ACOMPOBRA"));
    f.db.exec(QStringLiteral("DELETE FROM VQTZQ_ADITOBRA"));
    f.db.exec(QStringLiteral("DELETE FROM VQTZQ_CONTOBRA"));
    f.db.exec(QStringLiteral("DELETE FROM VQTZQ_OBRA"));
    auto o = open(GetParam());
    QTest::mouseClick(o->form->BtnAlterar, Qt::LeftButton);
    // With no rows, Alterar shows its one message, leaves Incluir enabled and Confirmar disabled,
    // and keeps the table browsing.
    EXPECT_EQ(f.prompter.texts(), QStringList({ QStringLiteral("Não existem registros para alterar!!!") }));
    EXPECT_TRUE(o->form->BtnIncluir->isEnabled());
    EXPECT_FALSE(o->form->BtnConfirmar->isEnabled());
    EXPECT_EQ(o->module->tabela().state(), MemTable::State::Browse);
}

INSTANTIATE_TEST_SUITE_P(Screens, EmptyLists,
    testing::Values(Screen::Obra, Screen::Contrato, Screen::Acompanhamento, Screen::Aditivo));

TEST_F(WorksScreens, TheContractScreenAsksOnClosingYesKeepsAnIncompleteContractNoDropsIt)
{
    auto o = open(Screen::Contrato);
    // The month, which is required, is left empty on purpose.
    QTest::mouseClick(o->form->BtnIncluir, Qt::LeftButton);
    type(o->edit("EdtObra"), QStringLiteral("1"));
    type(o->edit("EdtAno"), QStringLiteral("2019"));

    // Yes on closing tries to save. The month check fails, so the screen stays open.
    f.prompter.answer(DialogButton::Yes);
    o->form->close();
    EXPECT_EQ(f.prompter.texts(),
        QStringList({ QStringLiteral("Existem alterações não salvas, deseja salvar?"), QStringLiteral("Campo Mês Obrigatório!!!") }));
    EXPECT_TRUE(o->form->isVisible());

    // No on closing closes the screen, drops the pending row, and leaves only the seeded contract
    // in the table.
    f.prompter.answer(DialogButton::No);
    o->form->close();
    EXPECT_FALSE(o->form->isVisible());
    EXPECT_EQ(rows(QStringLiteral("VQTZQ_CONTOBRA")), 1);
    EXPECT_EQ(o->module->tabela().changeCount(), 0);
}

} // namespace
} // namespace vqt
