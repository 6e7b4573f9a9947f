/*
 * Drives the TFrmGeraXML screen through the services it is built with: the run services come from
 * the fixture with a chosen generator factory, a folder chooser is scripted, and an error handler
 * counts or reads errors. The output folder is kept in the parameters file under
 * kParamKeyXmlOutput; tests store it before open() and read it back with remembered().
 * ProbeGenerator replaces writing a document with a callback, so a test can look at the screen or
 * throw in the middle of a run. ScriptedPrompter collects the messages the screen shows. The
 * checklist tests click rows of lstMensais with the mouse and close any screen a row opens as
 * modal.
 */
#include "core/analytics/google_analytics.h"
#include "core/app_error.h"
#include "core/module_params.h"
#include "core/report_printing.h"
#include "platform/ini/ini_file.h"
#include "platform/report/report.h"
#include "support/qt_printers.h"
#include "xml/export/frm_gera_xml.h"
#include "xml_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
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
    // The probe is stored and later called from writeDocument, while the screen is still inside
    // its run.
    ProbeGenerator(const XmlGeneratorServices &services, std::function<void()> probe)
        : XmlDocumentGenerator(services)
        , m_probe(std::move(probe))
    { }
    // The screen joins this name to the output folder in its messages, as in the "PPA.XML" error
    // expected below.
    QString documentFile() const override { return QStringLiteral("PPA.XML"); }

protected:
    QString logToDelete() const override { return {}; }
    // The row and the path are ignored. A probe that throws stands in for a write that fails.
    void writeDocument(const SqlRow &, const QString &) override { m_probe(); }

private:
    std::function<void()> m_probe;
};

class ScreenTest : public testing::Test
{
protected:
    // The options hand the analytics object the fixture's ini path and an online check that always
    // answers false. It is then installed globally before any screen is built.
    ScreenTest()
    {
        // The screen reports its showing; here nothing leaves the machine.
        TGoogleAnalytics::Options analytics;
        analytics.measurementId = QStringLiteral("G-TEST");
        analytics.iniPath = fx.db.iniPath();
        analytics.online = [] { return false; };
        setGoogleAnalytics(std::make_unique<TGoogleAnalytics>(analytics));
    }

    // The screen is destroyed before the analytics object is removed, so that global stays
    // installed for as long as the screen exists.
    ~ScreenTest() override
    {
        screen.reset();
        setGoogleAnalytics(nullptr);
    }

    // The default catalogue factory gives the screen the real generators. A test passes its own
    // factory to put a probe in place of a document.
    void open(XmlGeneratorFactory factory = XmlGeneratorFactory::catalogue())
    {
        TFrmGeraXML::Services s;
        s.run = fx.runServices(std::move(factory));
        // The screen's title is recorded and chosenFolder is returned. An empty chosenFolder acts
        // as a cancelled dialog.
        s.chooseFolder = [this](QWidget *, const QString &title, const QString &) {
            dialogTitle = title;
            return chosenFolder;
        };
        // Errors are only counted here, so a test can assert that none reached the handler.
        s.reportError = [this](std::exception_ptr) { ++reported; };
        screen = std::make_unique<TFrmGeraXML>(std::move(s));
        screen->show();
    }

    QString remembered() const
    {
        // The folder is read straight from the parameters file, not from the screen, to show what
        // the screen stored.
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
    // Nothing is remembered, so the screen complains while it is being opened, quoting the empty
    // path.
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
    // The month combo holds 12 entries but has no selection.
    EXPECT_EQ(screen->bim_ref->count(), 12);
    EXPECT_EQ(screen->lstMensais->topLevelItemCount(), 12);
}

TEST_F(ScreenTest, ARememberedFolderIsShownAndACancelledDialogStillStoresTheField)
{
    // The folder is stored before open() so that the screen finds it at start and shows no
    // message.
    IniFile(ArquivoParametros()).writeString(kParamSectionOutput, kParamKeyXmlOutput, fx.outDir());
    ScriptedPrompter prompter;
    open();
    EXPECT_TRUE(prompter.texts().isEmpty());
    EXPECT_EQ(screen->edtLocal->text(), fx.outDir());

    screen->edtLocal->setText(QStringLiteral("/digitado"));
    // An empty chosenFolder cancels the dialog, yet the typed text is still written to the
    // parameters file.
    chosenFolder.clear();
    screen->pespClick();
    EXPECT_EQ(dialogTitle, QStringLiteral("Selecione a Pasta onde os Arquivos Serão Gerados"));
    EXPECT_EQ(remembered(), QStringLiteral("/digitado"));

    // The folder is given without its last character, and the screen adds QDir::separator() at the
    // end.
    chosenFolder = fx.outDir().chopped(1);
    screen->pespClick();
    EXPECT_EQ(screen->edtLocal->text(), fx.outDir().chopped(1) + QDir::separator());
    EXPECT_EQ(remembered(), screen->edtLocal->text());
}

TEST_F(ScreenTest, ControlsAreLockedAndClosingRefusedDuringARun)
{
    IniFile(ArquivoParametros()).writeString(kParamSectionOutput, kParamKeyXmlOutput, fx.outDir());
    bool gerarEnabled = true, folderEnabled = true, closed = true, visibleAfterClose = false;
    // This factory knows only PPA, and its generator is a probe that records the state of the
    // screen at the moment the document would be written.
    open(XmlGeneratorFactory({ { XmlDocumentKind::PPA, [&](const XmlGeneratorServices &s) {
                                    return std::make_unique<ProbeGenerator>(s, [&] {
                                        gerarEnabled = screen->gerar->isEnabled();
                                        folderEnabled = screen->edtLocal->isEnabled();
                                        // While the run is in progress, close() returns false and
                                        // Escape leaves the screen visible.
                                        closed = screen->close();
                                        QTest::keyClick(screen.get(), Qt::Key_Escape);
                                        visibleAfterClose = screen->isVisible();
                                    });
                                } } }));
    screen->CkPPA->setChecked(true);
    ScriptedPrompter prompter;
    // A real mouse click goes through the button's signal, whereas the other tests call
    // gerarClick() directly.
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
    // A probe that throws makes the PPA write fail inside the run.
    open(XmlGeneratorFactory({ { XmlDocumentKind::PPA, [](const XmlGeneratorServices &s) {
                                    return std::make_unique<ProbeGenerator>(
                                        s, [] { throw std::runtime_error("falhou"); });
                                } } }));
    screen->CkPPA->setChecked(true);
    ScriptedPrompter prompter;
    screen->gerarClick();
    EXPECT_EQ(reported, 1);
    // No log was written: the document that was not written is named, then the error goes on.
    EXPECT_EQ(prompter.texts(),
        QStringList { QStringLiteral("O arquivo \"") + QDir::toNativeSeparators(fx.outDir())
            + QStringLiteral("PPA.XML\" não foi gerado.") });
    EXPECT_TRUE(screen->gerar->isEnabled());
    EXPECT_FALSE(screen->running());
}

// The real budget law on a folder nothing can be written to (not even by root): the error
// handed on names the document and why, nothing tells of success, the bars are at rest.
TEST_F(ScreenTest, AFolderThatCannotBeWrittenIsReportedWithTheDocument)
{
    IniFile(ArquivoParametros()).writeString(kParamSectionOutput, kParamKeyXmlOutput, fx.outDir());
    ScriptedPrompter prompter;
    QString explained;
    TFrmGeraXML::Services s;
    s.run = fx.runServices(XmlGeneratorFactory::catalogue());
    // The error is rethrown so its AppError message can be read. Any other type leaves "?", which
    // makes the check below fail visibly.
    s.reportError = [&](std::exception_ptr error) {
        try {
            std::rethrow_exception(error);
        } catch (const AppError &e) {
            explained = e.message();
        } catch (...) {
            explained = QStringLiteral("?");
        }
    };
    screen = std::make_unique<TFrmGeraXML>(std::move(s));
    screen->show();
    // The run uses the text of the field, which replaces the folder remembered before the screen
    // opened.
    screen->edtLocal->setText(QStringLiteral("/proc/self/"));
    screen->CkLOA->setChecked(true);
    screen->gerarClick();
    // The message gives the file that was not generated, then "\r", then the write failure with
    // its reason. Only the start is compared because the reason text is not fixed here.
    EXPECT_TRUE(
        explained.startsWith(QStringLiteral("O arquivo \"/proc/self/LOA.XML\" não foi gerado.\r"
                                            "Não foi possível gravar o arquivo /proc/self/LOA.XML: ")))
        << explained.toStdString();
    EXPECT_TRUE(prompter.texts().isEmpty()) << prompter.texts().join(u'|').toStdString();
    EXPECT_EQ(screen->lblArquivo->text(), QStringLiteral("Arquivo Atual"));
    EXPECT_EQ(screen->p1->value(), 0);
    EXPECT_TRUE(screen->gerar->isEnabled());
}

} // namespace
} // namespace vqt::xml

namespace vqt::xml {
namespace {

// A click on a checklist row, as the mouse gives it; -1 clicks below the last row.
void clickRow(TFrmGeraXML &screen, int row)
{
    // Positions are taken from visualItemRect, so the rows must be laid out on screen. For -1 the
    // list needs at least one row.
    QTreeWidget *list = screen.lstMensais;
    QPoint at;
    if (row >= 0) {
        at = list->visualItemRect(list->topLevelItem(row)).center();
    } else {
        const QRect last = list->visualItemRect(list->topLevelItem(list->topLevelItemCount() - 1));
        // The point is 20 pixels below the last row, in viewport coordinates. It falls inside the
        // viewport only if the list is tall enough, which the resize in the test provides.
        at = QPoint(last.center().x(), last.bottom() + 20);
    }
    // The click goes to the viewport, the widget that receives mouse events for the items.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
}

// Closes the next modal screen once it shows, noting its class.
void closeNextModal(QString &opened)
{
    // A zero-delay timer fires on the next turn of the event loop, which runs inside the modal
    // screen the click opens. If no modal screen is active at that point, nothing happens and
    // opened stays empty. The QString is captured by reference, so the caller keeps it alive until
    // after the click returns.
    QTimer::singleShot(0, [&opened] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            opened = QString::fromLatin1(modal->metaObject()->className());
            modal->close();
        }
    });
}

// The checklist tests reuse ScreenTest's fixture, services and teardown order.
class ChecklistTest : public ScreenTest
{ };

// Rows 0 to 6 say what to print in the ledger module; every visited row but the notes'
// takes its mark; a click below the rows does nothing.
TEST_F(ChecklistTest, RowsTellOrOpenTheirScreens)
{
    ScriptedPrompter prompter;
    open();
    // The resize gives all 12 rows, and the space below them, visible positions that clicks can
    // reach.
    screen->lstMensais->resize(1000, 600);
    ASSERT_EQ(screen->lstMensais->topLevelItemCount(), 12);
    EXPECT_EQ(screen->lstMensais->topLevelItem(7)->text(0),
        "   ANEXO 19 - Demonstração das Mutações do Patrimônio Líquido");
    // The missing-folder message from open() is cleared, so the checks below see only what the
    // rows show.
    prompter.clear();

    const QStringList reports = { "12 - Balanço Orçamentário.", "13 - Balanço Financeiro.",
        "14 - Balanço Patrimonial.",
        "14 C - Demonstrativo do Superávit/Déficit Financeiro Apurado no Balanço Patrimonial.",
        "15 - Demonstrativo das Variações Patrimoniais.", "17 - Demonstrativo da Dívida Flutuante.",
        "18 - Demonstrativo dos Fluxos de Caixas." };
    // Each of rows 0 to 6 only shows a message naming its report in the ledger module, and the row
    // still gets its mark.
    for (int row = 0; row < 7; ++row) {
        clickRow(*screen, row);
        EXPECT_EQ(prompter.texts().last(),
            "Realize a impressão através do módulo \r Módulo Diário Razão >> " + reports.at(row));
        EXPECT_TRUE(screen->rowMarked(row)) << row;
    }

    // Row 8 answered No: nothing printed, the row marked all the same.
    int printed = 0;
    // The presenter counts print requests and returns true. It is reset after row 8, so the
    // screens opened below are not affected.
    setReportPresenter([&printed](const Report &, const ReportOutputOptions &, QWidget *) {
        ++printed;
        return true;
    });
    // Row 8 asks a question first. Answering No here means nothing is printed.
    prompter.answer(DialogButton::No);
    clickRow(*screen, 8);
    EXPECT_TRUE(prompter.texts().last().startsWith(
        "Primeiramente é necessário realizar a impressão do último bimestre do relatório \r RA101 >> RREO"));
    EXPECT_EQ(printed, 0);
    EXPECT_TRUE(screen->rowMarked(8));
    setReportPresenter({});

    // Each row opens a modal screen of the class listed. Row 11, the notes, is the only one left
    // unmarked afterwards.
    const struct
    {
        int row;
        const char *screenClass;
        bool marked;
    } screens[] = { { 7, "vqt::TFrmAnexo19_012_2016", true }, { 9, "vqt::TFrmQuadro08_012_2016", true },
        { 10, "vqt::TFrmQuadro09_012_2016", true }, { 11, "vqt::TFrmNotaExplicativa", false } };
    for (const auto &s : screens) {
        QString opened;
        closeNextModal(opened);
        clickRow(*screen, s.row);
        EXPECT_EQ(opened, QString::fromLatin1(s.screenClass)) << s.row;
        EXPECT_EQ(screen->rowMarked(s.row), s.marked) << s.row;
        // After each modal screen closes, the module holds no created form.
        EXPECT_EQ(screen->module().formCriado(), nullptr) << "freed after the showing";
    }

    prompter.clear();
    // A click below the last row selects nothing, shows no message and reports no error.
    clickRow(*screen, -1);
    EXPECT_TRUE(prompter.texts().isEmpty());
    EXPECT_TRUE(screen->lstMensais->selectedItems().isEmpty());
    EXPECT_EQ(reported, 0);
}

} // namespace
} // namespace vqt::xml
