// The one lookup dialog of the public-works screens, over its three queries.
#include "core/data/tdm.h"
#include "registry_fixture.h"
#include "submission/registries/frm_loc_registro.h"
#include "support/qt_printers.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace vqt {
namespace {

using test::RegistryFixture;

// Captions come from the horizontal header, left to right, so a grid's columns can be compared as
// a single list.
QStringList titles(const QAbstractItemModel &m)
{
    QStringList out;
    for (int c = 0; c < m.columnCount(); ++c)
        out << m.headerData(c, Qt::Horizontal).toString();
    return out;
}

class LookupDialog : public testing::Test
{
protected:
    // Seeds works 1 and 2 and contracts 4 and 9, both contracts on work 1, before start(), so the
    // data module opens on those rows.
    void SetUp() override
    {
        for (int work : { 1, 2 })
            f.db.exec(QStringLiteral("INSERT INTO VQTZQ_OBRA (CODIGO, EMPRESA, MES, ANO) VALUES (?, 1, '01', '2019')"),
                { work });
        for (int contract : { 4, 9 })
            f.db.exec(QStringLiteral("INSERT INTO VQTZQ_CONTOBRA (CODIGO, CODOBRA, SERVICO, INICIOCONTRATO, MES, ANO) "
                                     "VALUES (?, 1, 'SERVIÇO', '2019-02-01', '02', '2019')"),
                { contract });
        f.start();
    }

    RegistryFixture f;
};

TEST_F(LookupDialog, ShowsItsColumnsAndReturnsTheKeyOfTheChosenRow)
{
    // The lookup definition passed here selects which query, window title, header caption and
    // columns the dialog shows.
    TFrmLocRegistro dialog(DM->Conexao, TFrmLocContObra());
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("VQT - ZQ"));
    EXPECT_EQ(dialog.lblCabecalho->text(), QStringLiteral("Pesquisa Contrato de Obras"));
    const QAbstractItemModel &m = *dialog.DbGrid1->model();
    const QStringList shown = titles(m);
    // There are 19 columns, but only the first four captions and the last one are checked.
    EXPECT_EQ(shown.size(), 19);
    EXPECT_EQ(shown.mid(0, 4), QStringList({ "Código", "Cód. Obra", "Serviço", "ProcLic" }));
    EXPECT_EQ(shown.last(), QStringLiteral("ANO"));
    ASSERT_EQ(m.rowCount(), 2);
    // Contract 9 was inserted after contract 4 yet comes first in the grid.
    EXPECT_EQ(m.index(0, 0).data().toString(), QStringLiteral("9")); // newest first
    // Column 10 holds the only date the seed inserted, 2019-02-01, and the grid shows it day
    // first.
    EXPECT_EQ(m.index(0, 10).data().toString(), QStringLiteral("01/02/2019"));
    // With no row clicked yet, chosen() returns the key of the current first row.
    EXPECT_EQ(dialog.chosen(), QVariant(9));
    dialog.DbGrid1->setCurrentIndex(m.index(1, 0));
    EXPECT_EQ(dialog.chosen().toInt(), 4);
    // Return on the grid accepts the dialog.
    QTest::keyClick(dialog.DbGrid1, Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(LookupDialog, EntitiesAndWorksEachWithTheirCaptionAndColumns)
{
    TFrmLocRegistro entities(DM->Conexao, TFrmLocEmpresa());
    entities.show();
    EXPECT_EQ(entities.windowTitle(), QStringLiteral("Pesquisa Entidades"));
    EXPECT_EQ(titles(*entities.DbGrid1->model()), QStringList({ "Entidade", "Nome" }));
    EXPECT_EQ(entities.DbGrid1->model()->rowCount(), 2);
    // Escape rejects the dialog, so the caller can tell a cancel from a choice.
    QTest::keyClick(&entities, Qt::Key_Escape);
    EXPECT_EQ(entities.result(), QDialog::Rejected);

    TFrmLocRegistro works(DM->Conexao, TFrmLocObra());
    works.show();
    EXPECT_EQ(works.lblCabecalho->text(), QStringLiteral("Pesquisa Obras"));
    EXPECT_EQ(titles(*works.DbGrid1->model()).mid(0, 2), QStringList({ "CODIGO", "DESCRICAO" }));
    // Work 2 comes first here, the same newest-first order the contracts use.
    EXPECT_EQ(works.chosen(), QVariant(2));
}

TEST_F(LookupDialog, TheScreensChooserRunsItModally)
{
    // Running the chooser blocks in the dialog's modal loop, so each user action is queued with a
    // zero-delay timer to run inside that loop.
    const LookupChooser choose = dialogLookupChooser(DM->Conexao);
    QTimer::singleShot(0, [] {
        auto *modal = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(modal, nullptr);
        auto *grid = modal->findChild<QTableView *>(QStringLiteral("DbGrid1"));
        // The second row is work 1, because work 2 is listed first.
        const QPoint second = grid->visualRect(grid->model()->index(1, 0)).center();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, second);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, second);
        if (modal->isVisible()) { // the double click did not confirm: fail, never hang
            ADD_FAILURE() << "a double click on the grid does not confirm";
            modal->reject();
        }
    });
    // The double click on the second row must make the chooser return its key, 1.
    EXPECT_EQ(choose(TFrmLocObra(), nullptr).toInt(), 1);
    // Clicking Cancelar must make the chooser return an invalid QVariant rather than a key.
    QTimer::singleShot(0, [] { QApplication::activeModalWidget()->findChild<QPushButton *>("BtnCancelar")->click(); });
    EXPECT_FALSE(choose(TFrmLocObra(), nullptr).isValid());
}

} // namespace
} // namespace vqt
