// Edits bound to the current row of a table, and moving between edits with Enter and
// the arrow keys.
#include "core/screen/date_edit.h"
#include "core/screen/edit_navigation.h"
#include "core/screen/record_binding.h"
#include "core/window_mode.h"
#include "platform/memtable/mem_table.h"
#include "platform/memtable/mem_table_error.h"
#include "support/qt_printers.h"

#include <QApplication>
#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace vqt {
namespace {

// Builds a two-row table and a form whose edits are bound to its fields. The first row holds every
// value; the second has no date and no situation. The widgets are owned by window through the
// layout. binding is declared after table, so it is built with a pointer to a table that already
// exists.
struct BindingForm
{
    BindingForm()
    {
        table.addField(QStringLiteral("CODIGO"), FieldType::Integer);
        table.addField(QStringLiteral("RESPONSAVEIS"), FieldType::String, 20);
        table.addField(QStringLiteral("DATAEVENTO"), FieldType::Date);
        table.addField(QStringLiteral("SITOBRA"), FieldType::String, 1);
        table.createDataSet();
        table.appendRecord({ 1, QStringLiteral("ANA"), QDate(2019, 3, 10), QStringLiteral("3") });
        table.appendRecord({ 2, QStringLiteral("BIA"), {}, {} });
        // These rows are taken as already stored, so the later changeCount of 1 counts only the
        // row the test posts.
        table.mergeChangeLog();
        table.first();
        auto *layout = new QVBoxLayout(&window);
        for (QWidget *w : { static_cast<QWidget *>(codigo), static_cast<QWidget *>(responsavel),
                 static_cast<QWidget *>(data), static_cast<QWidget *>(um), static_cast<QWidget *>(tres) })
            layout->addWidget(w);
        // The ids are the values of SITOBRA: the first row's "3" checks tres, a "1" checks um, and
        // a null checks neither.
        situacao.addButton(um, 1);
        situacao.addButton(tres, 3);
        // The edits show the first row as soon as the constructor ends, as the first test checks.
        binding.bind(codigo, QStringLiteral("CODIGO"));
        binding.bind(responsavel, QStringLiteral("RESPONSAVEIS"));
        binding.bind(data, QStringLiteral("DATAEVENTO"));
        binding.bind(&situacao, QStringLiteral("SITOBRA"));
    }

    MemTable table { QStringLiteral("CdsAcompObra") };
    QWidget window;
    QLineEdit *codigo = new QLineEdit;
    QLineEdit *responsavel = new QLineEdit;
    DateEdit *data = new DateEdit;
    QRadioButton *um = new QRadioButton(QStringLiteral("1"));
    QRadioButton *tres = new QRadioButton(QStringLiteral("3"));
    QButtonGroup situacao;
    RecordBinding binding { &table };
};

TEST(RecordBinding, EditsShowTheCurrentRowWhereverTheCursorGoes)
{
    BindingForm f;
    EXPECT_EQ(f.responsavel->text(), QStringLiteral("ANA"));
    // The edit's length limit comes from the field's size of 20.
    EXPECT_EQ(f.responsavel->maxLength(), 20);
    EXPECT_EQ(f.data->value(), QDate(2019, 3, 10));
    EXPECT_TRUE(f.tres->isChecked());
    f.table.next();
    EXPECT_EQ(f.codigo->text(), QStringLiteral("2"));
    // The second row's null date and null SITOBRA leave the date field blank and no button
    // checked.
    EXPECT_TRUE(f.data->isNull());
    EXPECT_FALSE(f.um->isChecked() || f.tres->isChecked());
    // An appended row shows empty, and a field set from code rather than from a widget still
    // reaches the radio buttons.
    f.table.append();
    f.table.fieldByName(QStringLiteral("SITOBRA")).setAsString(QStringLiteral("1"));
    EXPECT_EQ(f.responsavel->text(), QString());
    EXPECT_TRUE(f.um->isChecked());
    // The record's text stays when the screen goes back to browse mode.
    f.table.cancel();
    // Disabling the screen's fields for browse mode keeps the text the binding put there. After
    // cancel the cursor is back on the second row, BIA.
    DesabilitaCampos(&f.window);
    EXPECT_EQ(f.responsavel->text(), QStringLiteral("BIA"));
    EXPECT_FALSE(f.responsavel->isEnabled());
}

TEST(RecordBinding, TypingEditsTheRowAndPostingTakesWhatIsLeft)
{
    BindingForm f;
    // keyClicks types at the cursor, which sits after "ANA". Each key reaches the field at once
    // and puts the table in Edit.
    QTest::keyClicks(f.responsavel, QStringLiteral("-X"));
    EXPECT_EQ(f.table.state(), MemTable::State::Edit);
    EXPECT_EQ(f.table.fieldByName(QStringLiteral("RESPONSAVEIS")).asString(), QStringLiteral("ANA-X"));
    EXPECT_EQ(f.responsavel->text(), QStringLiteral("ANA-X")); // not shown over while typing
    f.um->click();
    EXPECT_EQ(f.table.fieldByName(QStringLiteral("SITOBRA")).asString(), QStringLiteral("1"));
    f.data->setValue(QDate(2019, 4, 2));
    EXPECT_EQ(f.table.fieldByName(QStringLiteral("DATAEVENTO")).asDate(), QDate(2019, 4, 2));
    f.data->clear();
    EXPECT_TRUE(f.table.fieldByName(QStringLiteral("DATAEVENTO")).isNull());

    // A text the field cannot take yet waits for the post, which refuses it.
    f.codigo->clear();
    // Worked: "1" is stored as 1. Then "1x" cannot be read as an integer, so the field keeps 1 and
    // the binding holds the text back until the post.
    QTest::keyClicks(f.codigo, QStringLiteral("1x"));
    EXPECT_EQ(f.table.fieldByName(QStringLiteral("CODIGO")).asInteger(), 1);
    // The post fails but the row stays in Edit, and refusedEdit names the widget holding the bad
    // text. Backspace leaves "1", and the next post clears it.
    EXPECT_THROW(f.table.post(), MemTableError);
    EXPECT_EQ(f.table.state(), MemTable::State::Edit);
    EXPECT_EQ(f.binding.refusedEdit(), f.codigo);
    QTest::keyClick(f.codigo, Qt::Key_Backspace);
    f.table.post();
    EXPECT_EQ(f.binding.refusedEdit(), nullptr);
    // All the changes went into one row.
    EXPECT_EQ(f.table.changeCount(), 1);
    EXPECT_EQ(f.table.fieldByName(QStringLiteral("RESPONSAVEIS")).asString(), QStringLiteral("ANA-X"));
}

// Dates typed into a bound date field reach the row, a blank one as null; a text that is
// no date refuses the post by the field's caption, never by the field's name.
TEST(RecordBinding, TypedDatesReachTheRow)
{
    BindingForm f;
    (new QLabel(QStringLiteral("Data Evento"), &f.window))->setBuddy(f.data);
    // The window is shown and made active so the key clicks reach the date field. The label made
    // its buddy above is the caption the refusal names.
    f.window.show();
    QApplication::setActiveWindow(&f.window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f.window));
    const auto dataEvento = [&f] { return f.table.fieldByName(QStringLiteral("DATAEVENTO")); };

    f.data->setFocus();
    // Ctrl+A then Delete blanks the field: the row goes into Edit with a null date, and nothing is
    // refused.
    QTest::keyClick(f.data, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(f.data, Qt::Key_Delete);
    EXPECT_EQ(f.table.state(), MemTable::State::Edit);
    EXPECT_TRUE(dataEvento().isNull());
    // Home puts the typing at the first place, so the mask reads "02042019" as 02/04/2019.
    QTest::keyClick(f.data, Qt::Key_Home);
    QTest::keyClicks(f.data, QStringLiteral("02042019"));
    EXPECT_EQ(dataEvento().asDate(), QDate(2019, 4, 2));
    f.table.post();
    EXPECT_EQ(dataEvento().asDate(), QDate(2019, 4, 2));

    // Ctrl+A selects the whole text, so the digits replace it. "31022021" shows as 31/02/2021,
    // which is no date.
    QTest::keyClick(f.data, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(f.data, QStringLiteral("31022021"));
    try {
        f.table.post();
        ADD_FAILURE() << "an impossible date was posted";
    } catch (const MemTableError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("'31/02/2021' não é uma data válida (campo 'Data Evento')."));
    }
    EXPECT_EQ(f.table.state(), MemTable::State::Edit);
    // Cancel drops the refused text, and the field shows the posted date again.
    f.table.cancel();
    EXPECT_EQ(f.data->value(), QDate(2019, 4, 2));
}

TEST(EditNavigation, EnterAndDownGoToTheNextEditUpToThePrevious)
{
    BindingForm f;
    // The edits follow codigo, responsavel, data in the layout. The window must be active for the
    // key clicks to move the focus.
    EditNavigation::install(&f.window);
    f.window.show();
    QApplication::setActiveWindow(&f.window);
    f.codigo->setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f.window));
    QTest::keyClick(f.codigo, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), f.responsavel);
    QTest::keyClick(f.responsavel, Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), f.data);
    QTest::keyClick(f.data, Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), f.responsavel);
}

} // namespace
} // namespace vqt
