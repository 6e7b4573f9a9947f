/*
 * Copies RGF annex 2's quadrimester balances into TABANEXO16MOVIMENTO. Once PrepararMovimento
 * accepts, it opens the field catalogue. It then gets the quadrimester's rows in the national
 * layout, leaving out semester runs, either by reading them or by calculating them through
 * lerOuCalcular. An empty result ends the export as Failed. Each catalogue field then gets exactly
 * one row: the previous-year balance and the three quadrimester balances, taken from the stored
 * row whose CODIGO equals the field number.
 */
#include "annexes/rgf/anexo02/tdm_rgf_anexo2.h"
#include "submission/court_export/court_exports.h"
#include "submission/court_export/court_fields.h"
#include "submission/dm_gerar_arquivos.h"

namespace vqt {

CourtExport::Outcome CourtExport16::copiar()
{
    const QString tabela = QStringLiteral("TABANEXO16MOVIMENTO");
    if (!PrepararMovimento(tabela))
        return Outcome::Declined;
    const SqlRows campos = AbrirTabelaCampos(QStringLiteral("tabanexo16campos"), QStringLiteral("CAMPO"));
    status(QStringLiteral("Importando Anx.16"));

    // The national layout's quadrimester rows: a state court's statement or a semester run
    // of the same number are other statements.
    const QString q = QuadrimestreAnexo16(bimestre());
    // If no stored rows are found, the lambda's calculation supplies them; a failed read or
    // calculation returns no value.
    const std::optional<SqlRows> stored
        = lerOuCalcular(QStringLiteral(" Select * from ANEXO_RGF_02 WHERE QUADRIMESTRE = '") + q
                + QStringLiteral(
                    "' AND COALESCE(LAYOUT_STN,'S') = 'S' AND COALESCE(SEMESTRAL,'N') = 'N' ORDER BY CODIGO"),
            [&] {
                TDM_RGF_ANEXO2::Opcoes opcoes; // layout "S", replacing the stored rows, in R$ 1
                opcoes.quadrimestre = q;
                TDM_RGF_ANEXO2 annex(conexaoAnexo(), conexaoAnterior(), opcoes);
                return annex.CALCULA_ANEXO_RGF2(false, false);
            });
    if (!stored)
        return Outcome::Failed;

    exigirColunas(tabela,
        { QStringLiteral("bimreferencia"), QStringLiteral("campo"), QStringLiteral("SaldoExercAnt"),
            QStringLiteral("SaldoAte1Quad"), QStringLiteral("SaldoAte2Quad"),
            QStringLiteral("SaldoAte3Quad") });
    // Every catalogue field gets a row, with zeros when no stored row has its code.
    for (qsizetype c = 0; c < campos.size(); ++c) {
        const int campo = campos.value(c, QStringLiteral("CAMPO")).toInt();
        // The stored code is the field number itself, with no mapping table as in annex 15.
        const qsizetype r = localizar(*stored, QStringLiteral("CODIGO"), campo);
        // Values are copied without rounding, and zero() stands in when no row was found.
        const auto coluna
            = [&](const char *name) { return r < 0 ? zero() : valor(*stored, r, QString::fromLatin1(name)); };
        inserir(tabela,
            { { QStringLiteral("bimreferencia"), referencia() }, { QStringLiteral("campo"), campo },
                { QStringLiteral("SaldoExercAnt"), coluna("SALDO_ANTERIOR") },
                { QStringLiteral("SaldoAte1Quad"), coluna("QUAD_1") },
                { QStringLiteral("SaldoAte2Quad"), coluna("QUAD_2") },
                { QStringLiteral("SaldoAte3Quad"), coluna("QUAD_3") } },
            QString::number(campo));
    }
    return Outcome::Done;
}

} // namespace vqt
