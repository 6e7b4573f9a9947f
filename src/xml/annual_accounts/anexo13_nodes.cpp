// anexo13, the financial balance: the court's element names letter for letter (the
// singular "notaReceitaOrcamentariaVinculada", the "notaDespesaOrcamentariaVincula" that
// ends short, RGPS before RPPS among the transfers granted) and the keyed rows and
// columns of each amount. Rows: TIPO_REGISTRO 10 receipts and 30 revenue deductions
// ("BF_ANEXO13_INGR.XML"), 20 payments ("BF_ANEXO13_DISP.XML"); EXERCICIO 1 current,
// 2 previous.
#include "xml/annual_accounts/ledger_node_builder.h"

namespace vqt::xml {
namespace {

// Builds the three blocks on one builder in this order: receipts, payments, then revenue
// deductions. Each begin is matched by an end that repeats its element name. A nested begin, as in
// block B, must be closed inner-first.
QList<LedgerNode> make()
{
    // One builder collects the nodes of all three blocks. Its nodes member is what make() hands
    // back at the end.
    LedgerNodeBuilder b;
    // The receipts block reads row 10. The budget revenue notes carry no amounts; only the
    // transfers received, the extra-budgetary receipts and the opening balances pair an element
    // stem with a column. The RGPS contributions line goes through zeroPair, which takes no column
    // and no row, while its RPPS neighbour reads VL_TRANSF_FINAN_APORTES_RPPS.
    b.begin("blocoAIngressosA13")
        .note("notaReceitaOrcamentaria")
        .note("notaReceitaOrcamentariaVinculada")
        .note("notaReceitaOrcamentariaVinculadosEducacao")
        .note("notaReceitaOrcamentariaVinculadosSaude")
        .note("notaReceitaOrcamentariaVinculadosRPPS")
        .note("notaReceitaOrcamentariaVinculadosRGPS")
        .note("notaReceitaOrcamentariaVinculadosSeguridadeSocial")
        .note("notaReceitaOrcamentariaVinculadosOutras")
        .note("notaTransferenciasRecebidas")
        .note("notaTransferenciasRecebidasExecucaoOrcamentaria")
        .pair("TransferenciasRecebidasExecucaoOrcamentaria", "VL_TRANSF_FINAN_EXEC_ORC", 10)
        .note("notaTransferenciasRecebidasIndependentesExecucaoOrcamentaria")
        .pair("TransferenciasRecebidasIndependentesExecucaoOrcamentaria", "VL_TRANSF_FINAN_IND_EXEC_ORC", 10)
        .note("notaTransferenciasRecebidasAportesRPPS")
        .pair("TransferenciasRecebidasAportesRPPS", "VL_TRANSF_FINAN_APORTES_RPPS", 10)
        .note("notaTransferenciasRecebidasAportesRGPS")
        .zeroPair("TransferenciasRecebidasAportesRGPS")
        .note("notaRecebimentosExtraorcamentarios")
        .note("notaRecebimentosInscricaoRestosPagarNaoProcessados")
        .pair("RecebimentosInscricaoRestosPagarNaoProcessados", "VL_INSCRICAO_RPNP", 10)
        .note("notaRecebimentosInscricaoRestosPagarProcessados")
        .pair("RecebimentosInscricaoRestosPagarProcessados", "VL_INSCRICAO_RPP", 10)
        .note("notaRecebimentosDepositosRestituiveisValoresVinculados")
        .pair("RecebimentosDepositosRestituiveisValoresVinculados", "VL_DEPO_RESTIT_VINC", 10)
        .note("notaRecebimentosOutrosPagamentosExtraorcamentarios")
        .pair("RecebimentosOutrosPagamentosExtraorcamentarios", "VL_OUTROS_RECEB_EXTRAORC", 10)
        .note("notaSaldoExercicioAnterior")
        .note("notaSaldoExercicioAnteriorCaixaEquivalentesCaixa")
        .pair("SaldoExercicioAnteriorCaixaEquivalentesCaixa", "VL_SALDO_EX_ANT_CX_EQUI_CX", 10)
        .note("notaSaldoExercicioAnteriorDepositosRestituiveisValoresVinculados")
        .pair("SaldoExercicioAnteriorDepositosRestituiveisValoresVinculados", "VL_SALDO_EX_ANT_DP_REST_VINC", 10)
        .note("notaTotalIngresso")
        .end("blocoAIngressosA13");

    // The payments block reads row 20. Several columns have the same name as a receipt column. For
    // example, VL_TRANSF_FINAN_EXEC_ORC is read from row 10 for
    // "TransferenciasRecebidasExecucaoOrcamentaria" and from row 20 for
    // "TransferenciasConcedidasExecucaoOrcamentaria". Only the row number tells received from
    // granted transfers, so a line moved between blocks needs its 10 or 20 changed too. Unlike the
    // receipts block, the ordinary-resources line here has a column.
    b.begin("blocoADispendiosA13")
        .note("notaDespesaOrcamentaria")
        .note("notaDespesaOrcamentariaOrdinaria")
        .pair("DespesaOrcamentariaOrdinaria", "VL_DESORC_RECUR_ORDIN", 20)
        .note("notaDespesaOrcamentariaVincula")
        .note("notaDespesaOrcamentariaVinculadosEducacao")
        .pair("DespesaOrcamentariaVinculadosEducacao", "VL_DESORC_RECUR_VINC_EDU", 20)
        .note("notaDespesaOrcamentariaVinculadosSaude")
        .pair("DespesaOrcamentariaVinculadosSaude", "VL_DESORC_RECUR_VINC_SAU", 20)
        .note("notaDespesaOrcamentariaVinculadosRPPS")
        .pair("DespesaOrcamentariaVinculadosRPPS", "VL_DESORC_RECUR_VINC_RPPS", 20)
        .note("notaDespesaOrcamentariaVinculadosRGPS")
        .pair("DespesaOrcamentariaVinculadosRGPS", "VL_DESORC_RECUR_VINC_RGPS", 20)
        .note("notaDespesaOrcamentariaVinculadosSeguridadeSocial")
        .pair("DespesaOrcamentariaVinculadosSeguridadeSocial", "VL_DESORC_RECUR_VINC_SEG_SOC", 20)
        .note("notaDespesaOrcamentariaVinculadosOutras")
        .note("notaTransferenciasConcedidas")
        .note("notaTransferenciasConcedidasExecucaoOrcamentaria")
        .pair("TransferenciasConcedidasExecucaoOrcamentaria", "VL_TRANSF_FINAN_EXEC_ORC", 20)
        .note("notaTransferenciasConcedidasIndependentesExecucaoOrcamentaria")
        .pair("TransferenciasConcedidasIndependentesExecucaoOrcamentaria", "VL_TRANSF_FINAN_IND_EXEC_ORC", 20)
        .note("notaTransferenciasConcedidasAportesRGPS")
        .zeroPair("TransferenciasConcedidasAportesRGPS")
        .note("notaTransferenciasConcedidasAportesRPPS")
        .pair("TransferenciasConcedidasAportesRPPS", "VL_TRANSF_FINAN_APORTES_RPPS", 20)
        .note("notaPagamentosExtraorcamentarios")
        .note("notaPagamentosRestosPagarNaoProcessados")
        .pair("PagamentosRestosPagarNaoProcessados", "VL_PAGTO_RPNP", 20)
        .note("notaPagamentosRestosPagarProcessados")
        .pair("PagamentosRestosPagarProcessados", "VL_PAGTO_RPP", 20)
        .note("notaPagamentosDepositosRestituiveisValoresVinculados")
        .pair("PagamentosDepositosRestituiveisValoresVinculados", "VL_PAGTO_DEPO_RESTIT_VINC", 20)
        .note("notaPagamentosOutrosPagamentosExtraorcamentarios")
        .pair("PagamentosOutrosPagamentosExtraorcamentarios", "VL_OUTROS_PAGTO_EXTRAORC", 20)
        .note("notaSaldoExercicioSeguinte")
        .note("notaSaldoExercicioSeguinteCaixaEquivalentesCaixa")
        .pair("SaldoExercicioSeguinteCaixaEquivalentesCaixa", "VL_SALDO_EX_ATU_CX_EQ_CX", 20)
        .note("notaSaldoExercicioSeguinteDepositosRestituiveisValoresVinculados")
        .pair("SaldoExercicioSeguinteDepositosRestituiveisValoresVinculados", "VL_SALDO_EX_ATU_DP_REST_VINC", 20)
        .note("notaTotalDispendios")
        .end("blocoADispendiosA13");

    // In the deductions block, revenue() takes no row number, so the row it reads is settled
    // inside the builder, not here. The nested "ingressosOutrasDestinacoesRecursos" and
    // "ingressosOutraDestinacaoRecursos" elements close in reverse order. Their fixed entries are
    // written as the literal text "0.00", whatever the packets hold.
    b.begin("blocoBA13")
        .note("notaDeducaoReceitaOrcamentariaOrdinaria")
        .revenue("ReceitaOrcamentariaOrdinaria", "VL_RECORC_RECUR_ORDIN")
        .note("notaDeducaoReceitaOrcamentariaVinculados")
        .note("notaDeducaoReceitaOrcamentariaVinculadosEducacao")
        .revenue("ReceitaOrcamentariaVinculadosEducacao", "VL_RECORC_RECUR_VINC_EDU")
        .note("notaDeducaoReceitaOrcamentariaVinculadosSaude")
        .revenue("ReceitaOrcamentariaVinculadosSaude", "VL_RECORC_RECUR_VINC_SAU")
        .note("notaDeducaoReceitaOrcamentariaVinculadosRPPS")
        .revenue("ReceitaOrcamentariaVinculadosRPPS", "VL_RECORC_RECUR_VINC_RPPS")
        .note("notaDeducaoReceitaOrcamentariaVinculadosRGPS")
        .revenue("ReceitaOrcamentariaVinculadosRGPS", "VL_RECORC_RECUR_VINC_RGPS")
        .note("notaDeducaoReceitaOrcamentariaVinculadosSeguridadeSocial")
        .revenue("ReceitaOrcamentariaVinculadosSeguridadeSocial", "VL_RECORC_RECUR_VINC_SEG_SOC")
        .note("notaDeducaoReceitaOrcamentariaVinculadosOutras")
        .begin("ingressosOutrasDestinacoesRecursos")
        .begin("ingressosOutraDestinacaoRecursos")
        .fixed("nomeIngressosOutraDestinacaoRecursos", "0.00")
        .note("notaIngressosOutraDestinacaoRecursos")
        .fixed("valorIngressosOutraDestinacaoRecursosAtual", "0.00")
        .fixed("valorDeducaoIngressosOutraDestinacaoRecursosAtual", "0.00")
        .fixed("valorIngressosOutraDestinacaoRecursosAnterior", "0.00")
        .fixed("valorDeducaoIngressosOutraDestinacaoRecursosAnterior", "0.00")
        .end("ingressosOutraDestinacaoRecursos")
        .end("ingressosOutrasDestinacoesRecursos")
        .note("notaTotalDeducaoReceitaOrcamentaria")
        .end("blocoBA13");
    // Returns the builder's accumulated list. anexo13Nodes keeps it in its static, so this runs
    // once per program.
    return b.nodes;
}

} // namespace

// Returns a reference to one list built on the first call. C++ guarantees that a function-local
// static is initialised only once, even when first calls are concurrent. The reference stays valid
// for the rest of the program.
const QList<LedgerNode> &anexo13Nodes()
{
    // make() runs only here. If it threw, the static would stay uninitialised and the next call
    // would try again.
    static const QList<LedgerNode> nodes = make();
    return nodes;
}

} // namespace vqt::xml
