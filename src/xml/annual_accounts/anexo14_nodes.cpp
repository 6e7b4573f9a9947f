// anexo14, the balance sheet: the court's element names letter for letter (the
// "Obrigacoest" and "Riscost" of the labour-liability lines) and the keyed rows and
// columns of each amount. Rows: TIPO_REGISTRO 10 current assets ("BP_ANEXO14_AC.XML"), 20
// non-current assets (ANC), 30 and 40 current and non-current liabilities (PC, PNC), 50 net
// equity (PATLIQ), 60 financial and permanent assets and liabilities (BLOCOB), 70
// memorandum accounts (BLOCOC); EXERCICIO 1 current, 2 previous. The funding sources are
// rows of their own packet, walked while written (ledger_sections.cpp).
#include "xml/annual_accounts/ledger_node_builder.h"

namespace vqt::xml {
namespace {

// An item of block A: its note, then, unless it is a heading (no column), the amounts of
// the column in the current and the previous row.
struct Item
{
    // The element stem. The note written is "nota" followed by this text, and pair or zeroPair
    // receive the stem alone.
    const char *stem;
    // The packet column. It is copied as it stands, not derived from the stem: stem
    // "ACCreditosTributariosReceber" reads "ValorACCreditosTributariosRec", and the liability
    // columns start lower-case, as in "pCPessoalPagar". nullptr marks a heading that gets only its
    // note.
    const char *column;
};

// The one line whose amounts are always 0, whatever the packet holds.
const char *const kZero = "";

// One packet's lines, listed in the order they are written.
struct Group
{
    // The TIPO_REGISTRO row that every column of the group is read from. The 0 of the liabilities
    // heading is never passed on, because its only item has no column.
    int tipo;
    // Items in output order, with each heading placed before the lines under it.
    QList<Item> items;
};

// Builds the block A table on the first call and keeps it for the program's life. Group order is
// output order: rows 10 and 20, then the row-0 "PPL" heading, so its note falls between
// non-current assets and current liabilities, then rows 30, 40 and 50.
const QList<Group> &blockA()
{
    // Each Group is {tipo, items} and each Item is {stem, column}. Only
    // "ACAtivoNaoCirculanteMantidoParaVenda" holds kZero. "ANCDiferido" has a column of its own,
    // so it is written with amounts rather than as a heading.
    static const QList<Group> table {
    { 10, { // "BP_ANEXO14_AC.XML"
        { "A", nullptr },
        { "AC", nullptr },
        { "ACCaixaEquivalentesCaixa", "ValorACCaixaEquivalentesCaixa" },
        { "ACCreditosCurtoPrazo", "ValorACCreditosCurtoPrazo" },
        { "ACCreditosTributariosReceber", "ValorACCreditosTributariosRec" },
        { "ACClientes", "ValorACClientes" },
        { "ACCreditosTransferenciasReceber", "ValorACCreditosTransfReceber" },
        { "ACEmprestimosFinanciamentosConcedidos", "ValorACEmprestimosFinanciamen" },
        { "ACDividaAtivaTributaria", "ValorACDividaAtivaTributaria" },
        { "ACDividaAtivaNaoTributaria", "ValorACDividaAtivaNaoTributa" },
        { "ACDemaisCreditosValoresCurtoPrazo", "ValorACDemaisCredValCurtoPra" },
        { "ACInvestimentosAplicacoesTemporariasCurtoPrazo", "ValorACInvestAplicTempCurtoP" },
        { "ACEstoques", "ValorACEstoques" },
        { "ACVPDPagasAntecipadamente", "ValorACVPDPagasAntecipadamente" },
        { "ACAtivoNaoCirculanteMantidoParaVenda", kZero },
        { "ACAjustePerdasCreditosCurtoPrazo", "ValorACAjustePerdasCredCurtoPr" },
    } },
    { 20, { // "BP_ANEXO14_ANC.XML"
        { "ANC", nullptr },
        { "ANCRLP", nullptr },
        { "ANCRLPCreditosLongoPrazo", "ANCRLPCreditosLongoPrazo" },
        { "ANCRLPCreditosTributariosReceber", "ANCRLPCreditosTributariosReceb" },
        { "ANCRLPClientes", "ANCRLPClientes" },
        { "ANCRLPEmprestimosFinanciamentosConcedidos", "ANCRLPEmprestimosFinancConced" },
        { "ANCRLPDividaAtivaTributaria", "ANCRLPDividaAtivaTributaria" },
        { "ANCRLPDividaAtivaNaoTributaria", "ANCRLPDividaAtivaNaoTributaria" },
        { "ANCRLPDemaisCreditosValoresLongoPrazo", "ANCRLPDemaisCredValLongoPrazo" },
        { "ANCRLPInvestimentosAplicacoesTemporariasLongoPrazo", "ANCRLPInvestAplicTempLongoPraz" },
        { "ANCRLPEstoques", "ANCRLPEstoques" },
        { "ANCRLPVPDPagasAntecipadamente", "ANCRLPVPDPagasAntecipadamente" },
        { "ANCRLPAjustePerdasCreditosLongoPrazo", "ANCRLPAjustePerdasCredLongoPra" },
        { "ANCInv", nullptr },
        { "ANCInvParticipacoesPermanentes", "ANCInvParticipacoesPermanentes" },
        { "ANCInvParticipacoesAvaliadasMetodoEquivalenciaPatrimonial", "ANCInvPartAvalMetodoEquivPatr" },
        { "ANCInvParticipacoesAvaliadasMetodoCusto", "ANCInvPartAvaliadasMetodoCusto" },
        { "ANCInvPropriedadesInvestimento", "ANCInvPropriedadesInvestimento" },
        { "ANCInvInvestimentosRPPSLongoPrazo", "ANCInvInvestimentosRPPSLongoPr" },
        { "ANCInvDemaisInvestimentosPermanentes", "ANCInvDemaisInvestimentosPerma" },
        { "ANCInvReducaoValorRecuperavelInvestimentosPermanentes", "ANCInvRedValorRecuInvestPerman" },
        { "ANCInvReducaoValorRecuperavelParticipacoesPermanentes", "ANCInvRedValorRecuPartPermanen" },
        { "ANCInvDepreciacaoAcumuladaPropriedadesInvestimento", "ANCInvDepreAcumPropInvestiment" },
        { "ANCInvReducaoValorRecuperavelPropriedadesInvestimento", "ANCInvRedValorRecuPropInvestim" },
        { "ANCInvReducaoValorRecuperavelInvestimentosRPPS", "ANCInvRedValorRecuInvestRPPS" },
        { "ANCImo", nullptr },
        { "ANCImoBensMoveis", "ANCImoBensMoveis" },
        { "ANCImoBensImoveis", "ANCImoBensImoveis" },
        { "ANCImoDepreciacaoExaustaoAmortizacaoBensMoveis", "ANCImoDepreExaustAmortBensMove" },
        { "ANCImoReducaoValorRecuperavelBensMoveis", "ANCImoRedValorRecuBensMoveis" },
        { "ANCImoDepreciacaoExaustaoAmortizacaoBensImoveis", "ANCImoDepreExaustAmortBensImov" },
        { "ANCImoReducaoValorRecuperavelBensImoveis", "ANCImoRedValorRecuBensImoveis" },
        { "ANCInt", nullptr },
        { "ANCIntSoftwares", "ANCIntSoftwares" },
        { "ANCIntMarcasDireitosPatentesIndustriais", "ANCIntMarcasDireitosPatenIndus" },
        { "ANCIntDireitosUsoImoveis", "ANCIntDireitosUsoImoveis" },
        { "ANCIntOutros", "ANCIntOutros" },
        { "ANCIntAmortizacaoAcumuladaSoftwares", "ANCIntAmortizacaoAcumuladaSoft" },
        { "ANCIntReducaoValorRecuperavelSoftwares", "ANCIntReducaoValorRecuSoftware" },
        { "ANCIntAmortizacaoAcumuladaMarcasDireitosPatentesIndustriais", "ANCIntAmortAcumMarcasPatenIndu" },
        { "ANCIntReducaoValorRecuperavelMarcasDireitosPatentesIndustriais", "ANCIntRedValorRecuMarcasPatInd" },
        { "ANCIntAmortizacaoAcumuladaDireitosUsoImoveis", "ANCIntAmortAcumDireitosUsoImov" },
        { "ANCIntReducaoValorRecuperavelDireitosUsoImoveis", "ANCIntRedValorRecuDireiUsoImov" },
        { "ANCDiferido", "ANCDiferido" },
    } },
    { 0, { // liabilities and net equity: their heading, of no packet
        { "PPL", nullptr },
    } },
    { 30, { // "BP_ANEXO14_PC.XML"
        { "PC", nullptr },
        { "PCObrigacoestTrabalhistaPrevidenciariasAssistenciaisPagarCurtoPrazo", nullptr },
        { "PCPessoalPagar", "pCPessoalPagar" },
        { "PCBeneficiosPrevidenciariosPagar", "pCBeneficiosPrevidenciariosPag" },
        { "PCBeneficiosAssistenciaisPagar", "pCBeneficiosAssistenciaisPagar" },
        { "PCEncargosSociaisPagar", "pCEncargosSociaisPagar" },
        { "PCEmprestimosFinanciamentosCurtoPrazo", "pCEmprestimosFinancCurtoPrazo" },
        { "PCFornecedoresContasPagarCurtoPrazo", "pCFornecContasPagarCurtoPrazo" },
        { "PCObrigacoesFiscaisCurtoPrazo", "pCObrigacoesFiscaisCurtoPrazo" },
        { "PCProvisoesCurtoPrazo", "pCProvisoesCurtoPrazo" },
        { "PCProvisoesRiscostTrabalhistaCurtoPrazo", "pCProvisoesRiscostTrabCurtoPra" },
        { "PCProvisoesRiscosFiscaisCurtoPrazo", "pCProvisoesRiscosFiscaisCurtoP" },
        { "PCProvisoesRiscosCiveisCurtoPrazo", "pCProvisoesRiscosCiveisCurtoPr" },
        { "PCProvisoesRiscosDecorrentesContratosPPPCurtoPrazo", "pCProvRiscosDecorrContrPPPCurt" },
        { "PCOutrasProvisoesCurtoPrazo", "pCOutrasProvisoesCurtoPrazo" },
        { "PCDemaisObrigacoesCurtoPrazo", "pCDemaisObrigacoesCurtoPrazo" },
    } },
    { 40, { // "BP_ANEXO14_PNC.XML"
        { "PNC", nullptr },
        { "PNCObrigacoestTrabalhistaPrevidenciariasAssistenciaisPagarLongoPrazo", nullptr },
        { "PNCPessoalPagar", "pNCPessoalPagar" },
        { "PNCBeneficiosPrevidenciariosPagar", "pNCBeneficiosPrevidenciariosPag" },
        { "PNCBeneficiosAssistenciaisPagar", "pNCBeneficiosAssistenciaisPagar" },
        { "PNCEncargosSociaisPagar", "pNCEncargosSociaisPagar" },
        { "PNCEmprestimosFinanciamentosLongoPrazo", "pNCEmprestimosFinancLongoPrazo" },
        { "PNCFornecedoresContasPagarLongoPrazo", "pNCFornecContasPagarLongoPrazo" },
        { "PNCObrigacoesFiscaisLongoPrazo", "pNCObrigacoesFiscaisLongoPrazo" },
        { "PNCProvisoesLongoPrazo", "pNCProvisoesLongoPrazo" },
        { "PNCProvisoesRiscostTrabalhistaLongoPrazo", "pNCProvisoesRiscosTrabLongoPraz" },
        { "PNCProvisoesMatematicasPrevidenciariasLongoPrazo", "pNCProvisoesMatematPrevLongoPra" },
        { "PNCProvisoesRiscosFiscaisLongoPrazo", "pNCProvisoesRiscosFiscaisLongoP" },
        { "PNCProvisoesRiscosCiveisLongoPrazo", "pNCProvisoesRiscosCiveisLongoPr" },
        { "PNCProvisoesRiscosDecorrentesContratosPPPLongoPrazo", "pNCProvRiscosDecorrContrPPPLong" },
        { "PNCOutrasProvisoesLongoPrazo", "pNCOutrasProvisoesLongoPrazo" },
        { "PNCDemaisObrigacoesLongoPrazo", "pNCDemaisObrigacoesLongoPrazo" },
        { "PNCResultadoDiferido", "pNCResultadoDiferido" },
    } },
    { 50, { // "BP_ANEXO14_PATLIQ.XML"
        { "PL", nullptr },
        { "PLPatrimonioCapitalSocial", "pLPatrimonioCapitalSocial" },
        { "PLAdiantamentoFuturoAumentoCapital", "pLAdiantamentoFuturoAumentoCap" },
        { "PLReservasCapital", "pLReservasCapital" },
        { "PLAjustesAvaliacaoPatrimonialAumento", "pLAjustesAvaliacaoPatriAumento" },
        { "PLReservasLucros", "pLReservasLucros" },
        { "PLDemaisReservas", "pLDemaisReservas" },
        { "PLResultadosAcumulados", "pLResultadosAcumulados" },
        { "PLAjustesExerciciosAnterioresGanho", "pLAjustesExerciciosAnteriGanho" },
        { "PLAcoesCotasTesouraria", "pLAcoesCotasTesouraria" },
        { "PLAjustesAvaliacaoPatrimonialDiminuicao", "pLAjustesAvaliacaoPatriDiminui" },
        { "PLAjustesExerciciosAnterioresPerda", "pLAjustesExerciciosAnteriPerda" },
    } },
    };
    return table;
}

// Writes blocks A, B and C in that order on one builder, each opened and closed under the same
// name. A is walked from the table. B and C are chained by hand, reading rows 60 and 70.
QList<LedgerNode> build()
{
    LedgerNodeBuilder b;
    // Block A is opened once, and every group is written inside it, so no boundary between groups
    // shows in the output.
    b.begin("blocoAA14");
    // Groups are visited in table order, and the items within each group in list order.
    for (const Group &group : blockA()) {
        for (const Item &item : group.items) {
            // Every item gets its note first, headings included. For example, {"ACClientes",
            // "ValorACClientes"} in group 10 gives the note "notaACClientes" and then
            // pair("ACClientes", "ValorACClientes", 10).
            b.note(QStringLiteral("nota") + QLatin1String(item.stem));
            // This compares pointers, not text. Only items holding kZero itself are sure to match;
            // another empty literal is not guaranteed to. The test must come before the null test:
            // kZero is not null, so it would otherwise reach pair as a column name.
            if (item.column == kZero)
                b.zeroPair(item.stem);
            else if (item.column)
                b.pair(item.stem, item.column, group.tipo);
        }
    }
    // Closes block A with the name it was opened with.
    b.end("blocoAA14");

    // Block B: the financial liabilities have no note of their own, the patrimonial
    // balance no amounts.
    const int bp = 60;
    // Every pair in this chain uses bp, so all of block B reads row 60. The "notaAtivo" heading
    // has no amounts, and each pair names its own column, such as "ValorAtivoFinanceiro".
    b.begin("blocoBA14")
        .note("notaAtivo")
        .note("notaAtivoFinanceiro")
        .pair("AtivoFinanceiro", "ValorAtivoFinanceiro", bp)
        .note("notaAtivoPermanente")
        .pair("AtivoPermanente", "ValorAtivoPermanente", bp)
        .note("notaPassivo")
        .pair("PassivoFinanceiro", "ValorPassivoFinanceiro", bp)
        .note("notaPassivoPermanente")
        .pair("PassivoPermanente", "ValorPassivoPermanente", bp)
        .note("notaSaldoPatrimonial")
        .end("blocoBA14");

    // The row of the memorandum accounts; every pair in block C reads it.
    const int bc = 70;
    // Block C has two headings, CCAPA and CCAPP, each followed by four lines. Their column names
    // are given literally and are often shortened: "CCAPAGarantiasContraGarantiasRecebidas" reads
    // "CCAPAGarantiasContraGarantReceb".
    b.begin("blocoCA14")
        .note("notaCCAPA")
        .note("notaCCAPAGarantiasContraGarantiasRecebidas")
        .pair("CCAPAGarantiasContraGarantiasRecebidas", "CCAPAGarantiasContraGarantReceb", bc)
        .note("notaCCAPADireitosConveniadosOutrosInstrumentosCongeneres")
        .pair("CCAPADireitosConveniadosOutrosInstrumentosCongeneres", "CCAPADireiConvenOutrosInstConge", bc)
        .note("notaCCAPADireitosContratuais")
        .pair("CCAPADireitosContratuais", "CCAPADireitosContratuais", bc)
        .note("notaCCAPAOutrosAtosPotenciaisAtivos")
        .pair("CCAPAOutrosAtosPotenciaisAtivos", "CCAPAOutrosAtosPotenciaisAtivos", bc)
        .note("notaCCAPP")
        .note("notaCCAPPGarantiasContraGarantiasConcedidas")
        .pair("CCAPPGarantiasContraGarantiasConcedidas", "CCAPPGarantiasContraGarantiasCo", bc)
        .note("notaCCAPPObrigacoesConveniadasOutrosInstrumentosCongeneres")
        .pair("CCAPPObrigacoesConveniadasOutrosInstrumentosCongeneres", "CCAPPObrigConvenOutrosInstConge", bc)
        .note("notaCCAPPObrigacoesContratuais")
        .pair("CCAPPObrigacoesContratuais", "CCAPPObrigacoesContratuais", bc)
        .note("notaCCAPPOutrosAtosPotenciaisPassivos")
        .pair("CCAPPOutrosAtosPotenciaisPassivos", "CCAPPOutrosAtosPotenciaisPassiv", bc)
        .end("blocoCA14");
    // Hands back the builder's list; anexo14Nodes stores it in its static.
    return b.nodes;
}

} // namespace

// Returns a reference to one list that is built on the first call and reused after that. The
// function-local static is initialised only once, even if first calls are concurrent.
const QList<LedgerNode> &anexo14Nodes()
{
    // build() runs only on this first initialisation. An exception from it would leave the static
    // unset, and the next call would try again.
    static const QList<LedgerNode> nodes = build();
    return nodes;
}

} // namespace vqt::xml
