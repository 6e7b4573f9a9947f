/*
 * Copies annex 4's stored rows for the bimester into two court tables, revenue movement first and
 * expense movement second, each behind its own guard. The rows are read with a query or produced
 * by a lambda that computes annex 4 over the bimester's period; an empty result fails the export.
 * Each row's court field comes from its report type, plan type and code. Only fields the catalogue
 * lists are written, and both loops apply the same test, so an accepted row reaches both tables.
 * Declining the expense guard returns Kept instead of Declined.
 */
#include "annexes/rreo/anexo04/tdm_rreo_anexo4.h"
#include "core/number_helpers.h"
#include "submission/court_export/court_exports.h"
#include "submission/court_export/court_fields.h"
#include "submission/dm_gerar_arquivos.h"

namespace vqt {

CourtExport::Outcome CourtExport04::copiar()
{
    const QString receitas = QStringLiteral("TABANEXO04MOVIMENTO");
    const QString despesas = QStringLiteral("TABANEXO04DESPESAMOVIMENTO");
    // A declined revenue guard stops the export before anything is read or computed.
    if (!PrepararMovimento(receitas))
        return Outcome::Declined;
    status(QStringLiteral("Importando Anx.04"));
    exigirColunas(receitas,
        { QStringLiteral("bimreferencia"), QStringLiteral("Campo"), QStringLiteral("PlanoMovimento"),
            QStringLiteral("Inicial"), QStringLiteral("Atualizada"), QStringLiteral("ateoBimestre"),
            QStringLiteral("ateoBimestreAnterior") });
    const SqlRows campos = AbrirTabelaCampos(QStringLiteral("TabAnexo04Campos"));
    // This set of catalogue CAMPO values is the filter both loops apply; a field of 0 is skipped
    // as well.
    const QSet<int> listados = valores(campos, QStringLiteral("CAMPO"));

    // Only the computed rows of the national layout: rows typed for the previous exercise
    // (ANO filled) and a state court's layout are not this period's national values.
    const QString digito = digitoBimestre();
    const QString sql = QStringLiteral(" SELECT * FROM ANEXO_RREO_04 WHERE BIMESTRE = '") + digito
        + QStringLiteral("' AND ANO IS NULL AND COALESCE(LAYOUT_STN,'S') = 'S' "
                         "ORDER BY TIPO_PLANO DESC, TIPO_RELATORIO, CODIGO");
    const std::optional<SqlRows> stored = lerOuCalcular(sql, [&] {
        const TRetPeriodoBim periodo = TDmGerarArquivos::PeriodoBimestre(run.vBim, run.vAno);
        TDM_RREO_ANEXO4::Opcoes opcoes; // layout "S", replacing the stored rows, in R$ 1
        opcoes.dataIni = periodo.DtInicial;
        opcoes.dataFim = periodo.DtFinal;
        opcoes.bimestre = digito;
        // bimestreRefer is built from twice the bimester number, so bimester 4 passes StrZero(8,
        // 2). bimestre takes the value from digitoBimestre() instead.
        opcoes.bimestreRefer = StrZero(bimestre() * 2, 2);
        TDM_RREO_ANEXO4 annex(conexaoAnexo(), conexaoAnterior(), opcoes);
        return annex.CALCULA_ANEXO4(false, false);
    });
    if (!stored)
        return Outcome::Failed;

    const auto campo = [&](qsizetype r) {
        return CampoAnexo04(stored->text(r, QStringLiteral("TIPO_RELATORIO")),
            stored->text(r, QStringLiteral("TIPO_PLANO")),
            stored->value(r, QStringLiteral("CODIGO")).toInt());
    };
    // Plan type P becomes 1, and any other value, empty included, becomes 2.
    const auto plano = [&](qsizetype r) {
        return stored->text(r, QStringLiteral("TIPO_PLANO")) == u"P" ? QStringLiteral("1")
                                                                     : QStringLiteral("2");
    };

    // Which table a row lands in is decided by the catalogue alone.
    for (qsizetype r = 0; r < stored->size(); ++r) {
        const int f = campo(r);
        if (f == 0 || !listados.contains(f))
            continue;
        inserir(receitas,
            { { QStringLiteral("bimreferencia"), referencia() }, { QStringLiteral("Campo"), f },
                { QStringLiteral("PlanoMovimento"), plano(r) },
                { QStringLiteral("Inicial"), valor(*stored, r, QStringLiteral("DOT_INICIAL")) },
                { QStringLiteral("Atualizada"), valor(*stored, r, QStringLiteral("DOT_ATUAL")) },
                { QStringLiteral("ateoBimestre"), valor(*stored, r, QStringLiteral("ACUMULADA")) },
                { QStringLiteral("ateoBimestreAnterior"),
                    valor(*stored, r, QStringLiteral("ACUMULADA_ANT")) } },
            QString::number(f));
    }

    // The expense table has a guard of its own; declining it keeps the revenue rows.
    if (!PrepararMovimento(despesas))
        return Outcome::Kept;
    // colunas and origem are parallel lists: the expense column at index c takes the stored column
    // at the same index. Both lists must keep the same length and order.
    const QStringList colunas = { QStringLiteral("DotacaoInicial"), QStringLiteral("DotacaoAtualizada"),
        QStringLiteral("DespesasEmpenhadasAteoBimestredoExercicio"),
        QStringLiteral("DespesasEmpenhadasAteoBimestredoExercicioAnteior"),
        QStringLiteral("DespesasLiquidadasAteoBimestredoExercicio"),
        QStringLiteral("DespesasLiquidadasAteoBimestredoExercicioAnterior"),
        QStringLiteral("InscritasEmRestosAPagarNaoProcessadosEmExercicio"),
        QStringLiteral("InscritasEmRestosAPagarNaoProcessadosEmExercicioAnterior") };
    const QStringList origem = { QStringLiteral("DOT_INICIAL"), QStringLiteral("DOT_ATUAL"),
        QStringLiteral("DEMP_ACUMULADA"), QStringLiteral("DEMP_ACUMULADA_ANT"),
        QStringLiteral("DLIQ_ACUMULADA"), QStringLiteral("DLIQ_ACUMULADA_ANT"),
        QStringLiteral("RP_NAO_PROCESSADO"), QStringLiteral("RP_NAO_PROCESSADO_ANT") };
    exigirColunas(despesas,
        QStringList {
            QStringLiteral("idCampo"), QStringLiteral("PlanoMovimento"), QStringLiteral("bimreferencia") }
            + colunas);
    for (qsizetype r = 0; r < stored->size(); ++r) {
        const int f = campo(r);
        if (f == 0 || !listados.contains(f))
            continue;
        CourtDb::Values values
            = { { QStringLiteral("idCampo"), f }, { QStringLiteral("PlanoMovimento"), plano(r) },
                  { QStringLiteral("bimreferencia"), referencia() } };
        // For fields 58 to 60 the expense row gets ACUMULADA in DotacaoInicial, ACUMULADA_ANT in
        // DotacaoAtualizada and zero in the six other columns. Every other field copies all eight
        // stored columns through origem.
        if (f >= 58 && f <= 60) {
            // The pension rights carry their two amounts in the endowment columns.
            values.append({ colunas.at(0), valor(*stored, r, QStringLiteral("ACUMULADA")) });
            values.append({ colunas.at(1), valor(*stored, r, QStringLiteral("ACUMULADA_ANT")) });
            for (int c = 2; c < colunas.size(); ++c)
                values.append({ colunas.at(c), zero() });
        } else {
            for (int c = 0; c < colunas.size(); ++c)
                values.append({ colunas.at(c), valor(*stored, r, origem.at(c)) });
        }
        inserir(despesas, values, QString::number(f));
    }
    return Outcome::Done;
}

} // namespace vqt
