/*
 * Copies annex 3's stored rows for the year and the bimester's closing month into the court's
 * annex 03 movement table. If the query cannot supply those rows, the annex is computed instead.
 * The table's guard is asked first. Each stored row's CODIGO is then mapped to a catalogue order,
 * and the catalogue row with that order gives the CAMPO. Each matched row expands into fourteen
 * court rows: twelve monthly values, a total and the updated endowment.
 */
#include "annexes/rreo/anexo03/tdm_rreo_anexo3.h"
#include "core/number_helpers.h"
#include "submission/court_export/court_exports.h"
#include "submission/court_export/court_fields.h"
#include "submission/dm_gerar_arquivos.h"

namespace vqt {

CourtExport::Outcome CourtExport03::copiar()
{
    const QString table = QStringLiteral("tabanexo03Movimento");
    if (!PrepararMovimento(table))
        return Outcome::Declined;
    status(QStringLiteral("Importando Anx.03"));

    // The bimester's last month is twice the bimester number, so bimester 3 gives month 6. That
    // month is the MES the query filters on.
    const int bim = bimestre();
    const QString mes = StrZero(bim * 2, 2);
    const QString sql = QStringLiteral(" SELECT * FROM ANEXO_RREO_03 WHERE ANO = '") + run.vAno
        + QStringLiteral("' AND MES = '") + mes + QStringLiteral("' AND LAYOUT_STN = 'S' ORDER BY CODIGO");
    const std::optional<SqlRows> stored = lerOuCalcular(sql, [&] {
        TDM_RREO_ANEXO3::Opcoes opcoes; // layout "S", replacing the stored rows, in R$ 1
        opcoes.mes = mes;
        opcoes.freeConnection = true;
        TDM_RREO_ANEXO3 annex(conexaoAnexo(), conexaoAnterior(), opcoes);
        return annex.CALCULA_ANEXO3(false, QString(), false);
    });
    if (!stored)
        return Outcome::Failed;

    exigirColunas(table,
        { QStringLiteral("CAMPO"), QStringLiteral("AnoMes"), QStringLiteral("Valor"),
            QStringLiteral("BimReferencia") });
    const SqlRows campos = AbrirTabelaCampos(QStringLiteral("tabanexo03Campos"));
    const int ano = run.vAno.toInt();
    for (qsizetype r = 0; r < stored->size(); ++r) {
        const int ordem = CampoAnexo03(stored->value(r, QStringLiteral("CODIGO")).toInt());
        const qsizetype c = localizar(campos, QStringLiteral("ORDEM"), ordem);
        if (c < 0)
            continue;
        const QVariant campo = campos.value(c, QStringLiteral("CAMPO"));
        const auto linha = [&](const QString &anoMes, const QVariant &valor) {
            inserir(table,
                { { QStringLiteral("CAMPO"), campo }, { QStringLiteral("AnoMes"), anoMes },
                    { QStringLiteral("Valor"), valor }, { QStringLiteral("BimReferencia"), referencia() } },
                campo.toString() + u' ' + anoMes);
        };
        // The twelve months that end with the bimester's last month.
        for (int i = 1; i <= 12; ++i) {
            // With bimester 3, i = 1 gives k = 7, which is month 07 of the previous year, and i =
            // 12 gives k = 18, which is month 06 of ano. With bimester 6 every k exceeds 12, so
            // all twelve months fall in ano.
            const int k = 2 * bim + i;
            const QString anoMes = k <= 12 ? StrZero(k, 2) + QString::number(ano - 1)
                                           : StrZero(k - 12, 2) + QString::number(ano);
            linha(anoMes, valor(*stored, r, QStringLiteral("MES") + QString::number(i)));
        }
        linha(QStringLiteral("TOT") + run.vBim, valor(*stored, r, QStringLiteral("TOTAL")));
        linha(QStringLiteral("PA") + run.vBim, valor(*stored, r, QStringLiteral("DOT_ATUAL")));
    }
    return Outcome::Done;
}

} // namespace vqt
