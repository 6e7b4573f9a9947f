// The sections that carry what the accountant typed or printed for Resolution 012/2016:
// anexo19 (changes in equity, a stored packet), quadro04 and quadro05 (the statement
// modules of Quadros 4 and 5) and quadro08 and quadro09 (the contribution packets).
#include "core/data/tdm.h"
#include "core/field_format.h"
#include "resolution/tdm_quadro4.h"
#include "resolution/tdm_quadro5.h"
#include "xml/annual_accounts/tdm_xml_contas_anuais.h"

#include <array>
#include <memory>

namespace vqt::xml {

namespace {

// ---- anexo19

// The eight groups, each fed by the packet row whose CAMPO is the group's element name.
const std::array<QString, 8> kAnexo19Groups = { QStringLiteral("capitalSocialA19"),
    QStringLiteral("adiantamentoAumentoCapitalA19"), QStringLiteral("reservaCapitalA19"),
    QStringLiteral("ajustesAvaliacaoPatrimonialA19"), QStringLiteral("reservasLucrosA19"),
    QStringLiteral("demaisReservasA19"), QStringLiteral("resultadosAcumuladosA19"),
    QStringLiteral("acoesTesourariaA19") };

// One of the seventeen amounts every anexo19 group writes. `element` is the output tag and
// `column` is the packet column it is read from.
struct Anexo19Column
{
    QString element;
    QString column;
};

// The seventeen amounts of every group: element and packet column.
const QList<Anexo19Column> &anexo19Columns()
{
    // Built once, on the first call. The order is both the order of the amount elements inside
    // each group and the order of the required columns after CAMPO.
    static const QList<Anexo19Column> columns = {
        { QStringLiteral("saldoInicialExercicioAnterior"), QStringLiteral("SaldoInicialExercAnt") },
        { QStringLiteral("ajustesExerciciosAnterioresAnterior"), QStringLiteral("AjustesExercAntAnt") },
        { QStringLiteral("aumentoCapitalAnterior"), QStringLiteral("AumentoCapitalAnt") },
        { QStringLiteral("resgateAcoesAnterior"), QStringLiteral("ResgateAcoesAnt") },
        { QStringLiteral("jurosCapitalProprioAnterior"), QStringLiteral("JurosCapitalProprioAnt") },
        { QStringLiteral("resultadoExercicioAnterior"), QStringLiteral("ResultadoExercAnt") },
        { QStringLiteral("ajustesAvaliacaoPatrimonialAnterior"), QStringLiteral("AjustesAvaliacaoPatAnt") },
        { QStringLiteral("constituicaoReservasAnterior"), QStringLiteral("ConstituicaoReservasAnt") },
        { QStringLiteral("dividendosDistribuirAnterior"), QStringLiteral("DividendosDistribuirAnt") },
        { QStringLiteral("ajustesExerciciosAnterioresAtual"), QStringLiteral("AjustesExercAntAtual") },
        { QStringLiteral("aumentoCapitalAtual"), QStringLiteral("AumentoCapitalAtual") },
        { QStringLiteral("resgateAcoesAtual"), QStringLiteral("ResgateAcoesAtual") },
        { QStringLiteral("jurosCapitalProprioAtual"), QStringLiteral("JurosCapitalProprioAtual") },
        { QStringLiteral("resultadoExercicioAtual"), QStringLiteral("ResultadoExercAtual") },
        { QStringLiteral("ajustesAvaliacaoPatrimonialAtual"), QStringLiteral("AjustesAvaliacaoPatAtual") },
        { QStringLiteral("constituicaoReservasAtual"), QStringLiteral("ConstituicaoReservasAtual") },
        { QStringLiteral("dividendosDistribuirAtual"), QStringLiteral("DividendosDistribuirAtual") },
    };
    return columns;
}

// The text of a packet or statement cell as the field gives it (empty for a null).
QString cellText(MemTable &table, const QString &column)
{
    // Routes every text read in this file, so a null cell and an empty cell read the same to
    // blank() and dateCell().
    const FieldRef field = table.fieldByName(column);
    return field.isNull() ? QString() : field.asString();
}

// True for a null cell, an empty one, or one of spaces only. The log checks use this.
bool blank(MemTable &table, const QString &column)
{
    return cellText(table, column).trimmed().isEmpty();
}

// A date cell as "YYYY-MM-DD" (an empty one: the format's "2017-12-31").
QString dateCell(MemTable &table, const QString &column)
{
    return FormataCampo(QStringLiteral("D-"), 10, cellText(table, column));
}

} // namespace

// ---- quadro08 and quadro09 as data

// The months of the contribution blocks: the code a row's MES begins with (upper case) and
// the element's stem; block A appends "Retida", the others "Devida".
struct ContributionMonth
{
    // Matched against the upper-cased start of a row's MES. For example, "jan/16" becomes
    // "JAN/16", which begins with JAN.
    QString code;
    QString stem;
};

const QList<ContributionMonth> &contributionMonths()
{
    // The order here is only the order of matching. The elements come out in the packet's row
    // order.
    static const QList<ContributionMonth> months = { { QStringLiteral("JAN"), QStringLiteral("janeiro") },
        { QStringLiteral("FEV"), QStringLiteral("fevereiro") }, { QStringLiteral("MAR"), QStringLiteral("marco") },
        { QStringLiteral("ABR"), QStringLiteral("abril") }, { QStringLiteral("MAI"), QStringLiteral("maio") },
        { QStringLiteral("JUN"), QStringLiteral("junho") }, { QStringLiteral("JUL"), QStringLiteral("julho") },
        { QStringLiteral("AGO"), QStringLiteral("agosto") }, { QStringLiteral("SET"), QStringLiteral("setembro") },
        { QStringLiteral("OUT"), QStringLiteral("outubro") }, { QStringLiteral("NOV"), QStringLiteral("novembro") },
        { QStringLiteral("DEZ"), QStringLiteral("dezembro") }, { QStringLiteral("13"), QStringLiteral("salario13") } };
    return months;
}

// One block of month rows.
struct MonthBlock
{
    QString packet; // "QUADRO8_A_012_2016.XML"
    QString letter; // "A": the element is "bloco" + letter + the quadro's suffix
    bool retained; // RETIDA/valorRetido/...Retida, or DEVIDA/valorDevido/...Devida
};

// What quadro08 and quadro09 differ in.
struct ContributionQuadro
{
    QString section; // "quadro08"
    QString suffix; // "Q08"
    QString title; // "QUADRO 08", in the texts of the log
    QString keyPacket; // missing: the justification alone
    bool lawAndRates; // quadro08's informacoesQ08, from the key packet
    QList<MonthBlock> blocks;
    QString planLetter; // the instalment plans' block
    QString plansPacket;
    QString paymentsPacket;
    bool paymentsWithoutRows; // the payments' list written for a packet without rows
    QString transfersPacket; // quadro08's block E; empty for none
};

namespace {

// Built once. The key packet is read for the law and its rates. There are three month blocks (A
// retained, B and C due), plans in block D, payments written even for a packet without rows, and
// transfers in block E.
const ContributionQuadro &quadro08()
{
    static const ContributionQuadro q { QStringLiteral("quadro08"), QStringLiteral("Q08"),
        QStringLiteral("QUADRO 08"), QStringLiteral("QUADRO8_012_2016.XML"), true,
        { { QStringLiteral("QUADRO8_A_012_2016.XML"), QStringLiteral("A"), true },
            { QStringLiteral("QUADRO8_B_012_2016.XML"), QStringLiteral("B"), false },
            { QStringLiteral("QUADRO8_C_012_2016.XML"), QStringLiteral("C"), false } },
        QStringLiteral("D"), QStringLiteral("QUADRO8_D_012_2016.XML"), QStringLiteral("QUADRO8_D2_012_2016.XML"), true,
        QStringLiteral("QUADRO8_E_012_2016.XML") };
    return q;
}

// The key packet is block A's own packet, so a quadro09 with no block A is its justification
// alone. There are no law fields and no transfers, and payments are written only when their packet
// has rows.
const ContributionQuadro &quadro09()
{
    static const ContributionQuadro q { QStringLiteral("quadro09"), QStringLiteral("Q09"),
        QStringLiteral("QUADRO 09"), QStringLiteral("QUADRO9_A_012_2016.XML"), false,
        { { QStringLiteral("QUADRO9_A_012_2016.XML"), QStringLiteral("A"), true },
            { QStringLiteral("QUADRO9_B_012_2016.XML"), QStringLiteral("B"), false } },
        QStringLiteral("C"), QStringLiteral("QUADRO9_C_012_2016.XML"), QStringLiteral("QUADRO9_C2_012_2016.XML"), false,
        QString() };
    return q;
}

// The text is passed as reportGap's third argument in the law check and starts the `reg` texts of
// the blocks. For example, "VQT ZQ >> RESOL. 012/2016 >> QUADRO 08".
QString logPrefix(const ContributionQuadro &q)
{
    return QStringLiteral("VQT ZQ >> RESOL. 012/2016 >> ") + q.title;
}

const QString kNoInformation = QStringLiteral("NÃO POSSUI INFORMAÇÃO");
const QString kNotInformedDue = QStringLiteral(" DATA DO VENCIMENTO NÃO INFORMADO.");
const QString kNotInformedTransfer = QStringLiteral(" DATA DO REPASSE NÃO INFORMADO.");

} // namespace

// ---- anexo19

void TdmXML_Contas_Anuais::GERA_ANEXO19()
{
    // A missing packet writes the justification. Otherwise all eight groups are written.
    const QString packet = QStringLiteral("ANEXO19_012_2016.XML");
    xml().beginTag(QStringLiteral("anexo19"));
    if (!loadPacket(CdsXml2, packet)) {
        writeJustification(QStringLiteral("anexoJustificativa19"), QStringLiteral("NÃO CONTÉM RELATÓRIO"));
    } else {
        // CAMPO plus the seventeen amount columns.
        QStringList columns { QStringLiteral("CAMPO") };
        for (const Anexo19Column &c : anexo19Columns())
            columns << c.column;
        requireColumns(CdsXml2, columns, QStringLiteral("anexo19"), packet);
        // The index on CAMPO is what findKey searches below.
        CdsXml2.setIndexFieldNames(QStringLiteral("CAMPO"));
        xml().beginTag(QStringLiteral("anexoDados19"));
        // The groups come out in kAnexo19Groups' order, whatever order the packet's rows are in.
        for (const QString &group : kAnexo19Groups) {
            // A packet without the group's row writes zeros, never another component's amounts.
            const bool found = CdsXml2.findKey({ group });
            xml().beginTag(group);
            for (const Anexo19Column &c : anexo19Columns())
                writeAmount(c.element, found ? packetAmount(CdsXml2, c.column) : Money());
            xml().endTag(group);
        }
        xml().endTag(QStringLiteral("anexoDados19"));
    }
    xml().endTag(QStringLiteral("anexo19"));
    releasePacket(CdsXml2);
    sectionDone();
}

// ---- quadro04

void TdmXML_Contas_Anuais::GERA_QUADRO04()
{
    // A TdmQuadro4 is opened here, and its six tables are written in this fixed order. The two
    // application tables and the three other origin tables each go through writeAccounts. The
    // unpaid commitments are grouped by year.
    xml().beginTag(QStringLiteral("quadro04"));
    // Made for this section only; freed on every path.
    const auto quadro4 = std::make_unique<TdmQuadro4>();
    // The six tables of the exercise of DM's client record, the unpaid commitments bound
    // to its 1 January and 31 December.
    quadro4->abrir();
    xml().beginTag(QStringLiteral("quadroDados04"));

    // An empty table writes nothing, not even its group element. Otherwise there is one row
    // element per record, in the table's order.
    auto writeAccounts = [this](MemTable &table, const QString &group, const QString &row) {
        if (table.isEmpty())
            return;
        xml().beginTag(group);
        for (table.first(); !table.eof(); table.next()) {
            xml().beginTag(row);
            writeText(QStringLiteral("descricao"), cellText(table, QStringLiteral("TITCO")));
            writeAmount(QStringLiteral("saldoExercicioAnterior"), packetAmount(table, QStringLiteral("INICIAL")));
            writeAmount(QStringLiteral("acrescimo"), packetAmount(table, QStringLiteral("INCRICAO")));
            writeAmount(QStringLiteral("baixas"), packetAmount(table, QStringLiteral("BAIXA")));
            xml().endTag(row);
        }
        xml().endTag(group);
    };

    writeAccounts(quadro4->cdsAdiantamento, QStringLiteral("aplicacoesAdiantamentosQ04"),
        QStringLiteral("aplicacaoAdiantamentoQ04"));
    writeAccounts(
        quadro4->cdsOValores, QStringLiteral("aplicacoesOutrosValoresQ04"), QStringLiteral("aplicacaoOutroValorQ04"));

    MemTable &rpagar = quadro4->cdsRPagar;
    if (!rpagar.isEmpty()) {
        xml().beginTag(QStringLiteral("origensRestosPagarQ04")).beginTag(QStringLiteral("exerciciosQ04"));
        // Each pass of the outer loop opens one exercicio04 for the year of the current row. The
        // inner loop takes rows until the year changes. For example, rows with ANO 2019, 2019 and
        // 2020 give two exercicio04 elements, the first with two units.
        rpagar.first();
        while (!rpagar.eof()) {
            // One exercicio04 per run of rows of one year (the table is ordered by year).
            const qint64 ano = rpagar.fieldByName(QStringLiteral("ANO")).asInteger();
            xml().beginTag(QStringLiteral("exercicio04"));
            writeText(QStringLiteral("exercicio"), cellText(rpagar, QStringLiteral("ANO")));
            xml().beginTag(QStringLiteral("unidadesQ04"));
            while (!rpagar.eof() && rpagar.fieldByName(QStringLiteral("ANO")).asInteger() == ano) {
                xml().beginTag(QStringLiteral("unidadeQ04"));
                writeText(QStringLiteral("codigoUnidade"), cellText(rpagar, QStringLiteral("CODLO")));
                writeText(QStringLiteral("nomeUnidade"), cellText(rpagar, QStringLiteral("NOME")));
                writeAmount(QStringLiteral("saldoExercicioAnterior"), packetAmount(rpagar, QStringLiteral("INICIAL")));
                writeAmount(QStringLiteral("acrescimo"), packetAmount(rpagar, QStringLiteral("INCRICAO")));
                writeAmount(QStringLiteral("baixas"), packetAmount(rpagar, QStringLiteral("BAIXA")));
                xml().endTag(QStringLiteral("unidadeQ04"));
                // The inner loop is the only place the cursor moves, so the outer loop always ends
                // when the table ends.
                rpagar.next();
            }
            xml().endTag(QStringLiteral("unidadesQ04")).endTag(QStringLiteral("exercicio04"));
        }
        xml().endTag(QStringLiteral("exerciciosQ04")).endTag(QStringLiteral("origensRestosPagarQ04"));
    }

    writeAccounts(
        quadro4->cdsDepositos, QStringLiteral("origensDepositosQ04"), QStringLiteral("origemDepositoQ04"));
    writeAccounts(quadro4->cdsDTesouraria, QStringLiteral("origensDebitosTesourariaQ04"),
        QStringLiteral("origemDebitoTesourariaQ04"));
    writeAccounts(quadro4->cdsOObrigacoes, QStringLiteral("origensOutrasObrigacoesQ04"),
        QStringLiteral("origemOutraObrigacaoQ04"));

    xml().endTag(QStringLiteral("quadroDados04")).endTag(QStringLiteral("quadro04"));
    sectionDone();
}

// ---- quadro05

void TdmXML_Contas_Anuais::GERA_QUADRO05()
{
    xml().beginTag(QStringLiteral("quadro05")).beginTag(QStringLiteral("quadroDados05"));
    // Kept in the member m_quadro5 after the method returns, unlike TdmQuadro4. A second call
    // replaces the object.
    m_quadro5 = std::make_unique<TdmQuadro5>();
    TdmQuadro5 &q = *m_quadro5;
    // Passed as reportGap's third argument for every decree gap.
    const QString tabela = QStringLiteral("MÓDULO CONTAS/DECRETOS");
    const QString noVehicle = QStringLiteral(" VEÍCULO DE PUBLICAÇÃO NÃO INFORMADA.");
    const QString noDate = QStringLiteral(" DATA DE PUBLICAÇÃO NÃO INFORMADA.");
    // Builds the first reportGap argument from the current row's DECRETO, quoted.
    auto decreeReg = [](MemTable &table) -> QString {
        return QStringLiteral(" DECRETO: \"") + cellText(table, QStringLiteral("DECRETO")) + QStringLiteral("\"");
    };
    // The four funding amounts, written in the same order in blocks A and B.
    auto writeSources = [this](MemTable &table) {
        writeAmount(QStringLiteral("superavitFinanceiro"), packetAmount(table, QStringLiteral("SUPERAVIT")));
        writeAmount(QStringLiteral("excessoArrecadacao"), packetAmount(table, QStringLiteral("EXCESSO")));
        writeAmount(QStringLiteral("anulacao"), packetAmount(table, QStringLiteral("ANULACAO")));
        writeAmount(QStringLiteral("operacaoCredito"), packetAmount(table, QStringLiteral("OPERACAO")));
    };

    // Block A: the supplementary decrees, each with its vehicle and date checked.
    // The statements have no order of their own: by decree, so the document is the same
    // from run to run.
    QueryTable &a = q.cdsQuadro5A;
    // Closed and reopened so the block reads fresh rows, then indexed by DECRETO for a stable
    // order.
    a.close();
    a.open();
    a.setIndexFieldNames(QStringLiteral("DECRETO"));
    // Block A's list element is written even when the table has no rows. Block B's is not.
    xml().beginTag(QStringLiteral("decretosCASuplementaresQ05"));
    for (a.first(); !a.eof(); a.next()) {
        xml().beginTag(QStringLiteral("suplementarQ05"));
        writeText(QStringLiteral("numeroDecreto"), cellText(a, QStringLiteral("DECRETO")));
        writeText(QStringLiteral("dataPublicacao"), dateCell(a, QStringLiteral("DATAPUB")));
        writeText(QStringLiteral("jornalPublicacao"), cellText(a, QStringLiteral("VEICPUB")));
        writeSources(a);
        writeNote(QStringLiteral("notaExcecoesLOA"), 12);
        // The gaps are logged after the row is written. A row with a blank vehicle or date still
        // goes into the document.
        if (blank(a, QStringLiteral("VEICPUB")))
            reportGap(decreeReg(a), noVehicle, tabela);
        if (blank(a, QStringLiteral("DATAPUB")))
            reportGap(decreeReg(a), noDate, tabela);
        xml().endTag(QStringLiteral("suplementarQ05"));
    }
    xml().endTag(QStringLiteral("decretosCASuplementaresQ05"));

    // Block B: the special and extraordinary credits, only their date checked.
    QueryTable &b = q.cdsQuadro5B;
    b.close();
    b.open();
    // Sorted by law, then decree, then credit type, so the order is the same on every run.
    b.setIndexFieldNames(QStringLiteral("LEI;DECRETO;TIPOCREDITO"));
    if (!b.isEmpty()) {
        xml().beginTag(QStringLiteral("decretosCAEspeciaisExtraQ05"));
        for (b.first(); !b.eof(); b.next()) {
            xml().beginTag(QStringLiteral("especiaisExtraordinariosQ05"));
            writeText(QStringLiteral("leiAutorizativa"), cellText(b, QStringLiteral("LEI")));
            writeText(QStringLiteral("numeroDecreto"), cellText(b, QStringLiteral("DECRETO")));
            writeText(QStringLiteral("dataPublicacao"), dateCell(b, QStringLiteral("DATAPUB")));
            writeText(QStringLiteral("jornalPublicacao"), cellText(b, QStringLiteral("VEICPUB")));
            writeSources(b);
            writeText(QStringLiteral("tipoCredito"), cellText(b, QStringLiteral("TIPOCREDITO")));
            if (blank(b, QStringLiteral("DATAPUB")))
                reportGap(decreeReg(b), noDate, tabela);
            xml().endTag(QStringLiteral("especiaisExtraordinariosQ05"));
        }
        xml().endTag(QStringLiteral("decretosCAEspeciaisExtraQ05"));
    }

    // Block C: the appropriation's movement by ORDEM; the total (rows 1, 2 and 6, the
    // annulments stored negative) is added exactly.
    QueryTable &c = q.cdsQuadro5C;
    c.close();
    c.open();
    c.setIndexFieldNames(QStringLiteral("ORDEM"));
    xml().beginTag(QStringLiteral("dotacaoOrcamentariaQ05"));
    // Summed with Money arithmetic, starting from a default Money.
    Money total;
    struct Item
    {
        int ordem;
        const char *element;
        const char *format;
    };
    // Items are read and written in ORDEM order. ORDEM 2 has no element but still counts toward
    // the total.
    static constexpr Item items[] = { { 1, "orcamentoInicialLOA", "V" }, { 2, nullptr, nullptr },
        { 3, "creditosSuplementares", "V" }, { 4, "creditosEspeciais", "V" }, { 5, "creditosExtraordinarios", "V" },
        { 6, "anulacoesDotacoes", "V_P" } };
    for (const Item &item : items) {
        // Searches the ORDEM index set above. A missing ORDEM reads as a default Money and writes
        // "0.00".
        const bool found = c.findKey({ item.ordem });
        const Money valor = found ? packetAmount(c, QStringLiteral("VALOR")) : Money();
        // The total is rows 1 + 2 + 6 only. For example, 1000.00 + 200.00 + (-50.00) = 1150.00.
        // Rows 3, 4 and 5 are written but not added.
        if (found && (item.ordem == 1 || item.ordem == 2 || item.ordem == 6))
            total = total + valor;
        // A null element (ORDEM 2) is counted but not written. Each other item uses its own format
        // string in FormataCampo.
        if (item.element)
            writeText(QLatin1String(item.element),
                found ? FormataCampo(QLatin1String(item.format), 0, valor) : QStringLiteral("0.00"));
    }
    writeAmount(QStringLiteral("totalContabilizado"), total);
    xml().endTag(QStringLiteral("dotacaoOrcamentariaQ05"));
    xml().endTag(QStringLiteral("quadroDados05")).endTag(QStringLiteral("quadro05"));
    // The index names set in blocks A, B and C are cleared on all three tables before the method
    // returns.
    for (MemTable *table : { &a, &b, &c })
        table->setIndexFieldNames(QString());
    sectionDone();
}

// ---- quadro08 and quadro09

void TdmXML_Contas_Anuais::GERA_QUADRO08()
{
    // quadro08 and quadro09 share one writer, which differs only by the data in
    // ContributionQuadro.
    writeContributions(quadro08());
}

void TdmXML_Contas_Anuais::GERA_QUADRO09()
{
    writeContributions(quadro09());
}

// CdsXml2 is used for the key packet and CdsXml3 for the blocks, plans, payments and transfers.
// Each load of CdsXml3 replaces the packet the block before it used.
void TdmXML_Contas_Anuais::writeContributions(const ContributionQuadro &q)
{
    xml().beginTag(q.section);
    // The element name takes the section's last two characters. For example, "quadro08" gives
    // "quadroJustificativa08".
    if (!packetExists(q.keyPacket)) {
        writeJustification(QStringLiteral("quadroJustificativa") + q.section.right(2), kNoInformation);
    } else {
        xml().beginTag(QStringLiteral("quadroDados") + q.section.right(2));
        if (q.lawAndRates) {
            loadPacket(CdsXml2, q.keyPacket);
            requireColumns(CdsXml2,
                { QStringLiteral("LEI"), QStringLiteral("DTLEI"), QStringLiteral("AL_ATIVOS"),
                    QStringLiteral("AL_INATIVOS"), QStringLiteral("CONTR_NORMAL"), QStringLiteral("CONTR_ADICIONAL"),
                    QStringLiteral("DTREPASSE") },
                q.section, q.keyPacket);
            // Only the first row of the key packet is used.
            CdsXml2.first();
            const QString lei = cellText(CdsXml2, QStringLiteral("LEI"));
            const QString dtlei = dateCell(CdsXml2, QStringLiteral("DTLEI"));
            xml().beginTag(QStringLiteral("informacoesQ08"));
            // All four kinds share one law number and one law date, and each reads its own rate
            // column. For example, the first pair writes leiServidoresAtivos, dataServidoresAtivos
            // and aliquotaServidoresAtivos from AL_ATIVOS.
            for (const auto &[kind, column] : { std::pair { "ServidoresAtivos", "AL_ATIVOS" },
                     std::pair { "InativosPensionistas", "AL_INATIVOS" },
                     std::pair { "ContribuicaoOrgao", "CONTR_NORMAL" },
                     std::pair { "ContribuicaoOrgaoAdicional", "CONTR_ADICIONAL" } }) {
                writeText(QStringLiteral("lei") + QLatin1String(kind), lei);
                writeText(QStringLiteral("data") + QLatin1String(kind), dtlei);
                writeAmount(QStringLiteral("aliquota") + QLatin1String(kind), packetAmount(CdsXml2, QLatin1String(column)));
            }
            writeText(QStringLiteral("dataRepasse"), dateCell(CdsXml2, QStringLiteral("DTREPASSE")));
            xml().endTag(QStringLiteral("informacoesQ08"));
            // The law date is checked after the element is written. A blank one is logged but
            // still written.
            if (blank(CdsXml2, QStringLiteral("DTLEI")))
                reportGap(QStringLiteral(" LEI: \"") + lei + QStringLiteral("\""), QStringLiteral(" DATA DA LEI NÃO INFORMADA."),
                    logPrefix(q));
            releasePacket(CdsXml2);
        }
        // A month block whose packet is not stored is skipped without any log entry.
        for (int block = 0; block < q.blocks.size(); ++block) {
            if (loadPacket(CdsXml3, q.blocks.at(block).packet))
                writeMonthBlock(q, block);
        }
        // Always called, so the plans block is written for every quadro that has its key packet.
        writeInstalmentPlans(q);
        // Only quadro08 has a transfers packet. Block E appears only when that packet loads.
        if (!q.transfersPacket.isEmpty() && loadPacket(CdsXml3, q.transfersPacket)) {
            requireColumns(
                CdsXml3, { QStringLiteral("DATAREPASSE"), QStringLiteral("VALOR") }, q.section, q.transfersPacket);
            xml().beginTag(QStringLiteral("blocoE") + q.suffix).beginTag(QStringLiteral("repassesE") + q.suffix);
            for (CdsXml3.first(); !CdsXml3.eof(); CdsXml3.next()) {
                xml().beginTag(QStringLiteral("repasseE") + q.suffix);
                writeText(QStringLiteral("dataRepasse"), dateCell(CdsXml3, QStringLiteral("DATAREPASSE")));
                writeAmount(QStringLiteral("valor"), packetAmount(CdsXml3, QStringLiteral("VALOR")));
                xml().endTag(QStringLiteral("repasseE") + q.suffix);
            }
            xml().endTag(QStringLiteral("repassesE") + q.suffix).endTag(QStringLiteral("blocoE") + q.suffix);
        }
        // Covers the last packet loaded into CdsXml3 on any of the paths above.
        releasePacket(CdsXml3);
        xml().endTag(QStringLiteral("quadroDados") + q.section.right(2));
    }
    xml().endTag(q.section);
    sectionDone();
}

// CdsXml3 must already hold this block's packet; writeContributions loads it just before.
void TdmXML_Contas_Anuais::writeMonthBlock(const ContributionQuadro &q, int index)
{
    const MonthBlock &block = q.blocks.at(index);
    // Retained blocks read RETIDA and due blocks read DEVIDA. The column is both required and
    // written as valorRetido or valorDevido.
    const QString second = block.retained ? QStringLiteral("RETIDA") : QStringLiteral("DEVIDA");
    requireColumns(CdsXml3,
        { QStringLiteral("MES"), QStringLiteral("VALOR"), second, QStringLiteral("CONTABILIZADA"),
            QStringLiteral("BENEF"), QStringLiteral("RECOLHIDA"), QStringLiteral("DATAVENC"),
            QStringLiteral("DATAREPASSE") },
        q.section, block.packet);
    const QString suffix = block.retained ? QStringLiteral("Retida") : QStringLiteral("Devida");
    // For example, letter A with suffix Q08 gives "blocoAQ08".
    const QString blockElement = QStringLiteral("bloco") + block.letter + q.suffix;
    const QString reg = logPrefix(q) + QStringLiteral(" >> BLOCO ") + block.letter + QStringLiteral(" >> MÊS: \"");
    xml().beginTag(blockElement);
    for (CdsXml3.first(); !CdsXml3.eof(); CdsXml3.next()) {
        const QString mes = cellText(CdsXml3, QStringLiteral("MES"));
        const QString upper = mes.toUpper();
        // Each row is compared with every month code. A MES such as "FEV/16" writes
        // fevereiroRetida in block A. A MES matching no code writes no element, though its dates
        // are still checked below.
        for (const ContributionMonth &month : contributionMonths()) {
            if (upper.left(month.code.size()) != month.code)
                continue;
            const QString element = month.stem + suffix;
            xml().beginTag(element);
            writeAmount(QStringLiteral("valorBaseCalculo"), packetAmount(CdsXml3, QStringLiteral("VALOR")));
            writeAmount(block.retained ? QStringLiteral("valorRetido") : QStringLiteral("valorDevido"),
                packetAmount(CdsXml3, second));
            writeAmount(QStringLiteral("valorContabilizado"), packetAmount(CdsXml3, QStringLiteral("CONTABILIZADA")));
            writeAmount(QStringLiteral("valorBeneficiosPago"), packetAmount(CdsXml3, QStringLiteral("BENEF")));
            writeAmount(QStringLiteral("valorRecolhido"), packetAmount(CdsXml3, QStringLiteral("RECOLHIDA")));
            writeText(QStringLiteral("dataVencimento"), dateCell(CdsXml3, QStringLiteral("DATAVENC")));
            writeText(QStringLiteral("dataRepasse"), dateCell(CdsXml3, QStringLiteral("DATAREPASSE")));
            xml().endTag(element);
        }
        // The date checks run for every row, matched or not. Each blank date adds one gap quoting
        // the row's MES.
        if (blank(CdsXml3, QStringLiteral("DATAVENC")))
            reportGap(reg + mes + QStringLiteral("\""), kNotInformedDue);
        if (blank(CdsXml3, QStringLiteral("DATAREPASSE")))
            reportGap(reg + mes + QStringLiteral("\""), kNotInformedTransfer);
    }
    xml().endTag(blockElement);
}

void TdmXML_Contas_Anuais::writeInstalmentPlans(const ContributionQuadro &q)
{
    // For example, "VQT ZQ >> RESOL. 012/2016 >> QUADRO 08 >> BLOCO D.".
    const QString reg = logPrefix(q) + QStringLiteral(" >> BLOCO ") + q.planLetter + u'.';
    // For example, "D" plus "Q08" gives "DQ08", which ends every element name of the block.
    const QString letter = q.planLetter + q.suffix;
    // The three tags are opened before any packet is loaded, so the block is written even when
    // neither the plans packet nor the payments packet is stored.
    xml().beginTag(QStringLiteral("bloco") + letter)
        .beginTag(QStringLiteral("parcelamentos") + letter)
        .beginTag(QStringLiteral("parcelamento") + letter);
    if (loadPacket(CdsXml3, q.plansPacket)) {
        requireColumns(CdsXml3,
            { QStringLiteral("TERMO"), QStringLiteral("DATATERMO"), QStringLiteral("ORIGEM_DIVIDA"),
                QStringLiteral("CONTR_ENTE"), QStringLiteral("CONTR_SEGURADOS"), QStringLiteral("ACRESCIMOS"),
                QStringLiteral("TOTAL_CONFESSADO"), QStringLiteral("INDICE"), QStringLiteral("TOTAL_PARCELAS") },
            q.section, q.plansPacket);
        // Every plan row writes its own informacoesGerais inside the one parcelamento element.
        for (CdsXml3.first(); !CdsXml3.eof(); CdsXml3.next()) {
            xml().beginTag(QStringLiteral("informacoesGerais") + letter);
            writeText(QStringLiteral("numeroTermo"), cellText(CdsXml3, QStringLiteral("TERMO")));
            writeText(QStringLiteral("dataTermo"), dateCell(CdsXml3, QStringLiteral("DATATERMO")));
            writeText(QStringLiteral("origemDivida"), cellText(CdsXml3, QStringLiteral("ORIGEM_DIVIDA")));
            writeAmount(QStringLiteral("contribuicoesEnte"), packetAmount(CdsXml3, QStringLiteral("CONTR_ENTE")));
            writeAmount(
                QStringLiteral("contribuicoesSegurados"), packetAmount(CdsXml3, QStringLiteral("CONTR_SEGURADOS")));
            writeAmount(QStringLiteral("acrescimosLegais"), packetAmount(CdsXml3, QStringLiteral("ACRESCIMOS")));
            writeAmount(QStringLiteral("totalConfessado"), packetAmount(CdsXml3, QStringLiteral("TOTAL_CONFESSADO")));
            writeText(QStringLiteral("indiceAtualizacao"), cellText(CdsXml3, QStringLiteral("INDICE")));
            const QString parcelas = cellText(CdsXml3, QStringLiteral("TOTAL_PARCELAS"));
            // An empty TOTAL_PARCELAS or "0" is written as "1". Any other value goes through
            // FormataCampo.
            writeText(QStringLiteral("numeroParcelas"),
                parcelas.isEmpty() || parcelas == u"0" ? QStringLiteral("1")
                                                       : FormataCampo(QStringLiteral("p"), 1, parcelas));
            // The court's placeholder, not a date.
            writeText(QStringLiteral("dataVencimento"), QStringLiteral("1"));
            xml().endTag(QStringLiteral("informacoesGerais") + letter);
            if (blank(CdsXml3, QStringLiteral("TERMO")))
                reportGap(reg, QStringLiteral(" Nº DO TERMO NÃO INFORMADO."));
            if (blank(CdsXml3, QStringLiteral("DATATERMO")))
                reportGap(reg, QStringLiteral(" DATA DO TERMO NÃO INFORMADO."));
            if (blank(CdsXml3, QStringLiteral("ORIGEM_DIVIDA")))
                reportGap(reg, QStringLiteral(" ORIGEM DA DIVIDA NÃO INFORMADO."));
            if (blank(CdsXml3, QStringLiteral("INDICE")))
                reportGap(reg, QStringLiteral(" INDICE NÃO INFORMADO."));
        }
    }
    // The payments packet replaces the plans packet in CdsXml3. quadro08 writes the pagamentos
    // list even for a packet without rows; quadro09 writes it only when there are rows.
    if (loadPacket(CdsXml3, q.paymentsPacket) && (q.paymentsWithoutRows || !CdsXml3.isEmpty())) {
        requireColumns(CdsXml3,
            { QStringLiteral("PARCELA"), QStringLiteral("DATAREPASSE"), QStringLiteral("VALOR"),
                QStringLiteral("SALDO"), QStringLiteral("ID_BLOCOD") },
            q.section, q.paymentsPacket);
        xml().beginTag(QStringLiteral("pagamentos") + letter);
        for (CdsXml3.first(); !CdsXml3.eof(); CdsXml3.next()) {
            xml().beginTag(QStringLiteral("pagamento") + letter);
            // PARCELA is formatted with the same FormataCampo call used for numeroParcelas.
            writeText(QStringLiteral("numeroOrdem"),
                FormataCampo(QStringLiteral("p"), 1, cellText(CdsXml3, QStringLiteral("PARCELA"))));
            writeText(QStringLiteral("dataRepasse"), dateCell(CdsXml3, QStringLiteral("DATAREPASSE")));
            writeAmount(QStringLiteral("valorParcela"), packetAmount(CdsXml3, QStringLiteral("VALOR")));
            writeAmount(QStringLiteral("saldoDivida"), packetAmount(CdsXml3, QStringLiteral("SALDO")));
            xml().endTag(QStringLiteral("pagamento") + letter);
            // A payment row of a plan (ID_BLOCOD set) must carry its transfer date.
            if (blank(CdsXml3, QStringLiteral("DATAREPASSE")) && !blank(CdsXml3, QStringLiteral("ID_BLOCOD")))
                reportGap(reg, kNotInformedTransfer);
        }
        xml().endTag(QStringLiteral("pagamentos") + letter);
    }
    // Releases whichever packet CdsXml3 holds last, on every path.
    releasePacket(CdsXml3);
    xml().endTag(QStringLiteral("parcelamento") + letter)
        .endTag(QStringLiteral("parcelamentos") + letter)
        .endTag(QStringLiteral("bloco") + letter);
}

} // namespace vqt::xml
