#include "core/analytics/google_analytics.h"
#include "core/module_params.h"
#include "platform/ini/ini_file.h"
#include "support/qt_printers.h"
#include "xml/export/frm_gera_xml.h"
#include "xml_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace vqt::xml {
namespace {

using vqt::test::ScriptedPrompter;
using vqt::xml::test::XmlFixture;

// A document that looks at the screen while it is being written.
class ProbeGenerator : public XmlDocumentGenerator
{
public:
    ProbeGenerator(const XmlGeneratorServices &services, std::function<void()> probe)
        : XmlDocumentGenerator(services)
        , m_probe(std::move(probe))
    { }
    QString documentFile() const override { return QStringLiteral("PPA.XML"); }

protected:
    QString logToDelete() const override { return {}; }
    void writeDocument(const SqlRow &, const QString &) override { m_probe(); }

private:
    std::function<void()> m_probe;
};

class ScreenTest : public testing::Test
{
protected:
    ScreenTest()
    {
        // The screen reports its showing; here nothing leaves the machine.
        TGoogleAnalytics::Options analytics;
        analytics.measurementId = QStringLiteral("G-TEST");
        analytics.iniPath = fx.db.iniPath();
        analytics.online = [] { return false; };
        setGoogleAnalytics(std::make_unique<TGoogleAnalytics>(analytics));
    }

    ~ScreenTest() override
    {
        screen.reset();
        setGoogleAnalytics(nullptr);
    }

    void open(XmlGeneratorFactory factory = XmlGeneratorFactory::catalogue())
    {
        TFrmGeraXML::Services s;
        s.run = fx.runServices(std::move(factory));
        s.chooseFolder = [this](QWidget *, const QString &title, const QString &) {
            dialogTitle = title;
            return chosenFolder;
        };
        s.reportError = [this](std::exception_ptr) { ++reported; };
        screen = std::make_unique<TFrmGeraXML>(std::move(s));
        screen->show();
    }

    QString remembered() const
    {
        return IniFile(ArquivoParametros()).readString(kParamSectionOutput, kParamKeyXmlOutput);
    }

    XmlFixture fx;
    std::unique_ptr<TFrmGeraXML> screen;
    QString chosenFolder;
    QString dialogTitle;
    int reported = 0;
};

TEST_F(ScreenTest, WithoutARememberedFolderItSaysSoAndLeavesTheFieldEmpty)
{
    ScriptedPrompter prompter;
    open();
    EXPECT_EQ(prompter.texts(),
        QStringList { QStringLiteral("O Local: \"\"  informado para salvamento dos arquivos XML, não esta "
                                     "mais disponível. Verifique!") });
    EXPECT_TRUE(screen->edtLocal->text().isEmpty());
    // Every document is offered; the month starts empty.
    EXPECT_TRUE(screen->CkPPA->isEnabled());
    EXPECT_TRUE(screen->CkCreditoExtra->isEnabled());
    EXPECT_TRUE(screen->CkLOA->isEnabled());
    EXPECT_TRUE(screen->CkLDO->isEnabled());
    EXPECT_TRUE(screen->CkAnuais->isEnabled());
    EXPECT_EQ(screen->bim_ref->currentIndex(), -1);
    EXPECT_EQ(screen->bim_ref->count(), 12);
    EXPECT_EQ(screen->lstMensais->topLevelItemCount(), 0);
}

TEST_F(ScreenTest, ARememberedFolderIsShownAndACancelledDialogStillStoresTheField)
{
    IniFile(ArquivoParametros()).writeString(kParamSectionOutput, kParamKeyXmlOutput, fx.outDir());
    ScriptedPrompter prompter;
    open();
    EXPECT_TRUE(prompter.texts().isEmpty());
    EXPECT_EQ(screen->edtLocal->text(), fx.outDir());

    screen->edtLocal->setText(QStringLiteral("/digitado"));
    chosenFolder.clear();
    screen->pespClick();
    EXPECT_EQ(dialogTitle, QStringLiteral("Selecione a Pasta onde os Arquivos Serão Gerados"));
    EXPECT_EQ(remembered(), QStringLiteral("/digitado"));

    chosenFolder = fx.outDir().chopped(1);
    screen->pespClick();
    EXPECT_EQ(screen->edtLocal->text(), fx.outDir().chopped(1) + QDir::separator());
    EXPECT_EQ(remembered(), screen->edtLocal->text());
}

TEST_F(ScreenTest, ControlsAreLockedAndClosingRefusedDuringARun)
{
    IniFile(ArquivoParametros()).writeString(kParamSectionOutput, kParamKeyXmlOutput, fx.outDir());
    bool gerarEnabled = true, folderEnabled = true, closed = true, visibleAfterClose = false;
    open(XmlGeneratorFactory({ { XmlDocumentKind::PPA, [&](const XmlGeneratorServices &s) {
                                    return std::make_unique<ProbeGenerator>(s, [&] {
                                        gerarEnabled = screen->gerar->isEnabled();
                                        folderEnabled = screen->edtLocal->isEnabled();
                                        closed = screen->close();
                                        QTest::keyClick(screen.get(), Qt::Key_Escape);
                                        visibleAfterClose = screen->isVisible();
                                    });
                                } } }));
    screen->CkPPA->setChecked(true);
    ScriptedPrompter prompter;
    QTest::mouseClick(screen->gerar, Qt::LeftButton);
    EXPECT_FALSE(gerarEnabled);
    EXPECT_FALSE(folderEnabled);
    EXPECT_FALSE(closed);
    EXPECT_TRUE(visibleAfterClose);
    EXPECT_EQ(prompter.texts(), QStringList { QStringLiteral("Arquivo gerado com sucesso") });
    EXPECT_TRUE(screen->gerar->isEnabled());
    EXPECT_TRUE(screen->edtLocal->isEnabled());
    EXPECT_FALSE(screen->CkLOA->isEnabled()); // what was disabled stays so
    EXPECT_EQ(screen->lblArquivo->text(), QStringLiteral("Arquivo Atual"));
    EXPECT_EQ(screen->p2->value(), 0);
    EXPECT_EQ(reported, 0);
}

TEST_F(ScreenTest, AnErrorOfTheRunGoesToTheHandler)
{
    IniFile(ArquivoParametros()).writeString(kParamSectionOutput, kParamKeyXmlOutput, fx.outDir());
    open(XmlGeneratorFactory({ { XmlDocumentKind::PPA, [](const XmlGeneratorServices &s) {
                                    return std::make_unique<ProbeGenerator>(
                                        s, [] { throw std::runtime_error("falhou"); });
                                } } }));
    screen->CkPPA->setChecked(true);
    ScriptedPrompter prompter;
    screen->gerarClick();
    EXPECT_EQ(reported, 1);
    EXPECT_EQ(prompter.texts(),
        QStringList { QStringLiteral("Existem arquivos gerados com erros.\rVerifique o arquivo de LOG gerado "
                                     "no mesmo caminho do arquivo XML.") });
    EXPECT_TRUE(screen->gerar->isEnabled());
    EXPECT_FALSE(screen->running());
}

} // namespace
} // namespace vqt::xml
