#include "annexes/rgf/anexo04/tdm_rgf_anexo4.h"
#include "submission/court_export/court_exports.h"
#include "submission/court_export/court_fields.h"
#include "submission/dm_gerar_arquivos.h"

namespace vqt {

CourtExport::Outcome CourtExport18::copiar() {
  const QString tabela = QStringLiteral("TABANEXO18MOVIMENTO");
  if (!PrepararMovimento(tabela))
    return Outcome::Declined;
  const SqlRows campos = AbrirTabelaCampos(QStringLiteral("TABANEXO18CAMPOS"),
                                           QStringLiteral("CAMPO"));
  status(QStringLiteral("Importando Anx. 18"));

  // The national layout's quadrimester rows (not a state court's, nor a
  // semester run).
  const QString q = QuadrimestreAnexo18(bimestre());
  const std::optional<SqlRows> stored = lerOuCalcular(
      QStringLiteral(" Select * from ANEXO_RGF_04 WHERE QUADRIMESTRE = '") + q +
          QStringLiteral("' AND COALESCE(LAYOUT_STN,'S') = 'S' AND "
                         "COALESCE(SEMESTRAL,'N') = 'N' ORDER BY CODIGO"),
      [&] {
        TDM_RGF_ANEXO4::Opcoes opcoes; // layout "S", replacing the stored rows, in R$ 1
        opcoes.quadrimestre = q;
        TDM_RGF_ANEXO4 annex(conexaoAnexo(), conexaoAnterior(), opcoes);
        return annex.CALCULA_ANEXO_RGF4(false, false);
      });
  if (!stored)
    return Outcome::Failed;

  exigirColunas(tabela,
                {QStringLiteral("bimreferencia"), QStringLiteral("campo"),
                 QStringLiteral("NoQuadrimestre"),
                 QStringLiteral("AteQuadrimestre")});
  // Every catalogue field gets a row under its own number; its values are empty
  // when no stored row has its code.
  for (qsizetype c = 0; c < campos.size(); ++c) {
    const int campo = campos.value(c, QStringLiteral("CAMPO")).toInt();
    const qsizetype r = localizar(*stored, QStringLiteral("CODIGO"), campo);
    inserir(
        tabela,
        {{QStringLiteral("bimreferencia"), referencia()},
         {QStringLiteral("campo"), campo},
         {QStringLiteral("NoQuadrimestre"),
          r < 0 ? QString() : texto(*stored, r, QStringLiteral("NO_QUAD"))},
         {QStringLiteral("AteQuadrimestre"),
          r < 0 ? QString() : texto(*stored, r, QStringLiteral("ATE_QUAD"))}},
        QString::number(campo));
  }
  return Outcome::Done;
}

} // namespace vqt
