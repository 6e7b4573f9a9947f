#pragma once

#include "platform/memtable/mem_table.h"
#include "platform/text/money.h"
#include "xml/annual_accounts/ledger_nodes.h"
#include "xml/export/document_levels.h"
#include "xml/export/tjiv_xml_sax_builder.h"
#include "xml/export/xml_document_generator.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

namespace vqt {
class TdmQuadro5;
}

namespace vqt::xml {

class AnnualExecution;

struct ContributionQuadro;

// The annual-accounts document "Contas_Anuais.XML": the header and twenty-six sections,
// streamed through TJivXmlSaxBuilder and saved once at the end (a failed run leaves no
// file). Made by the export driver for one run on the generator contract
// (xml_document_generator.h): the frame deletes the driver's log ("log_erro_CONTAS_ANUAIS.dat")
// and the previous document, resets OnBar1 to 28, reads the entity row (none: no document
// and one report, TABEMPRESA "Registro não Encontrado") and calls writeDocument, which
// writes the header and calls the section writers in the court's order.
//
// Each section writer appends its section element to `remessa` and advances OnBar1 once;
// what they share is the section toolkit below (section_toolkit.cpp), so every section
// writes notes, amounts, justifications and gap reports alike. Budget sections:
// budget_sections.cpp; ledger statements: ledger_sections.cpp; obligations, unpaid
// commitments and bank accounts: accounting_sections.cpp; the Resolution 012/2016 input
// (anexo19, quadro04, quadro05, quadro08, quadro09): resolution_sections.cpp; the notes and
// the plan's programmes (quadro10 to quadro12): notes_and_plan_sections.cpp.
class TdmXML_Contas_Anuais : public XmlDocumentGenerator
{
public:
    explicit TdmXML_Contas_Anuais(XmlGeneratorServices services);
    ~TdmXML_Contas_Anuais() override;

    // The entry; its result is always empty (the driver lists no annual-accounts file).
    QString GERA_CONTAS_ANUAIS_XML() { return gerar(); }
    QString documentFile() const override;

    // _Local + "Contas_Anuais.XML" during a run.
    QString ARQUIVO;
    // Set when a section reported a gap through OnErro.
    bool ERRO = false;
    // The run's writer (null outside a run).
    IJivXmlSaxBuilder vXMLContasAnuais;
    // The tables the sections load stored packets into; each section clears the index
    // and the filter it finds before loading, so nothing leaks from one to the next.
    MemTable CdsXml2 { QStringLiteral("CdsXml2") };
    MemTable CdsXml3 { QStringLiteral("CdsXml3") };
    MemTable CdsXml4 { QStringLiteral("CdsXml4") };
    // anexo16's obligation groups: one row per group (N1 "1" to "12", NOME1) with its
    // opening balance INICIO, the year's CREDI, DEBIT (cancellations apart) and
    // CANCELAMENTO, and SALDO; exact fixed point. Made afresh by each run of the section.
    MemTable CDSATIVO { QStringLiteral("CDSATIVO") };

    // The section writers, in the document's order.
    void GERA_ANEXO01();
    void GERA_ANEXO02();
    void GERA_ANEXO06();
    void GERA_ANEXO07();
    void GERA_ANEXO08();
    void GERA_ANEXO09();
    void GERA_ANEXO10();
    void GERA_ANEXO11();
    void GERA_ANEXO12();
    void GERA_ANEXO13();
    void GERA_ANEXO14();
    void GERA_ANEXO15();
    void GERA_ANEXO16();
    void GERA_ANEXO17();
    void GERA_ANEXO18();
    void GERA_ANEXO19();
    void GERA_QUADRO01();
    void GERA_QUADRO02();
    void GERA_QUADRO03();
    void GERA_QUADRO04();
    void GERA_QUADRO05();
    void GERA_QUADRO08();
    void GERA_QUADRO09();
    void GERA_QUADRO10();
    void GERA_QUADRO11();
    void GERA_QUADRO12();

    // Nested-level statements run so far in this run (the benchmarks show their cost).
    qint64 statementsRun() const;

protected:
    QString logToDelete() const override;
    int initialBarTotal() const override { return 28; }
    bool returnsFileName() const override { return false; }
    void checkBeforeRun() const override;
    void entityMissing() override;
    void writeDocument(const SqlRow &entity, const QString &path) override;

    // ---- The section toolkit (section_toolkit.cpp), shared by every section.

    // The writer of the run.
    TJivXmlSaxBuilder &xml() { return *vXMLContasAnuais; }
    // <element>text</element> (an empty text gives begin and end tags).
    void writeText(const QString &element, const QString &text);
    // An amount as FormataCampo("V", 0, value): "1234.50", a negative one "0.00".
    void writeAmount(const QString &element, const Money &value);
    static QString amountText(const Money &value);
    // A note: an empty element carrying numeroNota.
    void writeNote(const QString &element, int numeroNota);
    // The section's justification in place of its data ("anexoJustificativa10").
    void writeJustification(const QString &element, const QString &text);
    // A gap the user must fix elsewhere: ERRO set and one OnErro with arquiv and nomearq
    // "CONTAS_ANUAIS", seq 0, code 1 ("Campo Vazio").
    void reportGap(const QString &reg, const QString &campo, const QString &tabela = {});
    // The section's progress step (OnBar1 advanced by one).
    void sectionDone();
    // NUMERONOTA of the explanatory note of `origem` ("BL12"); 0 when there is none or it
    // is null.
    int noteNumber(const QString &origem);
    // The exercise's first and last days as the section queries pass them:
    // "01.01.2019 " (with its trailing blank) and "31.12.2019".
    QString firstDay() const;
    QString lastDay() const;

    // Stored packets. `loadPacket` clears the table's index and filter and closes it, then,
    // when the store holds `fileName`, loads it (RetornaCaminho("D") + name) and returns
    // true; the table is left closed otherwise. `releasePacket` leaves the table closed,
    // unfiltered and without index.
    bool loadPacket(MemTable &table, const QString &fileName);
    bool packetExists(const QString &fileName);
    static void releasePacket(MemTable &table);
    // A packet lacking a column a section reads ends the run naming the three.
    static void requireColumns(
        const MemTable &table, const QStringList &columns, const QString &section, const QString &packet);
    // A cell read exactly (NULL and empty text: 0).
    static Money packetAmount(MemTable &table, const QString &column);
    // A column of a statement's row read exactly (NULL: 0).
    static Money rowAmount(const SqlRow &row, const QString &column);

    // A nest of levels walked into the document; amounts written as writeAmount does. With
    // a justification, an outermost level without rows writes it in place of its list.
    void walkNest(const QList<DocumentLevel> &levels);
    void walkNest(const DocumentLevel &level, const QString &justificationElement, const QString &justification);

    // Ledger statements: the nodes written in order, notes with `numeroNota`, amounts
    // through `amount` (ledger_nodes.h).
    void writeLedgerNodes(
        const QList<LedgerNode> &nodes, int numeroNota, const std::function<QString(const LedgerCell &)> &amount);
    // The amount text of a cell of `slots` (which must outlive the result): 0 when absent.
    static std::function<QString(const LedgerCell &)> slotText(const LedgerSlots &slots);
    // A line statement's visible rows, in the table's order (a later row of a line
    // replaces an earlier one): the cells the nodes name, by LINHA_NUMERO.
    static LedgerSlots readStatementLines(
        MemTable &table, const QList<LedgerNode> &nodes, const QString &section, const QString &packet);
    // A keyed statement: for each (TIPO_REGISTRO, EXERCICIO) of `tipos` the nodes name, the
    // first row of ENTIDADE 0 with that key (index "ENTIDADE;TIPO_REGISTRO;EXERCICIO"); a
    // key without a row leaves its cells absent.
    static void readKeyedRows(MemTable &table, const QList<LedgerNode> &nodes, const QList<int> &tipos,
        const QString &section, const QString &packet, LedgerSlots &slots);

private:
    void writeHeader(const SqlRow &entity);
    // anexo14's funding sources, from the packet loaded in CdsXml2.
    void writeFundingSources(const QString &section);
    // anexo16: adds the movements of every account the filter selects into the CDSATIVO
    // row of group `n1` (made when missing); SALDO_CONTA adds one account's (none: zeros).
    // `listed` keeps each filter's accounts, so a filter several groups share is asked once.
    void SALDO_GRUPO_CONTAS(
        const QString &filtro, const QString &n1, const QString &nome1, QHash<QString, SqlRows> &listed);
    void SALDO_CONTA(const QString &filtro, const QString &n1, const QString &nome1, const QString &balco);
    // One list of quadro02 (none when `rows` is empty).
    void writeCommitmentList(const QString &element, const SqlRows &rows, const QList<qsizetype> &listed, int first);
    // Every commitment's situation at 31 December, one row each with the keys and amounts
    // of quadro02 and of quadro01's year-end member (read once for both; quadro02 lets it go).
    const SqlRows &commitmentSituation();
    // quadro08 and quadro09: one writer, each quadro described as data.
    void writeContributions(const ContributionQuadro &quadro);
    // A block of month rows (CdsXml3 loaded): the month elements, the two date checks.
    void writeMonthBlock(const ContributionQuadro &quadro, int block);
    // The instalment plans and their payments (block D of quadro08, C of quadro09).
    void writeInstalmentPlans(const ContributionQuadro &quadro);

    std::unique_ptr<LevelWalker> m_walker;
    // anexo10's and anexo11's nests, whose statements carry the year: made once per run,
    // before the walker sees them (levels are told apart by address).
    DocumentLevel m_anexo10;
    DocumentLevel m_anexo11;
    // The budget execution procedures' rows, read once per run for anexo01, anexo10,
    // anexo11 and quadro12.
    std::shared_ptr<AnnualExecution> m_execution;
    // quadro05's statement module: it lives, its tables open, until the generator goes.
    std::unique_ptr<TdmQuadro5> m_quadro5;
    std::optional<SqlRows> m_commitmentSituation;
};

} // namespace vqt::xml
