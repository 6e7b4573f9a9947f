// anexo15, the changes in net worth: the court's element names letter for letter
// ("Remumeracao", "Depositosbancarios", "Recebidaspessoasfisicas", "Resultadoneg", the short
// "notaVPAevbsd" and "notaVPAf", the lower-case "exaustao" of one note whose amounts are
// "Exaustao") and the keyed column of each line. Rows: TIPO_REGISTRO 10 increases
// ("DVP_ANEXO15_AUMENT.XML", VPA columns), 20 decreases ("DVP_ANEXO15_DIMINUT.XML", VPD),
// 30 qualitative changes ("DVP_ANEXO15_QUALIT.XML", VPQ); EXERCICIO 1 current, 2 previous.
#include "xml/annual_accounts/ledger_nodes.h"

namespace vqt::xml {
namespace {

// A line: its note, then, when it names a column, the amounts of that column in the
// current and the previous row. `note12`: the line always points at note 12.
struct Line
{
    // The full note element, "nota" included. addLines strips those four letters to form the
    // amount element names.
    const char *note;
    // The packet column. Its prefix, not the note, picks the row through tipoOf. nullptr marks a
    // heading or result line written as a note alone.
    const char *column;
    // When set, the note is written through LedgerNode::fixedNote with 12 instead of
    // LedgerNode::note. In these tables, only the line for interest on loans granted sets it.
    bool note12 = false;
};

// Block A lines in output order: increases, then decreases, ending with the note of the net
// result. Both rows are mixed in one list, and tipoOf sends each column to 10 or 20 as it is
// written.
const QList<Line> &quantitative()
{
    static const QList<Line> table {
        { "notaVPA", nullptr },
        { "notaVPAITCM", nullptr },
        { "notaVPAImpostos", "VPAImpostos" },
        { "notaVPATaxas", "VPATaxas" },
        { "notaVPAContribuicoesMelhoria", "VPAContribuicoesMelhoria" },
        { "notaVPAContribuicoes", nullptr },
        { "notaVPAContribuicoesSociais", "VPAContribuicoesSociais" },
        { "notaVPAContribuicoesIntervencaoDominioEconomico", "VPAContribuiIntervDominioEcono" },
        { "notaVPAContribuicaoIluminacaoPublica", "VPAContribuiIluminacaoPublica" },
        { "notaVPAContribuicoesInteresseCategoriasProfissionais", "VPAContribuiInteresseCategProfi" },
        { "notaVPAevbsd", nullptr },
        { "notaVPAVendaMercadorias", "VPAVendaMercadorias" },
        { "notaVPAVendaProdutos", "VPAVendaProdutos" },
        { "notaVPAExploracaoBensDireitosPrestacaoServicos", "VPAExplorBensDireitPrestServic" },
        { "notaVPAf", nullptr },
        { "notaVPAJurosEncargosEmprestimosFinanciamentosConcedidos", "VPAJurosEncEmprestFinancConced", true },
        { "notaVPAJurosEncargosMora", "VPAJurosEncargosMora" },
        { "notaVPAVariacoesMonetariasCambiais", "VPAVariacoesMonetariasCambiais" },
        { "notaVPADescontosFinanceirosObtidos", "VPADescontosFinanceirosObtidos" },
        { "notaVPARemuneracaoDepositosbancariosAplicacoesFinanceiras", "VPARemuDeposbancariosAplicFina" },
        { "notaVPAOutrasVariacoesPatrimoniaisAumentativasFinanceiras", "VPAOutrasVariacoesPatAumenFina" },
        { "notaVPATransferenciasRecebidas", nullptr },
        { "notaVPATransferenciasRecebidasIntragovernamentais", "VPATransfRecebIntragovernament" },
        { "notaVPATransferenciasRecebidasIntergovernamentais", "VPATransfRecebIntergovernament" },
        { "notaVPATransferenciasRecebidasInstituicoesPrivadas", "VPATransfRecebInstituicoesPriv" },
        { "notaVPATransferenciasRecebidasInstituicoesMultigovernamentais", "VPATransfRecebInstitMultigover" },
        { "notaVPATransferenciasRecebidasConsorciosPublicos", "VPATransfRecebConsorciosPublic" },
        { "notaVPATransferenciasRecebidasExterior", "VPATransferenciasRecebidasExte" },
        { "notaVPAExecucaoOrcamentariaDelegada", "VPAExecucaoOrcamentariaDelegad" },
        { "notaVPATransferenciasRecebidaspessoasfisicas", "VPATransfRecebidaspessoasfisic" },
        { "notaVPAOutrasTransferenciasDelegacoesRecebidas", "VPAOutrasTransfDelegacoesReceb" },
        { "notaVPAValorizacao", nullptr },
        { "notaVPAReavaliacaoAtivos", "VPAReavaliacaoAtivos" },
        { "notaVPAGanhosAlienacao", "VPAGanhosAlienacao" },
        { "notaVPAGanhosIncorporacaoAtivosDescobertasNascimentos", "VPAGanhosIncorpAtivDescoNascim" },
        { "notaVPAGanhosDesincorporacaoPassivos", "VPAGanhosDesincorporacaoPassiv" },
        { "notaVPAReversaoReducaoValorRecuperavel", "VPAReversaoReducaoValorRecuper" },
        { "notaVPAOutras", nullptr },
        { "notaVPAvariacaoPatrimonialAumentativaClassificar", "VPAvariacaoPatrAumentativaClas" },
        { "notaVPAResultadoPositivoParticipacoes", "VPAResultadoPositivoParticipac" },
        { "notaVPAReversaoProvisoesAjustesPerdas", "VPAReversaoProvisoesAjustesPer" },
        { "notaVPADiversasVariacoesPatrimoniaisAumentativas", "VPADiversasVariacoesPatrAument" },
        { "notaVPD", nullptr },
        { "notaVPDPessoal", nullptr },
        { "notaVPDRemumeracaoPessoal", "VPDRemumeracaoPessoal" },
        { "notaVPDEncargosPatronais", "VPDEncargosPatronais" },
        { "notaVPDBeneficiosPessoal", "VPDBeneficiosPessoal" },
        { "notaVPDOutrasPessoalEncargos", "VPDOutrasPessoalEncargos" },
        { "notaVPDBeneficios", nullptr },
        { "notaVPDAposentadoriasReformas", "VPDAposentadoriasReformas" },
        { "notaVPDPensoes", "VPDPensoes" },
        { "notaVPDBeneficiosPrestacaoContinuada", "VPDBeneficiosPrestacaoContinuad" },
        { "notaVPDBeneficiosEventuais", "VPDBeneficiosEventuais" },
        { "notaVPDpoliticasPublicasTransferenciaRenda", "VPDpoliticasPublicasTransfRenda" },
        { "notaVPDOutrosBeneficiosPrevidenciariosAssistenciais", "VPDOutrosBenefPreviAssistenciai" },
        { "notaVPDUso", nullptr },
        { "notaVPDUsoMaterialConsumo", "VPDUsoMaterialConsumo" },
        { "notaVPDServicos", "VPDServicos" },
        { "notaVPDDepreciacaoAmortizacaoexaustao", "VPDDepreciAmortizacaoExaustao" },
        { "notaVPDFinanceiras", nullptr },
        { "notaVPDJurosEncargosEmprestimosFinanciamentosObtidos", "VPDJurosEncargEmpresFinanObtido" },
        { "notaVPDJurosEncargosMora", "VPDJurosEncargosMora" },
        { "notaVPDVariacoesMonetariasCambiais", "VPDVariacoesMonetariasCambiais" },
        { "notaVPDDescontosFinanceirosConcedidos", "VPDDescontosFinanceirosConcedid" },
        { "notaVPDOutrasVariacoesPatrimoniaisDiminutivasFinanceiras", "VPDOutrasVariacPatrDiminuFinanc" },
        { "notaVPDTransferenciasConcedidas", nullptr },
        { "notaVPDTransferenciasConcedidasIntragovernamentais", "VPDTransfConcedidasIntragoverna" },
        { "notaVPDTransferenciasConcedidasIntergovernamentais", "VPDTransfConcedidasIntergoverna" },
        { "notaVPDTransferenciasConcedidasInstituicoesPrivadas", "VPDTransfConcedidasInstituPriva" },
        { "notaVPDTransferenciasConcedidasInstituicoesMultigovernamentais", "VPDTransfConcedInstituMultigove" },
        { "notaVPDTransferenciasConcedidasConsorciosPublicos", "VPDTransfConcedConsorciosPublic" },
        { "notaVPDTransferenciasConcedidasExterior", "VPDTransferenciasConcedidasExte" },
        { "notaVPDExecucaoOrcamentariaDelegada", "VPDExecucaoOrcamentariaDelegada" },
        { "notaVPDOutrasTransferenciasDelegacoesConcedidas", "VPDOutrasTransfDelegacoesConced" },
        { "notaVPDDesvalorizacao", nullptr },
        { "notaVPDReavaliacaoReducaoValorRecuperavel", "VPDReavaliacaoReducaoValorRecup" },
        { "notaVPDPerdasAlienacao", "VPDPerdasAlienacao" },
        { "notaVPDPerdasInvoluntarias", "VPDPerdasInvoluntarias" },
        { "notaVPDIncorporacaoPassivos", "VPDIncorporacaoPassivos" },
        { "notaVPDDesincorporacaoAtivos", "VPDDesincorporacaoAtivos" },
        { "notaVPDTributarias", nullptr },
        { "notaVPDImpostosTaxasContribuicoesMelhoria", "VPDImpostosTaxasContribMelhoria" },
        { "notaVPDContribuicoes", "VPDContribuicoes" },
        { "notaVPDCustosMercadoriasProdutosServicos", nullptr },
        { "notaVPDCustosMercadoriasVendidas", "VPDCustosMercadoriasVendidas" },
        { "notaVPDCustosProdutosVendidos", "VPDCustosProdutosVendidos" },
        { "notaVPDCustosServicosPrestados", "VPDCustosServicosPrestados" },
        { "notaVPDOutras", nullptr },
        { "notaVPDOutrasPremiacoes", "VPDOutrasPremiacoes" },
        { "notaVPDOutrasResultadonegAtivoParticipacoes", "VPDOutrasResultadonegAtivoParti" },
        { "notaVPDOutrasIncentivos", "VPDOutrasIncentivos" },
        { "notaVPDOutrasSubvencoesEconomicas", "VPDOutrasSubvencoesEconomicas" },
        { "notaVPDOutrasParticipacoesContribuicoes", "VPDOutrasParticipacoesContribui" },
        { "notaVPDOutrasConstituicaoProvisoes", "VPDOutrasConstituicaoProvisoes" },
        { "notaVPDDiversasVariacoesPatrimoniaisDiminutivas", "VPDDiversasVariacoesPatrDiminut" },
        { "notaResultadoPatrimonial", nullptr },
    };
    return table;
}

// Block B: four qualitative changes, all with VPQ columns, so tipoOf sends every one of them to
// row 30.
const QList<Line> &qualitative()
{
    static const QList<Line> table {
        { "notaVPQIncorporacaoAtivo", "VPQIncorporacaoAtivo" },
        { "notaVPQDesincorporacaoPassivo", "VPQDesincorporacaoPassivo" },
        { "notaVPQIncorporacaoPassivo", "VPQIncorporacaoPassivo" },
        { "notaVPQDesincorporacaoAtivo", "VPQDesincorporacaoAtivo" },
    };
    return table;
}

// The record type of a column's packet, by its prefix.
int tipoOf(const QString &column)
{
    // Only the prefix counts: "VPATaxas" gives 10 and "VPDPensoes" gives 20. The check is
    // case-sensitive.
    if (column.startsWith(QStringLiteral("VPA")))
        return 10;
    if (column.startsWith(QStringLiteral("VPD")))
        return 20;
    // Any other prefix, VPQ included, falls to 30. A column misspelt at its start is therefore
    // read from the qualitative row without any error.
    return 30;
}

// Appends to nodes in place. Each line gives its note, and a line with a column also gives two
// amounts keyed by the same row and column: current (1) first, then previous (2). For example,
// {"notaVPATaxas", "VPATaxas"} gives "notaVPATaxas", then "valorVPATaxasAtual" keyed {10, 1,
// "VPATaxas"}, then "valorVPATaxasAnterior" keyed {10, 2, "VPATaxas"}.
void addLines(QList<LedgerNode> &nodes, const QList<Line> &lines)
{
    for (const Line &line : lines) {
        const QString note = QLatin1String(line.note);
        // The note node comes first for every line, headings included.
        nodes << (line.note12 ? LedgerNode::fixedNote(note, 12) : LedgerNode::note(note));
        // Headings stop here, with their note alone.
        if (!line.column)
            continue;
        // valor + the note's name without "nota"; the one lower-case "exaustao" of the notes
        // is "Exaustao" in its amounts.
        QString base = QStringLiteral("valor") + note.mid(4);
        // Worked case: "notaVPDDepreciacaoAmortizacaoexaustao" gives base
        // "valorVPDDepreciacaoAmortizacaoexaustao". "exaustao" has eight letters, so size()-8 is
        // its "e", which is replaced by one "E" to give "...Exaustao". The match is
        // case-sensitive, and no other note ends this way.
        if (base.endsWith(QStringLiteral("exaustao")))
            base.replace(base.size() - 8, 1, u'E');
        // The column keeps its packet spelling; it is used both in the amount key and for picking
        // the row.
        const QString column = QLatin1String(line.column);
        const int tipo = tipoOf(column);
        // The suffix Atual or Anterior goes on the element name. The second field of the key, 1 or
        // 2, picks the exercise, and both amounts share the row and column.
        nodes << LedgerNode::amount(base + QStringLiteral("Atual"), { tipo, 1, column })
              << LedgerNode::amount(base + QStringLiteral("Anterior"), { tipo, 2, column });
    }
}

// Writes blocks A, B and C, each begin followed by its end under the same name. operator<< appends
// from left to right, so statement order is output order.
QList<LedgerNode> build()
{
    QList<LedgerNode> nodes;
    nodes << LedgerNode::begin(QStringLiteral("blocoAA15"));
    addLines(nodes, quantitative());
    // Closes A and opens B in one statement. Left-to-right appending keeps the end before the next
    // begin.
    nodes << LedgerNode::end(QStringLiteral("blocoAA15")) << LedgerNode::begin(QStringLiteral("blocoBA15"));
    addLines(nodes, qualitative());
    // Closes B and opens C, which holds only the fixed notes below.
    nodes << LedgerNode::end(QStringLiteral("blocoBA15")) << LedgerNode::begin(QStringLiteral("blocoCA15"));
    // Five notes the court's schema asks for and the statement has no line for: empty.
    for (const char *note : { "notaAA15", "notaBA15", "notaCA15", "notaDA15", "notaEA15" })
        nodes << LedgerNode::fixed(QLatin1String(note), QString());
    // Closes C, the last block.
    nodes << LedgerNode::end(QStringLiteral("blocoCA15"));
    return nodes;
}

} // namespace

// Returns a reference to one list built on the first call. The function-local static is
// initialised only once, and the reference stays valid for the rest of the program.
const QList<LedgerNode> &anexo15Nodes()
{
    static const QList<LedgerNode> nodes = build();
    return nodes;
}

} // namespace vqt::xml
