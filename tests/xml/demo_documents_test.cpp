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
// budget-guidelines law, the budget law, June's credit documents and the annual accounts
// (from the demo's ledger packets), all without an error log: the demo's actions are in
// the court's functions and subfunctions, its fiscal risks have their providences, and
// June opens supplementary, special and extraordinary credits.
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
        c.bim_ref = 5; // June
        c.edtLocal = out;
        ASSERT_TRUE(run.Gerar(c));
        EXPECT_EQ(prompter.texts().last(), QStringLiteral("Arquivo gerado com sucesso"));
        EXPECT_EQ(QDir(out).entryList({ QStringLiteral("log_erro*") }, QDir::Files), QStringList());
        for (const char *name : { "PPA.XML", "LDO.XML", "LOA.XML", "creditos_suplementar.XML", "creditos_especiais.XML",
                 "creditos_extraordinarios.XML", "Contas_Anuais.XML" }) {
            QFile file(out + QLatin1String(name));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
            const QByteArray bytes = file.readAll();
            if (QByteArray(name).endsWith(".XML"))
                test::expectWellFormed(bytes, QLatin1String(name));
            vqt::test::expectGoldenFile(
                bytes, QStringLiteral(VQT_SOURCE_DIR "/tests/xml/golden/demo_") + QLatin1String(name));
        }
    }
    setProgramFolder({});
}

} // namespace
} // namespace vqt::xml
