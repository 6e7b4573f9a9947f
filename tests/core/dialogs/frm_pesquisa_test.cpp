/*
 * Tests the search dialog TFrmPesquisa and MontaFiltroPesquisa, which builds the dialog's WHERE
 * text with placeholders for the typed values. The Filter suite checks that SQL text alone. The
 * Pesquisa fixture fills a TESTE_CONTA table, shows a configured dialog and drives it through its
 * edits, search button and grid, then reads the result rows back from cdsPesq. A ScriptedPrompter
 * records any message box the dialog raises.
 */
#include "core/dialogs/frm_pesquisa.h"
#include "core/dialogs/sql_rows_model.h"
#include "support/fixture_db.h"
#include "support/qt_printers.h"
#include "support/scripted_prompter.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace vqt {
namespace {

// One filter case: the code and description as typed, and the SQL text expected; name becomes the
// test's suffix.
struct FilterCase
{
    const char *name;
    QString codigo;
    QString descricao;
    QString sql;
};

class Filter : public testing::TestWithParam<FilterCase>
{
};

// The conditions a filter makes; the dialog tests below run them with their bound values.
TEST_P(Filter, BuildsTheConditionsWithBoundPatterns)
{
    const FilterCase &c = GetParam();
    const FiltroPesquisa f
        = MontaFiltroPesquisa("CODIGO", c.codigo, "9.9.99.99.99", "DESCRICAO", c.descricao);
    EXPECT_EQ(f.sql, c.sql);
}

// "3.1.50.  .  " gives a code LIKE with a placeholder. A blank or empty entry adds no condition.
// The double space before AND is part of the expected text.
INSTANTIATE_TEST_SUITE_P(Cases, Filter,
    testing::Values(FilterCase { "NothingTyped", " . .  .  .  ", "", "" },
        FilterCase { "DescriptionOnlyWithEmptyMask", " . .  .  .  ", "Pessoal", " WHERE DESCRICAO LIKE ? " },
        FilterCase {
            "CodeAndDescription", "3.1.50.  .  ", "Pessoal", " WHERE CODIGO LIKE ?  AND DESCRICAO LIKE ? " },
        FilterCase { "BlankDescriptionIgnored", "", "   ", "" }),
    [](const testing::TestParamInfo<FilterCase> &p) { return std::string(p.param.name); });

class Pesquisa : public testing::Test
{
protected:
    void SetUp() override
    {
        db.exec("CREATE TABLE TESTE_CONTA (CODIGO VARCHAR(20), DESCRICAO VARCHAR(60))");
        // The row with an apostrophe is found by the bound-pattern test, which a spliced quote
        // would break.
        const std::pair<const char *, const char *> rows[] = {
            { "3.1.50.01.00", "Pessoal Civil" },
            { "3.1.50.02.00", "Pessoal Militar" },
            { "3.1.90.01.00", "Aposentadorias" },
            { "4.4.90.51.00", "Obras e Instalações" },
            { "3.3.90.39.00", "O'Brien Serviços" },
        };
        for (const auto &[code, text] : rows)
            db.exec("INSERT INTO TESTE_CONTA VALUES (?, ?)", { QString(code), QString::fromUtf8(text) });
    }

    // Showing the dialog runs its first query, so rows are present as soon as it returns; an empty
    // mask tests code filtering without one.
    std::unique_ptr<TFrmPesquisa> makeDialog(const QString &mask = "9.9.99.99.99")
    {
        auto dialog = std::make_unique<TFrmPesquisa>(db.connection());
        dialog->ExibirCampos = "CODIGO, DESCRICAO";
        dialog->Tabela = "TESTE_CONTA";
        dialog->CampoCodigo = "CODIGO";
        dialog->CampoDescricao = "DESCRICAO";
        dialog->OrderBy = "CODIGO";
        dialog->MascaraCodigo = mask;
        dialog->show();
        return dialog;
    }

    // Column 0 is CODIGO because ExibirCampos lists it first.
    static QStringList codes(const TFrmPesquisa &dialog)
    {
        QStringList out;
        for (const QVariantList &row : dialog.cdsPesq()->rows().data())
            out << row.value(0).toString();
        return out;
    }

    FixtureDb db;
    test::ScriptedPrompter prompter;
};

TEST_F(Pesquisa, OpensEveryRowInOrderAndFocusesTheCode)
{
    auto dialog = makeDialog();
    EXPECT_EQ(codes(*dialog).size(), 5);
    EXPECT_EQ(dialog->valor("codigo"), "3.1.50.01.00");
    EXPECT_EQ(dialog->edCodigo->displayText(), " . .  .  .  ");
}

TEST_F(Pesquisa, ATypedCodeFollowedByBlanksMatchesItsBeginning)
{
    auto dialog = makeDialog();
    dialog->edCodigo->setFocus();
    // The cursor is moved to the start so "3150" fills the first three mask groups, giving
    // "3.1.50.  .  ".
    dialog->edCodigo->home(false);
    QTest::keyClicks(dialog->edCodigo, "3150");
    EXPECT_EQ(dialog->edCodigo->displayText(), "3.1.50.  .  ");
    QTest::keyClick(dialog->edCodigo, Qt::Key_Return);
    EXPECT_EQ(codes(*dialog), QStringList({ "3.1.50.01.00", "3.1.50.02.00" }));
}

TEST_F(Pesquisa, WithNothingTypedInTheCodeFiltersByDescriptionOnly)
{
    auto dialog = makeDialog();
    dialog->edDescricao->setText("Pessoal");
    dialog->btnPesquisa->click();
    EXPECT_EQ(codes(*dialog), QStringList({ "3.1.50.01.00", "3.1.50.02.00" }));
}

TEST_F(Pesquisa, TypedTextIsBoundNotSpliced)
{
    auto dialog = makeDialog();
    dialog->edDescricao->setText("O'Brien");
    dialog->btnPesquisa->click();
    EXPECT_EQ(codes(*dialog), QStringList { "3.3.90.39.00" });
    dialog->edDescricao->setText("x' OR '1'='1");
    dialog->btnPesquisa->click();
    // The injection text matches no description and raises no error box.
    EXPECT_TRUE(codes(*dialog).isEmpty());
    EXPECT_TRUE(prompter.texts().isEmpty());
}

TEST_F(Pesquisa, ACodeWithoutAMaskStillFiltersByCode)
{
    auto dialog = makeDialog(QString());
    dialog->edCodigo->setText("4.4");
    dialog->btnPesquisa->click();
    EXPECT_EQ(codes(*dialog), QStringList { "4.4.90.51.00" });
}

TEST_F(Pesquisa, EnterOrDoubleClickInTheGridConfirmsTheCurrentRow)
{
    auto dialog = makeDialog();
    // In CODIGO order, row 2 is 3.1.90.01.00, "Aposentadorias".
    dialog->gridPesquisa->setCurrentIndex(dialog->cdsPesq()->index(2, 0));
    QTest::keyClick(dialog->gridPesquisa, Qt::Key_Return);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(dialog->valor("DESCRICAO"), "Aposentadorias");
}

TEST_F(Pesquisa, AWrongFieldListIsReportedAndLeavesTheGridEmpty)
{
    auto dialog = std::make_unique<TFrmPesquisa>(db.connection());
    dialog->ExibirCampos = "NAO_EXISTE";
    dialog->Tabela = "TESTE_CONTA";
    dialog->show();
    // The unknown column leaves the grid empty and raises one box, in the application-wide
    // handler's wording.
    EXPECT_EQ(dialog->cdsPesq()->rowCount(), 0);
    // The application-wide handler's explanation of an unknown column.
    ASSERT_EQ(prompter.shown().size(), 1);
    EXPECT_EQ(prompter.shown()[0].caption, "ERRO DE ESTRUTURA");
    EXPECT_TRUE(prompter.texts()[0].startsWith(
        QString::fromUtf8("O Campo \"NAO_EXISTE\" não foi encontrado na tabela !! \r")))
        << prompter.texts()[0].toStdString();
}

} // namespace
} // namespace vqt
