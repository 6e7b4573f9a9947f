// The budget-guidelines law (LDO) tables of the exercise, as the plan module leaves them:
// every line of every annex file, and the tables only "LDO.XML" reads (fiscal risks and the
// pension regime with their structure rows, the indices, the actuarial projection).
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

    const int year = ctx.year();
    TableWriter risks = ctx.table(QStringLiteral("LDO_RISCOS"),
        { QStringLiteral("ANO"), QStringLiteral("COD"), QStringLiteral("DESC1"), QStringLiteral("DESC2"),
            QStringLiteral("VANO2") });
    for (int cod = 1; cod <= 14; ++cod)
        risks.add({ year, cod, QStringLiteral("RISCO FISCAL %1").arg(cod),
            QStringLiteral("PROVIDÊNCIA DO RISCO %1").arg(cod), ctx.amount(0, 5000000) });

    // Every line of the pension annex, its structure row 51 among them.
    TableWriter pension = ctx.table(QStringLiteral("LDO_RPPS"),
        { QStringLiteral("ANO"), QStringLiteral("COD"), QStringLiteral("DESCRICAO"), QStringLiteral("VANO1"),
            QStringLiteral("VANO2"), QStringLiteral("VANO3") });
    for (int cod = 1; cod <= 112; ++cod)
        pension.add({ year, cod, QStringLiteral("LINHA %1 DO RPPS").arg(cod), ctx.amount(0, 90000000),
            ctx.amount(0, 90000000), ctx.amount(0, 90000000) });

    TableWriter indices = ctx.table(
        QStringLiteral("LDOINDCORR"), { QStringLiteral("IDENT"), QStringLiteral("ANO"), QStringLiteral("VALOR") });
    for (int y = year - 3; y <= year + 3; ++y) {
        indices.add({ QStringLiteral("IPCA"), y, ctx.amount(200, 900) });
        indices.add({ QStringLiteral("PIB"), y, ctx.amount(100000000000LL, 900000000000LL) });
        indices.add({ QStringLiteral("RCL"), y, ctx.amount(10000000000LL, 90000000000LL) });
    }

    // The actuarial projection covers 75 years, as the regime's valuation does.
    TableWriter projection = ctx.table(QStringLiteral("LDO_PROJECAO"),
        { QStringLiteral("ANO"), QStringLiteral("EXER"), QStringLiteral("REPRE"), QStringLiteral("DEPRE") });
    for (int y = year; y < year + 75; ++y)
        projection.add({ year, y, ctx.amount(0, 900000000), ctx.amount(0, 900000000) });
}

} // namespace vqt::synthetic
