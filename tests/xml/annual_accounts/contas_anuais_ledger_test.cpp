/*
 * Tests how the generator copies the ledger packets into anexo12, 13, 14, 15, 17 and 18. The
 * helpers store packets through LedgerPackets with amounts derived from line, column, record type
 * and exercise, so each expected leaf value points back to one stored cell. Explanatory notes go
 * into NOTA_EXPLICATIVA. Each test then runs the generator and inspects the section's leaves. Two
 * parameterised suites cover missing packets and a missing note, and further tests cover a packet
 * lacking a column, which must end the run without writing the document.
 */
#include "contas_anuais_fixture.h"
#include "core/app_error.h"
#include "core/data/tdm.h"
#include "core/path_codes.h"
#include "platform/memtable/mem_table.h"
#include "support/ledger_packets.h"
#include "support/qt_printers.h"

#include <QDir>
#include <QRegularExpression>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vqt::xml::test {
namespace {

using vqt::test::LedgerPackets;

// The budget-balance line numbers storeBudgetBalance writes, one row per entry for each of two
// entities.
const QStringList kLines12 { "2", "6", "11", "19", "20", "21", "27", "36", "42", "45", "49", "50", "59", "62", "67",
    "68", "70", "71", "77", "78", "80", "81", "82", "84", "85", "86", "87", "99", "91", "92", "94", "95", "101",
    "102", "103", "105", "106", "107", "110", "111", "112", "114", "115", "116" };

// The ingress packet's columns. keyedRows adds a column's index in this list to its amount, so
// VL_TRANSF_FINAN_EXEC_ORC (index 6) of record type 10, exercise 1, holds 100 + 1000 + 6 = 1106.
const QStringList kIngr { "VL_RECORC_RECUR_ORDIN", "VL_RECORC_RECUR_VINC_EDU", "VL_RECORC_RECUR_VINC_SAU",
    "VL_RECORC_RECUR_VINC_RPPS", "VL_RECORC_RECUR_VINC_RGPS", "VL_RECORC_RECUR_VINC_SEG_SOC",
    "VL_TRANSF_FINAN_EXEC_ORC", "VL_TRANSF_FINAN_IND_EXEC_ORC", "VL_TRANSF_FINAN_APORTES_RPPS", "VL_INSCRICAO_RPNP",
    "VL_INSCRICAO_RPP", "VL_DEPO_RESTIT_VINC", "VL_OUTROS_RECEB_EXTRAORC", "VL_SALDO_EX_ANT_CX_EQUI_CX",
    "VL_SALDO_EX_ANT_DP_REST_VINC" };
// The disbursement packet's columns, numbered the same way under record type 20, base 200.
const QStringList kDisp { "VL_DESORC_RECUR_ORDIN", "VL_DESORC_RECUR_VINC_EDU", "VL_DESORC_RECUR_VINC_SAU",
    "VL_DESORC_RECUR_VINC_RPPS", "VL_DESORC_RECUR_VINC_RGPS", "VL_DESORC_RECUR_VINC_SEG_SOC",
    "VL_TRANSF_FINAN_EXEC_ORC", "VL_TRANSF_FINAN_IND_EXEC_ORC", "VL_TRANSF_FINAN_APORTES_RPPS", "VL_PAGTO_RPNP",
    "VL_PAGTO_RPP", "VL_PAGTO_DEPO_RESTIT_VINC", "VL_OUTROS_PAGTO_EXTRAORC", "VL_SALDO_EX_ATU_CX_EQ_CX",
    "VL_SALDO_EX_ATU_DP_REST_VINC" };

// NUMERO and NUMERONOTA both take numero, and the tests expect that number in the numeroNota
// attribute of the section whose ORIGEM is given: note(fx, "BL14", 7) gives numeroNota=7 in
// anexo14.
void note(XmlFixture &fx, const char *origem, int numero)
{
    fx.db.exec(QStringLiteral("INSERT INTO NOTA_EXPLICATIVA (NUMERO, TIPO, CHAVE, NUMERONOTA, DESCR_NOTA, ORIGEM) "
                              "VALUES (%1, 1000, '1', %1, 'NOTA', '%2')")
            .arg(numero)
            .arg(QLatin1String(origem)));
}

// Every line of the budget balance for entity 0, amounts line + column / 10, and entity 1
// with other amounts.
void storeBudgetBalance(const QStringList &lines = kLines12)
{
    QList<LedgerPackets::Line> rows;
    for (const QString &l : lines) {
        const int line = l.toInt();
        rows << LedgerPackets::Line { 0, line, { line + 0.1, line + 0.2, line + 0.3, line + 0.4, line + 0.5 } }
             << LedgerPackets::Line { 1, line, { 9, 9, 9, 9, 9 } };
    }
    LedgerPackets::storeLines(QStringLiteral("BG_ANEXO_12.XML"), rows);
}

// Two rows of entity 0 and record type tipo, exercises 1 and 2, with column i holding base + 1000
// * exercise + i. For base 300, column 0 gives 1300 in exercise 1 and 2300 in exercise 2.
QList<LedgerPackets::KeyedRow> keyedRows(const QStringList &columns, int tipo, double base)
{
    QList<LedgerPackets::KeyedRow> rows;
    for (int e : { 1, 2 }) {
        LedgerPackets::KeyedRow row { 0, tipo, e, {} };
        for (qsizetype i = 0; i < columns.size(); ++i)
            row.amounts[columns.at(i)] = base + e * 1000 + i;
        rows << row;
    }
    return rows;
}

void storeFinancialBalance(bool withPrevious30 = true)
{
    QList<LedgerPackets::KeyedRow> ingr = keyedRows(kIngr, 10, 100) + keyedRows(kIngr, 30, 300);
    // Drops the last row, record type 30 of exercise 2, so every previous-exercise deduction reads
    // 0.00.
    if (!withPrevious30)
        ingr.removeLast();
    LedgerPackets::storeKeyed(QStringLiteral("BF_ANEXO13_INGR.XML"), kIngr, ingr);
    LedgerPackets::storeKeyed(QStringLiteral("BF_ANEXO13_DISP.XML"), kDisp, keyedRows(kDisp, 20, 200));
}

void storeFloatingDebt()
{
    // The first field groups the rows as the expected leaves show: group 1 is summed, so the
    // previous balance is 100.10 + 0.20 = 100.30 and the cancellations 10 + 0.50 = 10.50. Group 3
    // splits principal and interest by account, and the 212519900 row enters neither. Group 4
    // lists the deposits, including one with an empty description and a negative first amount.
    LedgerPackets::storeFloatingDebt({
        { 1, "531100000", 100.10, 200.20, 50, 10, "RP 2018" },
        { 1, "531100000", 0.20, 0.30, 0.40, 0.50, "RP 2017" },
        { 2, "531700000", 1000, 500, 250, 125.75, "RPNP" },
        { 3, "212511300", 700, 70, 7, 99, "PRINCIPAL" },
        { 3, "212511400", 800, 80, 8, 99, "JUROS" },
        { 3, "212519900", 999, 999, 999, 999, "OUTRA CONTA" },
        { 4, "218810101", 11.11, 22.22, 33.33, 44.44, "INSS" },
        { 4, "218810102", -5, 1, 2, 3, "" },
    });
}

void storeCashFlows(int entidade = 0)
{
    QList<LedgerPackets::Line> rows;
    for (int line = 1; line <= 92; ++line)
        rows << LedgerPackets::Line { entidade, line, { line + 0.01, line + 0.02 } };
    LedgerPackets::storeLines(QStringLiteral("BG_ANEXO_18.XML"), rows);
}

// The amount columns the nodes read of record type `tipo`, in order.
QStringList columnsOf(const QList<LedgerNode> &nodes, int tipo)
{
    QStringList out;
    for (const LedgerNode &node : nodes) {
        if (node.kind == LedgerNode::Kind::Amount && node.cell.key == tipo && !out.contains(node.cell.column))
            out << node.cell.column;
    }
    return out;
}

// Each balance-sheet packet with its record type. storeStatements uses type * 10 as the base, so
// AC (10) holds 1100, 1101… in exercise 1 and 2100… in exercise 2.
const QList<std::pair<QString, int>> kBalanceSheet { { QStringLiteral("BP_ANEXO14_AC.XML"), 10 },
    { QStringLiteral("BP_ANEXO14_ANC.XML"), 20 }, { QStringLiteral("BP_ANEXO14_PC.XML"), 30 },
    { QStringLiteral("BP_ANEXO14_PNC.XML"), 40 }, { QStringLiteral("BP_ANEXO14_PATLIQ.XML"), 50 },
    { QStringLiteral("BP_ANEXO14_BLOCOB.XML"), 60 }, { QStringLiteral("BP_ANEXO14_BLOCOC.XML"), 70 } };
const QList<std::pair<QString, int>> kNetWorth { { QStringLiteral("DVP_ANEXO15_AUMENT.XML"), 10 },
    { QStringLiteral("DVP_ANEXO15_DIMINUT.XML"), 20 }, { QStringLiteral("DVP_ANEXO15_QUALIT.XML"), 30 } };

// Keyed packets of both exercises of entity 0, the column at index i of record type t
// holding t * 10 + 1000 * exercise + i ("BP_ANEXO14_AC.XML": 1100, 1101... and 2100...).
void storeStatements(
    const QList<std::pair<QString, int>> &packets, const QList<LedgerNode> &nodes, const QString &skip = {})
{
    for (const auto &[file, tipo] : packets) {
        // Leaves that one packet unstored, so a test can see how its absence shapes the section.
        if (file == skip)
            continue;
        const QStringList columns = columnsOf(nodes, tipo);
        LedgerPackets::storeKeyed(file, columns, keyedRows(columns, tipo, tipo * 10));
    }
}

void storeBalanceSheet(const QString &skip = {})
{
    storeStatements(kBalanceSheet, anexo14Nodes(), skip);
    // The funding sources are not among kBalanceSheet, so skipping them is handled here. Judging
    // by the expected leaves, the fields are entity, code, name, current and previous amount. The
    // -3 is expected as 0.00, and the rows come out ordered by entity and then by code.
    if (skip != QStringLiteral("BPC_ANEXO14_FONTES.XML"))
        LedgerPackets::storeFundingSources({ { 1, QStringLiteral("1.500"), QStringLiteral("SAÚDE"), 5, 6 },
            { 0, QStringLiteral("2.000"), QStringLiteral(" OUTRAS "), 10.5, -3 },
            { 0, QStringLiteral("1.000"), QStringLiteral("ORDINÁRIOS"), 1, 2 } });
}

class ContasAnuaisLedger : public ::testing::Test, public ContasAnuaisFixture
{
protected:
    // Parses the whole document again at each call, so it reflects the latest run.
    QStringList section(const QString &name) { return sectionLeaves(document(), name); }
    // Counts the leaves starting with prefix. The tests use it for the "nota" and "valor" element
    // families of one section.
    static qsizetype count(const QStringList &leaves, const QString &prefix)
    {
        qsizetype n = 0;
        for (const QString &leaf : leaves)
            n += leaf.startsWith(prefix) ? 1 : 0;
        return n;
    }
};

// Every packet and note, and the Resolution input: the rich document, all twenty-six
// sections.
TEST_F(ContasAnuaisLedger, EveryPacketAndNoteGivesTheRichDocument)
{
    // One note for each section that reads notes, numbered after its section.
    for (const auto &[origem, numero] : { std::pair { "BL12", 12 }, { "BL13", 13 }, { "BL14", 14 }, { "BL15", 15 },
             { "BL18", 18 } })
        note(fx, origem, numero);
    storeBudgetBalance();
    storeFinancialBalance();
    storeFloatingDebt();
    storeCashFlows();
    storeBalanceSheet();
    storeStatements(kNetWorth, anexo15Nodes());
    storeCompleteResolutionInput(fx);
    run();
    expectGolden(QStringLiteral("ledger_Contas_Anuais.XML"));
    // 6 header elements plus 26 sections: quadro12 is now written because the complete Resolution
    // input has a plan programme.
    EXPECT_EQ(sections(document()).size(), 6 + 26);
    EXPECT_TRUE(reportsBesidesThePlan().empty());
    // The flag stays clear, so not even the plan report is raised with the complete input.
    EXPECT_FALSE(erroFlag);
}

TEST_F(ContasAnuaisLedger, Anexo12CopiesEveryLineOfTheEntityAsAWhole)
{
    note(fx, "BL12", 12);
    storeBudgetBalance();
    run();
    const QStringList got = section(QStringLiteral("anexo12"));
    // 69 note elements and 171 values from the 44 stored lines. All 69 notes carry the BL12 note's
    // number.
    EXPECT_EQ(count(got, QStringLiteral("nota")), 69);
    EXPECT_EQ(count(got, QStringLiteral("valor")), 171);
    EXPECT_EQ(got.filter(QStringLiteral("[numeroNota=12]")).size(), 69);
    for (const char *leaf : { "valorReceitaTributariaPI=2.10", "valorReceitaTributariaRR=2.30",
             "valorArrecadadosExerciciosAnterioresPA=62.20", "valorreaberturaCreditosAdicionaisRR=78.30",
             "valorReservaRPPSDP=99.50", "valorPessoalEncargosSociaisNPC=101.50",
             "valorAmortizacaoDividaPC=116.40" })
        EXPECT_TRUE(got.contains(QLatin1String(leaf))) << leaf;
    EXPECT_TRUE(got.filter(QStringLiteral("ArrecadadosExerciciosAnterioresPI")).isEmpty());
    EXPECT_TRUE(got.filter(QStringLiteral("=9.00")).isEmpty()); // entity 1 is never read
}

struct MissingCase
{
    // Printed as the test name by PrintTo and by the suite's name generator.
    const char *name;
    // Seeds the packets of the case. An empty lambda stores nothing.
    std::function<void(XmlFixture &)> store;
    const char *section;
    // The single leaf the section must then consist of.
    const char *leaf;
};

// Lets gtest show the case by its name instead of a byte dump of the struct.
void PrintTo(const MissingCase &c, std::ostream *os)
{
    *os << c.name;
}

class ContasAnuaisLedgerGap : public ContasAnuaisLedger, public ::testing::WithParamInterface<MissingCase>
{
};

// A section whose packet is missing (or holds nothing of the entity) is its justification
// alone, reports nothing and still steps the bar.
TEST_P(ContasAnuaisLedgerGap, GivesTheJustificationAlone)
{
    GetParam().store(fx);
    run();
    EXPECT_EQ(section(QLatin1String(GetParam().section)), QStringList { QString::fromUtf8(GetParam().leaf) });
    EXPECT_TRUE(reportsBesidesThePlan().empty());
    EXPECT_EQ(bars.size(), size_t(28)); // quadro12's reset and step included
}

INSTANTIATE_TEST_SUITE_P(Cases, ContasAnuaisLedgerGap,
    ::testing::Values(
        MissingCase { "Anexo12Missing", [](XmlFixture &) {}, "anexo12",
            "anexoJustificativa12=Informação Inexistente." },
        MissingCase { "Anexo12OtherEntityOnly",
            [](XmlFixture &) {
                // Only an entity-1 row is stored, so entity 0 has nothing and the justification is
                // written, as when the packet is missing.
                LedgerPackets::storeLines(QStringLiteral("BG_ANEXO_12.XML"), { { 1, 2, { 1, 2, 3 } } });
            },
            "anexo12", "anexoJustificativa12=Informação Inexistente." },
        MissingCase { "Anexo13PaymentsMissing",
            [](XmlFixture &) {
                // Ingress is stored without the disbursement packet, and that alone reduces
                // anexo13 to its justification.
                LedgerPackets::storeKeyed(QStringLiteral("BF_ANEXO13_INGR.XML"), kIngr, keyedRows(kIngr, 10, 1));
            },
            "anexo13", "anexoJustificativa13=sEM DADOS PARA EXIBIR." },
        MissingCase { "Anexo17Missing", [](XmlFixture &) {}, "anexo17", "anexoJustificativa17=NÃO CONTÉM RELATÓRIO" },
        MissingCase { "Anexo18Missing", [](XmlFixture &) {}, "anexo18", "anexoJustificativa18=NÃO CONTÉM RELATÓRIO" }),
    [](const ::testing::TestParamInfo<MissingCase> &param) { return std::string(param.param.name); });

// A missing note: one report per section, ERRO set; anexo12 numbers its notes 1, the
// others 0.
TEST_F(ContasAnuaisLedger, AMissingNoteIsReportedOncePerSection)
{
    storeBudgetBalance({ "2" });
    storeFinancialBalance();
    storeCashFlows();
    run();
    const std::vector<Reported> reports = reportsBesidesThePlan();
    ASSERT_EQ(reports.size(), size_t(3));
    EXPECT_EQ(reports[0].reg, QStringLiteral("Módulo Diário Razão >> 12 - Balanço Orçamentário: JUSTIFICATIVA"));
    EXPECT_EQ(reports[1].reg, QStringLiteral("Módulo Diário Razão >> 13 - Balanço Financeiro"));
    EXPECT_EQ(reports[2].reg, QStringLiteral("Módulo Diário Razão >> 18 - Demonstrativo dos Fluxos de Caixas."));
    for (const Reported &r : reports) {
        EXPECT_EQ(r.campo, QStringLiteral(" Criar Justificativa para o módulo."));
        EXPECT_EQ(r.erro, 1);
        EXPECT_EQ(r.tabela, QString());
    }
    EXPECT_TRUE(erroFlag);
    // The counts match the full runs: 69 notes in anexo12, 55 in anexo13 and 87 in anexo18. Only
    // the number in the attribute differs.
    EXPECT_EQ(section(QStringLiteral("anexo12")).filter(QStringLiteral("[numeroNota=1]")).size(), 69);
    EXPECT_EQ(section(QStringLiteral("anexo13")).filter(QStringLiteral("[numeroNota=0]")).size(), 55);
    EXPECT_EQ(section(QStringLiteral("anexo18")).filter(QStringLiteral("[numeroNota=0]")).size(), 87);
    // A line missing from the packet is 0.00.
    EXPECT_TRUE(section(QStringLiteral("anexo12")).contains(QStringLiteral("valorReceitaContribuicaoPI=0.00")));
}

TEST_F(ContasAnuaisLedger, Anexo13ReadsItsSixRowsAndZerosAMissingOne)
{
    note(fx, "BL13", 13);
    // Drops the previous-exercise row of record type 30.
    storeFinancialBalance(false);
    run();
    const QStringList got = section(QStringLiteral("anexo13"));
    EXPECT_EQ(count(got, QStringLiteral("nota")), 55);
    EXPECT_EQ(count(got, QStringLiteral("valor")), 80);
    // 1106 is ingress type 10 at index 6, exercise 1, and 2106 is the same cell in exercise 2.
    // 1200 is disbursement column 0, and 1300 is the deduction row of type 30. That row's
    // exercise-2 values read 0.00.
    for (const char *leaf : { "valorTransferenciasRecebidasExecucaoOrcamentariaAtual=1106.00",
             "valorTransferenciasRecebidasExecucaoOrcamentariaAnterior=2106.00",
             "valorDespesaOrcamentariaOrdinariaAtual=1200.00", "valorReceitaOrcamentariaOrdinariaAtual=1100.00",
             "valorDeducaoReceitaOrcamentariaOrdinariaAtual=1300.00",
             "valorDeducaoReceitaOrcamentariaOrdinariaAnterior=0.00",
             "valorDeducaoReceitaOrcamentariaVinculadosOutrasAnterior=0.00",
             "valorTransferenciasRecebidasAportesRGPSAtual=0.00", "nomeIngressosOutraDestinacaoRecursos=0.00" })
        EXPECT_EQ(got.contains(QLatin1String(leaf)), !QByteArray(leaf).contains("VinculadosOutras")) << leaf;
}

TEST_F(ContasAnuaisLedger, Anexo17SumsItsGroupsExactly)
{
    storeFloatingDebt();
    run();
    // Filters on the full path prefix, so only anexo17's own leaves are compared.
    const QStringList got = leaves(document()).filter(QStringLiteral("anexo17/"));
    const QString data = QStringLiteral("anexo17/anexoDados17/");
    const QStringList expected {
             QString(data + QStringLiteral("restosPagarA17/restosPagarProcessadosA17/restoPagarProcessadoA17/exercicio=2019")),
             QString(data + QStringLiteral("restosPagarA17/restosPagarProcessadosA17/restoPagarProcessadoA17/saldoExercicioAnterior=100.30")),
             QString(data + QStringLiteral("restosPagarA17/restosPagarProcessadosA17/restoPagarProcessadoA17/movimentoExercicioCancelamento=10.50")),
             QString(data + QStringLiteral("restosPagarA17/restosPagarNaoProcessadosA17/restoPagarNaoProcessadoA17/movimentoExercicioCancelamento=125.75")),
             QString(data + QStringLiteral("servicoDividaPagarA17/principalA17/saldoExercicioAnterior=700.00")),
             QString(data + QStringLiteral("servicoDividaPagarA17/principalA17/movimentoExercicioCancelamento=0.00")),
             QString(data + QStringLiteral("servicoDividaPagarA17/jurosEncargosA17/movimentoExercicioPagamento=8.00")),
             QString(data + QStringLiteral("depositosA17/depositoA17/descricao=INSS")),
             QString(data + QStringLiteral("depositosA17/depositoA17/descricao=")),
             QString(data + QStringLiteral("depositosA17/depositoA17/saldoExercicioAnterior=0.00")),
             QString(data + QStringLiteral("debitosTesourariaA17/debitoTesourariaA17/descricao=NADA CONSTA")),
             QString(data + QStringLiteral("outrosA17/outroA17/movimentoExercicioCancelamento=0.00")) };
    for (const QString &leaf : expected)
        EXPECT_TRUE(got.contains(leaf)) << leaf.toStdString();
    // An empty description is written as a begin and end tag pair, not as a self-closed element.
    EXPECT_TRUE(document().contains("<descricao></descricao>"));
}

TEST_F(ContasAnuaisLedger, Anexo17WithoutDepositsLeavesTheirListOut)
{
    // A single group-1 row: no deposits are stored.
    LedgerPackets::storeFloatingDebt({ { 1, "531100000", 1, 2, 3, 4, "RP" } });
    run();
    EXPECT_TRUE(leaves(document()).filter(QStringLiteral("depositosA17")).isEmpty());
    // Unlike the deposits, the "outros" list is still written with nothing stored for it.
    EXPECT_FALSE(leaves(document()).filter(QStringLiteral("outrosA17")).isEmpty());
}

TEST_F(ContasAnuaisLedger, Anexo18CarriesLines64And15AndZerosMissingLines)
{
    note(fx, "BL18", 18);
    LedgerPackets::storeLines(QStringLiteral("BG_ANEXO_18.XML"),
        { { 0, 64, { 640.5, 641.5 } }, { 0, 15, { 150, 151 } }, { 0, 33, { 330, 331 } }, { 1, 64, { 9, 9 } } });
    run();
    const QStringList got = section(QStringLiteral("anexo18"));
    EXPECT_EQ(count(got, QStringLiteral("nota")), 87);
    EXPECT_EQ(count(got, QStringLiteral("valor")), 127);
    for (const char *leaf : { "valorDesembolsosPessoalDemaisAdministracaoAtual=640.50",
             "valorDesembolsosPessoalDemaisAdministracaoAnterior=641.50",
             "valorFluxosCaixaInvestimentoIngressosAmortizacaoAtual=150.00",
             "valorCaixaEquivalentesCaixaInicialAnterior=330.00", "valorReceitaTributariaAtual=0.00" })
        EXPECT_TRUE(got.contains(QLatin1String(leaf))) << leaf;
}

TEST_F(ContasAnuaisLedger, Anexo18WithoutEntityZeroReadsEveryRow)
{
    // Only entity 3 has rows, and its values are still expected to be read.
    storeCashFlows(3);
    run();
    EXPECT_TRUE(section(QStringLiteral("anexo18")).contains(QStringLiteral("valorReceitaTributariaAtual=36.01")));
}

TEST_F(ContasAnuaisLedger, APacketLackingAColumnEndsTheRunNamingIt)
{
    MemTable t;
    t.addField(QStringLiteral("ENTIDADE"), FieldType::Integer);
    t.addField(QStringLiteral("LINHA_NUMERO"), FieldType::Integer);
    t.addField(QStringLiteral("LINHA_VALOR1"), FieldType::Float);
    t.createDataSet();
    t.append();
    t.fieldByName(QStringLiteral("ENTIDADE")).setAsInteger(0);
    t.fieldByName(QStringLiteral("LINHA_NUMERO")).setAsInteger(2);
    t.post();
    LedgerPackets::store(t, QStringLiteral("BG_ANEXO_12.XML"));
    try {
        run();
        FAIL() << "the run went on";
    } catch (const AppError &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("anexo12"))) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(QStringLiteral("BG_ANEXO_12.XML")));
        // The message must name the section, the packet file and the absent LINHA_VALOR2.
        EXPECT_TRUE(e.message().contains(QStringLiteral("LINHA_VALOR2")));
    }
    // The run stops before the document is written.
    EXPECT_FALSE(fx.exists(QStringLiteral("Contas_Anuais.XML")));
}

TEST_F(ContasAnuaisLedger, Anexo14CopiesItsStatementsAndEveryFundingSource)
{
    // The note's number is 7 while its origin is BL14, so numeroNota=7 shows that the number comes
    // from the row, not from the section.
    note(fx, "BL14", 7);
    storeBalanceSheet();
    run();
    EXPECT_TRUE(reportsBesidesThePlan().empty());
    const QStringList all = leaves(document());
    const QStringList blockA = all.filter(QStringLiteral("anexo14/anexoDados14/blocoAA14/"));
    EXPECT_EQ(blockA.filter(QStringLiteral("/nota")).size(), 107);
    EXPECT_EQ(blockA.filter(QStringLiteral("/valor")).size(), 188);
    // Block B gives 14 leaves and block C 26.
    EXPECT_EQ(all.filter(QStringLiteral("anexo14/anexoDados14/blocoBA14/")).size(), 14);
    EXPECT_EQ(all.filter(QStringLiteral("anexo14/anexoDados14/blocoCA14/")).size(), 26);
    const QStringList got = section(QStringLiteral("anexo14"));
    EXPECT_EQ(got.filter(QStringLiteral("[numeroNota=7]")).size(), 123);
    // Traced through storeStatements: AC column 0 gives 1100/2100, AC column 12 1112, ANC 1200, PC
    // previous 2300, PNC column 8 1408, PATLIQ 1500, BLOCOB column 2 1602, and BLOCOC column 7 of
    // exercise 2 2707.
    for (const char *leaf : { "notaA[numeroNota=7]=", "valorACCaixaEquivalentesCaixaAtual=1100.00",
             "valorACCaixaEquivalentesCaixaAnterior=2100.00", "valorACAtivoNaoCirculanteMantidoParaVendaAtual=0.00",
             "valorACAtivoNaoCirculanteMantidoParaVendaAnterior=0.00", "valorACAjustePerdasCreditosCurtoPrazoAtual=1112.00",
             "valorANCRLPCreditosLongoPrazoAtual=1200.00", "valorPCPessoalPagarAnterior=2300.00",
             "valorPNCProvisoesRiscostTrabalhistaLongoPrazoAtual=1408.00", "valorPLPatrimonioCapitalSocialAtual=1500.00",
             "valorPassivoFinanceiroAtual=1602.00", "valorCCAPPOutrosAtosPotenciaisPassivosAnterior=2707.00" })
        EXPECT_TRUE(got.contains(QString::fromUtf8(leaf))) << leaf;
    // Every row of every entity, by entity and source; texts as stored; negatives 0.00.
    EXPECT_EQ(got.filter(QStringLiteral("codigoFonte=")),
        (QStringList { QStringLiteral("codigoFonte=1.000"), QStringLiteral("codigoFonte=2.000"),
            QStringLiteral("codigoFonte=1.500") }));
    EXPECT_TRUE(got.contains(QStringLiteral("nomeFonte= OUTRAS ")));
    EXPECT_EQ(got.filter(QStringLiteral("valorexercicioanterior=")),
        (QStringList { QStringLiteral("valorexercicioanterior=2.00"), QStringLiteral("valorexercicioanterior=0.00"),
            QStringLiteral("valorexercicioanterior=6.00") }));
    EXPECT_TRUE(got.contains(QStringLiteral("valorexercicioatual=10.50")));
}

struct BalanceSheetCase
{
    const char *name;
    // Passed as storeBalanceSheet's skip; "" stores every packet.
    const char *missing; // the packet left out of the store
    bool withNote;
    const char *report; // the campo reported, "" for none
    // Selects which of the branches checks the section.
    const char *shape; // "empty", "justification", "no sources", "full"
};

void PrintTo(const BalanceSheetCase &c, std::ostream *os)
{
    *os << c.name;
}

class ContasAnuaisBalanceSheet : public ContasAnuaisLedger, public ::testing::WithParamInterface<BalanceSheetCase>
{
};

TEST_P(ContasAnuaisBalanceSheet, WritesWhatItsPacketsAllow)
{
    const BalanceSheetCase &c = GetParam();
    if (c.withNote)
        note(fx, "BL14", 14);
    storeBalanceSheet(QLatin1String(c.missing));
    run();
    const QString report = QString::fromUtf8(c.report);
    if (report.isEmpty()) {
        EXPECT_TRUE(reportsBesidesThePlan().empty());
    } else {
        const std::vector<Reported> reports = reportsBesidesThePlan();
        ASSERT_EQ(reports.size(), size_t(1));
        EXPECT_EQ(reports[0].reg, QStringLiteral("Módulo Diário Razão >> 14 - Balanço Patrimonial."));
        EXPECT_EQ(reports[0].campo, report);
        EXPECT_EQ(reports[0].erro, 1);
    }
    // The anchor keeps only anexo14's leaves. "=" keeps the bare "anexo14=" an empty element
    // gives.
    const QStringList got = leaves(document()).filter(QRegularExpression(QStringLiteral("^anexo14[/=]")));
    const QString shape = QLatin1String(c.shape);
    if (shape == QStringLiteral("empty")) {
        EXPECT_EQ(got, QStringList { QStringLiteral("anexo14=") });
        // The empty section is self-closed and followed directly by anexo15.
        EXPECT_TRUE(document().contains("<anexo14/>\r\n\t<anexo15"));
    } else if (shape == QStringLiteral("justification")) {
        EXPECT_EQ(got, QStringList { QStringLiteral("anexo14/anexoJustificativa14=0") });
    } else {
        EXPECT_EQ(got.filter(QStringLiteral("fontesRecursosA14")).isEmpty(), shape == QStringLiteral("no sources"));
        EXPECT_EQ(got.filter(QStringLiteral("blocoCA14")).size(), 26);
        // With a note every numbered element carries 14, without one 0.
        EXPECT_EQ(got.filter(QStringLiteral("[numeroNota=%1]").arg(c.withNote ? 14 : 0)).size(), 123);
    }
    EXPECT_TRUE(erroFlag); // quadro12 reports the plan without programmes in any case
    // 28 events whatever the case, as in the empty exercise.
    EXPECT_EQ(bars.size(), size_t(28));
}

INSTANTIATE_TEST_SUITE_P(Cases, ContasAnuaisBalanceSheet,
    ::testing::Values(BalanceSheetCase { "AllPackets", "", true, "", "full" },
        BalanceSheetCase { "EquityMissing", "BP_ANEXO14_PATLIQ.XML", true, "", "justification" },
        BalanceSheetCase { "CurrentAssetsMissing", "BP_ANEXO14_AC.XML", true, " Gerar o anexo 14 no módulo Diário!",
            "empty" },
        BalanceSheetCase { "BlockBMissing", "BP_ANEXO14_BLOCOB.XML", true, " Gerar o anexo 14-B no módulo Diário!",
            "empty" },
        BalanceSheetCase { "BlockCMissing", "BP_ANEXO14_BLOCOC.XML", true, " Gerar o anexo 14-C no módulo Diário!",
            "empty" },
        BalanceSheetCase { "FundingSourcesMissing", "BPC_ANEXO14_FONTES.XML", true,
            " Gerar o anexo 14-C no módulo Diário!", "no sources" },
        BalanceSheetCase { "NoteMissing", "", false, " Criar Justificativa para o módulo.", "full" }),
    [](const ::testing::TestParamInfo<BalanceSheetCase> &param) { return std::string(param.param.name); });

// A statement without its previous row: that packet's previous amounts are 0.00. The
// packet columns no element reads (the labour-liability totals) are not required.
TEST_F(ContasAnuaisLedger, Anexo14ZerosAMissingPreviousRow)
{
    storeBalanceSheet(QStringLiteral("BP_ANEXO14_PNC.XML"));
    const QStringList columns = columnsOf(anexo14Nodes(), 40);
    // Record type 40, base 400: exercise 1 gives 1400 and 1401…. The removed last row is exercise
    // 2.
    QList<LedgerPackets::KeyedRow> rows = keyedRows(columns, 40, 400);
    rows.removeLast();
    LedgerPackets::storeKeyed(QStringLiteral("BP_ANEXO14_PNC.XML"), columns, rows);
    run();
    const QStringList got = section(QStringLiteral("anexo14"));
    EXPECT_TRUE(got.contains(QStringLiteral("valorPNCPessoalPagarAtual=1400.00")));
    EXPECT_TRUE(got.contains(QStringLiteral("valorPNCPessoalPagarAnterior=0.00")));
    // The other statements keep their previous row: PC's 2300 is unaffected.
    EXPECT_TRUE(got.contains(QStringLiteral("valorPCPessoalPagarAnterior=2300.00")));
}

// The store is asked in the data folder: a packet file of the same name in the working
// folder is neither imported nor moved aside.
TEST_F(ContasAnuaisLedger, Anexo14LeavesAPacketFileInTheWorkingFolderAlone)
{
    // A working folder of this test's own: the tests' shared one may be cleared by another run.
    QTemporaryDir working;
    // The working directory is changed for the run and restored before any assertion, so a failure
    // cannot leave later tests in this folder.
    ASSERT_TRUE(working.isValid());
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(working.path()));
    const QString stray = QDir::current().filePath(QStringLiteral("BP_ANEXO14_PATLIQ.XML"));
    // A real packet from the demo folder is placed in the working folder under the store's name.
    const bool copied = QFile::copy(QStringLiteral(VQT_SOURCE_DIR "/db/demo/packets/BP_ANEXO14_PATLIQ.XML"), stray);
    if (copied)
        run();
    const bool stayed = QFile::exists(stray);
    QDir::setCurrent(previous);
    ASSERT_TRUE(copied);
    EXPECT_TRUE(stayed);
    // The stray file was not read: anexo14 is its justification alone.
    EXPECT_EQ(section(QStringLiteral("anexo14")), QStringList { QStringLiteral("anexoJustificativa14=0") });
}

TEST_F(ContasAnuaisLedger, Anexo15CopiesItsThreeStatements)
{
    note(fx, "BL15", 15);
    storeStatements(kNetWorth, anexo15Nodes());
    run();
    EXPECT_TRUE(reportsBesidesThePlan().empty());
    const QStringList got = section(QStringLiteral("anexo15"));
    // 99 notes carry the BL15 number, and exactly one element is expected with numeroNota=12
    // instead.
    EXPECT_EQ(got.filter(QStringLiteral("[numeroNota=15]")).size(), 99);
    EXPECT_EQ(got.filter(QStringLiteral("[numeroNota=12]")),
        QStringList { QStringLiteral("notaVPAJurosEncargosEmprestimosFinanciamentosConcedidos[numeroNota=12]=") });
    EXPECT_EQ(count(got, QStringLiteral("valor")), 162);
    // The depreciation amount depends on where its column sits in the decreases packet. At index 5
    // it would read 2205.00.
    const int depreciation = int(columnsOf(anexo15Nodes(), 20).indexOf(QStringLiteral("VPDDepreciAmortizacaoExaustao")));
    for (const QString &leaf : { QStringLiteral("valorVPAImpostosAtual=1100.00"),
             QStringLiteral("valorVPAImpostosAnterior=2100.00"), QStringLiteral("valorVPDRemumeracaoPessoalAtual=1200.00"),
             QStringLiteral("notaVPDDepreciacaoAmortizacaoexaustao[numeroNota=15]="),
             QStringLiteral("valorVPDDepreciacaoAmortizacaoExaustaoAnterior=%1.00").arg(2200 + depreciation),
             QStringLiteral("valorVPQDesincorporacaoAtivoAtual=1303.00") })
        EXPECT_TRUE(got.contains(leaf)) << leaf.toStdString();
    // The block-C notes are written as empty tag pairs at four tabs of indentation.
    EXPECT_TRUE(document().contains("<blocoCA15>\r\n\t\t\t\t<notaAA15></notaAA15>"));
    EXPECT_TRUE(document().contains("<notaEA15></notaEA15>\r\n\t\t\t</blocoCA15>"));
}

TEST_F(ContasAnuaisLedger, Anexo15WithoutItsQualitativePacketIsEmpty)
{
    storeStatements(kNetWorth, anexo15Nodes(), QStringLiteral("DVP_ANEXO15_QUALIT.XML"));
    run();
    // Without the qualitative packet, anexo15 is self-closed, nothing is reported and the run goes
    // on.
    EXPECT_TRUE(document().contains("<anexo15/>\r\n\t<anexo16>"));
    EXPECT_TRUE(reportsBesidesThePlan().empty());
    EXPECT_EQ(bars.size(), size_t(28)); // quadro12's reset and step included
}

// Zeros in place of the increases would reach the court as the entity's figures: the
// document is not written, and the error says which printing makes the packet.
TEST_F(ContasAnuaisLedger, Anexo15WithoutItsIncreasesEndsTheRunNamingThePacket)
{
    storeStatements(kNetWorth, anexo15Nodes(), QStringLiteral("DVP_ANEXO15_AUMENT.XML"));
    try {
        run();
        FAIL() << "the run went on";
    } catch (const AppError &e) {
        // The message quotes the packet's file name and names the module that produces it.
        EXPECT_TRUE(e.message().contains(QStringLiteral("\"DVP_ANEXO15_AUMENT.XML\""))) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(QStringLiteral("Diário Razão")));
    }
    EXPECT_FALSE(fx.exists(QStringLiteral("Contas_Anuais.XML")));
}

TEST_F(ContasAnuaisLedger, Anexo15ReadsOnlyTheEntityAsAWhole)
{
    note(fx, "BL15", 15);
    storeStatements(kNetWorth, anexo15Nodes());
    const QStringList columns = columnsOf(anexo15Nodes(), 20);
    QList<LedgerPackets::KeyedRow> rows = keyedRows(columns, 20, 200);
    // The decreases packet is stored again under entity 1 only.
    for (LedgerPackets::KeyedRow &row : rows)
        row.entidade = 1;
    LedgerPackets::storeKeyed(QStringLiteral("DVP_ANEXO15_DIMINUT.XML"), columns, rows);
    run();
    const QStringList got = section(QStringLiteral("anexo15"));
    // The decreases then read 0.00, while the increases of entity 0 keep 1100.
    EXPECT_TRUE(got.contains(QStringLiteral("valorVPDRemumeracaoPessoalAtual=0.00")));
    EXPECT_TRUE(got.contains(QStringLiteral("valorVPAImpostosAtual=1100.00")));
}

// The packets of db/demo/packets, written as the ledger module writes them, load and fill
// their sections.
TEST_F(ContasAnuaisLedger, TheLedgerModulesOwnPacketsLoad)
{
    const QDir packets(QStringLiteral(VQT_SOURCE_DIR "/db/demo/packets"));
    for (const char *name :
        { "BG_ANEXO_12.XML", "BF_ANEXO13_INGR.XML", "BF_ANEXO13_DISP.XML", "BP_ANEXO14_AC.XML", "BP_ANEXO14_ANC.XML",
            "BP_ANEXO14_PC.XML", "BP_ANEXO14_PNC.XML", "BP_ANEXO14_PATLIQ.XML", "BP_ANEXO14_BLOCOB.XML",
            "BP_ANEXO14_BLOCOC.XML", "BPC_ANEXO14_FONTES.XML", "DVP_ANEXO15_AUMENT.XML", "DVP_ANEXO15_DIMINUT.XML",
            "DVP_ANEXO15_QUALIT.XML", "BDF_ANEXO17.XML", "BG_ANEXO_18.XML" }) {
        QFile file(packets.filePath(QLatin1String(name)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        MemTable t;
        // Each packet is parsed from the demo file's XML and stored as it is, with no columns
        // chosen by the test.
        t.loadFromXml(file.readAll(), QLatin1String(name));
        LedgerPackets::store(t, QLatin1String(name));
    }
    run();
    const QStringList got = leaves(document());
    // Each of these data paths must yield at least one leaf, so every packet both loaded and
    // reached its section.
    for (const char *data : { "anexo12/anexoDados12/", "anexo13/anexoDados13/",
             "anexo14/anexoDados14/fontesRecursosA14/", "anexo15/anexoDados15/blocoBA15/", "anexo17/anexoDados17/",
             "anexo18/anexoDados18/" })
        EXPECT_FALSE(got.filter(QLatin1String(data)).isEmpty()) << data;
}

} // namespace
} // namespace vqt::xml::test
