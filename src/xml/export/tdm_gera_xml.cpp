/*
 * Drives one XML export run. Gerar checks the preconditions, sets up the overall bar, and calls
 * executar for each ticked document in kRunOrder, with the annual accounts last and only after
 * their packets are found. executar builds the generator from the factory and routes its callbacks
 * to this object's handlers, which count errors, write logs and move the bars. The state lives in
 * members that Gerar resets at the start of each run, except M1. m_documentoAtual names the
 * document in progress, so a failure can be reported against it, and resumo gives the closing
 * message.
 */
#include "xml/export/tdm_gera_xml.h"

#include "core/app_error.h"
#include "core/config_paths.h"
#include "core/data/tdm.h"
#include "core/error_log.h"
#include "core/messages.h"
#include "core/path_codes.h"
#include "core/screen/output_folder.h"
#include "core/text_helpers.h"
#include "platform/db/sql_runner.h"
#include "resolution/tdm_quadro06_012_2016.h"
#include "xml/export/xml_values.h"

#include <QDialog>

namespace vqt::xml {
namespace {

// The order the documents are written in; the annual accounts come last, after their
// packet check.
constexpr XmlDocumentKind kRunOrder[]
    = { XmlDocumentKind::PPA, XmlDocumentKind::LDO, XmlDocumentKind::LOA, XmlDocumentKind::CreditoSuplementar,
          XmlDocumentKind::CreditoEspecial, XmlDocumentKind::CreditoExtraordinario };

// The order the overall bar counts the ticked boxes in.
constexpr XmlDocumentKind kBarOrder[] = { XmlDocumentKind::PPA, XmlDocumentKind::LDO, XmlDocumentKind::LOA,
    XmlDocumentKind::ContasAnuais, XmlDocumentKind::CreditoSuplementar, XmlDocumentKind::CreditoEspecial,
    XmlDocumentKind::CreditoExtraordinario };

// Every kind is listed here so that a ticked document the factory cannot make is refused before
// any document is written.
constexpr XmlDocumentKind kAllKinds[] = { XmlDocumentKind::PPA, XmlDocumentKind::LDO, XmlDocumentKind::LOA,
    XmlDocumentKind::CreditoSuplementar, XmlDocumentKind::CreditoEspecial,
    XmlDocumentKind::CreditoExtraordinario, XmlDocumentKind::ContasAnuais };

// The placeholder is used twice: once in the invalid-structure line and once in the flag that
// should be ticked.
QString ldoRecusado(const QString &anexo)
{
    return QStringLiteral("LDO %1 está com estrutura inválida.\r"
                          "Solução: Acesse Módulo PPA >> Programas LDO >> Digit. Anexos \r"
                          " Marque o flag %1 e clique em Importar para atualizar a tabela.")
        .arg(anexo);
}

// The folder part of a path: up to and including its last separator.
QString folderPart(const QString &path)
{
    // Backslash, slash and colon all count as separators, so "C:\Saida\x" gives "C:\Saida\". With
    // no separator, each lastIndexOf returns -1 and the result is empty.
    const qsizetype cut = qMax(path.lastIndexOf(u'\\'), qMax(path.lastIndexOf(u'/'), path.lastIndexOf(u':')));
    return path.left(cut + 1);
}

} // namespace

bool XmlExportChoices::ticked(XmlDocumentKind kind) const
{
    switch (kind) {
    case XmlDocumentKind::PPA:
        return CkPPA;
    case XmlDocumentKind::LDO:
        return CkLDO;
    case XmlDocumentKind::LOA:
        return CkLOA;
    case XmlDocumentKind::CreditoSuplementar:
        return CkCreditoSuplementar;
    case XmlDocumentKind::CreditoEspecial:
        return CkCreditoEspecial;
    case XmlDocumentKind::CreditoExtraordinario:
        return CkCreditoExtra;
    case XmlDocumentKind::ContasAnuais:
        return CkAnuais;
    }
    // This line is reached only by a value outside the enumerators, which counts as not ticked.
    return false;
}

TDMGeraXML::Services TDMGeraXML::Services::fromDM()
{
    Services services;
    services.generator = XmlGeneratorServices::fromDM();
    services.generators = XmlGeneratorFactory::catalogue();
    // With no DM, every packet counts as missing.
    services.packetExists = [](const QString &fileName) {
        return DM && DM->XML_DB_EXISTE(RetornaCaminho(QStringLiteral("D")) + fileName);
    };
    return services;
}

TDMGeraXML::TDMGeraXML(Services services)
    : m_services(std::move(services))
{
    // A missing clock falls back to the system time, so generators can always call it.
    if (!m_services.generator.clock)
        m_services.generator.clock = [] { return QDateTime::currentDateTime(); };
}

TDMGeraXML::~TDMGeraXML() = default;

Prompter &TDMGeraXML::prompter() const
{
    // An injected prompter wins. Otherwise each message goes to whichever prompter is current at
    // that moment.
    return m_services.prompter ? *m_services.prompter : currentPrompter();
}

QList<TDMGeraXML::RequiredPacket> TDMGeraXML::pacotesContasAnuais(int ano)
{
    // The packets are checked in list order, and the first missing one stops the check with its
    // own warning.
    const QString imprimir = QStringLiteral("Realize a impressão em tela do relatório \rDiário Razão >> ");
    return {
        { QStringLiteral("VQTZQ_QUADRO7_") + QString::number(ano) + QStringLiteral(".XML"),
            QStringLiteral("Primeiramente verifique se os filtros do cadastro estão corretos em: \r"
                           "VQT ZQ >>  Resolução 012/2016 >> \r"
                           "QUADRO 07 - Demonstrativo das receitas e despesas com ações e serviços públicos "
                           "de saúde") },
        { QStringLiteral("BG_ANEXO_12.XML"), imprimir + QStringLiteral("Balanço Orçamentário") },
        { QStringLiteral("BF_ANEXO13_DISP.XML"), imprimir + QStringLiteral("Balanço Financeiro") },
        { QStringLiteral("BP_ANEXO14_PATLIQ.XML"), imprimir + QStringLiteral("Balanço Patrimonial") },
        { QStringLiteral("DVP_ANEXO15_QUALIT.XML"),
            imprimir + QStringLiteral("Demonstrativo de Variações Patrimoniais") },
    };
}

QString TDMGeraXML::localIndisponivel(const QString &folder)
{
    return QStringLiteral("O Local: \"") + folderPart(folder)
        + QStringLiteral(
            "\"  informado para salvamento dos arquivos XML, não esta mais disponível. Verifique!");
}

bool TDMGeraXML::Gerar(const XmlExportChoices &choices)
{
    // These are the per-run results; M1 is deliberately kept from the previous run.
    ListaArquivos.clear();
    ERROS = 0;
    m_logsGravados.clear();
    m_documentoAtual.clear();
    // The label and the bars go back to rest however the run ends.
    struct Reset
    {
        TDMGeraXML &run;
        // The destructor runs on every way out of Gerar, including early refusals and rethrown
        // exceptions, so the screen never keeps a stale label or bar.
        ~Reset()
        {
            if (run.OnLabel)
                run.OnLabel(QStringLiteral("Arquivo Atual"));
            run.barra(run.OnBarraArquivo, BarAction::ZerarP);
            run.barra(run.OnBarraGeral, BarAction::ZerarP);
        }
    } reset { *this };

    // An unmakeable ticked document throws before the folder is even checked.
    recusarIndisponiveis(choices);

    // The folder is read once: documents and logs of the run all go where it names.
    const QString folder = withFinalSeparator(trimBlanks(choices.edtLocal));
    if (folder.isEmpty()) {
        Mensagem(prompter(), QStringLiteral("Caminho onde os Arquivos serão gerados Obrigatório!"),
            MessageKind::Information);
        if (OnFocoLocal)
            OnFocoLocal();
        return false;
    }
    if (!DiretorioExiste(folder)) {
        Mensagem(prompter(), localIndisponivel(folder), MessageKind::Custom);
        if (OnFocoLocal)
            OnFocoLocal();
        return false;
    }
    PastaDestino = folder;

    const SqlRows cliente = select(QStringLiteral("SELECT MEXER FROM CADCLI"));
    // With no CADCLI row the exercise year becomes 0, which generators then receive as "0".
    ANO = cliente.isEmpty() ? 0 : integerValue(cliente.first().value(QStringLiteral("MEXER")));

    const SqlRows entidade = select(
        QStringLiteral("SELECT CODTESSAL FROM TABEMPRESA WHERE EMPRESA = (SELECT EMPRESA FROM CADCLI)"));
    if (entidade.isEmpty()
        || trimBlanks(textValue(entidade.first(), QStringLiteral("CODTESSAL"))).isEmpty()) {
        Mensagem(prompter(),
            QStringLiteral(
                "Preencha o(s) código(s) da(s) entidade(s). Cadastro de Entidades, campo Cód. XML."),
            MessageKind::Warning);
        return false;
    }

    const bool credito = choices.CkCreditoSuplementar || choices.CkCreditoEspecial || choices.CkCreditoExtra;
    // The month index becomes two digits, so 2 gives "03". An out-of-range index with no credit
    // ticked leaves M1 as the previous run left it.
    if (choices.bim_ref >= 0 && choices.bim_ref <= 11)
        M1 = QStringLiteral("%1").arg(choices.bim_ref + 1, 2, 10, QLatin1Char('0'));
    else if (credito) {
        // Without a month the credit queries have nothing to filter by.
        Mensagem(prompter(), QStringLiteral("Informe o Mês p/ Arq. Crédito!"), MessageKind::Warning);
        return false;
    }

    // The overall maximum equals the number of ticked boxes. Each document that runs, or that the
    // LDO check refuses, adds one step through executar.
    barra(OnBarraGeral, BarAction::Zerar);
    for (XmlDocumentKind kind : kBarOrder) {
        if (choices.ticked(kind))
            barra(OnBarraGeral, BarAction::IncMax);
    }

    try {
        for (XmlDocumentKind kind : kRunOrder) {
            if (choices.ticked(kind))
                executar(kind);
        }
        if (choices.CkAnuais && verificarPacotesContasAnuais())
            executar(XmlDocumentKind::ContasAnuais);
    } catch (const AppError &e) {
        // The document that failed is not written: the one message says which and why.
        ++ERROS;
        resumo(false);
        // A failure before any document started, such as a refusal, leaves unchanged.
        if (m_documentoAtual.isEmpty())
            throw;
        // The failed document's path goes ahead of the original message, and the whole is raised
        // again as a single AppError.
        throw AppError(naoGerado(m_documentoAtual) + u'\r' + e.message());
    } catch (...) {
        // A database failure keeps its own explanation, which the caller shows next.
        ++ERROS;
        resumo(false);
        if (!m_documentoAtual.isEmpty())
            Mensagem(prompter(), naoGerado(m_documentoAtual), MessageKind::Warning);
        throw;
    }
    resumo(true);
    return true;
}

QString TDMGeraXML::naoGerado(const QString &path)
{
    return QStringLiteral("O arquivo \"") + nativePath(path) + QStringLiteral("\" não foi gerado.");
}

void TDMGeraXML::recusarIndisponiveis(const XmlExportChoices &choices) const
{
    for (XmlDocumentKind kind : kAllKinds) {
        // This text is the same as the one executar raises when make returns nothing.
        if (choices.ticked(kind) && !m_services.generators.canMake(kind))
            throw AppError(QStringLiteral("A geração de \"") + documentCaption(kind)
                + QStringLiteral("\" ainda não está disponível nesta versão."));
    }
}

bool TDMGeraXML::verificarPacotesContasAnuais()
{
    for (const RequiredPacket &packet : pacotesContasAnuais(ANO)) {
        // An unset packetExists is treated as a missing packet. That counts one error, and the
        // annual accounts are skipped.
        if (!m_services.packetExists || !m_services.packetExists(packet.fileName)) {
            Mensagem(prompter(), packet.warning, MessageKind::Warning);
            ++ERROS;
            return false;
        }
    }
    return true;
}

void TDMGeraXML::executar(XmlDocumentKind kind)
{
    // The factory may return null for a kind it cannot build.
    std::unique_ptr<XmlDocumentGenerator> generator = m_services.generators.make(kind, m_services.generator);
    if (!generator)
        throw AppError(QStringLiteral("A geração de \"") + documentCaption(kind)
            + QStringLiteral("\" ainda não está disponível nesta versão."));
    generator->OnAtualiza = [this](bool a) { AtualizaArqs(a); };
    generator->OnErro = [this](const QString &arquiv, const QString &reg, const QString &campo,
                            const QString &nomearq, const QString &tabela, int seq,
                            int erro) { Log_erro(arquiv, reg, campo, nomearq, tabela, seq, erro); };
    generator->OnBar1 = [this](bool inc, int total) { ProgressBar1(inc, total); };
    generator->OnBar2 = [this](bool inc, int total) { ProgressBar2(inc, total); };
    // The month is handed only to the kinds that takesMonth accepts.
    generator->_Exercicio = QString::number(ANO);
    generator->_Local = PastaDestino;
    if (takesMonth(kind))
        generator->_Mes = M1;
    // The path is set before gerar runs so that Gerar's handlers can name it if gerar throws. It
    // is cleared only after success.
    m_documentoAtual = PastaDestino + generator->documentFile();
    // The per-document bar tracking starts again for each document.
    m_barraArquivo = {};
    if (OnLabel)
        OnLabel(generator->documentFile());

    if (kind == XmlDocumentKind::LDO) {
        // A nonzero structure code refuses the LDO without writing it: 7 names annex 07-RPPS and
        // any other value names 11-Riscos. The refusal counts one error and still moves the
        // overall bar.
        const int estrutura = generator->VerificaLDO();
        if (estrutura != 0) {
            Mensagem(prompter(),
                ldoRecusado(estrutura == 7 ? QStringLiteral("07-RPPS") : QStringLiteral("11-Riscos")),
                MessageKind::Warning);
            ++ERROS;
            generator.reset();
            barra(OnBarraGeral, BarAction::Inc);
            return;
        }
    }
    const QString name = generator->gerar();
    // A generator that returns no name adds nothing to the list of written files.
    if (!name.isEmpty())
        ListaArquivos << PastaDestino + name;
    generator.reset();
    m_documentoAtual.clear();
    // A document whose bar had nothing to count (no records, no entity row) still shows
    // as done before the next one starts.
    if (m_barraArquivo.maximo <= 0 || m_barraArquivo.posicao < m_barraArquivo.maximo) {
        barra(OnBarraArquivo, BarAction::Max, 1);
        barra(OnBarraArquivo, BarAction::Inc);
    }
    barra(OnBarraGeral, BarAction::Inc);
}

// When completa is false, the caller's failure message follows, so only the log pointer is given,
// and only if a log exists. When it is true, there is exactly one closing message.
void TDMGeraXML::resumo(bool completa)
{
    const QString comErros = QStringLiteral("Existem arquivos gerados com erros.");
    const QString verifiqueLog
        = QStringLiteral("\rVerifique o arquivo de LOG gerado no mesmo caminho do arquivo XML.");
    if (!completa) {
        // The failure's own message follows; the summary only points to logs that exist.
        if (!m_logsGravados.isEmpty())
            Mensagem(prompter(), comErros + verifiqueLog, MessageKind::Information);
        return;
    }
    if (ERROS == 0)
        Mensagem(prompter(), QStringLiteral("Arquivo gerado com sucesso"), MessageKind::Information);
    else if (!m_logsGravados.isEmpty())
        Mensagem(prompter(), comErros + verifiqueLog, MessageKind::Information);
    else
        // The errors were refusals already shown (a structure check, a missing packet):
        // no log was written to point to.
        Mensagem(prompter(), comErros, MessageKind::Information);
}

// The flag is ignored; every call just lets the screen process pending messages.
void TDMGeraXML::AtualizaArqs(bool)
{
    if (OnProcessaMensagens)
        OnProcessaMensagens();
}

// Each problem is counted and appended to its document's log in the run's folder. Recording the
// log's path lets resumo say that a log exists.
void TDMGeraXML::Log_erro(const QString &, const QString &reg, const QString &campo, const QString &nomearq,
    const QString &, int, int erro)
{
    ++ERROS;
    const QString log = nativePath(PastaDestino + errorLogFileName(nomearq));
    appendErrorLogLine(log, documentErrorLogLine(reg, erro, campo));
    m_logsGravados.insert(log);
}

void TDMGeraXML::ProgressBar1(bool pIncPartsByOne, int pTotalParts)
{
    // An increment never passes the maximum. A new total resets the position, and a negative total
    // is stored as 0.
    if (pIncPartsByOne)
        m_barraArquivo.posicao = qMin(m_barraArquivo.posicao + 1, m_barraArquivo.maximo);
    else
        m_barraArquivo = { qMax(pTotalParts, 0), 0 };
    barra(OnBarraArquivo, pIncPartsByOne ? BarAction::Inc : BarAction::Max, pTotalParts);
    AtualizaArqs(true);
}

void TDMGeraXML::ProgressBar2(bool pIncPartsByOne, int pTotalParts)
{
    // The overall bar is only forwarded here, with no local tracking like the per-document bar
    // has.
    barra(OnBarraGeral, pIncPartsByOne ? BarAction::Inc : BarAction::Max, pTotalParts);
    AtualizaArqs(true);
}

void TDMGeraXML::barra(const std::function<void(BarAction, int)> &bar, BarAction action, int value) const
{
    // An event the screen did not set is skipped.
    if (bar)
        bar(action, value);
}

SqlRows TDMGeraXML::select(const QString &sql) const
{
    return SqlRunner(m_services.generator.conexao, true).select(sql);
}

} // namespace vqt::xml
