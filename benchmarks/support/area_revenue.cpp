// Revenue area: the revenue code table, the revenue items of every entity over every code
// family RREO annex 3 selects (in the code structure the annex reads this database with),
// a year of receipts and deductions, forecast changes and planned deductions.
#include "annexes/rreo/anexo03/anexo3_conditions.h"
#include "annexes/rreo/anexo03/tdm_monta_anexo3.h"
#include "exercise_areas.h"
#include "generation_context.h"
#include "synthetic_exercise.h"

#include <QSet>

namespace vqt::synthetic {

namespace {

// A full revenue code ("1112.50.0.1.01") beginning with `pattern` ("1112.5", "2___.__._.2");
// the positions the pattern leaves open get random digits.
QString completeCode(GenerationContext &ctx, const QString &pattern)
{
    QString code = QStringLiteral("0000.00.0.0.00");
    for (qsizetype i = 0; i < code.size(); ++i) {
        if (code[i] == u'.')
            continue;
        const QChar fixed = i < pattern.size() ? pattern[i] : QChar(u'_');
        code[i] = fixed == u'_' ? QChar(u'0' + ctx.uniform(0, 9)) : fixed;
    }
    return code;
}

// Every include pattern of every annex 3 row in the structure this database is read with,
// then codes of every first digit (and the intra-budget ones), so other annexes find
// revenue too.
QStringList codeFamilies(const GenerationContext &ctx)
{
    const auto structure = TDmMontaAnexo3::structureFor(
        SyntheticExercise::kYear, QStringLiteral("SP"), !ctx.previousExercise())
                               .structure;
    QStringList families;
    for (int row = 1; row <= 60; ++row) {
        const auto condition = Anexo3Conditions::revenue(structure, row, QStringLiteral("SP"));
        if (!condition)
            continue;
        for (const QString &include : condition->include)
            if (!include.startsWith(u'(') && !families.contains(include))
                families << include;
    }
    // "72": intra-budget contributions, so RREO annex 1 computes its intra-budget sections.
    for (const char *first : { "11", "12", "13", "14", "16", "17", "19", "21", "22", "24", "72" })
        if (!families.contains(QLatin1String(first)))
            families << QString::fromLatin1(first);
    return families;
}

// The FUNDEB transfers (2022 and 2020 code structures), received on source "0031" and
// derived from the origin code 1758.01 in the code table, as RS's annex 3 reads them.
bool fundebTransfer(const QString &code)
{
    return code.startsWith(QLatin1String("1751.50")) || code.startsWith(QLatin1String("1758.01"));
}

// Origins of the code table (RECTAB.CODRE_ORIGEM): FUNDEB transfers and the current
// transfers the FUNDEB deductions are formed from.
struct Origin
{
    const char *prefix;
    const char *code;
    const char *number;
};
const Origin kOrigins[] = {
    { "1751.50", "1758.01.0.0.00", "17580100000" },
    { "1758.01", "1758.01.0.0.00", "17580100000" },
    { "171", "1710.00.0.0.00", "17100000000" },
    { "172", "1720.00.0.0.00", "17200000000" },
};

const Origin *originOf(const QString &code)
{
    for (const Origin &o : kOrigins)
        if (code.startsWith(QLatin1String(o.prefix)))
            return &o;
    return nullptr;
}

} // namespace

void fillRevenue(GenerationContext &ctx)
{
    const QStringList families = codeFamilies(ctx);
    const qint64 items = ctx.count(1000, families.size());
    const qint64 receipts = ctx.count(30000, items);

    TableWriter codes = ctx.table(QStringLiteral("RECTAB"),
        { QStringLiteral("CODRE"), QStringLiteral("NOMRE"), QStringLiteral("CODRENUMERO"),
            QStringLiteral("COD_VQT"), QStringLiteral("TIPO"), QStringLiteral("CODRE_ORIGEM") });
    QSet<QString> origins;
    for (const Origin &o : kOrigins) {
        const QString code = QString::fromLatin1(o.code);
        if (!origins.contains(code)) {
            origins.insert(code);
            codes.add({ code, QStringLiteral("ORIGEM %1").arg(code), QString::fromLatin1(o.number),
                QString::fromLatin1(o.number).left(10), QStringLiteral("S"), QVariant() });
        }
    }
    TableWriter recdis = ctx.table(QStringLiteral("RECDIS"),
        { QStringLiteral("FICHA"), QStringLiteral("CODRE"), QStringLiteral("EMPRESA"),
            QStringLiteral("EXTRA"), QStringLiteral("TOTOR"), QStringLiteral("COMPFR_STN"),
            QStringLiteral("FONCODIGO") });
    QSet<QString> known;
    struct Item
    {
        int ficha;
        bool deduction;
        int deducted; // the item a deduction deducts from
        QString code;
        QString deductedCode;
    };
    std::vector<Item> made;
    // Items of each family in turn; about one in eight gets a deduction item ("9" + code).
    for (int ficha = 1; ficha <= items; ++ficha) {
        const QString family = families[(ficha - 1) % families.size()];
        const bool deduction = ficha > families.size() && !made.empty() && ctx.chance(0.12);
        QString code;
        int deducted = 0;
        QString deductedCode;
        if (deduction) {
            const Item &base = made[size_t(ctx.uniform(0, int(made.size()) - 1))];
            deducted = base.deducted ? base.deducted : base.ficha;
            deductedCode = made[size_t(deducted - 1)].code;
            code = QStringLiteral("9") + completeCode(ctx, family).mid(1);
        } else {
            code = completeCode(ctx, family);
        }
        code = code.left(code.size() - 2) + QStringLiteral("%1").arg(ficha % 100, 2, 10, QLatin1Char('0'));
        if (!known.contains(code) && !origins.contains(code)) {
            known.insert(code);
            const Origin *origin = originOf(code);
            codes.add({ code, QStringLiteral("RECEITA %1").arg(code), QString(code).remove(u'.'),
                QString(code).remove(u'.').left(10), QStringLiteral("A"),
                origin ? QVariant(QString::fromLatin1(origin->code)) : QVariant() });
        }
        const QString compfr = code.startsWith(QLatin1String("171")) && ctx.chance(0.3)
            ? (ctx.chance(0.5) ? QStringLiteral("3110") : QStringLiteral("3120"))
            : QString();
        const qint64 forecast = ctx.uniform(10000, 5000000) * 100LL;
        recdis.add({ ficha, code, entityCode(ficha), QStringLiteral("N"),
            QStringLiteral("%1.00").arg(deduction ? -forecast / 500 : forecast / 100),
            compfr.isEmpty() ? QVariant() : QVariant(compfr),
            fundebTransfer(code) || code.startsWith(QLatin1String("95"))
                ? QStringLiteral("0031")
                : QStringLiteral("%1").arg(ctx.uniform(1, 9), 3, 10, QLatin1Char('0')) });
        made.push_back({ ficha, deduction, deducted, code, deductedCode });
    }

    TableWriter receit = ctx.table(QStringLiteral("RECEIT"),
        { QStringLiteral("NLANC"), QStringLiteral("FICHA"), QStringLiteral("DTLAN"), QStringLiteral("VAREC"),
            QStringLiteral("FICHADEDUZ"), QStringLiteral("HISTORICO") });
    for (qint64 n = 1; n <= receipts; ++n) {
        // Every item gets receipts, spread over the twelve months.
        const Item &item = made[size_t((n - 1) % qint64(made.size()))];
        const QVariant value = item.deduction ? ctx.amount(-500000, -100) : ctx.amount(100, 2500000);
        receit.add({ n, item.ficha, ctx.day(int((n - 1) / qint64(made.size())) % 12 + 1), value,
            item.deduction ? QVariant(item.deducted) : QVariant(), QStringLiteral("ARRECADAÇÃO %1").arg(n) });
    }

    TableWriter changes = ctx.table(QStringLiteral("RECALP"),
        { QStringLiteral("NLANC"), QStringLiteral("FICHA"), QStringLiteral("DTLAN"),
            QStringLiteral("VALOR") });
    const qint64 changeCount = ctx.count(2000);
    for (qint64 n = 1; n <= changeCount; ++n)
        changes.add({ n, made[size_t(ctx.uniform(0, int(made.size()) - 1))].ficha, ctx.day(),
            ctx.amount(-1000000, 3000000) });

    TableWriter planned = ctx.table(QStringLiteral("RECORC_DEDUCOES"),
        { QStringLiteral("ID"), QStringLiteral("FICHA"), QStringLiteral("CODRE_REF"),
            QStringLiteral("VALOR") });
    int id = 0;
    for (const Item &item : made)
        if (item.deduction)
            planned.add({ ++id, item.ficha, item.deductedCode, ctx.amount(-900000, -1000) });
    // The FUNDEB deductions planned on the transfers they are formed from (RS's FUNDEB loss
    // joins them by the deduction's own code).
    for (const Item &item : made)
        if (item.deduction && item.code.startsWith(QLatin1String("95")))
            planned.add({ ++id, item.deducted, item.code, ctx.amount(-900000, -1000) });
}

} // namespace vqt::synthetic
