// Pension area: the municipality's own pension regime (RPPS) as RREO annex 4 reads it. The
// pay-as-you-go fund is entity 3 (core area); this area adds the capitalised fund, entity 6.
// For each fund: contribution, investment and other revenue items of the fund's source with
// receipts, benefit and administration budget lines (elements in the national chart, with
// dotation changes) with commitments, liquidations and payments, and daily ledger entries
// of the contributions the treasury makes and of the funds' cash and investments. Each
// exercise in its own code structure and sources (2022: 1215/7215 codes, sources _.800,
// _.801, _.802; 2021: 1218/7218 codes, sources _.410, _.420, _.430).
#include "exercise_areas.h"
#include "generation_context.h"

namespace vqt::synthetic {

namespace {

// Keys beyond what the other areas number (this area runs after them: the plan area
// changes the budget lines numbered up to the largest FICHA it finds).
constexpr qint64 kKeyBase = 10000000;

constexpr int kCapitalised = 6; // TIPO_PLANO_PREV "P"
constexpr int kPayAsYouGo = 3; // TIPO_PLANO_PREV "F" (core area)

// Benefit and administration elements (national chart, sub-element level).
const char *const kElements[] = { "3.1.90.01.01", "3.1.90.01.18", "3.1.90.03.01", "3.1.90.03.05", "3.1.90.05.01",
    "3.3.90.86.00", "3.1.90.91.09", "3.1.90.92.01", "3.3.90.39.99", "4.4.90.52.00", "3.1.90.11.01" };

// Revenue families of the funds: servants', employers', investment, compensation, other.
QStringList revenueCodes(bool from2022)
{
    if (from2022)
        return { "1215.01.1.1.%1", "1215.01.2.1.%1", "1215.01.3.1.%1", "7215.02.1.1.%1", "7215.50.1.1.%1",
            "1321.00.1.1.%1", "1329.00.1.1.%1", "1999.03.1.1.%1", "1999.01.1.1.%1", "1999.99.1.1.%1",
            "2200.00.1.1.%1" };
    return { "1218.01.1.1.%1", "1218.01.2.1.%1", "1218.01.3.1.%1", "7218.03.1.1.%1", "7218.03.2.1.%1",
        "1321.00.1.1.%1", "1329.00.1.1.%1", "1990.03.1.1.%1", "1990.01.1.1.%1", "1990.99.1.1.%1",
        "2200.00.1.1.%1" };
}

// Ledger accounts of the contributions, cash and investments annex 4 reads.
const char *const kAccounts[] = { "451320101", "451320199", "451320201", "451320202", "451320205", "451320299",
    "111110602", "111110603", "111110604", "111115101", "114410101", "114411101", "112410701", "112410706" };

} // namespace

void fillPension(GenerationContext &ctx)
{
    const bool from2022 = ctx.year() >= 2022;
    const QString sourceP = from2022 ? QStringLiteral("1.800") : QStringLiteral("1.410");
    const QString sourceF = from2022 ? QStringLiteral("1.801") : QStringLiteral("1.420");
    const QString sourceAdm = from2022 ? QStringLiteral("1.802") : QStringLiteral("1.430");
    const auto sourceOf = [&](int fund) { return fund == 0 ? sourceP : fund == 1 ? sourceF : sourceAdm; };
    const auto entityOf = [](int fund) { return fund == 1 ? kPayAsYouGo : kCapitalised; };

    ctx.table(QStringLiteral("TABEMPRESA"),
           { QStringLiteral("EMPRESA"), QStringLiteral("NOME"), QStringLiteral("CNPJ"), QStringLiteral("TIPO"),
               QStringLiteral("TIPO_PLANO_PREV"), QStringLiteral("COD_VQT") })
        .add({ kCapitalised, QStringLiteral("FUNDO PREVIDENCIÁRIO CAPITALIZADO"), syntheticCnpj(kCapitalised), 8,
            QStringLiteral("P"), QStringLiteral("0606") });

    // Revenue: items of each fund (the administration's under the capitalised entity).
    const QStringList codes = revenueCodes(from2022);
    const qint64 items = ctx.count(60, 6);
    const qint64 receipts = ctx.count(8000, 60);
    TableWriter recdis = ctx.table(QStringLiteral("RECDIS"),
        { QStringLiteral("FICHA"), QStringLiteral("CODRE"), QStringLiteral("EMPRESA"), QStringLiteral("FONTE_STN"),
            QStringLiteral("TOTOR"), QStringLiteral("EXTRA") });
    for (qint64 i = 0; i < items; ++i) {
        const int fund = int(i % 3);
        recdis.add({ kKeyBase + i, codes.at(int(i / 3 % codes.size())).arg(i % 100, 2, 10, QLatin1Char('0')),
            entityOf(fund), sourceOf(fund), ctx.amount(10000000, 500000000), QStringLiteral("N") });
    }
    TableWriter receit = ctx.table(QStringLiteral("RECEIT"),
        { QStringLiteral("NLANC"), QStringLiteral("FICHA"), QStringLiteral("DTLAN"), QStringLiteral("VAREC") });
    for (qint64 r = 0; r < receipts; ++r)
        receit.add({ kKeyBase + r, kKeyBase + r % items, ctx.day(int(r * 12 / receipts) + 1),
            ctx.amount(10000, 5000000) });

    // Expense: budget lines of each fund with changes, commitments liquidated and paid.
    const qint64 lines = ctx.count(80, 6);
    const qint64 commitments = ctx.count(3000, 30);
    TableWriter desdis = ctx.table(QStringLiteral("DESDIS"),
        { QStringLiteral("FICHA"), QStringLiteral("EMPRESA"), QStringLiteral("EXTRA"), QStringLiteral("CATEC"),
            QStringLiteral("CATEC_STN"), QStringLiteral("FONTE_STN"), QStringLiteral("FUNCAO"),
            QStringLiteral("SUBFUNCAO"), QStringLiteral("DOTAC") });
    TableWriter desald = ctx.table(
        QStringLiteral("DESALD"), { QStringLiteral("NLANC"), QStringLiteral("FICHA"), QStringLiteral("DTLAN"), QStringLiteral("VALOR") });
    for (qint64 l = 0; l < lines; ++l) {
        const int fund = int(l % 3);
        const QString element = QString::fromLatin1(kElements[l / 3 % qint64(std::size(kElements))]);
        const QString budgeted = element.left(10) + QStringLiteral(".00");
        desdis.add({ kKeyBase + l, entityOf(fund), QStringLiteral("N"), budgeted, budgeted, sourceOf(fund),
            QStringLiteral("09"), fund == 2 ? QStringLiteral("122") : QStringLiteral("272"),
            ctx.amount(50000000, 900000000) });
        desald.add({ kKeyBase + l, kKeyBase + l, ctx.day(), ctx.amount(-5000000, 20000000) });
    }
    TableWriter despes = ctx.table(QStringLiteral("DESPES"),
        { QStringLiteral("PKEMP"), QStringLiteral("NEMPG"), QStringLiteral("FICHA"), QStringLiteral("DATAE"),
            QStringLiteral("TPEM"), QStringLiteral("VADEM"), QStringLiteral("CATEC"), QStringLiteral("CATEC_STN") });
    TableWriter dessub = ctx.table(QStringLiteral("DESSUB"),
        { QStringLiteral("PKEMP"), QStringLiteral("NUMSUB"), QStringLiteral("NUMLIQ"), QStringLiteral("DATAE"),
            QStringLiteral("VADEM"), QStringLiteral("DOC") });
    TableWriter ordpag = ctx.table(QStringLiteral("ORDPAG"),
        { QStringLiteral("ORDPG"), QStringLiteral("ORDPGSEQ"), QStringLiteral("EMPRESA"), QStringLiteral("COMP"),
            QStringLiteral("DTPAG"), QStringLiteral("VALOR") });
    TableWriter rateio = ctx.table(QStringLiteral("RATEIO_PAGAMENTO"),
        { QStringLiteral("ID"), QStringLiteral("ORDPG"), QStringLiteral("PKEMP"), QStringLiteral("NUMSUB"),
            QStringLiteral("NEMPG"), QStringLiteral("DTLAN"), QStringLiteral("VALOR"), QStringLiteral("EMPRESA") });
    for (qint64 e = 0; e < commitments; ++e) {
        const qint64 line = e % lines;
        const int fund = int(line % 3);
        const QString element = QString::fromLatin1(kElements[line / 3 % qint64(std::size(kElements))]);
        const int month = int(e * 12 / commitments) + 1;
        const QDate committed = ctx.day(month);
        const QVariant value = ctx.amount(100000, 20000000);
        const qint64 key = kKeyBase + e;
        despes.add({ key, key, kKeyBase + line, committed, QStringLiteral("OR"), value, element, element });
        // Nine in ten are liquidated in full the same month; four in five of those paid.
        if (e % 10 == 9)
            continue;
        dessub.add({ key, 1, key, committed, value, QStringLiteral("FOLHA DE PAGAMEN") });
        if (e % 5 == 4)
            continue;
        ordpag.add({ key, key, entityOf(fund), QStringLiteral("S"), committed, value });
        rateio.add({ key, key, key, 1, key, committed, value, entityOf(fund) });
    }

    // Ledger: the court's accounts charted, then daily entries of both funds.
    TableWriter chart = ctx.table(QStringLiteral("CONPLA_VQT"),
        { QStringLiteral("BALCO"), QStringLiteral("TITCO"), QStringLiteral("TIPO") });
    for (const char *account : kAccounts)
        chart.add({ QString::fromLatin1(account), QStringLiteral("CONTA %1").arg(QLatin1String(account)),
            QStringLiteral("A") });
    const qint64 entries = ctx.count(20000, 100);
    TableWriter condia = ctx.table(QStringLiteral("CONDIA_VQT"),
        { QStringLiteral("UG"), QStringLiteral("BALCO"), QStringLiteral("DATAE"), QStringLiteral("IE"),
            QStringLiteral("DEBIT"), QStringLiteral("CREDI"), QStringLiteral("FONTE_STN") });
    for (qint64 n = 0; n < entries; ++n) {
        const int fund = int(n % 3);
        const bool credit = n % 2 == 0;
        const QVariant value = ctx.amount(1000, 10000000);
        condia.add({ entityOf(fund), QString::fromLatin1(kAccounts[n / 3 % qint64(std::size(kAccounts))]),
            ctx.day(int(n * 12 / entries) + 1), n % 50 == 0 ? 34 : 1, credit ? QVariant(0) : value,
            credit ? value : QVariant(0), sourceOf(fund) });
    }
}

} // namespace vqt::synthetic
