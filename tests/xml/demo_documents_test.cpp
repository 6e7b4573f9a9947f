#include "core/config_paths.h"
#include "core/data/tdm.h"
#include "core/demo/demo_exercise.h"
#include "support/golden_file.h"
#include "support/qt_printers.h"
#include "support/scripted_prompter.h"
#include "xml/export/tdm_gera_xml.h"
#include "xml_fixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vqt::xml {
namespace {

// "Gerador XML" on the demo installation as scripts/run makes it: the plan, the
// budget-guidelines law, the budget law, March's credit documents and the annual accounts
// (from the demo's ledger packets), with the PPA's log naming the action outside the
// court's lists and the LDO's the risk without a providence.
TEST(DemoExercise, WritesThePlanTheLawsAndTheCreditDocumentsOfAMonth)
{
    vqt::test::ScriptedPrompter prompter;
    QTemporaryDir dir;
    const DemoExercise::Result made
        = DemoExercise::create(dir.filePath("demo"), QStringLiteral(VQT_SOURCE_DIR "/db"));
    setProgramFolder(made.programDir);
    {
        TDM dm;
        TDMGeraXML::Services services = TDMGeraXML::Services::fromDM();
        services.generator.clock = &test::XmlFixture::clock;
        TDMGeraXML run(services);
        const QString out = dir.filePath("demo/ZOLT_8/SAIDA") + u'/';
        XmlExportChoices c;
        c.CkPPA = c.CkLDO = c.CkLOA = c.CkCreditoSuplementar = c.CkCreditoEspecial = c.CkCreditoExtra = c.CkAnuais
            = true;
        c.bim_ref = 2;
        c.edtLocal = out;
        ASSERT_TRUE(run.Gerar(c));
        EXPECT_EQ(prompter.texts().last(),
            QStringLiteral("Existem arquivos gerados com erros.\r"
                           "Verifique o arquivo de LOG gerado no mesmo caminho do arquivo XML."));
        for (const char *name : { "PPA.XML", "log_erro_PPA.dat", "LDO.XML", "log_erro_LDO.dat", "LOA.XML", "creditos_suplementar.XML",
                 "creditos_especiais.XML", "creditos_extraordinarios.XML", "Contas_Anuais.XML" }) {
            QFile file(out + QLatin1String(name));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
            const QByteArray bytes = file.readAll();
            if (QByteArray(name).endsWith(".XML"))
                test::expectWellFormed(bytes, QLatin1String(name));
            vqt::test::expectGoldenFile(
                bytes, QStringLiteral(VQT_SOURCE_DIR "/tests/xml/golden/demo_") + QLatin1String(name));
        }
    }
    EXPECT_FALSE(QFile::exists(dir.filePath("demo/ZOLT_8/SAIDA/log_erro_CONTAS_ANUAIS.dat")));
    setProgramFolder({});
}

} // namespace
} // namespace vqt::xml
