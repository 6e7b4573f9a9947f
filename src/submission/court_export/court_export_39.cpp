/*
 * Copies public-private partnership rows from ANEXO_RREO_13 into court annex 39's expense table
 * and impact table. The period is the bimester's last month as plain text. PrepararMovimento
 * guards and clears the expense table for that period, and the impact table is then cleared for
 * the same period. Each table reads its own report type for the bimester; an empty read warns the
 * user and ends the run. Rows whose mapped field is not in the catalogue are skipped.
 */
#include "core/messages.h"
#include "submission/court_export/court_exports.h"
#include "submission/court_export/court_fields.h"
#include "submission/dm_gerar_arquivos.h"

namespace vqt {

CourtExport::Outcome CourtExport39::copiar()
{
    const QString despesas = QStringLiteral("TABANEXO39MOVIMENTODESPESAS");
    const QString impactos = QStringLiteral("TABANEXO39MOVIMENTOIMPACTOS");
    // Court annex 39 keeps the period as the bimester's last month ("2" ... "12"), not as
    // year and bimester: the guard and the replacement look for that, in both tables.
    const QString periodo = QString::number(bimestre() * 2);
    const QString coluna = QStringLiteral("bimReferencia");
    if (!PrepararMovimento(despesas, coluna, periodo))
        return Outcome::Declined;
    // Clearing happens only after the expense table's guard has accepted, and no separate question
    // is asked here.
    apagarPeriodo(impactos, coluna, periodo);
    status(QStringLiteral("Importando Anx. 39"));

    const QStringList colunas
        = { QStringLiteral("tipoContratante"), coluna, QStringLiteral("despesa"), QStringLiteral("IdDespesa"),
              QStringLiteral("ano0"), QStringLiteral("ano1"), QStringLiteral("ano10") };
    exigirColunas(despesas, colunas);
    exigirColunas(impactos, colunas);
    const SqlRows campos = AbrirTabelaCampos(QStringLiteral("TABANEXO39CAMPOS"));

    // Expenses are read and written first; if the impact read then comes back empty, the run ends
    // with the expense rows already inserted.
    for (const auto &[tabela, tipo] : { std::pair { despesas, QStringLiteral("DESPESA_PPP") },
             std::pair { impactos, QStringLiteral("IMPACTOS_PPP") } }) {
        const SqlRows stored = lerAnexo(QStringLiteral("select * from ANEXO_RREO_13 where TIPO_RELATORIO = '")
            + tipo + QStringLiteral("' AND bimestre = '") + digitoBimestre()
            + QStringLiteral("' ORDER BY CODIGO"));
        if (stored.isEmpty()) {
            Aviso(QStringLiteral("Por favor! Gere antes o ANEXO 13 do RREO no módulo RA101!"));
            return Outcome::EndRun;
        }
        for (qsizetype r = 0; r < stored.size(); ++r) {
            // Code 10 maps to field 9, code 11 to 18, code 14 to 12, and code 9 to 9999; any code
            // outside 1–18 maps to 0.
            const int f = CampoAnexo39(stored.value(r, QStringLiteral("CODIGO")).toInt());
            if (localizar(campos, QStringLiteral("CAMPO"), f) < 0)
                continue;
            // despesa and IdDespesa both hold the field number as text.
            CourtDb::Values values = { { QStringLiteral("tipoContratante"), tipo }, { coluna, periodo },
                { QStringLiteral("despesa"), QString::number(f) },
                { QStringLiteral("IdDespesa"), QString::number(f) },
                { QStringLiteral("ano0"), texto(stored, r, QStringLiteral("DOT_EXERCICIO_ANT")) },
                { QStringLiteral("ano1"), texto(stored, r, QStringLiteral("DOT_EXERCICIO_CORRENTE")) } };
            // a = 1 writes VALOR_ANO_1 into ano2, and a = 9 writes VALOR_ANO_9 into ano10; these
            // values are copied as text, without rounding.
            for (int a = 1; a <= 9; ++a) {
                values.append({ QStringLiteral("ano") + QString::number(a + 1),
                    texto(stored, r, QStringLiteral("VALOR_ANO_") + QString::number(a)) });
            }
            inserir(tabela, values, QString::number(f));
        }
    }
    return Outcome::Done;
}

} // namespace vqt
