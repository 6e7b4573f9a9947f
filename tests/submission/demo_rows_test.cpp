#include "submission/ldo_annex_layout.h"
#include "submission_fixture.h"
#include "support/qt_printers.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

using namespace vqt;
using vqt::test::SubmissionFixture;

QString demoScript(const char *name)
{
    QFile file(QStringLiteral(VQT_SOURCE_DIR "/db/demo/") + QString::fromLatin1(name));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(std::string("cannot read db/demo/") + name);
    return QString::fromUtf8(file.readAll());
}

// The demo exercise's rows give every file of this run something to write.
TEST(DemoRows, WriteNonEmptyFiles)
{
    SubmissionFixture f(2021);
    f.db.exec(QStringLiteral("DELETE FROM TABEMPRESA"));
    f.db.exec(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, COD_VQT) VALUES "
                             "(1, 'PREFEITURA MUNICIPAL DE SANTA AURORA', 1, '0101')"));
    f.db.exec(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, COD_VQT) VALUES "
                             "(2, 'CÂMARA MUNICIPAL DE SANTA AURORA', 2, '0201')"));
    f.db.exec(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, COD_VQT) VALUES "
                             "(3, 'INSTITUTO DE PREVIDÊNCIA DE SANTA AURORA', 8, '0301')"));
    f.db.execScript(demoScript("submission_2021.sql"));

    SubmissionChoices c = f.choices();
    c.CkPessoas = c.CkAnexo23 = true;
    f.run(c, 2);
    EXPECT_EQ(f.shown().last(), QStringLiteral("Arquivos Gerados com Sucesso!"));
    EXPECT_EQ(f.lines(QStringLiteral("PES_202102.TXT")).size(), 2 + 1 + 5);
    f.expectLayout(QStringLiteral("PES_202102.TXT"), { { "0", 418 }, { "1", 418 }, { "9", 418 } });
    EXPECT_EQ(f.lines(QStringLiteral("OBRAS.TXT")).size(), 2 + 4);
    f.expectLayout(QStringLiteral("OBRAS.TXT"),
        { { "0", 160 }, { "1", 694 }, { "2", 795 }, { "3", 530 }, { "4", 562 }, { "9", 160 } }, false);

    c.CkAnexo29 = c.CkAnexo30 = c.CkAnexo31 = c.CkAnexo32 = c.CkAnexo33 = c.CkAnexo35 = c.CkAnexo36 = true;
    f.run(c, 6);
    EXPECT_EQ(f.shown().last(), QStringLiteral("Arquivos Gerados com Sucesso!"));
    for (int number : LdoAnnexLayout::runOrder()) {
        const LdoAnnexLayout &layout = LdoAnnexLayout::forAnnex(number);
        const QString name = layout.baseName() + QStringLiteral(".TXT");
        EXPECT_GT(f.lines(name).size(), 2) << name.toStdString();
        f.expectLayout(name,
            { { "0", 150 + layout.headerFiller }, { "1 ", layout.detailLength },
                { "9", 11 + layout.trailerFiller } });
    }
}

} // namespace
