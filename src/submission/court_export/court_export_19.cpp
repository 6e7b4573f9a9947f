/*
 * Copies RGF annex 5's cash availability and payables rows into TABANEXO19MOVIMENTO. The run's
 * entity kind picks which stored rows to read or calculate, and a failure ends the export before
 * the status line is shown. The kColunas pairs drive two steps: first they list the columns the
 * court table must have, then they fill each row. Only catalogue fields numbered up to 15 are
 * written, matched to stored rows by CODIGO, with zeros where no row exists.
 */
#include "annexes/rgf/anexo05/tdm_rgf_anexo5.h"
#include "core/number_helpers.h"
#include "submission/court_export/court_exports.h"
#include "submission/dm_gerar_arquivos.h"

namespace vqt {

CourtExport::Outcome CourtExport19::copiar() {
  const QString tabela = QStringLiteral("TABANEXO19MOVIMENTO");
  if (!PrepararMovimento(tabela))
    return Outcome::Declined;

  // The national layout of the run's entity kind: the table keeps every kind
  // and layout side by side.
  const int tipo = run.choices.vCodTipoEntidade.trimmed().toInt();
  // Unlike annex 15, kind 1 and every unlisted kind map to "E" here, and kind 11 maps to "O".
  const QString kind = tipo == 0    ? QStringLiteral("C")
                       : tipo == 2  ? QStringLiteral("L")
                       : tipo == 11 ? QStringLiteral("O")
                                    : QStringLiteral("E");
  const std::optional<SqlRows> stored = lerOuCalcular(
      QStringLiteral("SELECT * FROM ANEXO_RGF_05 WHERE "
                     "COALESCE(LAYOUT_STN,'S') = 'S' AND TIPO_ENTIDADE = '") +
          kind + QStringLiteral("' ORDER BY CODIGO"),
      [&] {
        TDM_RGF_ANEXO5::Opcoes opcoes; // layout "S", replacing the stored rows, in R$ 1
        opcoes.tipoEntidade = kind;
        // This annex is built from the annex connection alone, with no previous-year connection.
        TDM_RGF_ANEXO5 annex(conexaoAnexo(), opcoes);
        return annex.CALCULA_ANEXO_RGF5(false, false);
      });
  if (!stored)
    return Outcome::Failed;
  status(QStringLiteral("Importando Anx.19"));

  // Each pair holds the court column first and the stored column second; their order sets the
  // order of both the required columns and the values.
  static const std::pair<const char *, const char *> kColunas[] = {
      {"ValorDisponibilidade", "DISP_CAIXA"},
      {"RPLNPExercicioAnteriores", "RESTOS_LIQUIDADOS_ANTERIORES"},
      {"RPLNPExerciciodoExercicio", "RESTOS_LIQUIDADOS_EXERC"},
      {"RPENLExercicioAnteriores", "RESTOS_EMPENHADOS_ANTERIORES"},
      {"DemaisObrigacoesFinanceiras", "RESTOS_DEMAIS_OBRIG"},
      {"INsuficienciaConsorcio", "RESTOS_INSU"},
      {"DisponibilidadeCaixaLiquida", "RESTOS_DISP_LIQ_APOS"},
      {"RPENLdoExercicio", "RESTOS_EMPENHADOS_EXERC"},
  };
  QStringList exigidas = {QStringLiteral("bimreferencia"),
                          QStringLiteral("Anexo19_Campos_idAnexo19_campos"),
                          QStringLiteral("id")};
  for (const auto &[court, own] : kColunas)
    exigidas << QString::fromLatin1(court);
  exigirColunas(tabela, exigidas);

  const SqlRows campos = AbrirTabelaCampos(QStringLiteral("tabanexo19campos"),
                                           QStringLiteral("idAnexo19_CAMPOS"));
  for (qsizetype c = 0; c < campos.size(); ++c) {
    const int f = campos.value(c, QStringLiteral("idAnexo19_CAMPOS")).toInt();
    // Catalogue fields above 15 are never written.
    if (f > 15)
      continue;
    const qsizetype r = localizar(*stored, QStringLiteral("CODIGO"), f);
    // The id column repeats the field number, as does the field reference.
    CourtDb::Values values = {
        {QStringLiteral("bimreferencia"), referencia()},
        {QStringLiteral("Anexo19_Campos_idAnexo19_campos"), f},
        {QStringLiteral("id"), f}};
    // Stored money is rounded to two decimals, and zero() is used when no row has the field's
    // code.
    for (const auto &[court, own] : kColunas) {
      values.append(
          {QString::fromLatin1(court),
           r < 0 ? zero()
                 : valor(Arredonda(money(*stored, r, QString::fromLatin1(own)),
                                   2))});
    }
    inserir(tabela, values, QString::number(f));
  }
  return Outcome::Done;
}

} // namespace vqt
