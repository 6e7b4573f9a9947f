#include "core/screen/data_grid.h"
#include "core/screen/query_table_model.h"
#include "resolution/f_unidade_medida.h"
#include "resolution_fixture.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace vqt {
namespace {

using test::ResolutionFixture;

struct UnitFixture : ResolutionFixture
{
    UnitFixture()
    {
        insert("CADUNIMEDIDA", { { "SIGLA", "UN" }, { "DESCRICAO", "UNIDADE" } });
        insert("CADUNIMEDIDA", { { "SIGLA", "CX" }, { "DESCRICAO", "CAIXA" }, { "SIGLA_VQT", "Caixa" } });
    }
    // "SIGLA DESCRICAO" of every stored unit, by code.
    QStringList units() const
    {
        const SqlRows rows
            = db.query(QStringLiteral("SELECT SIGLA, DESCRICAO FROM CADUNIMEDIDA ORDER BY SIGLA"));
        QStringList out;
        for (qsizetype i = 0; i < rows.size(); ++i)
            out << rows.value(i, 0).toString().trimmed() + u' ' + rows.value(i, 1).toString().trimmed();
        return out;
    }
    QString court(const char *sigla) const
    {
        const SqlRows rows = db.query(QStringLiteral("SELECT SIGLA_VQT FROM CADUNIMEDIDA WHERE SIGLA = ?"),
            SqlBinds::fromList({ QString::fromLatin1(sigla) }));
        return rows.size() == 1 ? rows.value(0, 0).toString() : QString();
    }
};

void setCourtName(TFUnidadeMedida &screen, const char *sigla, const QString &name)
{
    QueryTable &t = screen.cdsEntidade;
    ASSERT_TRUE(t.locate(QStringLiteral("SIGLA"), QString::fromLatin1(sigla)));
    t.edit();
    t.fieldByName(QStringLiteral("SIGLA_VQT")).setAsString(name);
    t.post();
}

TEST(UnidadeMedida, SaveAndRefusal)
{
    UnitFixture f;
    EXPECT_EQ(TFUnidadeMedida::unidadesPrax().size(), 48);
    EXPECT_EQ(TFUnidadeMedida::unidadesPrax().last(), "Lote");

    TFUnidadeMedida screen;
    screen.FormShow();
    EXPECT_EQ(screen.cdsEntidade.recordCount(), 2);

    // A save without change still says it saved.
    EXPECT_TRUE(screen.btnOKClick());
    EXPECT_EQ(f.prompter.texts(), QStringList({ "Informações Salvas com Sucesso!" }));

    setCourtName(screen, "UN", "Unidade");
    EXPECT_TRUE(screen.btnOKClick());
    EXPECT_EQ(f.court("UN"), "Unidade");

    // A row the database refuses: nothing is written, the edits stay.
    f.db.exec("ALTER TABLE CADUNIMEDIDA ADD CONSTRAINT CK_CADUNIMEDIDA_TESTE CHECK (SIGLA_VQT <> 'Pacote')");
    setCourtName(screen, "UN", "Peca");
    setCourtName(screen, "CX", "Pacote");
    f.prompter.clear();
    EXPECT_FALSE(screen.btnOKClick());
    ASSERT_EQ(f.prompter.texts().size(), 1);
    EXPECT_TRUE(f.prompter.texts().at(0).startsWith("Não Foi Possivel Salvar o Relacionamento:\n"));
    EXPECT_EQ(f.court("UN"), "Unidade");
    EXPECT_GT(screen.cdsEntidade.changeCount(), 0);
}

// The grid's cell of `sigla`'s row in `column`, typed over as the user does: the cell
// editor opened, its text replaced and Enter pressed.
void typeInUnitCell(TFUnidadeMedida &screen, const char *sigla, int column, const QString &text)
{
    ASSERT_TRUE(screen.cdsEntidade.locate(QStringLiteral("SIGLA"), QString::fromLatin1(sigla)));
    const QModelIndex index
        = screen.DBGrid1->model()->index(screen.DBGrid1->tableModel()->currentRow(), column);
    screen.DBGrid1->setCurrentIndex(index); // the grid edits as the cell becomes current
    if (!screen.DBGrid1->indexWidget(index))
        screen.DBGrid1->edit(index);
    auto *editor = qobject_cast<QLineEdit *>(screen.DBGrid1->indexWidget(index));
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, text);
    if (text.isEmpty())
        QTest::keyClick(editor, Qt::Key_Delete);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents(); // the view commits the cell right after the key
}

// The grid's delete command asks first; the row leaves the database with the next save.
TEST(UnidadeMedida, DeleteCommandThenSave)
{
    UnitFixture f;
    TFUnidadeMedida screen;
    screen.show();
    ASSERT_TRUE(screen.cdsEntidade.locate(QStringLiteral("SIGLA"), QStringLiteral("UN")));
    screen.DBGrid1->setFocus();

    f.prompter.answer(DialogButton::No);
    QTest::keyClick(screen.DBGrid1, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(f.prompter.texts(), QStringList({ "Deseja realmente excluir o Registro?" }));
    EXPECT_EQ(screen.cdsEntidade.recordCount(), 2);

    f.prompter.answer(DialogButton::Yes);
    QTest::keyClick(screen.DBGrid1, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(screen.cdsEntidade.recordCount(), 1);
    EXPECT_EQ(screen.DBGrid1->model()->rowCount(), 1);
    EXPECT_EQ(f.units(), QStringList({ "CX CAIXA", "UN UNIDADE" })) << "not before the save";

    EXPECT_TRUE(screen.btnOKClick());
    EXPECT_EQ(f.prompter.texts().last(), "Informações Salvas com Sucesso!");
    EXPECT_EQ(f.units(), QStringList({ "CX CAIXA" }));
}

// A code or description cleared (or left blank) in the grid is refused when the row is
// posted, by leaving the row or by saving, with the column's name; nothing is stored and
// the unit keeps its key.
TEST(UnidadeMedida, BlankCodeOrDescriptionRefused)
{
    const struct
    {
        const char *name;
        int column;
        QString text;
        const char *message;
    } cases[] = {
        { "code cleared", 0, QString(), "O campo 'Sigla' deve ter um valor." },
        { "code of blanks", 0, QStringLiteral("   "), "O campo 'Sigla' deve ter um valor." },
        { "description cleared", 1, QString(), "O campo 'Descrição da Unidade' deve ter um valor." },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        UnitFixture f;
        TFUnidadeMedida screen;
        screen.show();
        typeInUnitCell(screen, "UN", c.column, c.text);
        EXPECT_EQ(screen.cdsEntidade.state(), MemTable::State::Edit);

        // Leaving the row.
        f.prompter.clear();
        screen.DBGrid1->setCurrentIndex(
            screen.DBGrid1->model()->index(screen.DBGrid1->tableModel()->currentRow() == 0 ? 1 : 0, 0));
        QCoreApplication::processEvents();
        ASSERT_FALSE(f.prompter.texts().isEmpty());
        EXPECT_TRUE(f.prompter.texts().last().contains(QString::fromUtf8(c.message)))
            << f.prompter.texts().last().toStdString();
        EXPECT_EQ(screen.cdsEntidade.state(), MemTable::State::Edit);

        // Saving.
        f.prompter.clear();
        EXPECT_FALSE(screen.btnOKClick());
        ASSERT_EQ(f.prompter.texts().size(), 1);
        EXPECT_TRUE(f.prompter.texts().at(0).contains(QString::fromUtf8(c.message)));
        EXPECT_EQ(f.units(), QStringList({ "CX CAIXA", "UN UNIDADE" }));
        EXPECT_FALSE(DM->transaction().inTransaction());
    }
}

} // namespace
} // namespace vqt
