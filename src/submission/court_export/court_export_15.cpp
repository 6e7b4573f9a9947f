/*
 * Copies RGF annex 1 into court table TABANEXO15MOVIMENTO for the run's bimester. Once
 * PrepararMovimento accepts, it turns the run's entity choice into a kind letter and reads the
 * stored rows for that kind, year and month, which is the bimester's last month. If rows are
 * already stored it asks whether to recalculate, then reads the rows again. Each catalogue field
 * is turned into a stored row code through CampoAnexo15, and fields with no matching row are
 * skipped. Every matched field gets one row with twelve monthly values, the twelve-month total,
 * unprocessed payables and the percentage, each rounded to two places.
 */
#include "annexes/rgf/anexo01/tdm_rgf_anexo1.h"
#include "core/messages.h"
#include "core/number_helpers.h"
#include "submission/court_export/court_exports.h"
#include "submission/court_export/court_fields.h"
#include "submission/dm_gerar_arquivos.h"

namespace vqt {

CourtExport::Outcome CourtExport15::copiar()
{
    const QString tabela = QStringLiteral("TABANEXO15MOVIMENTO");
    if (!PrepararMovimento(tabela))
        return Outcome::Declined;
    status(QStringLiteral("Importando Anx.15"));

    // The entity kind of the screen's entry: 0 consolidated, 1 executive, 2 legislative,
    // any other a single management unit.
    const int tipo = run.choices.vCodTipoEntidade.trimmed().toInt();
    const QString kind = tipo == 0 ? QStringLiteral("C")
        : tipo == 1                ? QStringLiteral("E")
        : tipo == 2                ? QStringLiteral("L")
                                   : QStringLiteral("UG");
    // Only a management-unit run passes an entity, the first four characters of the choice, and
    // the raw kind code; every other kind passes empty strings for both.
    const QString entidade = kind == u"UG" ? run.choices.vEntidade.left(4) : QString();
    const QString tipoUG = kind == u"UG" ? run.choices.vCodTipoEntidade : QString();
    // Two-digit last month of the bimester: bimester 3 gives 6, written "06".
    const QString mes = StrZero(bimestre() * 2, 2);
    const QString sql = QStringLiteral(" SELECT * FROM ANEXO_RGF_01  WHERE TIPO_ENTIDADE = '") + kind
        + QStringLiteral("'    AND ANO = '") + run.vAno + QStringLiteral("'    AND MES = '") + mes
        + QStringLiteral("'    AND LAYOUT_STN = 'S' ORDER BY CODIGO");

    bool calcula = true;
    // When nothing is stored, calcula stays true and no question is asked; otherwise any answer
    // except No, such as Yes, recalculates.
    if (!lerAnexo(sql).isEmpty())
        calcula = Pergunta(QStringLiteral("O Mês já foi calculado, deseja calcular novamente ??"))
            != DialogButton::No;
    // A calculation that reports failure ends the export as Failed before anything is written.
    if (calcula && !calcular([&] {
            TDM_RGF_ANEXO1::Opcoes opcoes; // layout "S", replacing the stored rows, in R$ 1
            opcoes.mes = mes;
            opcoes.tipoEntidade = kind;
            opcoes.tipoUG = tipoUG;
            opcoes.entidade = entidade;
            TDM_RGF_ANEXO1 annex(conexaoAnexo(), conexaoAnterior(), nullptr, opcoes);
            return annex.CALCULA_ANEXO_RGF1(false, false);
        }))
        return Outcome::Failed;
    // Read again so that the copy uses the rows just calculated rather than the ones found before.
    const SqlRows stored = lerAnexo(sql);

    QStringList colunas = { QStringLiteral("bimreferencia"),
        QStringLiteral("Anexo15_Campos_idAnexo15_campos"), QStringLiteral("MesReferencia"),
        QStringLiteral("TotalUltimos12Meses"), QStringLiteral("inscritasRestosaPagarNP"),
        QStringLiteral("valoresTransferidoContratoRateio"), QStringLiteral("PercentualRCLAjustada") };
    // Adds MesReferenciaMenos01 through MesReferenciaMenos11 to the columns that must exist.
    for (int m = 1; m <= 11; ++m)
        colunas << QStringLiteral("MesReferenciaMenos") + StrZero(m, 2);
    exigirColunas(tabela, colunas);
    const SqlRows campos
        = AbrirTabelaCampos(QStringLiteral("tabanexo15campos"), QStringLiteral("idAnexo15_Campos"));
    // Reads row r's column as money, rounds it to two decimals and wraps it with valor.
    const auto arredondado
        = [&](qsizetype r, const QString &column) { return valor(Arredonda(money(stored, r, column), 2)); };

    for (qsizetype c = 0; c < campos.size(); ++c) {
        const int campo = campos.value(c, QStringLiteral("idAnexo15_Campos")).toInt();
        // Field 17 gives code 16 and field 20 gives 19; field 16 falls in no range and gives 0.
        const int code = CampoAnexo15(campo);
        // A negative index means no stored row has the code, so that field gets no court row at
        // all.
        const qsizetype r = localizar(stored, QStringLiteral("CODIGO"), code);
        if (r < 0)
            continue;
        CourtDb::Values values = { { QStringLiteral("bimreferencia"), referencia() },
            { QStringLiteral("Anexo15_Campos_idAnexo15_campos"), campo } };
        // MES1 is eleven months before the reference month, MES12 the month itself.
        for (int m = 1; m <= 11; ++m) {
            // m = 1 copies MES1 into MesReferenciaMenos11, and m = 11 copies MES11 into
            // MesReferenciaMenos01.
            values.append({ QStringLiteral("MesReferenciaMenos") + StrZero(12 - m, 2),
                arredondado(r, QStringLiteral("MES") + QString::number(m)) });
        }
        values.append({ QStringLiteral("MesReferencia"), arredondado(r, QStringLiteral("MES12")) });
        // Fields 18 to 23 take their twelve-month total from VALOR, and every other field takes it
        // from TOTAL.
        values.append({ QStringLiteral("TotalUltimos12Meses"),
            arredondado(r, campo >= 18 && campo <= 23 ? QStringLiteral("VALOR") : QStringLiteral("TOTAL")) });
        values.append(
            { QStringLiteral("inscritasRestosaPagarNP"), arredondado(r, QStringLiteral("RNPROC")) });
        // This column is always written as zero, whatever the stored row holds.
        values.append({ QStringLiteral("valoresTransferidoContratoRateio"), zero() });
        values.append({ QStringLiteral("PercentualRCLAjustada"), arredondado(r, QStringLiteral("PERC1")) });
        inserir(tabela, values, QString::number(campo));
    }
    return Outcome::Done;
}

} // namespace vqt
