// The ledger statements the ledger module stores as packets: anexo12 (budget balance),
// anexo13 (financial balance), anexo14 (balance sheet), anexo15 (changes in net worth),
// anexo17 (floating debt) and anexo18 (cash flows). They compute nothing but anexo17's
// sums: amounts are copied exactly from the packets.
#include "core/app_error.h"
#include "xml/annual_accounts/tdm_xml_contas_anuais.h"

namespace vqt::xml {
namespace {

// Every section that finds no note number (noteNumber returns 0) passes this text to reportGap. It
// is shared by anexo12, anexo13, anexo14, anexo15 and anexo18.
const QString kNoJustification = QStringLiteral(" Criar Justificativa para o módulo.");
// The packet names are used with packetExists or loadPacket. kEquity is both the packet anexo14
// checks before anything else and one of the packets it reads. kQualitative is likewise checked
// first and then read as tipo 30 by anexo15.
const QString kBudgetBalance = QStringLiteral("BG_ANEXO_12.XML");
const QString kReceipts = QStringLiteral("BF_ANEXO13_INGR.XML");
const QString kPayments = QStringLiteral("BF_ANEXO13_DISP.XML");
const QString kFloatingDebt = QStringLiteral("BDF_ANEXO17.XML");
const QString kCashFlows = QStringLiteral("BG_ANEXO_18.XML");
const QString kEquity = QStringLiteral("BP_ANEXO14_PATLIQ.XML");
const QString kFundingSources = QStringLiteral("BPC_ANEXO14_FONTES.XML");
const QString kQualitative = QStringLiteral("DVP_ANEXO15_QUALIT.XML");

// The balance sheet's statement packets, in the order they are read, with the record type
// of their rows and what the user is told to do when one is missing.
struct BalanceSheetPacket
{
    QString file;
    // Passed alone to readKeyedRows, so each packet adds only rows of its own record type to the
    // shared slots.
    int tipo;
    // The second argument to reportGap when this packet cannot be loaded. Blocks B and C have
    // their own text; the other five share `sheet`.
    QString missing;
};

// The list is built once, on the first call. Its order is the reading order, and GERA_ANEXO14
// stops at the first packet that fails to load, so a later packet is never read when an earlier
// one is missing.
const QList<BalanceSheetPacket> &balanceSheetPackets()
{
    static const QString sheet = QStringLiteral(" Gerar o anexo 14 no módulo Diário!");
    static const QList<BalanceSheetPacket> packets {
        { QStringLiteral("BP_ANEXO14_AC.XML"), 10, sheet },
        { QStringLiteral("BP_ANEXO14_ANC.XML"), 20, sheet },
        { QStringLiteral("BP_ANEXO14_PC.XML"), 30, sheet },
        { QStringLiteral("BP_ANEXO14_PNC.XML"), 40, sheet },
        { kEquity, 50, sheet },
        { QStringLiteral("BP_ANEXO14_BLOCOB.XML"), 60, QStringLiteral(" Gerar o anexo 14-B no módulo Diário!") },
        { QStringLiteral("BP_ANEXO14_BLOCOC.XML"), 70, QStringLiteral(" Gerar o anexo 14-C no módulo Diário!") },
    };
    return packets;
}

} // namespace

// The lambda captures `slots` by reference, so the map must outlive every call to it. Each caller
// keeps its local `slots` alive across writeLedgerNodes. A cell with no entry is formatted from a
// default Money.
std::function<QString(const LedgerCell &)> TdmXML_Contas_Anuais::slotText(const LedgerSlots &slots)
{
    return [&slots](const LedgerCell &cell) {
        const auto found = slots.find(cell);
        return amountText(found == slots.end() ? Money() : found->second);
    };
}

// Only the rows of the entity as a whole (ENTIDADE 0) are read; without any, the section is
// its justification.
void TdmXML_Contas_Anuais::GERA_ANEXO12()
{
    const QString section = QStringLiteral("anexo12");
    xml().beginTag(section);
    // `filled` ends up true only when the packet loaded and still has rows after the ENTIDADE 0
    // filter. Either failure leads to the justification.
    bool filled = loadPacket(CdsXml2, kBudgetBalance);
    if (filled) {
        // The columns are checked before the filter and the index use them.
        requireColumns(CdsXml2, { QStringLiteral("ENTIDADE"), QStringLiteral("LINHA_NUMERO") }, section,
            kBudgetBalance);
        CdsXml2.setFilter(QStringLiteral(" ENTIDADE = 0 "));
        CdsXml2.setFiltered(true);
        CdsXml2.setIndexFieldNames(QStringLiteral("LINHA_NUMERO"));
        // A packet whose rows all belong to other entities counts as empty here.
        filled = !CdsXml2.isEmpty();
    }
    if (!filled) {
        writeJustification(QStringLiteral("anexoJustificativa12"), QStringLiteral("Informação Inexistente."));
    } else {
        const LedgerSlots slots = readStatementLines(CdsXml2, anexo12Nodes(), section, kBudgetBalance);
        // Unlike anexo13, 14, 15 and 18, which pass a 0 on, this section reports the gap and then
        // writes note 1.
        int nota = noteNumber(QStringLiteral("BL12"));
        if (nota == 0) {
            reportGap(QStringLiteral("Módulo Diário Razão >> 12 - Balanço Orçamentário: JUSTIFICATIVA"),
                kNoJustification);
            nota = 1;
        }
        xml().beginTag(QStringLiteral("anexoDados12"));
        writeLedgerNodes(anexo12Nodes(), nota, slotText(slots));
        xml().endTag(QStringLiteral("anexoDados12"));
    }
    xml().endTag(section);
    // Runs on both branches, including after a failed load.
    releasePacket(CdsXml2);
    sectionDone();
}

// Both packets or neither: receipts and revenue deductions come from one, payments from
// the other.
void TdmXML_Contas_Anuais::GERA_ANEXO13()
{
    const QString section = QStringLiteral("anexo13");
    xml().beginTag(section);
    // Checked with packetExists, so neither packet is loaded unless both are stored.
    if (!packetExists(kReceipts) || !packetExists(kPayments)) {
        writeJustification(QStringLiteral("anexoJustificativa13"), QStringLiteral("sEM DADOS PARA EXIBIR."));
    } else {
        LedgerSlots slots;
        // CdsXml2 is reused for the two packets. Both feed the one `slots` map: receipts give
        // record types 10 and 30, payments give 20.
        loadPacket(CdsXml2, kReceipts);
        readKeyedRows(CdsXml2, anexo13Nodes(), { 10, 30 }, section, kReceipts, slots);
        loadPacket(CdsXml2, kPayments);
        readKeyedRows(CdsXml2, anexo13Nodes(), { 20 }, section, kPayments, slots);
        releasePacket(CdsXml2);

        // A 0 is reported and then passed to writeLedgerNodes as it stands.
        const int nota = noteNumber(QStringLiteral("BL13"));
        if (nota == 0)
            reportGap(QStringLiteral("Módulo Diário Razão >> 13 - Balanço Financeiro"), kNoJustification);
        xml().beginTag(QStringLiteral("anexoDados13"));
        writeLedgerNodes(anexo13Nodes(), nota, slotText(slots));
        xml().endTag(QStringLiteral("anexoDados13"));
    }
    xml().endTag(section);
    // This call is the one that releases the table on the justification path.
    releasePacket(CdsXml2);
    sectionDone();
}

// Every statement row is read before anything is written: a missing statement packet
// leaves the section empty (and reported); a missing equity packet, the one the export
// checks, gives the justification "0" alone.
void TdmXML_Contas_Anuais::GERA_ANEXO14()
{
    const QString section = QStringLiteral("anexo14");
    const QString reg = QStringLiteral("Módulo Diário Razão >> 14 - Balanço Patrimonial.");
    xml().beginTag(section);
    // Only the equity packet decides between the justification and the data. The other packets are
    // found missing only while reading.
    if (!packetExists(kEquity)) {
        writeJustification(QStringLiteral("anexoJustificativa14"), QStringLiteral("0"));
    } else {
        LedgerSlots slots;
        bool complete = true;
        // When a load fails, the loop breaks and `complete` turns false. The slots read so far are
        // dropped, and the section stays an empty anexo14 with only the gap in the log.
        for (const BalanceSheetPacket &packet : balanceSheetPackets()) {
            if (!loadPacket(CdsXml2, packet.file)) {
                reportGap(reg, packet.missing);
                complete = false;
                break;
            }
            readKeyedRows(CdsXml2, anexo14Nodes(), { packet.tipo }, section, packet.file, slots);
        }
        // Released before writing, because writeFundingSources loads the funding-sources packet
        // into the same CdsXml2.
        releasePacket(CdsXml2);
        if (complete) {
            const int nota = noteNumber(QStringLiteral("BL14"));
            if (nota == 0)
                reportGap(reg, kNoJustification);
            xml().beginTag(QStringLiteral("anexoDados14"));
            writeLedgerNodes(anexo14Nodes(), nota, slotText(slots));
            // If this packet is missing, the statement amounts are still written and anexoDados14
            // closes without fontesRecursosA14.
            if (loadPacket(CdsXml2, kFundingSources))
                writeFundingSources(section);
            else
                reportGap(reg, QStringLiteral(" Gerar o anexo 14-C no módulo Diário!"));
            xml().endTag(QStringLiteral("anexoDados14"));
        }
    }
    xml().endTag(section);
    releasePacket(CdsXml2);
    sectionDone();
}

// The financial surplus by source: every row of the packet, of every entity, in the order
// of entity and source.
void TdmXML_Contas_Anuais::writeFundingSources(const QString &section)
{
    const QString fonte = QStringLiteral("FONTE");
    const QString nome = QStringLiteral("Nome");
    const QString atual = QStringLiteral("Valorexercicioatual");
    const QString anterior = QStringLiteral("Valorexercicioanterior");
    // The columns are checked before the index, which sorts on ENTIDADE and FONTE.
    requireColumns(CdsXml2, { QStringLiteral("ENTIDADE"), fonte, nome, atual, anterior }, section, kFundingSources);
    // No entity filter is set, so the index alone orders the rows. For example, entity 0's sources
    // come before entity 1's, and within an entity the sources are in FONTE order.
    CdsXml2.setIndexFieldNames(QStringLiteral("ENTIDADE;FONTE"));
    xml().beginTag(QStringLiteral("fontesRecursosA14"));
    // One fonteRecursosA14 per row. An empty packet writes just the empty fontesRecursosA14 list.
    for (CdsXml2.first(); !CdsXml2.eof(); CdsXml2.next()) {
        xml().beginTag(QStringLiteral("fonteRecursosA14"));
        writeText(QStringLiteral("codigoFonte"), CdsXml2.fieldByName(fonte).asString());
        writeText(QStringLiteral("nomeFonte"), CdsXml2.fieldByName(nome).asString());
        writeAmount(QStringLiteral("valorexercicioatual"), packetAmount(CdsXml2, atual));
        writeAmount(QStringLiteral("valorexercicioanterior"), packetAmount(CdsXml2, anterior));
        xml().endTag(QStringLiteral("fonteRecursosA14"));
    }
    xml().endTag(QStringLiteral("fontesRecursosA14"));
}

// Written when the qualitative packet, the one the export checks, is stored. The increases
// and decreases come from the same printing in the ledger module: without them the
// document is not written (zeros in their place would reach the court as figures).
void TdmXML_Contas_Anuais::GERA_ANEXO15()
{
    const QString section = QStringLiteral("anexo15");
    xml().beginTag(section);
    // Without the qualitative packet, the section is written as an empty anexo15 element, with no
    // justification.
    if (packetExists(kQualitative)) {
        // Record types 10, 20 and 30 come from the increases, decreases and qualitative packets,
        // all into one `slots` map.
        const QList<std::pair<QString, int>> packets { { QStringLiteral("DVP_ANEXO15_AUMENT.XML"), 10 },
            { QStringLiteral("DVP_ANEXO15_DIMINUT.XML"), 20 }, { kQualitative, 30 } };
        LedgerSlots slots;
        for (const auto &[file, tipo] : packets) {
            // The throw leaves the method here, so the end tag, releasePacket and sectionDone that
            // follow are not reached.
            if (!loadPacket(CdsXml2, file))
                throw AppError(QStringLiteral("Contas Anuais, anexo15: o pacote \"%1\" não está gravado. Realize a "
                                              "impressão em tela do relatório Diário Razão >> 15 - Demonstrativo "
                                              "das Variações Patrimoniais no módulo Diário.")
                        .arg(file));
            readKeyedRows(CdsXml2, anexo15Nodes(), { tipo }, section, file, slots);
        }
        releasePacket(CdsXml2);
        // As in anexo13, a 0 is reported and then passed on as it stands.
        const int nota = noteNumber(QStringLiteral("BL15"));
        if (nota == 0)
            reportGap(QStringLiteral("Módulo Diário Razão >> 15 - Demonstrativo das Variações Patrimoniais."),
                kNoJustification);
        xml().beginTag(QStringLiteral("anexoDados15"));
        writeLedgerNodes(anexo15Nodes(), nota, slotText(slots));
        xml().endTag(QStringLiteral("anexoDados15"));
    }
    xml().endTag(section);
    releasePacket(CdsXml2);
    sectionDone();
}

// Sums by group, added exactly; deposits row by row in the packet's order.
void TdmXML_Contas_Anuais::GERA_ANEXO17()
{
    const QString section = QStringLiteral("anexo17");
    xml().beginTag(section);
    // This section uses CdsXml4, not CdsXml2. A missing packet writes the justification.
    if (!loadPacket(CdsXml4, kFloatingDebt)) {
        writeJustification(QStringLiteral("anexoJustificativa17"), QStringLiteral("NÃO CONTÉM RELATÓRIO"));
    } else {
        requireColumns(CdsXml4,
            { QStringLiteral("GRUPO"), QStringLiteral("BALCO"), QStringLiteral("INICIO"), QStringLiteral("INSCR"),
                QStringLiteral("PAGO"), QStringLiteral("CANC"), QStringLiteral("NOME2") },
            section, kFloatingDebt);
        // `amounts` and `elements` are parallel: index i pairs a packet column with its element.
        // For example, INICIO goes to saldoExercicioAnterior and CANC goes to
        // movimentoExercicioCancelamento.
        const QStringList amounts { QStringLiteral("INICIO"), QStringLiteral("INSCR"), QStringLiteral("PAGO"),
            QStringLiteral("CANC") };
        const QStringList elements { QStringLiteral("saldoExercicioAnterior"),
            QStringLiteral("movimentoExercicioInscricao"), QStringLiteral("movimentoExercicioPagamento"),
            QStringLiteral("movimentoExercicioCancelamento") };
        // The lambda turns the filter off before setting a new one, then adds each amount column
        // over the filtered rows. For example, two GRUPO 1 rows with INICIO 10.00 and 5.50 give
        // total[0] = 15.50. A filter that matches no rows gives four default Money values.
        auto sums = [&](const QString &filter) {
            CdsXml4.setFiltered(false);
            CdsXml4.setFilter(filter);
            CdsXml4.setFiltered(true);
            // One default-initialised Money per amount column, four in all.
            QList<Money> total(amounts.size());
            for (CdsXml4.first(); !CdsXml4.eof(); CdsXml4.next()) {
                for (qsizetype i = 0; i < amounts.size(); ++i)
                    total[i] += packetAmount(CdsXml4, amounts.at(i));
            }
            return total;
        };
        const QString fixedZero = QStringLiteral("0.00");

        xml().beginTag(QStringLiteral("anexoDados17")).beginTag(QStringLiteral("restosPagarA17"));
        const QList<std::pair<QString, QString>> unpaid {
            { QStringLiteral("restosPagarProcessadosA17"), QStringLiteral("restoPagarProcessadoA17") },
            { QStringLiteral("restosPagarNaoProcessadosA17"), QStringLiteral("restoPagarNaoProcessadoA17") },
        };
        // g = 0 sums GRUPO 1 into the processed element; g = 1 sums GRUPO 2 into the unprocessed
        // one.
        for (qsizetype g = 0; g < unpaid.size(); ++g) {
            const QList<Money> total = sums(QStringLiteral(" GRUPO = %1 ").arg(g + 1));
            xml().beginTag(unpaid.at(g).first).beginTag(unpaid.at(g).second);
            writeText(QStringLiteral("exercicio"), _Exercicio);
            for (qsizetype i = 0; i < elements.size(); ++i)
                writeAmount(elements.at(i), total.at(i));
            xml().endTag(unpaid.at(g).second).endTag(unpaid.at(g).first);
        }
        xml().endTag(QStringLiteral("restosPagarA17")).beginTag(QStringLiteral("servicoDividaPagarA17"));
        const QList<std::pair<QString, QString>> debtService {
            { QStringLiteral("principalA17"), QStringLiteral("212511300") },
            { QStringLiteral("jurosEncargosA17"), QStringLiteral("212511400") },
        };
        for (const auto &[element, account] : debtService) {
            // Matches GRUPO 3 rows whose BALCO begins with the account code, because the LIKE
            // pattern has only a trailing %.
            const QList<Money> total
                = sums(QStringLiteral(" GRUPO = 3 AND BALCO LIKE '%1%' ").arg(account));
            xml().beginTag(element);
            // Only the first three sums are written. The cancellation element is the fixed "0.00",
            // whatever the CANC column holds.
            for (qsizetype i = 0; i < 3; ++i)
                writeAmount(elements.at(i), total.at(i));
            writeText(elements.at(3), fixedZero);
            xml().endTag(element);
        }
        xml().endTag(QStringLiteral("servicoDividaPagarA17"));

        // Deposits are listed row by row, not summed. depositosA17 is left out entirely when GRUPO
        // 4 has no rows.
        CdsXml4.setFiltered(false);
        CdsXml4.setFilter(QStringLiteral(" GRUPO = 4 "));
        CdsXml4.setFiltered(true);
        if (!CdsXml4.isEmpty()) {
            xml().beginTag(QStringLiteral("depositosA17"));
            for (CdsXml4.first(); !CdsXml4.eof(); CdsXml4.next()) {
                xml().beginTag(QStringLiteral("depositoA17"));
                writeText(QStringLiteral("descricao"), CdsXml4.fieldByName(QStringLiteral("NOME2")).asString());
                for (qsizetype i = 0; i < 3; ++i)
                    writeAmount(elements.at(i), packetAmount(CdsXml4, amounts.at(i)));
                writeText(elements.at(3), fixedZero);
                xml().endTag(QStringLiteral("depositoA17"));
            }
            xml().endTag(QStringLiteral("depositosA17"));
        }
        // These two lists are always written, each with one item reading NADA CONSTA and all four
        // amounts "0.00". No packet data is used.
        for (const auto &[list, item] : { std::pair { QStringLiteral("debitosTesourariaA17"),
                                              QStringLiteral("debitoTesourariaA17") },
                 std::pair { QStringLiteral("outrosA17"), QStringLiteral("outroA17") } }) {
            xml().beginTag(list).beginTag(item);
            writeText(QStringLiteral("descricao"), QStringLiteral("NADA CONSTA"));
            for (const QString &element : elements)
                writeText(element, fixedZero);
            xml().endTag(item).endTag(list);
        }
        xml().endTag(QStringLiteral("anexoDados17"));
    }
    xml().endTag(section);
    // Matches the CdsXml4 load above and runs on both branches.
    releasePacket(CdsXml4);
    sectionDone();
}

// The statement's lines, of the entity as a whole when the packet holds its rows
// (ENTIDADE 0), else every row; a line the packet lacks is written "0.00".
void TdmXML_Contas_Anuais::GERA_ANEXO18()
{
    const QString section = QStringLiteral("anexo18");
    xml().beginTag(section);
    if (!loadPacket(CdsXml2, kCashFlows)) {
        writeJustification(QStringLiteral("anexoJustificativa18"), QStringLiteral("NÃO CONTÉM RELATÓRIO"));
    } else {
        // The filter is tried only when the column exists. If ENTIDADE 0 has no rows, the filter
        // is turned off, so every row of the packet is read.
        if (CdsXml2.hasField(QStringLiteral("ENTIDADE"))) {
            CdsXml2.setFilter(QStringLiteral(" ENTIDADE = 0 "));
            CdsXml2.setFiltered(true);
            if (CdsXml2.isEmpty())
                CdsXml2.setFiltered(false);
        }
        const LedgerSlots slots = readStatementLines(CdsXml2, anexo18Nodes(), section, kCashFlows);
        const int nota = noteNumber(QStringLiteral("BL18"));
        // A 0 is reported and passed on, as in anexo13.
        if (nota == 0)
            reportGap(QStringLiteral("Módulo Diário Razão >> 18 - Demonstrativo dos Fluxos de Caixas."),
                kNoJustification);
        xml().beginTag(QStringLiteral("anexoDados18"));
        writeLedgerNodes(anexo18Nodes(), nota, slotText(slots));
        xml().endTag(QStringLiteral("anexoDados18"));
    }
    xml().endTag(section);
    releasePacket(CdsXml2);
    sectionDone();
}

} // namespace vqt::xml
