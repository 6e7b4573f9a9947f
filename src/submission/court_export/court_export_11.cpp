/*
 * Copies annex 8's stored rows into the court's annex 11 movement table. Unlike the other exports,
 * it reads or computes the rows first and only then asks the table's guard. A failed computation
 * therefore returns Failed without the guard being asked, and a declined guard comes after the
 * computation. Each stored row's CODIGO maps to a catalogue order, and the matching catalogue row
 * gives the court field. The field's range decides which stored columns fill ateoBimestre and
 * Percentual, while the other eight value columns always come from the same stored columns.
 */
#include "annexes/rreo/anexo08/tdm_rreo_anexo8.h"
#include "submission/court_export/court_exports.h"
#include "submission/court_export/court_fields.h"
#include "submission/dm_gerar_arquivos.h"

namespace vqt {

CourtExport::Outcome CourtExport11::copiar()
{
    // Annex 8's rows are read, and computed when missing, before the guard. Only the
    // national layout's rows reach the court's national tables.
    const QString digito = digitoBimestre();
    // Through COALESCE, the query keeps rows whose LAYOUT_STN is null as well as those marked 'S'.
    const std::optional<SqlRows> stored
        = lerOuCalcular(QStringLiteral(" SELECT * FROM ANEXO_RREO_08 WHERE BIMESTRE = '") + digito
                + QStringLiteral("' AND COALESCE(LAYOUT_STN,'S') = 'S' ORDER BY CODIGO"),
            [&] {
                const TRetPeriodoBim periodo = TDmGerarArquivos::PeriodoBimestre(run.vBim, run.vAno);
                TDM_RREO_ANEXO8::Opcoes opcoes; // layout "S", replacing the stored rows, in R$ 1
                opcoes.dataIni = periodo.DtInicial;
                opcoes.dataFim = periodo.DtFinal;
                opcoes.bimestre = digito;
                opcoes.bimestreRefer = digito;
                TDM_RREO_ANEXO8 annex(conexaoAnexo(), opcoes);
                return annex.CALCULA_ANEXO8(false, false);
            });
    if (!stored)
        return Outcome::Failed;

    const QString tabela = QStringLiteral("TABANEXO11MOVIMENTO");
    if (!PrepararMovimento(tabela))
        return Outcome::Declined;
    status(QStringLiteral("Importando Anx.11"));
    exigirColunas(tabela,
        { QStringLiteral("BimReferencia"), QStringLiteral("Campo"), QStringLiteral("Inicial"),
            QStringLiteral("Atualizada"), QStringLiteral("ateoBimestre"), QStringLiteral("Percentual"),
            QStringLiteral("RPNP"), QStringLiteral("DespesasLiquidadasAteoBimestre"),
            QStringLiteral("DespesasLiquidadasPercentual"), QStringLiteral("Cancelado"),
            QStringLiteral("Fundeb"), QStringLiteral("SalarioEducacao") });
    // The catalogue is opened only after the guard accepts.
    const SqlRows campos = AbrirTabelaCampos(QStringLiteral("TABANEXO11MUNCAMPOS"));

    for (qsizetype r = 0; r < stored->size(); ++r) {
        // The field is the CAMPO of the catalogue row whose order matches the row's code; a
        // row without one is not exported.
        const int ordem = CampoAnexo11(stored->value(r, QStringLiteral("CODIGO")).toInt());
        const qsizetype c = localizar(campos, QStringLiteral("ORDEM"), ordem);
        if (c < 0)
            continue;
        // toInt turns a non-numeric CAMPO into 0, which falls in no range below.
        const int campo = campos.value(c, QStringLiteral("CAMPO")).toInt();
        QVariant ateoBimestre;
        QVariant percentual;
        // Field 60, for example, lands in the VALOR branch and writes a Percentual of 0. Fields
        // 103 to 115, and any field below 1, match no branch, so ateoBimestre and Percentual stay
        // null QVariants.
        if (campo >= 1 && campo <= 49) {
            ateoBimestre = valor(*stored, r, QStringLiteral("ACUMULADA"));
            percentual = valor(*stored, r, QStringLiteral("PERC1"));
        } else if ((campo >= 50 && campo <= 56) || (campo >= 70 && campo <= 99)) {
            ateoBimestre = valor(*stored, r, QStringLiteral("DEMP_ACUMULADA"));
            percentual = valor(*stored, r, QStringLiteral("PERC1"));
        } else if (campo >= 57 && campo <= 69) {
            ateoBimestre = valor(*stored, r, QStringLiteral("VALOR"));
            percentual = zero();
        } else if ((campo >= 100 && campo <= 102) || campo > 115) {
            ateoBimestre = valor(*stored, r, QStringLiteral("SALDO_BIMESTRE"));
            percentual = valor(*stored, r, QStringLiteral("PERC1"));
        } // 103 to 115: both left empty
        // Every matched row is written, even when its field leaves those two values empty.
        inserir(tabela,
            { { QStringLiteral("BimReferencia"), referencia() }, { QStringLiteral("Campo"), campo },
                { QStringLiteral("Inicial"), valor(*stored, r, QStringLiteral("DOT_INICIAL")) },
                { QStringLiteral("Atualizada"), valor(*stored, r, QStringLiteral("DOT_ATUAL")) },
                { QStringLiteral("ateoBimestre"), ateoBimestre },
                { QStringLiteral("Percentual"), percentual },
                { QStringLiteral("RPNP"), valor(*stored, r, QStringLiteral("RP_NAO_PROCESSADO")) },
                { QStringLiteral("DespesasLiquidadasAteoBimestre"),
                    valor(*stored, r, QStringLiteral("DLIQ_ACUMULADA")) },
                { QStringLiteral("DespesasLiquidadasPercentual"),
                    valor(*stored, r, QStringLiteral("PERC2")) },
                { QStringLiteral("Cancelado"), valor(*stored, r, QStringLiteral("CANCELADO_EXER")) },
                { QStringLiteral("Fundeb"), valor(*stored, r, QStringLiteral("FUNDEB")) },
                { QStringLiteral("SalarioEducacao"),
                    valor(*stored, r, QStringLiteral("SALARIO_EDUCACAO")) } },
            QString::number(campo));
    }
    return Outcome::Done;
}

} // namespace vqt
