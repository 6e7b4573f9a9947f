// The public-private partnerships statement (RREO annex 13) as the family's fiscal-report
// module stores it in ANEXO_RREO_13, for every bimester: the expense rows (codes 1 to 18)
// and the impact rows, which court annex 39 exports. The statement has fixed rows, so its
// size does not grow with the scale.
#include "exercise_areas.h"
#include "generation_context.h"

namespace vqt::synthetic {

void fillPartnerships(GenerationContext &ctx)
{
    QStringList columns = { QStringLiteral("TIPO_RELATORIO"), QStringLiteral("BIMESTRE"),
        QStringLiteral("CODIGO"), QStringLiteral("DESCRICAO"), QStringLiteral("DOT_EXERCICIO_ANT"),
        QStringLiteral("DOT_EXERCICIO_CORRENTE") };
    for (int a = 1; a <= 9; ++a)
        columns << QStringLiteral("VALOR_ANO_%1").arg(a);
    TableWriter rows = ctx.table(QStringLiteral("ANEXO_RREO_13"), columns);
    for (int bimestre = 1; bimestre <= 6; ++bimestre) {
        for (const auto &[tipo, codes] : { std::pair { QStringLiteral("DESPESA_PPP"), 18 },
                 std::pair { QStringLiteral("IMPACTOS_PPP"), 6 } }) {
            for (int code = 1; code <= codes; ++code) {
                QVariantList values = { tipo, QString::number(bimestre), code,
                    QStringLiteral("LINHA %1 DO DEMONSTRATIVO DE PPP").arg(code), 1000.0 * code,
                    1100.0 * code };
                for (int a = 1; a <= 9; ++a)
                    values << 1000.0 * code + 100.0 * a + 0.25;
                rows.add(values);
            }
        }
    }
}

} // namespace vqt::synthetic
