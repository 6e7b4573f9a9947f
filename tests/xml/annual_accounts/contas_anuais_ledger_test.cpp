#include "contas_anuais_fixture.h"
#include "core/app_error.h"
#include "core/data/tdm.h"
#include "core/path_codes.h"
#include "platform/memtable/mem_table.h"
#include "support/ledger_packets.h"
#include "support/qt_printers.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace vqt::xml::test {
namespace {

using vqt::test::LedgerPackets;

const QStringList kLines12 { "2", "6", "11", "19", "20", "21", "27", "36", "42", "45", "49", "50", "59", "62", "67",
    "68", "70", "71", "77", "78", "80", "81", "82", "84", "85", "86", "87", "99", "91", "92", "94", "95", "101",
    "102", "103", "105", "106", "107", "110", "111", "112", "114", "115", "116" };

const QStringList kIngr { "VL_RECORC_RECUR_ORDIN", "VL_RECORC_RECUR_VINC_EDU", "VL_RECORC_RECUR_VINC_SAU",
    "VL_RECORC_RECUR_VINC_RPPS", "VL_RECORC_RECUR_VINC_RGPS", "VL_RECORC_RECUR_VINC_SEG_SOC",
    "VL_TRANSF_FINAN_EXEC_ORC", "VL_TRANSF_FINAN_IND_EXEC_ORC", "VL_TRANSF_FINAN_APORTES_RPPS", "VL_INSCRICAO_RPNP",
    "VL_INSCRICAO_RPP", "VL_DEPO_RESTIT_VINC", "VL_OUTROS_RECEB_EXTRAORC", "VL_SALDO_EX_ANT_CX_EQUI_CX",
    "VL_SALDO_EX_ANT_DP_REST_VINC" };
const QStringList kDisp { "VL_DESORC_RECUR_ORDIN", "VL_DESORC_RECUR_VINC_EDU", "VL_DESORC_RECUR_VINC_SAU",
    "VL_DESORC_RECUR_VINC_RPPS", "VL_DESORC_RECUR_VINC_RGPS", "VL_DESORC_RECUR_VINC_SEG_SOC",
    "VL_TRANSF_FINAN_EXEC_ORC", "VL_TRANSF_FINAN_IND_EXEC_ORC", "VL_TRANSF_FINAN_APORTES_RPPS", "VL_PAGTO_RPNP",
    "VL_PAGTO_RPP", "VL_PAGTO_DEPO_RESTIT_VINC", "VL_OUTROS_PAGTO_EXTRAORC", "VL_SALDO_EX_ATU_CX_EQ_CX",
    "VL_SALDO_EX_ATU_DP_REST_VINC" };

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
    if (!withPrevious30)
        ingr.removeLast();
    LedgerPackets::storeKeyed(QStringLiteral("BF_ANEXO13_INGR.XML"), kIngr, ingr);
    LedgerPackets::storeKeyed(QStringLiteral("BF_ANEXO13_DISP.XML"), kDisp, keyedRows(kDisp, 20, 200));
}

void storeFloatingDebt()
{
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

class ContasAnuaisLedger : public ::testing::Test, public ContasAnuaisFixture
{
protected:
    QStringList section(const QString &name) { return sectionLeaves(document(), name); }
    static qsizetype count(const QStringList &leaves, const QString &prefix)
    {
        qsizetype n = 0;
        for (const QString &leaf : leaves)
            n += leaf.startsWith(prefix) ? 1 : 0;
        return n;
    }
};

// Every packet and note: the rich document.
TEST_F(ContasAnuaisLedger, EveryPacketAndNoteGivesTheRichDocument)
{
    for (const auto &[origem, numero] : { std::pair { "BL12", 12 }, { "BL13", 13 }, { "BL14", 14 }, { "BL15", 15 },
             { "BL18", 18 } })
        note(fx, origem, numero);
    storeBudgetBalance();
    storeFinancialBalance();
    storeFloatingDebt();
    storeCashFlows();
    run();
    expectGolden(QStringLiteral("ledger_Contas_Anuais.XML"));
    EXPECT_TRUE(reports.empty());
    EXPECT_FALSE(erroFlag);
}

TEST_F(ContasAnuaisLedger, Anexo12CopiesEveryLineOfTheEntityAsAWhole)
{
    note(fx, "BL12", 12);
    storeBudgetBalance();
    run();
    const QStringList got = section(QStringLiteral("anexo12"));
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
    const char *name;
    std::function<void(XmlFixture &)> store;
    const char *section;
    const char *leaf;
};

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
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(bars.size(), size_t(27));
}

INSTANTIATE_TEST_SUITE_P(Cases, ContasAnuaisLedgerGap,
    ::testing::Values(
        MissingCase { "Anexo12Missing", [](XmlFixture &) {}, "anexo12",
            "anexoJustificativa12=Informação Inexistente." },
        MissingCase { "Anexo12OtherEntityOnly",
            [](XmlFixture &) {
                LedgerPackets::storeLines(QStringLiteral("BG_ANEXO_12.XML"), { { 1, 2, { 1, 2, 3 } } });
            },
            "anexo12", "anexoJustificativa12=Informação Inexistente." },
        MissingCase { "Anexo13PaymentsMissing",
            [](XmlFixture &) {
                LedgerPackets::storeKeyed(QStringLiteral("BF_ANEXO13_INGR.XML"), kIngr, keyedRows(kIngr, 10, 1));
            },
            "anexo13", "anexoJustificativa13=sEM DADOS PARA EXIBIR." },
        MissingCase { "Anexo17Missing", [](XmlFixture &) {}, "anexo17", "anexoJustificativa17=NÃO CONTÉM RELATÓRIO" },
        MissingCase { "Anexo18Missing", [](XmlFixture &) {}, "anexo18", "anexoJustificativa18=NÃO CONTÉM RELATÓRIO" }),
    [](const ::testing::TestParamInfo<MissingCase> &info) { return std::string(info.param.name); });

// A missing note: one report per section, ERRO set; anexo12 numbers its notes 1, the
// others 0.
TEST_F(ContasAnuaisLedger, AMissingNoteIsReportedOncePerSection)
{
    storeBudgetBalance({ "2" });
    storeFinancialBalance();
    storeCashFlows();
    run();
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
    EXPECT_EQ(section(QStringLiteral("anexo12")).filter(QStringLiteral("[numeroNota=1]")).size(), 69);
    EXPECT_EQ(section(QStringLiteral("anexo13")).filter(QStringLiteral("[numeroNota=0]")).size(), 55);
    EXPECT_EQ(section(QStringLiteral("anexo18")).filter(QStringLiteral("[numeroNota=0]")).size(), 87);
    // A line missing from the packet is 0.00.
    EXPECT_TRUE(section(QStringLiteral("anexo12")).contains(QStringLiteral("valorReceitaContribuicaoPI=0.00")));
}

TEST_F(ContasAnuaisLedger, Anexo13ReadsItsSixRowsAndZerosAMissingOne)
{
    note(fx, "BL13", 13);
    storeFinancialBalance(false);
    run();
    const QStringList got = section(QStringLiteral("anexo13"));
    EXPECT_EQ(count(got, QStringLiteral("nota")), 55);
    EXPECT_EQ(count(got, QStringLiteral("valor")), 80);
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
    EXPECT_TRUE(document().contains("<descricao></descricao>"));
}

TEST_F(ContasAnuaisLedger, Anexo17WithoutDepositsLeavesTheirListOut)
{
    LedgerPackets::storeFloatingDebt({ { 1, "531100000", 1, 2, 3, 4, "RP" } });
    run();
    EXPECT_TRUE(leaves(document()).filter(QStringLiteral("depositosA17")).isEmpty());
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
        EXPECT_TRUE(e.message().contains(QStringLiteral("LINHA_VALOR2")));
    }
    EXPECT_FALSE(fx.exists(QStringLiteral("Contas_Anuais.XML")));
}

// The packets of db/demo/packets, written as the ledger module writes them, load and fill
// their sections.
TEST_F(ContasAnuaisLedger, TheLedgerModulesOwnPacketsLoad)
{
    const QDir packets(QStringLiteral(VQT_SOURCE_DIR "/db/demo/packets"));
    for (const char *name :
        { "BG_ANEXO_12.XML", "BF_ANEXO13_INGR.XML", "BF_ANEXO13_DISP.XML", "BDF_ANEXO17.XML", "BG_ANEXO_18.XML" }) {
        QFile file(packets.filePath(QLatin1String(name)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        MemTable t;
        t.loadFromXml(file.readAll(), QLatin1String(name));
        LedgerPackets::store(t, QLatin1String(name));
    }
    run();
    const QStringList got = leaves(document());
    for (const char *data : { "anexo12/anexoDados12/", "anexo13/anexoDados13/", "anexo17/anexoDados17/",
             "anexo18/anexoDados18/" })
        EXPECT_FALSE(got.filter(QLatin1String(data)).isEmpty()) << data;
}

} // namespace
} // namespace vqt::xml::test
