/*
 * Copies annex 7's stored rows for the bimester, read by query or computed by a lambda, into the
 * court's annex 07 movement table once its guard accepts. Each row with a non-blank TIPO_ENTIDADE
 * becomes one court row, numbered by a running sequence. The entity type is turned into a power
 * code, the description becomes the body name, and twelve amount columns are copied through the
 * kColunas pairs.
 */
#include "annexes/rreo/anexo07/tdm_rreo_anexo7.h"
#include "submission/court_export/court_exports.h"
#include "submission/dm_gerar_arquivos.h"

namespace vqt {

CourtExport::Outcome CourtExport07::copiar()
{
    const QString tabela = QStringLiteral("TABANEXO07MOVIMENTO");
    if (!PrepararMovimento(tabela))
        return Outcome::Declined;
    status(QStringLiteral("Importando Anx.07"));

    const QString digito = digitoBimestre();
    // The query filters only on BIMESTRE, with no layout test or ORDER BY, so rows are written in
    // the order the database returns them.
    const std::optional<SqlRows> stored = lerOuCalcular(
        QStringLiteral(" SELECT * FROM ANEXO_RREO_07 WHERE BIMESTRE = '") + digito + QStringLiteral("' "),
        [&] {
            const TRetPeriodoBim periodo = TDmGerarArquivos::PeriodoBimestre(run.vBim, run.vAno);
            TDM_RREO_ANEXO7::Opcoes opcoes; // layout "S", replacing the stored rows, in R$ 1
            opcoes.dataIni = periodo.DtInicial;
            opcoes.dataFim = periodo.DtFinal;
            opcoes.bimestre = digito;
            opcoes.bimestreRefer = digito;
            TDM_RREO_ANEXO7 annex(conexaoAnexo(), opcoes);
            return annex.CALCULA_ANEXO7(false, false);
        });
    if (!stored)
        return Outcome::Failed;

    static const std::pair<const char *, const char *> kColunas[] = {
        { "RPPInscritosExercAnt", "RESTOS_PROC_ANOS_ANTERIORES" },
        { "RPPInscritosExercRef", "RESTOS_PROC_ANO_ANTERIOR" },
        { "RPPCancelados", "RESTOS_PROC_CANCELADOS" },
        { "RPPPagos", "RESTOS_PROC_PAGOS" },
        { "RPPAPagar", "RESTOS_PROC_SALDO" },
        { "RPNPInscritosExercAnt", "RESTOS_NPROC_ANOS_ANTERIORES" },
        { "RPNPInscritos", "RESTOS_NPROC_ANO_ANTERIOR" },
        { "RPNPLiquidados", "RESTOS_NPROC_LIQUIDADOS" },
        { "RPNPCancelados", "RESTOS_NPROC_CANCELADOS" },
        { "RPNPPagos", "RESTOS_NPROC_PAGOS" },
        { "RPNPAPagar", "RESTOS_NPROC_SALDO" },
        { "SaldoTotalRestosPagar", "RESTOS_SALDO_TOTAL" },
    };
    QStringList exigidas = { QStringLiteral("bimreferencia"), QStringLiteral("Seq"),
        QStringLiteral("codigo_poder"), QStringLiteral("orgao") };
    for (const auto &[court, own] : kColunas)
        exigidas << QString::fromLatin1(court);
    exigirColunas(tabela, exigidas);

    int seq = 1;
    for (qsizetype r = 0; r < stored->size(); ++r) {
        const QString tipo = stored->text(r, QStringLiteral("TIPO_ENTIDADE")).trimmed();
        if (tipo.isEmpty())
            continue;
        const QString poder = tipo == u"L" ? QStringLiteral("2")
            : tipo == u"I"                 ? QStringLiteral("5")
            : tipo == u"E"                 ? QStringLiteral("1")
                                           : QString();
        CourtDb::Values values = { { QStringLiteral("bimreferencia"), referencia() },
            { QStringLiteral("Seq"), seq }, { QStringLiteral("codigo_poder"), poder },
            { QStringLiteral("orgao"), stored->text(r, QStringLiteral("DESCRICAO")).left(50) } };
        for (const auto &[court, own] : kColunas)
            values.append({ QString::fromLatin1(court), valor(*stored, r, QString::fromLatin1(own)) });
        inserir(tabela, values, QString::number(seq));
        // seq advances only for written rows, so skipped blank types leave no gaps: Seq runs 1, 2,
        // 3 over the rows kept.
        ++seq;
    }
    return Outcome::Done;
}

} // namespace vqt
