// anexo18, the cash-flow statement: the court's element names letter for letter (the
// "Tranferencias" of item 60, "Desembolso" beside "Desembolsos", "FluxoCaixa" beside
// "FluxosCaixa") and the statement line of each item. Items 27 (administration, function
// 04) and 70 (amortisation of loans granted) take lines 64 and 15, where those sit in the
// statement's sequence; item 86 has only the previous exercise, from line 33's first column.
#include "xml/annual_accounts/ledger_nodes.h"

namespace vqt::xml {
namespace {

struct Item
{
    // The full note element; "nota" is cut off to form the amount element names.
    const char *note;
    int line; // 0: a heading or total, its note alone
};

// One block element of the statement, with its items in output order.
struct Block
{
    // The element name, used for both the opening and the closing node.
    const char *element;
    QList<Item> items;
};

// Table of five blocks, A to E. Each item's line is the statement line it reads, not its position
// in the list. Lines need not increase from block to block: block E reads 5 to 33 after block D's
// 90 to 92.
const QList<Block> &blocks()
{
    static const QList<Block> table {
        { "blocoAA18",
            { { "notaReceitaTributaria", 36 }, { "notaReceitaContribuicoes", 37 }, { "notaReceitaPatrimonial", 38 },
                { "notaReceitaAgropecuaria", 39 }, { "notaReceitaIndustrial", 40 }, { "notaReceitaServicos", 41 },
                { "notaRemuneracaoDisponibilidades", 42 }, { "notaOutrasReceitasDerivadasOriginarias", 43 },
                { "notaTotalReceitas", 0 } } },
        { "blocoBA18",
            { { "notaTransferenciasRecebidas", 0 }, { "notaTransferenciasRecebidasIntergovernamentais", 0 },
                { "notaTransferenciasRecebidasIntergovernamentaisUniao", 47 },
                { "notaTransferenciasRecebidasIntergovernamentaisEstadosDF", 48 },
                { "notaTransferenciasRecebidasIntergovernamentaisMunicipios", 49 },
                { "notaTransferenciasRecebidasIntragovernamentais", 50 }, { "notaTransferenciasRecebidasOutras", 51 },
                { "notaTransferenciasConcedidas", 0 }, { "notaTransferenciasConcedidasIntergovernamentais", 0 },
                { "notaTransferenciasConcedidasIntergovernamentaisUniao", 55 },
                { "notaTransferenciasConcedidasIntergovernamentaisEstadosDF", 56 },
                { "notaTransferenciasConcedidasIntergovernamentaisMunicipios", 57 },
                { "notaTransferenciasConcedidasIntragovernamentais", 58 },
                { "notaTransferenciasConcedidasOutras", 59 } } },
        { "blocoCA18",
            { { "notaDesembolsosPessoalDemaisLegislativa", 61 }, { "notaDesembolsosPessoalDemaisJudiciaria", 62 },
                { "notaDesembolsosPessoalDemaisEssencialJustica", 63 },
                { "notaDesembolsosPessoalDemaisAdministracao", 64 },
                { "notaDesembolsosPessoalDemaisDefesaNacional", 65 },
                { "notaDesembolsosPessoalDemaisSegurancaPublica", 66 },
                { "notaDesembolsosPessoalDemaisRelacoesExteriores", 67 },
                { "notaDesembolsosPessoalDemaisAssistenciaSocial", 68 },
                { "notaDesembolsosPessoalDemaisPrevidenciaSocial", 69 }, { "notaDesembolsosPessoalDemaisSaude", 70 },
                { "notaDesembolsosPessoalDemaisTrabalho", 71 }, { "notaDesembolsosPessoalDemaisEducacao", 72 },
                { "notaDesembolsosPessoalDemaisCultura", 73 }, { "notaDesembolsosPessoalDemaisDireitosCidadania", 74 },
                { "notaDesembolsosPessoalDemaisUrbanismo", 75 }, { "notaDesembolsosPessoalDemaisHabitacao", 76 },
                { "notaDesembolsosPessoalDemaisSaneamento", 77 }, { "notaDesembolsosPessoalDemaisGestaoAmbiental", 78 },
                { "notaDesembolsosPessoalDemaisCienciaTecnologia", 79 },
                { "notaDesembolsosPessoalDemaisAgricultura", 80 },
                { "notaDesembolsosPessoalDemaisOrganizacaoAgraria", 81 },
                { "notaDesembolsosPessoalDemaisIndustria", 82 },
                { "notaDesembolsosPessoalDemaisComercioServicos", 83 },
                { "notaDesembolsosPessoalDemaisComunicacoes", 84 }, { "notaDesembolsosPessoalDemaisEnergia", 85 },
                { "notaDesembolsosPessoalDemaisTransporte", 86 }, { "notaDesembolsosPessoalDemaisDesportoLazer", 87 },
                { "notaDesembolsosPessoalDemaisEncargosEspeciais", 88 }, { "notaTotalDesembolsoFuncao", 0 } } },
        { "blocoDA18",
            { { "notaJurosCorrecaoMonetariaDividaInterna", 90 }, { "notaJurosCorrecaoMonetariaDividaExterna", 91 },
                { "notaOutrosEncargosDivida", 92 }, { "notaTotalJurosEncargos", 0 } } },
        { "blocoEA18",
            { { "notaFluxoCaixaOperacionais", 0 }, { "notaIngressoFluxoCaixaOperacionais", 0 },
                { "notaReceitasDerivadasOriginarias", 0 }, { "notaTranferenciasCorrentesRecebidas", 0 },
                { "notaOutrosIngressosOperacionais", 5 }, { "notaDesembolsoFluxoCaixaOperacionais", 0 },
                { "notaPessoalDemaisDespesas", 0 }, { "notaJurosEncargosDivida", 0 },
                { "notaDesembolsoTransferenciasConcedidas", 0 }, { "notaOutrosDesembolsosOperacionais", 10 },
                { "notaFluxoCaixaInvestimento", 0 }, { "notaIngressoFluxoCaixaInvestimento", 0 },
                { "notaFluxosCaixaInvestimentoIngressosAlienacaoBens", 14 },
                { "notaFluxosCaixaInvestimentoIngressosAmortizacao", 15 },
                { "notaFluxosCaixaInvestimentoIngressosOutros", 16 }, { "notaDesembolsoFluxoCaixaInvestimento", 0 },
                { "notaFluxosCaixaInvestimentoDesembolsosAquisicaoAtivo", 18 },
                { "notaFluxosCaixaInvestimentoDesembolsosConcessaoEmprestimos", 19 },
                { "notaFluxosCaixaInvestimentoDesembolsosOutros", 20 }, { "notaFluxoCaixaFinanciamento", 0 },
                { "notaIngressoFluxoCaixaFinanciamento", 0 },
                { "notaFluxosCaixaFinanciamentoIngressosOperacoesCredito", 24 },
                { "notaFluxosCaixaFinanciamentoIngressosIntegralizacaoCapital", 25 },
                { "notaFluxosCaixaFinanciamentoIngressosTransferenciasCapital", 26 },
                { "notaFluxosCaixaFinanciamentoIngressosOutros", 27 }, { "notaDesembolsoFluxoCaixaFinanciamento", 0 },
                { "notaFluxosCaixaFinanciamentoDesembolsosAmortizacao", 29 },
                { "notaFluxosCaixaFinanciamentoDesembolsosOutros", 30 }, { "notaGeracaoLiquidaCaixa", 0 },
                { "notaCaixaEquivalentesCaixaInicial", 33 }, { "notaCaixaEquivalentesCaixaFinal", 0 } } },
    };
    return table;
}

} // namespace

const QList<LedgerNode> &anexo18Nodes()
{
    // A lambda called once during the static's initialisation, so the table walk runs only on the
    // first call.
    static const QList<LedgerNode> nodes = [] {
        // The current exercise's column. Because the exercise is picked by column, the middle
        // field of each key here stays 0.
        const QString atual = QStringLiteral("LINHA_VALOR1");
        // The previous exercise's column.
        const QString anterior = QStringLiteral("LINHA_VALOR2");
        QList<LedgerNode> out;
        for (const Block &block : blocks()) {
            out << LedgerNode::begin(QLatin1String(block.element));
            for (const Item &item : block.items) {
                const QString note = QLatin1String(item.note);
                // For example, "notaReceitaTributaria" gives "valorReceitaTributaria", which is
                // then suffixed with Atual or Anterior.
                const QString base = QStringLiteral("valor") + note.mid(4);
                // The note is written for every item; a line of 0 stops here.
                out << LedgerNode::note(note);
                // The test is on the line number, not on the item, so whatever item maps to 33
                // gets only the previous-exercise amount, read from LINHA_VALOR1.
                // "notaCaixaEquivalentesCaixaInicial" gives just
                // "valorCaixaEquivalentesCaixaInicialAnterior", keyed {33, 0, LINHA_VALOR1}. Any
                // other nonzero line, such as {"notaReceitaTributaria", 36}, gets two amounts,
                // keyed {36, 0, LINHA_VALOR1} and {36, 0, LINHA_VALOR2}.
                if (item.line == 33)
                    out << LedgerNode::amount(base + QStringLiteral("Anterior"), { 33, 0, atual });
                else if (item.line != 0)
                    out << LedgerNode::amount(base + QStringLiteral("Atual"), { item.line, 0, atual })
                        << LedgerNode::amount(base + QStringLiteral("Anterior"), { item.line, 0, anterior });
            }
            // Each block is closed under its own name before the next one opens.
            out << LedgerNode::end(QLatin1String(block.element));
        }
        // The list becomes the static's value and is never rebuilt.
        return out;
    }();
    return nodes;
}

} // namespace vqt::xml
