/*
 * Runs DesabilitaCampos and HabilitaCampos over an entry form holding one control of each kind,
 * then checks each control's enabled state, Base colour and what content is kept. The fixture
 * marks record-bound controls with a dataAware property and gives some controls a numeric tag
 * property; for buttons, tool buttons and grids the outcome depends on name and tag. Every control
 * sits in a panel or a group box below the form, so the routines must reach controls below the top
 * level.
 */
#include "core/screen/date_edit.h"
#include "core/window_mode.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// Base colour of disabled entry controls in browse mode.
const QColor kLightGrey(232, 232, 232);
// Grid Base colour, checked against the application button colour in the grid cases.
const QColor kGrid(239, 239, 230);

// A data-entry window with one control of each kind.
class EntryForm : public testing::Test
{
protected:
    // Creates a W inside panel and adds it to the panel's layout. Tag and dataAware are set as
    // dynamic properties only when given, so untagged controls have no tag property at all.
    template<class W> W *add(const QString &name, int tag = 0, bool dataAware = false)
    {
        auto *w = new W(panel);
        w->setObjectName(name);
        if (tag)
            w->setProperty("tag", tag);
        if (dataAware)
            w->setProperty("dataAware", true);
        panel->layout()->addWidget(w);
        return w;
    }

    void SetUp() override
    {
        panel = new QWidget(&form); // controls sit inside a container, as on real screens
        panel->setLayout(new QVBoxLayout);
        dbEdit = add<QLineEdit>("edNome", 0, true);
        dbMemo = add<QPlainTextEdit>("mmObs", 0, true);
        dbDate = add<vqt::DateEdit>("edData", 0, true);
        edit = add<QLineEdit>("edBusca");
        masked = add<QLineEdit>("edCodigo");
        // With this mask, an emptied edit reads '..', the literal separators, as the browse-mode
        // check expects.
        masked->setInputMask("9.9.99");
        memo = add<QTextEdit>("mmNota");
        combo = add<QComboBox>("cbTipo");
        combo->addItems({ "A", "B" });
        date = add<vqt::DateEdit>("edInicio");
        // A set date, so browse mode can be seen keeping it.
        date->setValue(QDate(2000, 1, 1));
        check = add<QCheckBox>("ckAtivo");
        radioGroup = add<QGroupBox>("rgTipo");
        // rgTipo holds only a radio button; gbFiltro below mixes a radio with an edit, so the two
        // group boxes are switched differently.
        auto *radios = new QVBoxLayout(radioGroup);
        radio = new QRadioButton("um", radioGroup);
        radios->addWidget(radio);
        loneRadio = add<QRadioButton>("rbSozinho");
        dbCombo = add<QComboBox>("cbSituacao", 0, true);
        dbCombo->setEditable(true);
        dbCombo->addItems({ "Ativo", "Inativo" });
        // Second item selected, so browse mode can be seen keeping Inativo.
        dbCombo->setCurrentIndex(1);
        // A group box used as a container: radio buttons beside other controls.
        box = add<QGroupBox>("gbFiltro");
        auto *boxLayout = new QVBoxLayout(box);
        boxRadio = new QRadioButton("todos", box);
        boxEdit = new QLineEdit(box);
        boxLayout->addWidget(boxRadio);
        boxLayout->addWidget(boxEdit);
        boxEdit->setText("filtro");
        btnOk = add<QPushButton>("BtnOk");
        btnCancelTag2 = add<QPushButton>("btnCANCEL", 2);
        btnNovo = add<QPushButton>("btnNovo");
        btnGravar = add<QPushButton>("btnGravar", 2);
        speed = add<QToolButton>("sbPesquisa");
        speed99 = add<QToolButton>("sbImprimir", 99);
        grid = add<QTableWidget>("gridDados");
        grid2 = add<QTableWidget>("gridEdicao", 2);
        grid55 = add<QTableWidget>("gridResumo", 55);
        spin = add<QSpinBox>("spQtd");
        dbEdit->setText("registro");
        edit->setText("busca");
        masked->setText("1.2.34");
        memo->setPlainText("nota");
        dbMemo->setPlainText("obs");
        combo->setCurrentIndex(1);
        // Disabled beforehand; browse mode does not turn it back on.
        spin->setEnabled(false);
        form.show();
    }

    // Base colour as the widget's own palette reports it.
    static QColor base(const QWidget *w) { return w->palette().color(QPalette::Base); }
    // Application default Base colour, which edit mode restores.
    static QColor windowColour() { return QApplication::palette().color(QPalette::Base); }
    // Application button colour, which grids take in one of the two modes.
    static QColor buttonFace() { return QApplication::palette().color(QPalette::Button); }

    QWidget form;
    QWidget *panel = nullptr;
    QLineEdit *dbEdit, *edit, *masked;
    QPlainTextEdit *dbMemo;
    QTextEdit *memo;
    vqt::DateEdit *dbDate, *date;
    QComboBox *combo;
    QCheckBox *check;
    QGroupBox *radioGroup;
    QRadioButton *radio, *loneRadio, *boxRadio;
    QComboBox *dbCombo;
    QGroupBox *box;
    QLineEdit *boxEdit;
    QPushButton *btnOk, *btnCancelTag2, *btnNovo, *btnGravar;
    QToolButton *speed, *speed99;
    QTableWidget *grid, *grid2, *grid55;
    QSpinBox *spin;
};

TEST_F(EntryForm, BrowseMode)
{
    vqt::DesabilitaCampos(&form);

    for (QWidget *w :
        std::initializer_list<QWidget *> { dbEdit, dbMemo, dbDate, edit, masked, memo, combo }) {
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        EXPECT_EQ(base(w), kLightGrey) << w->objectName().toStdString();
    }
    // the record's own data stays; plain edits and the combo's choice are cleared
    EXPECT_EQ(dbEdit->text(), "registro");
    EXPECT_EQ(dbMemo->toPlainText(), "obs");
    EXPECT_EQ(edit->text(), "");
    EXPECT_EQ(masked->text(), "..");
    EXPECT_EQ(memo->toPlainText(), "");
    // A cleared combo has no current item, index -1.
    EXPECT_EQ(combo->currentIndex(), -1);
    // a date field without a record keeps its date
    EXPECT_EQ(date->value(), QDate(2000, 1, 1));

    EXPECT_FALSE(date->isEnabled());
    EXPECT_FALSE(check->isEnabled());
    EXPECT_FALSE(radioGroup->isEnabled());
    EXPECT_FALSE(radio->isEnabled());
    // A radio button outside a group box is not switched.
    EXPECT_TRUE(loneRadio->isEnabled());

    EXPECT_FALSE(btnOk->isEnabled());
    // The tag 2 CANCEL button and btnNovo stay usable for browsing, while OK and Gravar are
    // disabled.
    EXPECT_TRUE(btnCancelTag2->isEnabled());
    EXPECT_TRUE(btnNovo->isEnabled());
    EXPECT_FALSE(btnGravar->isEnabled());
    EXPECT_FALSE(speed->isEnabled());
    EXPECT_TRUE(speed99->isEnabled());

    // The untagged grid is for browsing, enabled with the grid colour; tag 2 reverses both, and
    // tag 55 stays enabled but takes the button colour.
    EXPECT_TRUE(grid->isEnabled());
    EXPECT_EQ(base(grid), kGrid);
    EXPECT_FALSE(grid2->isEnabled());
    EXPECT_EQ(base(grid2), buttonFace());
    EXPECT_TRUE(grid55->isEnabled());
    EXPECT_EQ(base(grid55), buttonFace());

    EXPECT_FALSE(spin->isEnabled()) << "other widgets are left as they are";
    // a combo bound to the record is not a switched control: its value and inner edit stay
    EXPECT_TRUE(dbCombo->isEnabled());
    EXPECT_EQ(dbCombo->currentText(), "Inativo");
    // a container group box is not a radio group: its controls are switched one by one
    EXPECT_TRUE(box->isEnabled());
    EXPECT_TRUE(boxRadio->isEnabled());
    EXPECT_FALSE(boxEdit->isEnabled());
    EXPECT_EQ(boxEdit->text(), "");
}

TEST_F(EntryForm, EditModeAfterBrowseMode)
{
    vqt::DesabilitaCampos(&form);
    edit->setText("x"); // anything left in a plain edit is cleared on entering edit mode
    vqt::HabilitaCampos(&form);

    for (QWidget *w :
        std::initializer_list<QWidget *> { dbEdit, dbMemo, dbDate, edit, masked, memo, combo }) {
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
        // Base goes back to the application's default Base colour.
        EXPECT_EQ(base(w), windowColour()) << w->objectName().toStdString();
    }
    // The record-bound edit keeps its text through both switches.
    EXPECT_EQ(dbEdit->text(), "registro");
    EXPECT_EQ(edit->text(), "");
    EXPECT_TRUE(date->isEnabled());
    EXPECT_TRUE(check->isEnabled());
    EXPECT_TRUE(radio->isEnabled());

    EXPECT_TRUE(btnOk->isEnabled());
    // Every button, tool button and grid flips relative to browse mode; grid55 follows the
    // untagged grid's enabled state but with the opposite colour.
    EXPECT_FALSE(btnCancelTag2->isEnabled());
    EXPECT_FALSE(btnNovo->isEnabled());
    EXPECT_TRUE(btnGravar->isEnabled());
    EXPECT_TRUE(speed->isEnabled());
    EXPECT_FALSE(speed99->isEnabled());

    EXPECT_FALSE(grid->isEnabled());
    EXPECT_EQ(base(grid), buttonFace());
    EXPECT_TRUE(grid2->isEnabled());
    EXPECT_EQ(base(grid2), kGrid);
    EXPECT_FALSE(grid55->isEnabled());
    EXPECT_EQ(base(grid55), kGrid);
}

} // namespace
