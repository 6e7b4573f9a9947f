// The budget-guidelines law (LDO) tables of the exercise, as the plan module leaves them:
// every line of every annex file.
#include "exercise_areas.h"
#include "generation_context.h"
#include "submission/ldo_annex_layout.h"

namespace vqt::synthetic {

void fillLdo(GenerationContext &ctx)
{
    constexpr int kLines = 40; // more than any annex prints
    for (const int number : LdoAnnexLayout::runOrder()) {
        const LdoAnnexLayout &layout = LdoAnnexLayout::forAnnex(number);
        QStringList columns = { QStringLiteral("ANO"), layout.orderField };
        if (layout.waivers)
            columns << QStringLiteral("MODALIDADE") << QStringLiteral("SETOR") << QStringLiteral("COMPE");
        else
            columns << QStringLiteral("DESCRICAO");
        columns << layout.amounts;
        TableWriter writer = ctx.table(layout.table, columns);
        const int lines = layout.waivers ? 8 : kLines;
        for (int line = 1; line <= lines; ++line) {
            QVariantList row = { ctx.year() };
            if (layout.waivers)
                row << QStringLiteral("TRIBUTO %1").arg(line) << QStringLiteral("ISENÇÃO")
                    << QStringLiteral("SETOR %1").arg(line) << QStringLiteral("AUMENTO DE ALÍQUOTA");
            else
                row << line << QStringLiteral("LINHA %1 DO ANEXO %2").arg(line).arg(number);
            for (qsizetype a = 0; a < layout.amounts.size(); ++a)
                row << ctx.amount(-100000000, 900000000);
            writer.add(row);
        }
    }
}

} // namespace vqt::synthetic
