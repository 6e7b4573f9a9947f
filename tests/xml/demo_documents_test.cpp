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
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace vqt::xml {
namespace {

// Every funding source the annual accounts give the court (the unpaid commitments' by unit
// and by commitment, the bank accounts', the financial surplus's) is a code: a blank one, or
// one of zeros only, is a line or a commitment without its national source.
void expectEverySourceCoded(const QByteArray &bytes)
{
    static const QRegularExpression noCode(QStringLiteral("^[0.]*$"));
    QXmlStreamReader reader(bytes);
    QStringList path;
    int sources = 0;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isEndElement())
            path.removeLast();
        if (!reader.isStartElement())
            continue;
        path << reader.name().toString();
        const QString name = path.last();
        if (name != QLatin1String("fonteRecurso") && name != QLatin1String("fonte")
            && name != QLatin1String("codigoFonte"))
            continue;
        const QString where = path.join(u'/');
        const QString code = reader.readElementText().trimmed();
        path.removeLast(); // readElementText consumed the end element
        ++sources;
        EXPECT_FALSE(noCode.match(code).hasMatch())
            << where.toStdString() << ": '" << code.toStdString() << "'";
    }
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    EXPECT_GT(sources, 0);
}

// "Gerador XML" on the demo installation as scripts/run makes it: the plan, the
// budget-guidelines law, the budget law, June's credit documents and the annual accounts
// (from the demo's ledger packets), all without an error log: the demo's actions are in
// the court's functions and subfunctions, its fiscal risks have their providences, and
// June opens supplementary, special and extraordinary credits. Every source the annual
// accounts name is a code: each budget line and each earlier year's item of unpaid
// commitments carries its national source.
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
            if (QByteArray(name) == "Contas_Anuais.XML")
                expectEverySourceCoded(bytes);
            vqt::test::expectGoldenFile(
                bytes, QStringLiteral(VQT_SOURCE_DIR "/tests/xml/golden/demo_") + QLatin1String(name));
        }
    }
    setProgramFolder({});
}

} // namespace
} // namespace vqt::xml
