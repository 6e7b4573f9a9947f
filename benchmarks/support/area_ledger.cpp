// Ledger area: the court's chart of the accounts the fiscal annexes read, a year of daily
// entries on them (opening balances on 1 January, ordinary entries every month, closing
// ones on 31 December) with the budget classification they carry, and the account map of
// RREO annex 6 (STN_SQL).
#include "exercise_areas.h"
#include "generation_context.h"

namespace vqt::synthetic {

namespace {

struct Account
{
    const char *balco;
    bool debitNature; // assets and expense: debit balances
    const char *classification; // "R" revenue code, "D" expense nature, "" none
    int mapItem; // RREO05 item of STN_SQL, 0 none
};

// The families of RREO annex 6's national and São Paulo rows, and their neighbours.
const Account kAccounts[] = {
    { "111110100", true, "", 203 }, { "111110600", true, "", 203 }, { "111120100", true, "", 0 },
    { "112210100", true, "", 0 }, { "113510100", true, "", 205 }, { "113510800", true, "", 205 },
    { "114110000", true, "", 0 }, { "212110100", false, "", 200 }, { "212110205", false, "", 0 },
    { "222110100", false, "", 200 }, { "222310000", false, "", 0 }, { "218810100", false, "", 0 },
    { "228810400", false, "", 0 }, { "221410100", false, "", 0 }, { "345110100", true, "", 191 },
    { "343110200", true, "", 0 }, { "445110100", false, "", 190 }, { "443110200", false, "", 0 },
    { "521110100", true, "R", 0 }, { "521120100", true, "R", 0 }, { "521210100", true, "R", 0 },
    { "521290000", true, "R", 0 }, { "522110100", true, "D", 0 }, { "522120202", true, "D", 0 },
    { "522130100", true, "D", 0 }, { "621200000", false, "R", 0 }, { "621310000", false, "R", 0 },
    { "622130300", false, "D", 0 }, { "622130400", false, "D", 0 }, { "622130700", false, "D", 0 },
    { "631100000", false, "D", 0 }, { "631300000", false, "D", 0 }, { "632100000", false, "D", 0 },
    { "632700000", false, "D", 0 }, { "853700000", false, "", 0 }, { "863210000", false, "", 0 },
    { "893130000", false, "", 0 }, { "896210100", false, "", 0 },
};

const char *const kRevenueCodes[] = { "1112.50.0.1.01", "11125001", "1114.51.1.1.01", "1215.01.1.1.01",
    "1321.01.0.1.01", "1711.51.0.1.01", "17115101", "1721.50.0.1.01", "1922.01.2.1.01", "2211.01.0.1.01",
    "22110101", "2211.02.0.1.01", "2414.00.0.1.01", "9112.50.0.1.01", "9990.00.0.1.01", "9999.00.0.1.01" };
const char *const kNatures[] = { "3.1.90.11", "3.1.90.13", "3.3.90.39", "3.3.91.39", "3.2.90.21", "4.4.90.52",
    "4.5.90.66", "4.5.90.64", "4.6.90.71", "9.9.99.99" };
const char *const kSources[] = { "1.500", "1.540", "1.600", "1.800", "2.500", "1.001" };

} // namespace

void fillLedger(GenerationContext &ctx)
{
    const int accounts = int(std::size(kAccounts));
    TableWriter chart = ctx.table(QStringLiteral("CONPLA_VQT"),
        { QStringLiteral("BALCO"), QStringLiteral("TITCO"), QStringLiteral("TIPO"),
            QStringLiteral("IDENTIFICADOR_SUP_FINAN") });
    TableWriter map = ctx.table(QStringLiteral("STN_SQL"),
        { QStringLiteral("ID"), QStringLiteral("ANEXO"), QStringLiteral("EXERCICIO"), QStringLiteral("ITEM"),
            QStringLiteral("BALCO"), QStringLiteral("TIPO") });
    int mapId = 0;
    for (int a = 0; a < accounts; ++a) {
        const Account &account = kAccounts[a];
        chart.add({ QString::fromLatin1(account.balco), QStringLiteral("CONTA %1").arg(QString::fromLatin1(account.balco)),
            QStringLiteral("A"), a % 3 == 0 ? QVariant(QStringLiteral("F")) : (a % 3 == 1 ? QVariant(QStringLiteral("P")) : QVariant()) });
        if (account.mapItem)
            map.add({ ++mapId, QStringLiteral("RREO05"), QString::number(ctx.year()), account.mapItem,
                QString::fromLatin1(account.balco), a % 2 ? QStringLiteral("S") : QStringLiteral("U") });
    }

    // Entries are numbered by the table's trigger, as other areas' entries are.
    TableWriter entries = ctx.table(QStringLiteral("CONDIA_VQT"),
        { QStringLiteral("UG"), QStringLiteral("BALCO"), QStringLiteral("DATAE"),
            QStringLiteral("IE"), QStringLiteral("DEBIT"), QStringLiteral("CREDI"), QStringLiteral("CODRE"),
            QStringLiteral("CDCATEC"), QStringLiteral("CDCATEC_STN"), QStringLiteral("FONTE_STN"),
            QStringLiteral("ISF"), QStringLiteral("FICHA_DES") });
    const QDate opening(ctx.year(), 1, 1);
    const QDate closing(ctx.year(), 12, 31);
    const auto add = [&](const Account &account, int entity, const QDate &date, int ie, bool debit, const QVariant &value) {
        const QString kind = QString::fromLatin1(account.classification);
        const QVariant code = kind == QLatin1String("R")
            ? QVariant(QString::fromLatin1(kRevenueCodes[ctx.uniform(0, int(std::size(kRevenueCodes)) - 1)]))
            : QVariant();
        const QString nature = QString::fromLatin1(kNatures[ctx.uniform(0, int(std::size(kNatures)) - 1)]);
        const bool expense = kind == QLatin1String("D") || QByteArray(account.balco).startsWith("63");
        entries.add({ entityCode(entity), QString::fromLatin1(account.balco), date, ie, debit ? value : QVariant(0),
            debit ? QVariant(0) : value, code, expense ? QVariant(nature) : QVariant(),
            expense && ctx.chance(0.5) ? QVariant(nature) : QVariant(),
            QString::fromLatin1(kSources[ctx.uniform(0, int(std::size(kSources)) - 1)]),
            ctx.chance(0.3) ? QVariant(ctx.chance(0.5) ? QStringLiteral("F") : QStringLiteral("P")) : QVariant(),
            expense ? QVariant(ctx.uniform(1, 2000)) : QVariant() });
    };
    // Opening balances of every account of every entity.
    for (int a = 0; a < accounts; ++a)
        for (int e = 0; e < entityCount(); ++e)
            add(kAccounts[a], e, opening, 1, kAccounts[a].debitNature, ctx.amount(100000, 900000000));
    // Ordinary entries spread over the months, mostly on the account's own side.
    const qint64 count = ctx.count(60000, accounts * 12);
    for (qint64 n = 0; n < count; ++n) {
        const Account &account = kAccounts[n % accounts];
        const int month = int(n * 12 / count) + 1;
        const bool ownSide = ctx.chance(0.8);
        add(account, int(n / accounts), ctx.day(month), 5, ownSide == account.debitNature, ctx.amount(1000, 50000000));
    }
    // Closing entries (kinds 33 and 34) on the last day.
    for (int a = 0; a < accounts; ++a)
        add(kAccounts[a], a, closing, a % 2 ? 33 : 34, !kAccounts[a].debitNature, ctx.amount(1000, 1000000));

    // The obligation accounts of the annual accounts' obligations section (payroll
    // contributions, taxes, loans, court-ordered payments, other obligations): opening
    // balances, the months' retentions and payments and some cancellations (kind 10).
    static const Account kObligations[] = { { "221430101", false, "", 0 }, { "221410300", false, "", 0 },
        { "221431202", false, "", 0 }, { "221420100", false, "", 0 }, { "224110100", false, "", 0 },
        { "224310200", false, "", 0 }, { "222110101", false, "", 0 }, { "222510101", false, "", 0 },
        { "221110301", false, "", 0 }, { "223110103", false, "", 0 } };
    const int obligations = int(std::size(kObligations));
    for (const Account &account : kObligations) {
        chart.add({ QString::fromLatin1(account.balco), QStringLiteral("OBRIGAÇÃO %1").arg(QString::fromLatin1(account.balco)),
            QStringLiteral("A"), QVariant() });
        for (int e = 0; e < entityCount(); ++e)
            add(account, e, opening, 1, false, ctx.amount(100000, 90000000));
    }
    const qint64 movements = ctx.count(12000, obligations * 12);
    for (qint64 n = 0; n < movements; ++n) {
        const Account &account = kObligations[n % obligations];
        const int month = int(n * 12 / movements) + 1;
        const bool cancellation = ctx.chance(0.05);
        add(account, int(n / obligations) % entityCount(), ctx.day(month), cancellation ? 10 : 5,
            cancellation || ctx.chance(0.5), ctx.amount(1000, 5000000));
    }
}

} // namespace vqt::synthetic
