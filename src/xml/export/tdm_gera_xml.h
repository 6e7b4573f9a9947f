#pragma once

#include "core/screen/controla_tela.h"
#include "xml/export/xml_document_generator.h"
#include "xml/export/xml_generator_factory.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QDialog;
class QTreeWidget;

namespace vqt {
class Prompter;
class TDMQuadro06_012_2016;
}

namespace vqt::xml {

// What the export screen hands to a run.
struct XmlExportChoices
{
    bool CkPPA = false;
    bool CkLOA = false;
    bool CkLDO = false;
    bool CkAnuais = false;
    bool CkCreditoSuplementar = false;
    bool CkCreditoEspecial = false;
    bool CkCreditoExtra = false;
    int bim_ref = -1; // the credit documents' month: 0 (January) to 11, -1 none chosen
    QString edtLocal; // the output folder as typed

    bool ticked(XmlDocumentKind kind) const;
};

// What a run does to a progress bar of the screen.
enum class BarAction {
    Inc, // position + 1
    IncMax, // maximum + 1
    Max, // maximum := value, position := 0
    Zerar, // position := 0, maximum := 0
    ZerarP, // position := 0
};

// The XML export run ("Gerador XML"): checks the preconditions, creates each ticked
// generator in the fixed order PPA, LDO, LOA, supplementary, special and extraordinary
// credits, annual accounts, wires it to its own handlers, runs it, logs and counts the
// problems it reports and ends with one summary message. Headless: the screen hands it
// its choices and shows the label and bars through the events; messages go through the
// prompter.
//
// Refusals, each before anything is deleted or written (message, result false): no
// folder; a folder that does not exist ("O Local: ..."); no entity court code (CODTESSAL);
// a credit document ticked with no month. A ticked document the factory cannot make
// raises AppError. An error raised inside a generator counts as an error of the run and
// ends it: the document is not written, so no success is told; the error leaves Gerar for
// the caller to report, an AppError (a file that cannot be written, a log that cannot be
// written) with the document's path in front ("O arquivo \"...LOA.XML\" não foi gerado."),
// any other after a warning naming the document. The summary's pointer to the log is given
// only when the run wrote one.
class TDMGeraXML
{
public:
    struct Services
    {
        XmlGeneratorServices generator; // connection and clock, for the run and its generators
        XmlGeneratorFactory generators;
        // Whether the store holds a packet, by its file name (XML_DB_EXISTE of the data
        // folder + name).
        std::function<bool(const QString &fileName)> packetExists;
        Prompter *prompter = nullptr; // null: the current prompter

        // DM, the catalogue's generators and DM's packet store.
        static Services fromDM();
    };

    explicit TDMGeraXML(Services services);
    ~TDMGeraXML();
    TDMGeraXML(const TDMGeraXML &) = delete;
    TDMGeraXML &operator=(const TDMGeraXML &) = delete;

    // ---- Events, set by the screen; an unset one is skipped.
    std::function<void(const QString &caption)> OnLabel; // lblArquivo
    std::function<void(BarAction action, int value)> OnBarraArquivo; // p1: the document being written
    std::function<void(BarAction action, int value)> OnBarraGeral; // p2: the documents of the run
    std::function<void()> OnProcessaMensagens; // lets the screen process pending window messages
    std::function<void()> OnFocoLocal; // focus to the folder field

    // The run. False when a precondition refused it.
    bool Gerar(const XmlExportChoices &choices);

    // ---- The generators' event handlers.
    void AtualizaArqs(bool pAtualiza);
    // Counts the problem and appends its line to "log_erro_" + nomearq + ".dat" in the
    // run's folder.
    void Log_erro(const QString &arquiv, const QString &reg, const QString &campo, const QString &nomearq,
        const QString &tabela, int seq, int erro);
    void ProgressBar1(bool pIncPartsByOne, int pTotalParts);
    void ProgressBar2(bool pIncPartsByOne, int pTotalParts);

    // The packets the annual accounts need, in the order they are looked up, with the
    // warning of each when missing.
    struct RequiredPacket
    {
        QString fileName;
        QString warning;
    };
    static QList<RequiredPacket> pacotesContasAnuais(int ano);
    // The Show handler's text for a remembered folder that does not exist.
    static QString localIndisponivel(const QString &folder);

    // ---- State of the current run.
    QStringList ListaArquivos; // full paths of the documents written
    int ANO = 0;
    int ERROS = 0;
    QString M1; // the credit documents' month, "01" to "12"; kept from run to run
    QString PastaDestino; // the run's folder, ending with a separator

    const Services &services() const { return m_services; }

    // ---- The annual-accounts checklist of the screen (tdm_gera_xml_checklist.cpp): what
    // to print in the ledger module, the education annex behind Quadro 06, and the
    // data-entry screens whose input the document reads.
    struct TTela
    {
        QTreeWidget *LstMensais = nullptr;
        QWidget *Form = nullptr; // the owner of the screens the checklist opens
    } Tela;
    // The twelve rows, each caption beginning with three blanks.
    static const QStringList &itensChecklist();
    // The click on the selected row (none: nothing). Always false.
    bool Observacoes(const QString &selecionado);
    // "CRIAR" makes the screen of the row (7 Anexo 19, 9 Quadro 08, 10 Quadro 09, 11 the
    // notes; 8 the Quadro 06 module), any other action frees it.
    void CriaDestroiForm(int numero, const QString &acao);
    // The screen CriaDestroiForm made, while it lives.
    QDialog *formCriado() const { return m_form.get(); }

private:
    int ItemSelecionado() const;
    const vqt::ControlaTela ControlaTela { { "LIST", { "PEGA_INDEX" } } };
    std::unique_ptr<QDialog> m_form;
    std::unique_ptr<TDMQuadro06_012_2016> m_quadro06;

    Prompter &prompter() const;
    void barra(const std::function<void(BarAction, int)> &bar, BarAction action, int value = 0) const;
    void recusarIndisponiveis(const XmlExportChoices &choices) const;
    bool verificarPacotesContasAnuais();
    void executar(XmlDocumentKind kind);
    // The summary message; `completa` false when a document failed and its failure is told
    // next.
    void resumo(bool completa);
    static QString naoGerado(const QString &path);
    SqlRows select(const QString &sql) const;

    Services m_services;
    QString m_documentoAtual; // the document being written, folder included
    QSet<QString> m_logsGravados; // the error logs this run wrote to
    struct BarraArquivo
    {
        int maximo = 0;
        int posicao = 0;
    };
    BarraArquivo m_barraArquivo; // where the current document's bar stands
};

} // namespace vqt::xml
