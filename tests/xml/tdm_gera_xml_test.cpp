/*
 * Tests TDMGeraXML, the driver that checks the export choices, builds a generator for each ticked
 * document from an XmlGeneratorFactory and runs them in a fixed order. Most tests replace the
 * generators with StubGenerator. It records into a shared StubJournal what it was built with and
 * called for, reports scripted errors, may throw and writes a tiny file. DriverTest wires the
 * driver's label and its two bar callbacks into string lists, so order and counts can be compared.
 * The last tests use the real catalogue on a folder that cannot be written, check that every
 * document's bar ends full, and check the form of an error-log line.
 */
#include "core/app_error.h"
#include "core/error_log.h"
#include "platform/text/cp1252.h"
#include "support/qt_printers.h"
#include "xml_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace vqt::xml {
namespace {

using vqt::test::ScriptedPrompter;
using vqt::xml::test::XmlFixture;

// The summary shown when a run ends with no error counted.
const QString kSucesso = QStringLiteral("Arquivo gerado com sucesso");
// The summary of a run whose errors were refusals already shown: no log to point to.
const QString kComErrosSemLog = QStringLiteral("Existem arquivos gerados com erros.");
// What a stub document does when it runs.
struct StubScript
{
    QString file; // its document file
    bool returnsName = true; // false: the entry returns an empty name, as the annual accounts do
    // Returned by VerificaLDO: 0 lets LDO run, while 7 and 11 refuse it with a message naming an
    // annex, as tested below.
    int verificaLDO = 0;
    // When true, writeDocument throws AppError after its reports and bar steps but before writing
    // the file.
    bool raise = false;
    QList<std::pair<QString, int>> reports; // (reg, code), each to nomearq "TESTE"
};

// Everything the stubs of one run saw, in order.
struct StubJournal
{
    // Held by reference by every stub and every factory lambda of a run, so it must outlive them;
    // DriverTest keeps it as a member.
    QStringList events;
};

// Stands in for a real document generator. It overrides only the hooks the driver calls and
// journals each call under its tag, so tests see which documents ran, in which order and with
// which year, month and folder.
class StubGenerator : public XmlDocumentGenerator
{
public:
    StubGenerator(const XmlGeneratorServices &services, QString tag, StubScript script, StubJournal &journal)
        : XmlDocumentGenerator(services)
        , m_tag(std::move(tag))
        , m_script(std::move(script))
        , m_journal(journal)
    { }

    QString documentFile() const override { return m_script.file; }
    // Journals the call before answering, so tests can place the check between building and
    // writing.
    int VerificaLDO() override
    {
        m_journal.events << m_tag + QStringLiteral(":VerificaLDO");
        return m_script.verificaLDO;
    }

protected:
    // An empty name, so the stubs ask for no log to be removed before they write.
    QString logToDelete() const override { return {}; }
    bool returnsFileName() const override { return m_script.returnsName; }
    // Journals its header values, sets its own bar to 2, reports each scripted error, steps the
    // bar once, and only then may throw, so a failing stub has already left events behind; the
    // file is written last.
    void writeDocument(const SqlRow &, const QString &path) override
    {
        m_journal.events << m_tag + QStringLiteral(" ano=") + _Exercicio + QStringLiteral(" mes=") + _Mes
                + QStringLiteral(" local=") + (_Local.isEmpty() ? QStringLiteral("-") : QStringLiteral("ok"));
        bar1(false, 2);
        for (const auto &[reg, code] : m_script.reports)
            erro(m_tag, reg, QStringLiteral(" campo ") + m_tag, QStringLiteral("TESTE"), QString(), 0, code);
        bar1(true, 0);
        if (m_script.raise)
            throw AppError(QStringLiteral("falha em ") + m_tag);
        QFile out(path);
        // A failed open is ignored here; the real generators cover writes that fail.
        if (out.open(QIODevice::WriteOnly))
            out.write("<x/>");
    }

private:
    QString m_tag;
    StubScript m_script;
    StubJournal &m_journal;
};

XmlGeneratorFactory::Entry stub(XmlDocumentKind kind, StubScript script, StubJournal &journal)
{
    // Captures the script by value and the journal by reference; the "make" event shows when the
    // driver builds each document.
    return { kind,
        [kind, script, &journal](const XmlGeneratorServices &s) -> std::unique_ptr<XmlDocumentGenerator> {
            journal.events << QStringLiteral("make ") + documentCaption(kind);
            return std::make_unique<StubGenerator>(s, documentCaption(kind), script, journal);
        } };
}

// Every document as a stub that writes its file.
XmlGeneratorFactory allStubs(
    StubJournal &journal, std::function<void(XmlDocumentKind, StubScript &)> adjust = {})
{
    QList<XmlGeneratorFactory::Entry> entries;
    for (XmlDocumentKind kind : { XmlDocumentKind::PPA, XmlDocumentKind::LDO, XmlDocumentKind::LOA,
             XmlDocumentKind::CreditoSuplementar, XmlDocumentKind::CreditoEspecial,
             XmlDocumentKind::CreditoExtraordinario, XmlDocumentKind::ContasAnuais }) {
        StubScript script;
        script.file = documentCaption(kind) + QStringLiteral(".XML");
        // Only the annual accounts return no file name, so ListaArquivos holds six names when all
        // seven run.
        script.returnsName = kind != XmlDocumentKind::ContasAnuais;
        if (adjust)
            adjust(kind, script);
        entries << stub(kind, script, journal);
    }
    return XmlGeneratorFactory(entries);
}

// Turns a bar action into a token; only Max carries its value, so Max with 2 gives "MAX2" and Inc
// gives "INC". The table is indexed by int(action), so it has to follow BarAction's order.
QString barText(BarAction action, int value)
{
    static const char *names[] = { "INC", "INC_MAX", "MAX", "ZERAR", "ZERAR_P" };
    return QString::fromLatin1(names[int(action)])
        + (action == BarAction::Max ? QString::number(value) : QString());
}

// A run on the fixture with its events recorded.
class DriverTest : public ::testing::Test
{
protected:
    // Rebuilds the driver from the given factory. packetExists defaults to always true so the
    // annual accounts are refused only when a test supplies its own store check. Callbacks append
    // to the member lists, which tests clear themselves between cases.
    void makeRun(XmlGeneratorFactory factory, std::function<bool(const QString &)> packets = {})
    {
        TDMGeraXML::Services services = fx.runServices(std::move(factory));
        services.packetExists = packets ? packets : [](const QString &) { return true; };
        run = std::make_unique<TDMGeraXML>(services);
        run->OnLabel = [this](const QString &c) { label << c; };
        run->OnBarraArquivo = [this](BarAction a, int v) { p1 << barText(a, v); };
        run->OnBarraGeral = [this](BarAction a, int v) { p2 << barText(a, v); };
        run->OnFocoLocal = [this] { ++focus; };
    }

    // Only the folder is set: every box stays off and bim_ref keeps its default, so each test
    // ticks what it needs.
    XmlExportChoices choices() const
    {
        XmlExportChoices c;
        c.edtLocal = fx.outDir();
        return c;
    }

    XmlFixture fx;
    StubJournal journal;
    std::unique_ptr<TDMGeraXML> run;
    QStringList label, p1, p2;
    int focus = 0;
};

TEST_F(DriverTest, RefusalsComeBeforeAnythingRuns)
{
    struct Case
    {
        const char *name;
        std::function<void(XmlExportChoices &, XmlFixture &)> setUp;
        QString message;
        int focus;
    };
    // The missing folder lies inside the output folder; the expected message shows the driver
    // appending a separator before quoting it.
    const QString missing = fx.outDir() + QStringLiteral("sumiu");
    // Each case must be refused before any generator is built, with exactly its message. Only
    // folder errors move focus to the folder field, and when both folder and court code are
    // missing only the folder message appears.
    const Case cases[] = {
        { "EmptyFolder", [](XmlExportChoices &c, XmlFixture &) { c.edtLocal = QStringLiteral("  "); },
            QStringLiteral("Caminho onde os Arquivos serão gerados Obrigatório!"), 1 },
        { "EmptyFolderAndCourtCode",
            [](XmlExportChoices &c, XmlFixture &f) {
                c.edtLocal.clear();
                f.db.exec(QStringLiteral("UPDATE TABEMPRESA SET CODTESSAL = NULL"));
            },
            QStringLiteral("Caminho onde os Arquivos serão gerados Obrigatório!"), 1 },
        { "MissingFolder", [&missing](XmlExportChoices &c, XmlFixture &) { c.edtLocal = missing; },
            QStringLiteral("O Local: \"") + missing + QDir::separator()
                + QStringLiteral(
                    "\"  informado para salvamento dos arquivos XML, não esta mais disponível. Verifique!"),
            1 },
        { "NoCourtCode",
            [](XmlExportChoices &, XmlFixture &f) {
                f.db.exec(QStringLiteral("UPDATE TABEMPRESA SET CODTESSAL = NULL"));
            },
            QStringLiteral(
                "Preencha o(s) código(s) da(s) entidade(s). Cadastro de Entidades, campo Cód. XML."),
            0 },
        { "CreditWithoutMonth", [](XmlExportChoices &c, XmlFixture &) { c.CkCreditoEspecial = true; },
            QStringLiteral("Informe o Mês p/ Arq. Crédito!"), 0 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        journal.events.clear();
        label.clear();
        p1.clear();
        p2.clear();
        focus = 0;
        // A fresh driver and stubs for each case, so no run's state carries into the next.
        makeRun(allStubs(journal));
        XmlExportChoices choice = choices();
        choice.CkPPA = true;
        c.setUp(choice, fx);
        ScriptedPrompter prompter;
        EXPECT_FALSE(run->Gerar(choice));
        EXPECT_EQ(prompter.texts(), QStringList { c.message });
        EXPECT_EQ(journal.events, QStringList());
        EXPECT_EQ(focus, c.focus);
        // Even a refused run resets the label and both bars, once each.
        EXPECT_EQ(label, QStringList { QStringLiteral("Arquivo Atual") });
        EXPECT_EQ(p1, QStringList { QStringLiteral("ZERAR_P") });
        EXPECT_EQ(p2, QStringList { QStringLiteral("ZERAR_P") });
        // Restores the court code that two cases clear, so later cases start from the fixture's
        // state.
        fx.db.exec(QStringLiteral("UPDATE TABEMPRESA SET CODTESSAL = 101"));
    }
}

TEST_F(DriverTest, RunsEveryTickedDocumentInTheFixedOrder)
{
    makeRun(allStubs(journal));
    XmlExportChoices c = choices();
    // Boxes are set in an arbitrary order, yet the journal below shows the fixed order PPA, LDO,
    // LOA, the three credits, then the annual accounts.
    c.CkPPA = c.CkLOA = c.CkLDO = c.CkAnuais = c.CkCreditoSuplementar = c.CkCreditoEspecial = c.CkCreditoExtra
        = true;
    // Index 2 becomes month "03", kept in M1 and passed as _Mes to the three credit stubs only.
    c.bim_ref = 2;
    ScriptedPrompter prompter;
    EXPECT_TRUE(run->Gerar(c));

    EXPECT_EQ(journal.events,
        (QStringList { QStringLiteral("make PPA"), QStringLiteral("PPA ano=2019 mes= local=ok"),
            QStringLiteral("make LDO"), QStringLiteral("LDO:VerificaLDO"),
            QStringLiteral("LDO ano=2019 mes= local=ok"), QStringLiteral("make LOA"),
            QStringLiteral("LOA ano=2019 mes= local=ok"), QStringLiteral("make Crédito Suplementar"),
            QStringLiteral("Crédito Suplementar ano=2019 mes=03 local=ok"),
            QStringLiteral("make Crédito Especial"),
            QStringLiteral("Crédito Especial ano=2019 mes=03 local=ok"),
            QStringLiteral("make Crédito Extraordinários"),
            QStringLiteral("Crédito Extraordinários ano=2019 mes=03 local=ok"),
            QStringLiteral("make Contas Anuais"), QStringLiteral("Contas Anuais ano=2019 mes= local=ok") }));
    EXPECT_EQ(prompter.texts(), QStringList { kSucesso });
    EXPECT_EQ(run->M1, QStringLiteral("03"));
    EXPECT_EQ(run->ERROS, 0);
    // The annual accounts return no name: the list holds the other six.
    ASSERT_EQ(run->ListaArquivos.size(), 6);
    EXPECT_EQ(run->ListaArquivos.first(), fx.outDir() + QStringLiteral("PPA.XML"));
    // Overall bar: one reset, one maximum step for each of the seven documents before any runs,
    // one increment as each ends, then a final partial reset.
    QStringList overall { QStringLiteral("ZERAR") };
    for (int i = 0; i < 7; ++i)
        overall << QStringLiteral("INC_MAX");
    for (int i = 0; i < 7; ++i)
        overall << QStringLiteral("INC");
    overall << QStringLiteral("ZERAR_P");
    EXPECT_EQ(p2, overall);
    // The first document's own bar: the driver sets its total to 0, the stub raises it to 2, then
    // steps once.
    EXPECT_EQ(p1.mid(0, 3),
        (QStringList { QStringLiteral("MAX0"), QStringLiteral("MAX2"), QStringLiteral("INC") }));
    EXPECT_EQ(label.last(), QStringLiteral("Arquivo Atual"));
}

TEST_F(DriverTest, NothingTickedIsASuccess)
{
    makeRun(allStubs(journal));
    ScriptedPrompter prompter;
    XmlExportChoices c = choices();
    // Removes the folder's final separator; PastaDestino below shows the driver adding it back.
    c.edtLocal.chop(1); // typed without its final separator
    EXPECT_TRUE(run->Gerar(c));
    EXPECT_EQ(prompter.texts(), QStringList { kSucesso });
    EXPECT_EQ(run->PastaDestino, fx.outDir().chopped(1) + QDir::separator());
    EXPECT_TRUE(journal.events.isEmpty());
}

TEST_F(DriverTest, ReportsGoToOneLogPerNameAndCount)
{
    // PPA reports two errors and the supplementary credit one, all to the TESTE log, so ERROS
    // becomes 3.
    makeRun(allStubs(journal, [](XmlDocumentKind kind, StubScript &s) {
        if (kind == XmlDocumentKind::PPA)
            s.reports = { { QString(), 0 }, { QStringLiteral(" PROGRAMA 0001"), 3 } };
        if (kind == XmlDocumentKind::CreditoSuplementar)
            s.reports = { { QStringLiteral("DEC 7"), 9 } };
    }));
    // A log left by another run is appended to.
    QFile old(fx.outDir() + QStringLiteral("log_erro_TESTE.dat"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("antes\r\n");
    old.close();

    XmlExportChoices c = choices();
    c.CkPPA = c.CkCreditoSuplementar = true;
    // Index 0 counts as a chosen month, unlike the default left by choices(), which the refusal
    // test shows is rejected for credits.
    c.bim_ref = 0;
    ScriptedPrompter prompter;
    EXPECT_TRUE(run->Gerar(c));
    EXPECT_EQ(run->ERROS, 3);
    EXPECT_EQ(prompter.texts(), QStringList { test::kComErros });
    // The old line stays and one CP1252 line per report follows, in run order; a reg without a
    // leading space is written straight after "Registro:".
    EXPECT_EQ(cp1252::decode(fx.read(QStringLiteral("log_erro_TESTE.dat"))),
        QStringLiteral(
            "antes\r\n"
            "Registro:  Descrição do Erro:   (Campo: campo PPA)  \r\n"
            "Registro: PROGRAMA 0001  Descrição do Erro: Registro não Encontrado  (Campo: campo PPA)  \r\n"
            "Registro:DEC 7  Descrição do Erro:   (Campo: campo Crédito Suplementar)  \r\n"));
}

TEST_F(DriverTest, LdoRefusedByItsCheckCountsAsAnError)
{
    // Each refusal code shows its own message naming its annex. LDO is not written but LOA still
    // runs, and the refusal counts as an error with no log.
    for (int check : { 7, 11 }) {
        SCOPED_TRACE(check);
        journal.events.clear();
        p2.clear();
        makeRun(allStubs(journal, [check](XmlDocumentKind kind, StubScript &s) {
            if (kind == XmlDocumentKind::LDO)
                s.verificaLDO = check;
        }));
        XmlExportChoices c = choices();
        c.CkLDO = c.CkLOA = true;
        ScriptedPrompter prompter;
        EXPECT_TRUE(run->Gerar(c));
        const QString anexo = check == 7 ? QStringLiteral("07-RPPS") : QStringLiteral("11-Riscos");
        const QString refusal
            = QStringLiteral("LDO %1 está com estrutura inválida.\rSolução: Acesse Módulo PPA >> "
                             "Programas LDO >> Digit. Anexos \r Marque o flag %1 e clique em "
                             "Importar para atualizar a tabela.")
                  .arg(anexo);
        // The refusal appears at once, then the summary without a log, since nothing was written
        // to one.
        EXPECT_EQ(prompter.texts(), (QStringList { refusal, kComErrosSemLog }));
        EXPECT_EQ(journal.events,
            (QStringList { QStringLiteral("make LDO"), QStringLiteral("LDO:VerificaLDO"),
                QStringLiteral("make LOA"), QStringLiteral("LOA ano=2019 mes= local=ok") }));
        // Both documents step the overall bar, the refused LDO included.
        EXPECT_EQ(p2.count(QStringLiteral("INC")), 2);
    }
}

TEST_F(DriverTest, AnnualAccountsNeedTheirStoredPackets)
{
    // The store of the exercise: the Quadro 07 filters are there, the budget balance is not.
    fx.db.exec(QStringLiteral("INSERT INTO XMLFORFILES (NOMEARQUIVO) VALUES ('VQTZQ_QUADRO7_2019.XML')"));
    TDMGeraXML::Services services = fx.runServices(allStubs(journal));
    QStringList asked;
    const auto store = services.packetExists;
    // Wraps the fixture's store check so the test records which packets are asked for, and in what
    // order.
    services.packetExists = [&asked, store](const QString &name) {
        asked << name;
        return store(name);
    };
    run = std::make_unique<TDMGeraXML>(services);
    run->OnBarraGeral = [this](BarAction a, int v) { p2 << barText(a, v); };
    XmlExportChoices c = choices();
    c.CkAnuais = true;
    ScriptedPrompter prompter;
    EXPECT_TRUE(run->Gerar(c));
    // The Quadro 07 packet of the exercise is looked up first, then the balance packet; the
    // missing second one refuses the document before its generator is built.
    EXPECT_EQ(
        asked, (QStringList { QStringLiteral("VQTZQ_QUADRO7_2019.XML"), QStringLiteral("BG_ANEXO_12.XML") }));
    EXPECT_EQ(prompter.texts(),
        (QStringList {
            QStringLiteral("Realize a impressão em tela do relatório \rDiário Razão >> Balanço Orçamentário"),
            kComErrosSemLog }));
    EXPECT_TRUE(journal.events.isEmpty());
    // The refused document raised the overall maximum, but no increment follows it.
    EXPECT_EQ(
        p2, (QStringList { QStringLiteral("ZERAR"), QStringLiteral("INC_MAX"), QStringLiteral("ZERAR_P") }));
}

TEST_F(DriverTest, AGeneratorThatRaisesEndsTheRunWithErrors)
{
    makeRun(allStubs(journal, [](XmlDocumentKind kind, StubScript &s) {
        if (kind == XmlDocumentKind::PPA)
            s.raise = true;
    }));
    XmlExportChoices c = choices();
    c.CkPPA = c.CkLOA = true;
    ScriptedPrompter prompter;
    // Gerar must rethrow; reaching ADD_FAILURE means it returned instead.
    try {
        run->Gerar(c);
        ADD_FAILURE() << "the run did not fail";
    } catch (const AppError &e) {
        // One message: which document was not written, then why.
        EXPECT_EQ(e.message(),
            QStringLiteral("O arquivo \"") + QDir::toNativeSeparators(fx.outDir())
                + QStringLiteral("PPA.XML\" não foi gerado.\rfalha em PPA"));
    }
    // No log was written, so no summary points to one.
    EXPECT_TRUE(prompter.texts().isEmpty()) << prompter.texts().join(u'|').toStdString();
    // LOA is never built: the run stops at the first document that throws.
    EXPECT_EQ(journal.events,
        (QStringList { QStringLiteral("make PPA"), QStringLiteral("PPA ano=2019 mes= local=ok") }));
    // The label and the overall bar are still reset when the run ends by exception.
    EXPECT_EQ(label.last(), QStringLiteral("Arquivo Atual"));
    EXPECT_EQ(p2.last(), QStringLiteral("ZERAR_P"));
}

TEST_F(DriverTest, ADocumentThisVersionLacksIsRefused)
{
    // A factory offering only PPA: ticking LOA too must raise before anything, PPA included, is
    // built or shown.
    makeRun(XmlGeneratorFactory({ stub(
        XmlDocumentKind::PPA, StubScript { QStringLiteral("PPA.XML"), true, 0, false, {} }, journal) }));
    XmlExportChoices c = choices();
    c.CkPPA = c.CkLOA = true;
    ScriptedPrompter prompter;
    EXPECT_THROW(run->Gerar(c), AppError);
    EXPECT_TRUE(prompter.texts().isEmpty());
    EXPECT_TRUE(journal.events.isEmpty());
}

// The real documents on a folder nothing can be written to, not even by root: each run
// names the document that was not written and why, and nothing suggests success or
// points to a log.
TEST_F(DriverTest, AFolderThatCannotBeWrittenNamesTheDocumentAndWhy)
{
    // The path exists as a directory, so the driver's folder check passes, yet creating files in
    // it fails.
    const QString folder = QStringLiteral("/proc/self/");
    ASSERT_TRUE(QFileInfo(folder).isDir());
    struct Case
    {
        const char *name;
        // Pointer to a checkbox member, so each case ticks exactly one document through c.*k.box.
        bool XmlExportChoices::*box;
        const char *document;
        const char *reason; // the file whose write failed
    } cases[] = {
        // The budget law has no log: its document is what cannot be saved.
        { "LOA", &XmlExportChoices::CkLOA, "LOA.XML",
            "Não foi possível gravar o arquivo /proc/self/LOA.XML" },
        // A month without decrees is reported first: the log is what cannot be written.
        { "credito", &XmlExportChoices::CkCreditoSuplementar, "creditos_suplementar.XML",
            "Não foi possível gravar o log de erros /proc/self/log_erro_CRÉDITOS SUPLEMENTARES.dat" },
        { "PPA", &XmlExportChoices::CkPPA, "PPA.XML", "/proc/self/" },
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        makeRun(XmlGeneratorFactory::catalogue());
        XmlExportChoices c;
        c.edtLocal = folder;
        c.bim_ref = 0;
        c.*k.box = true;
        ScriptedPrompter prompter;
        QString message;
        try {
            run->Gerar(c);
        } catch (const AppError &e) {
            message = e.message();
        }
        EXPECT_TRUE(message.startsWith(QStringLiteral("O arquivo \"/proc/self/")
            + QString::fromUtf8(k.document) + QStringLiteral("\" não foi gerado.\r")))
            << message.toStdString();
        // The reason must contain the path whose write failed; for PPA only the folder itself is
        // required.
        EXPECT_TRUE(message.contains(QString::fromUtf8(k.reason))) << message.toStdString();
        for (const QString &shown : prompter.texts()) {
            EXPECT_FALSE(shown.contains(QStringLiteral("sucesso"))) << shown.toStdString();
            // No message shown may claim success or refer to a log.
            EXPECT_FALSE(shown.contains(QStringLiteral("LOG"))) << shown.toStdString();
        }
        // A document that failed is never listed, and no partial file is left behind.
        EXPECT_TRUE(run->ListaArquivos.isEmpty());
        EXPECT_FALSE(QFileInfo::exists(folder + QString::fromUtf8(k.document)));
    }
}

// Every document's own bar ends full before the overall bar counts it, also a document
// with nothing to count (the budget law of an empty budget, a month without decrees).
TEST_F(DriverTest, EveryDocumentFillsItsBar)
{
    makeRun(XmlGeneratorFactory::catalogue());
    int maximum = 0, position = 0;
    QStringList atDocumentEnd;
    // Mirrors the document bar: Max sets the total and restarts, Inc steps without passing the
    // total, Zerar clears both, ZerarP only the position.
    run->OnBarraArquivo = [&](BarAction a, int v) {
        if (a == BarAction::Inc)
            position = qMin(position + 1, maximum);
        else if (a == BarAction::Max)
            maximum = v, position = 0;
        else if (a == BarAction::Zerar)
            maximum = position = 0;
        else if (a == BarAction::ZerarP)
            position = 0;
    };
    // Each overall increment marks a document's end, so the document bar's state is sampled there.
    run->OnBarraGeral = [&](BarAction a, int) {
        if (a == BarAction::Inc)
            atDocumentEnd << QStringLiteral("%1/%2").arg(position).arg(maximum);
    };
    XmlExportChoices c = choices();
    c.CkLOA = c.CkCreditoSuplementar = c.CkCreditoEspecial = c.CkPPA = true;
    c.bim_ref = 0;
    ScriptedPrompter prompter;
    ASSERT_TRUE(run->Gerar(c));
    ASSERT_EQ(atDocumentEnd.size(), 4);
    // The budget law counts its six annexes.
    EXPECT_EQ(atDocumentEnd.at(1), QStringLiteral("6/6"));
    // Every document must have counted something and ended full, the credits of a month without
    // decrees included.
    for (const QString &bar : atDocumentEnd) {
        const QStringList parts = bar.split(u'/');
        EXPECT_GT(parts.at(1).toInt(), 0) << bar.toStdString();
        EXPECT_EQ(parts.at(0), parts.at(1)) << bar.toStdString();
    }
}

TEST(DocumentErrorLog, LineForm)
{
    // Code 0 gives an empty description and code 1 "Campo Vazio". The reg keeps its leading space
    // after "Registro:", and the field follows "(Campo:" with no space.
    EXPECT_EQ(documentErrorLogLine(QString(), 0, QStringLiteral("x")),
        QStringLiteral("Registro:  Descrição do Erro:   (Campo:x)  "));
    EXPECT_EQ(documentErrorLogLine(QStringLiteral(" PROGRAMA 1"), 1, {}),
        QStringLiteral("Registro: PROGRAMA 1  Descrição do Erro: Campo Vazio  (Campo:)  "));
}

} // namespace
} // namespace vqt::xml
