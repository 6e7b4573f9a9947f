/*
 * Checks ControlaTela, which is built from a map of widget kind to allowed actions and called with
 * kind, action, a result slot, a value and a widget. A listed pair acts on the widget, either
 * changing it or writing what it reads into result. An unlisted pair, a kind in other case or a
 * null widget leaves both widget and result untouched. The Form mirrors a registry screen whose
 * controls are handed in one by one.
 */
#include "core/screen/controla_tela.h"
#include "core/screen/date_edit.h"
#include "support/qt_printers.h"

#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <gtest/gtest.h>

namespace vqt {
namespace {

// A form and the record of its controls, as a registry screen fills it.
struct Form
{
    QWidget window;
    // The controls are children of window, so Qt deletes them when the Form is destroyed.
    QPushButton *Alterar = new QPushButton("Alterar", &window);
    QTableView *DbGrid1 = new QTableView(&window);
    QLineEdit *EdtContrato = new QLineEdit(&window);
    QLineEdit *EdtData = new QLineEdit(&window);
};

// entidade lists every button action the button test uses; tipoCatec lists only HABILITA, so the
// next test can call unlisted pairs on it.
const ControlaTela entidade { { "BOTAO", { "RENOMEIA", "HABILITA", "CLICK", "PEGA_ENABLED" } },
    { "GRID", { "OPTIONS", "FOCO" } } };
const ControlaTela tipoCatec { { "BOTAO", { "HABILITA" } } };
// acompObra uses LIMPA for edits, while the date test below lists LIMPAR for its DATE kind.
const ControlaTela acompObra { { "BOTAO", { "CLICK", "HABILITA", "FOCO" } },
    { "EDIT", { "PEGA_TEXTO", "FOCO", "LIMPA" } }, { "DATE", { "FOCO" } } };

TEST(ControlaTela, ButtonsRenameEnableClickAndReport)
{
    Form f;
    int clicks = 0;
    QObject::connect(f.Alterar, &QPushButton::clicked, [&clicks] { ++clicks; });
    QVariant result;
    entidade("BOTAO", "RENOMEIA", result, "Gravar", f.Alterar);
    EXPECT_EQ(f.Alterar->text(), "Gravar");
    entidade("BOTAO", "HABILITA", result, false, f.Alterar);
    // PEGA_ENABLED ignores the value and writes the button's enabled state into result, false
    // after the HABILITA false call.
    entidade("BOTAO", "PEGA_ENABLED", result, {}, f.Alterar);
    EXPECT_EQ(result, QVariant(false));
    entidade("BOTAO", "HABILITA", result, true, f.Alterar);
    // CLICK is issued after HABILITA true, so the enabled button emits clicked once.
    entidade("BOTAO", "CLICK", result, {}, f.Alterar);
    EXPECT_EQ(clicks, 1);
}

TEST(ControlaTela, APairTheModuleDoesNotListDoesNothing)
{
    Form f;
    // The marker shows that the unlisted PEGA_ENABLED never wrote to result.
    QVariant result = "intocado";
    tipoCatec("BOTAO", "RENOMEIA", result, "Outro", f.Alterar);
    tipoCatec("BOTAO", "PEGA_ENABLED", result, {}, f.Alterar);
    // HABILITA is listed, but the lowercase kind does not match "BOTAO", so the button stays
    // enabled.
    tipoCatec("botao", "HABILITA", result, false, f.Alterar); // kinds compare exactly
    EXPECT_EQ(f.Alterar->text(), "Alterar");
    EXPECT_TRUE(f.Alterar->isEnabled());
    EXPECT_EQ(result, QVariant("intocado"));
}

TEST(ControlaTela, GridOptionsEditableOrReadOnlyRows)
{
    Form f;
    QVariant result;
    // The value 2 follows the editable setting from 1 and must undo it; 0 is then checked as
    // read-only too.
    for (const int value : { 1, 2, 0 }) {
        entidade("GRID", "OPTIONS", result, value, f.DbGrid1);
        if (value == 1) {
            EXPECT_NE(f.DbGrid1->editTriggers(), QAbstractItemView::NoEditTriggers);
            EXPECT_EQ(f.DbGrid1->selectionBehavior(), QAbstractItemView::SelectItems);
            EXPECT_TRUE(f.DbGrid1->tabKeyNavigation());
        } else {
            EXPECT_EQ(f.DbGrid1->editTriggers(), QAbstractItemView::NoEditTriggers) << value;
            EXPECT_EQ(f.DbGrid1->selectionBehavior(), QAbstractItemView::SelectRows) << value;
        }
    }
}

TEST(ControlaTela, EditsGiveTrimmedTextWithMaskLiteralsAndClear)
{
    Form f;
    // Seeded with "x" so that the blank text visibly overwrites it: "   " trimmed gives an empty
    // string.
    QVariant result = "x";
    f.EdtContrato->setText("   ");
    acompObra("EDIT", "PEGA_TEXTO", result, {}, f.EdtContrato);
    EXPECT_EQ(result, QVariant(QString()));
    // Digits are separated by '/' literals and a space is the blank character; text "31122019"
    // fills the digits, and PEGA_TEXTO returns the text with the literals, "31/12/2019".
    f.EdtData->setInputMask("00/00/0000; ");
    f.EdtData->setText("31122019");
    acompObra("EDIT", "PEGA_TEXTO", result, {}, f.EdtData);
    EXPECT_EQ(result, QVariant("31/12/2019"));
    acompObra("EDIT", "LIMPA", result, {}, f.EdtContrato);
    f.EdtContrato->setText(" 12/2019 ");
    acompObra("EDIT", "PEGA_TEXTO", result, {}, f.EdtContrato);
    EXPECT_EQ(result, QVariant("12/2019"));
    acompObra("EDIT", "LIMPA", result, {}, f.EdtContrato);
    EXPECT_TRUE(f.EdtContrato->text().isEmpty());
    // With a null widget nothing is read, so result keeps "12/2019" from the earlier call.
    acompObra("EDIT", "PEGA_TEXTO", result, {}, nullptr); // a field the form does not have
    EXPECT_EQ(result, QVariant("12/2019"));
}

// A date field gives its text as shown: "/  /" while blank, as the modules test for it.
TEST(ControlaTela, DateFieldTextAndClear)
{
    const ControlaTela quadro08 { { "DATE", { "PEGA_TEXTO", "LIMPAR" } } };
    DateEdit data;
    QVariant result;
    quadro08("DATE", "PEGA_TEXTO", result, {}, &data);
    EXPECT_EQ(result, QVariant("/  /"));
    // A set date reads as two-digit day, two-digit month and four-digit year: 15/03/2021.
    data.setValue(QDate(2021, 3, 15));
    quadro08("DATE", "PEGA_TEXTO", result, {}, &data);
    EXPECT_EQ(result, QVariant("15/03/2021"));
    quadro08("DATE", "LIMPAR", result, {}, &data);
    // LIMPAR leaves the field with no date at all rather than some default date.
    EXPECT_TRUE(data.isNull());
}

} // namespace
} // namespace vqt
