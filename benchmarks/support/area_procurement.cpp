// Procurement area: the exercise's procurements as "Gerador XLS" lists them (every modality,
// most ratified), their items with the stock items and units of measure, the bidders of
// two rounds with their small-business claims, and the classified proposals with the
// final classification. Procurement 1 is a large trading session (1,000 items, four
// bidders each, at scale 1), so its participants workbook runs to thousands of rows.
#include "exercise_areas.h"
#include "generation_context.h"

namespace vqt::synthetic {

// Writes units of measure and stock items first, then each procurement with two sessions, its
// items, its bidders in both sessions, and a proposal plus final-ranking row per bidder and item.
void fillProcurement(GenerationContext &ctx)
{
    const int year = ctx.year();
    // Only used to bound the bidder codes below.
    const qint64 suppliers = ctx.count(5000, 10); // the expense area's DESFOR codes
    const qint64 procurements = ctx.count(800, 4);
    const qint64 bigItems = ctx.count(1000, 20);
    const char *const modalities[] = { "PP01", "PE01", "CON4", "DI01", "CCO2", "TOM3", "DI02", "CCO5", "TOM6",
        "CON7", "IN01", "LEIL", "XX99" };

    // Units of measure: half with the court's name.
    const char *const units[][3] = { { "UN", "UNIDADE", "Unidade" }, { "CX", "CAIXA", "Caixa" },
        { "KG", "QUILOGRAMA", "Quilogramas" }, { "LT", "LITRO", nullptr }, { "PCT", "PACOTE", nullptr },
        { "M", "METRO", nullptr } };
    // The last three units carry a null SIGLA_VQT, because their third entry is nullptr.
    TableWriter unit = ctx.table(QStringLiteral("CADUNIMEDIDA"),
        { QStringLiteral("SIGLA"), QStringLiteral("DESCRICAO"), QStringLiteral("SIGLA_VQT") });
    for (const auto &u : units)
        unit.add({ QString::fromLatin1(u[0]), QString::fromLatin1(u[1]), u[2] ? QVariant(QString::fromLatin1(u[2])) : QVariant() });
    const qint64 stockItems = ctx.count(3000, 30);
    TableWriter stock
        = ctx.table(QStringLiteral("CADEST"), { QStringLiteral("CADPRO"), QStringLiteral("DISC1"), QStringLiteral("UNID1") });
    // Stock codes are "MAT" plus six digits, so s = 42 gives "MAT000042". The unit cycles over the
    // six SIGLA values above, so every UNID1 exists in CADUNIMEDIDA.
    for (qint64 s = 1; s <= stockItems; ++s) {
        stock.add({ QStringLiteral("MAT%1").arg(s, 6, 10, QLatin1Char('0')),
            QStringLiteral("MATERIAL DE CONSUMO Nº %1 CONFORME ESPECIFICAÇÃO DO TERMO DE REFERÊNCIA").arg(s),
            QString::fromLatin1(units[s % 6][0]) });
    }

    TableWriter cadlic = ctx.table(QStringLiteral("CADLIC"),
        { QStringLiteral("NUMLIC"), QStringLiteral("EMPRESA"), QStringLiteral("PROCESSO"), QStringLiteral("PROCLIC"),
            QStringLiteral("DATAE"), QStringLiteral("DTHOM"), QStringLiteral("DISCR"), QStringLiteral("VALOR"),
            QStringLiteral("COMP"), QStringLiteral("MODLIC"), QStringLiteral("NUMPRO"), QStringLiteral("ANO"),
            QStringLiteral("ENVIOVQT") });
    TableWriter session = ctx.table(QStringLiteral("CADLIC_SESSAO"), { QStringLiteral("NUMLIC"), QStringLiteral("SESSAO") });
    TableWriter item = ctx.table(
        QStringLiteral("CADPROLIC"), { QStringLiteral("NUMLIC"), QStringLiteral("ITEM"), QStringLiteral("CADPRO") });
    TableWriter bidder = ctx.table(QStringLiteral("PROLICS"),
        { QStringLiteral("NUMLIC"), QStringLiteral("SESSAO"), QStringLiteral("CODIF"), QStringLiteral("REPRESENTANTE"),
            QStringLiteral("STATUS"), QStringLiteral("USA_PREFERENCIA") });
    TableWriter proposal = ctx.table(QStringLiteral("CADPRO_PROPOSTA"),
        { QStringLiteral("NUMLIC"), QStringLiteral("SESSAO"), QStringLiteral("CODIF"), QStringLiteral("ITEM"),
            QStringLiteral("ITEMP"), QStringLiteral("SUBEM"), QStringLiteral("QUAN1"), QStringLiteral("VATO1"),
            QStringLiteral("STATUS") });
    TableWriter finalRank = ctx.table(QStringLiteral("CADPRO_FINAL"),
        { QStringLiteral("NUMLIC"), QStringLiteral("ULT_SESSAO"), QStringLiteral("CODIF"), QStringLiteral("ITEMP"),
            QStringLiteral("SUBEM"), QStringLiteral("VATOF"), QStringLiteral("STATUS") });

    for (qint64 p = 1; p <= procurements; ++p) {
        // Procurement 1 has a fixed opening date of 10 February, uses bigItems items and exactly
        // four bidders, and always gets modality PP01.
        const bool big = p == 1;
        const QDate opened = big ? QDate(year, 2, 10) : ctx.day();
        // One in ten is still open (not listed).
        const QString comp = !big && p % 10 == 0 ? QStringLiteral("1") : QStringLiteral("3");
        // For p = 12 in 2022, PROCESSO is "00012/2022" and PROCLIC is "000012/22". Ratification
        // falls 25 days after opening. Modality is p % 13 among the thirteen codes. ENVIOVQT is
        // the opening month as two digits.
        cadlic.add({ p, entityCode(int(p)), QStringLiteral("%1/%2").arg(p, 5, 10, QLatin1Char('0')).arg(year),
            QStringLiteral("%1/%2").arg(p, 6, 10, QLatin1Char('0')).arg(year % 100, 2, 10, QLatin1Char('0')), opened,
            opened.addDays(25), QStringLiteral("AQUISIÇÃO DE MATERIAIS - PROCESSO %1").arg(p), ctx.amount(1000000, 500000000),
            comp, QString::fromLatin1(big ? "PP01" : modalities[p % 13]), int(p % 200) + 1, QString::number(year),
            QStringLiteral("%1").arg(opened.month(), 2, 10, QLatin1Char('0')) });
        // Each procurement has sessions 1 and 2, the same numbers the bidder loop and item rounds
        // use.
        session.add({ p, 1 });
        session.add({ p, 2 });
        const int items = big ? int(bigItems) : ctx.uniform(3, 20);
        const int bidders = big ? 4 : ctx.uniform(2, 4);
        // Bidders take consecutive supplier codes starting at 1 + (p * 7) % (suppliers − 4), so p
        // = 3 with 5000 suppliers starts at 22. At most four bidders keep the block within
        // 1..suppliers − 1. qMax avoids a zero divisor when suppliers ≤ 4.
        const qint64 firstBidder = 1 + (p * 7) % qMax<qint64>(1, suppliers - 4);
        // Every bidder is registered in both sessions, with an independent 40% chance of claiming
        // the small-business preference each time.
        for (int s = 1; s <= 2; ++s) {
            for (int b = 0; b < bidders; ++b) {
                bidder.add({ p, s, firstBidder + b, QStringLiteral("REPRESENTANTE %1").arg(b + 1), QStringLiteral("A"),
                    ctx.chance(0.4) ? QStringLiteral("S") : QStringLiteral("N") });
            }
        }
        for (int i = 1; i <= items; ++i) {
            // The stock item is 1 + (p * 31 + i) % stockItems, which always names an existing
            // CADEST code.
            item.add({ p, i, QStringLiteral("MAT%1").arg(1 + (p * 31 + i) % stockItems, 6, 10, QLatin1Char('0')) });
            // Items are disputed in the second round; one in five already closed in the first.
            const int round = i % 5 == 0 ? 1 : 2;
            // Every bidder proposes on every item in that item's round. SUBEM is b + 1, and ITEM
            // and ITEMP are both i.
            for (int b = 0; b < bidders; ++b) {
                // The price is drawn once so the proposal and its final-ranking row carry the same
                // value.
                const QVariant price = ctx.amount(100, 500000);
                proposal.add({ p, round, firstBidder + b, i, i, b + 1, ctx.uniform(1, 5000), price, QStringLiteral("C") });
                finalRank.add({ p, round, firstBidder + b, i, b + 1, price, QStringLiteral("C") });
            }
        }
    }
}

} // namespace vqt::synthetic
