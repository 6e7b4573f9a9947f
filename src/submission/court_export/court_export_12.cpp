/*
 * Exports annex 12's stored rows for the bimester into the court's main annex 12 movement table
 * and into three lists built from the RP_INSCRITOS section. Only the main table is behind the
 * guard, which is asked before the rows are read or computed. The three list tables have their
 * period's rows deleted by apagarPeriodo and are then refilled. Each row's field comes from
 * CampoAnexo12 applied to its code, section and NIVEL_1, and only fields in the catalogue's CAMPO
 * set are written. The list tables reuse one sorted index list of RP_INSCRITOS rows, filled once
 * and walked once per table.
 */
#include "annexes/rreo/anexo12/tdm_rreo_anexo12.h"
#include "submission/court_export/court_exports.h"
#include "submission/court_export/court_fields.h"
#include "submission/dm_gerar_arquivos.h"

namespace vqt {

CourtExport::Outcome CourtExport12::copiar()
{
    const QString principal = QStringLiteral("TABANEXO12MOVIMENTO");
    if (!PrepararMovimento(principal))
        return Outcome::Declined;

    const QString digito = digitoBimestre();
    const std::optional<SqlRows> stored
        = lerOuCalcular(QStringLiteral(" SELECT * FROM ANEXO_RREO_12 WHERE BIMESTRE = '") + digito
                + QStringLiteral("' AND COALESCE(LAYOUT_STN,'S') = 'S' "),
            [&] {
                const TRetPeriodoBim periodo = TDmGerarArquivos::PeriodoBimestre(run.vBim, run.vAno);
                TDM_RREO_ANEXO12::Opcoes opcoes; // layout "S", replacing the stored rows, in R$ 1
                opcoes.dataIni = periodo.DtInicial;
                opcoes.dataFim = periodo.DtFinal;
                opcoes.bimestre = digito;
                opcoes.bimestreRefer = digito;
                TDM_RREO_ANEXO12 annex(conexaoAnexo(), opcoes);
                return annex.CALCULA_ANEXO12(false, false);
            });
    if (!stored)
        return Outcome::Failed;

    const SqlRows campos = AbrirTabelaCampos(QStringLiteral("tabanexo12campos"));
    const QSet<int> listados = valores(campos, QStringLiteral("CAMPO"));
    // The status is set only after the guard and after the read or computation.
    status(QStringLiteral("Exportando Anx.12"));
    const auto codigo = [&](qsizetype r) { return stored->value(r, QStringLiteral("CODIGO")).toInt(); };
    const auto secao = [&](qsizetype r) { return stored->text(r, QStringLiteral("TIPO_RELATORIO")); };
    const auto nivel = [&](qsizetype r) { return stored->value(r, QStringLiteral("NIVEL_1")).toInt(); };

    exigirColunas(principal,
        { QStringLiteral("bimreferencia"), QStringLiteral("CAMPO"), QStringLiteral("inicial"),
            QStringLiteral("previsao"), QStringLiteral("ateobimestre"), QStringLiteral("porcentagem"),
            QStringLiteral("rpnp"), QStringLiteral("LiquidadasAteoBimestre"),
            QStringLiteral("PercentualLiquidadoAteoBimestre") });
    // Any row whose mapped field is nonzero and listed goes to the main table, rows of the list
    // sections included.
    for (qsizetype r = 0; r < stored->size(); ++r) {
        const int f = CampoAnexo12(codigo(r), secao(r), nivel(r));
        if (f == 0 || !listados.contains(f))
            continue;
        // A revenue row's percentage is PERC1, where annex 12 writes it (PERC2
        // stays 0 there).
        const bool receita = secao(r).contains(QStringLiteral("RECEITA"));
        inserir(principal,
            { { QStringLiteral("bimreferencia"), referencia() }, { QStringLiteral("CAMPO"), f },
                { QStringLiteral("inicial"), valor(*stored, r, QStringLiteral("DOT_INICIAL")) },
                { QStringLiteral("previsao"), valor(*stored, r, QStringLiteral("DOT_ATUAL")) },
                { QStringLiteral("ateobimestre"),
                    valor(*stored, r,
                        receita ? QStringLiteral("ACUMULADA") : QStringLiteral("DEMP_ACUMULADA")) },
                { QStringLiteral("porcentagem"), valor(*stored, r, QStringLiteral("PERC1")) },
                { QStringLiteral("rpnp"), valor(*stored, r, QStringLiteral("RP_NAO_PROCESSADO")) },
                { QStringLiteral("LiquidadasAteoBimestre"),
                    valor(*stored, r, QStringLiteral("DLIQ_ACUMULADA")) },
                { QStringLiteral("PercentualLiquidadoAteoBimestre"),
                    valor(*stored, r, QStringLiteral("PERC2")) } },
            QString::number(f));
    }

    // The three lists of unprocessed commitments, from the rows of the section
    // "RP_INSCRITOS" in code order; their period's rows are replaced without a
    // question.
    QList<qsizetype> inscritos;
    // The section must equal RP_INSCRITOS exactly, unlike the substring test for RECEITA above.
    for (qsizetype r = 0; r < stored->size(); ++r) {
        if (secao(r) == u"RP_INSCRITOS")
            inscritos << r;
    }
    // The query has no ORDER BY, so this sort supplies the code order. Because the sort is stable,
    // rows with equal codes keep the order they were read in.
    std::stable_sort(
        inscritos.begin(), inscritos.end(), [&](qsizetype a, qsizetype b) { return codigo(a) < codigo(b); });
    const QString rnp = QStringLiteral("tabAnexo12RNPInscritosDisponibilidadeCaixa");
    const QString controleRpni = QStringLiteral("tabAnexo12ControleRPNIDisponibilidadeCaixa");
    const QString percentual = QStringLiteral("tabAnexo12ControlePercentualMinimo");
    exigirColunas(rnp,
        { QStringLiteral("bimreferencia"), QStringLiteral("DESCRICAO"), QStringLiteral("CAMPO"),
            QStringLiteral("Inscritos"), QStringLiteral("CanceladosPrescritos"), QStringLiteral("Pagos"),
            QStringLiteral("Apagar"), QStringLiteral("ParcelaConsideradanoLimite") });
    // The two control tables share one column list, which uses lowercase campo, while the first
    // list uses CAMPO.
    for (const QString &t : { controleRpni, percentual }) {
        exigirColunas(t,
            { QStringLiteral("bimreferencia"), QStringLiteral("DESCRICAO"), QStringLiteral("campo"),
                QStringLiteral("SaldoInicial"), QStringLiteral("DespesaCusteada"),
                QStringLiteral("SaldoFinal") });
    }
    // The tables are processed in this order, and each is cleared by apagarPeriodo just before its
    // rows are written.
    for (const QString &tabela : { rnp, controleRpni, percentual }) {
        apagarPeriodo(tabela);
        const bool primeira = tabela == rnp;
        for (qsizetype r : std::as_const(inscritos)) {
            // While the first list is written an RP_INSCRITOS row beyond code 51
            // takes its level.
            int f = CampoAnexo12(codigo(r), secao(r), nivel(r));
            // Only in the first list does a zero field fall back to NIVEL_1. The result must still
            // be in the catalogue set to be written.
            if (f == 0 && primeira)
                f = nivel(r);
            if (f == 0 || !listados.contains(f))
                continue;
            CourtDb::Values values = { { QStringLiteral("bimreferencia"), referencia() },
                { QStringLiteral("DESCRICAO"), stored->text(r, QStringLiteral("DESCRICAO")) } };
            if (primeira) {
                // The first list's CAMPO column holds NIVEL_1 itself, not f. Here f serves only
                // for the catalogue filter and as inserir's last argument.
                values << std::pair { QStringLiteral("CAMPO"), QVariant(nivel(r)) }
                       << std::pair { QStringLiteral("Inscritos"),
                              valor(*stored, r, QStringLiteral("INSCRITOS")) }
                       << std::pair { QStringLiteral("CanceladosPrescritos"),
                              valor(*stored, r, QStringLiteral("CANCELADOS")) }
                       << std::pair { QStringLiteral("Pagos"), valor(*stored, r, QStringLiteral("PAGOS")) }
                       << std::pair { QStringLiteral("Apagar"), valor(*stored, r, QStringLiteral("APAGAR")) }
                       << std::pair { QStringLiteral("ParcelaConsideradanoLimite"),
                              valor(*stored, r, QStringLiteral("PARCELA")) };
            } else {
                const int code = codigo(r);
                // Both control tables keep the stored code as the field except for two codes each.
                // In the RPNI control, 54 becomes 1 and 55 becomes 7. In the percentage control,
                // 57 becomes 1 and 58 becomes 8, so code 56 is written as 56 in both.
                const int campo = tabela == controleRpni ? (code == 54 ? 1
                                          : code == 55                 ? 7
                                                                       : code)
                                                         : (code == 57        ? 1
                                                                 : code == 58 ? 8
                                                                              : code);
                // Both control tables take INSCRITOS as the opening balance, PAGOS as the funded
                // expense and APAGAR as the closing balance.
                values << std::pair { QStringLiteral("campo"), QVariant(campo) }
                       << std::pair { QStringLiteral("SaldoInicial"),
                              valor(*stored, r, QStringLiteral("INSCRITOS")) }
                       << std::pair { QStringLiteral("DespesaCusteada"),
                              valor(*stored, r, QStringLiteral("PAGOS")) }
                       << std::pair { QStringLiteral("SaldoFinal"),
                              valor(*stored, r, QStringLiteral("APAGAR")) };
            }
            inserir(tabela, values, QString::number(f));
        }
    }
    return Outcome::Done;
}

} // namespace vqt
