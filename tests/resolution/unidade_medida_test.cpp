#include "resolution/f_unidade_medida.h"
#include "resolution_fixture.h"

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

} // namespace
} // namespace vqt
