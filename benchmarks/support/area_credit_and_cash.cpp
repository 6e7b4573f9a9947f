// Credit and cash area: what RGF annexes 4 and 5 read besides the other areas' rows. The
// court ledger's credit operations (revenue entries of loans and securities on the accounts
// 6212/6213, the control accounts of financed acquisitions, assumed debts, prohibited
// operations and instalment plans), the other financial obligations (2188) and a
// consortium's insufficiency (8535) by funding source, and the entities' cash accounts
// (court account 111) by funding source with a year of movements.
#include "exercise_areas.h"
#include "generation_context.h"

#include "platform/db/connection.h"
#include "platform/db/sql_rows.h"

#include <QSet>

namespace vqt::synthetic {

namespace {

// The year's codes: the previous exercise (2021) uses the older revenue codes and control
// accounts, the exercise (2022) the newer ones.
struct YearCodes
{
    QStringList revenueCodes; // credit-operation revenue codes (rows 2, 3, 6, 10, 12, 16, restructuring)
    QStringList controlAccounts; // account-form rows
    QStringList sources; // funding sources of the cash and the obligations
};

YearCodes codesOf(bool previous)
{
    if (previous)
        return { { "21110010", "21210010", "2118011", "2118013", "2112001", "2119001", "2118015", "2128011",
                     "2122001", "2128015", "2111002", "2128016" },
            { "893110000", "893120000", "893130000", "853600000", "893210000", "893230000", "893400000",
                "893310100", "893310200", "893310300", "212110205" },
            { "1.001", "1.090", "1.111", "1.112", "1.120", "1.211", "1.212", "1.311", "1.410", "1.420", "1.920",
                "1.930", "1.510", "1.910", "1.971" } };
    return { { "211101", "212101", "211201", "211250", "211253", "211999", "211254", "212201", "212999", "212254",
                 "211102", "212255" },
        { "863110100", "863110200", "863110300", "853600000", "863120100", "863120300", "863140000", "863150101",
            "863150102", "863150103", "863150199", "212110205" },
        { "1.500", "1.501", "1.540", "1.550", "1.599", "1.600", "1.660", "1.700", "1.754", "1.755", "1.800",
            "1.801", "1.880", "1.860" } };
}

} // namespace

void fillCreditAndCash(GenerationContext &ctx)
{
    const YearCodes codes = codesOf(ctx.previousExercise());
    const int year = ctx.year();

    TableWriter chart = ctx.table(QStringLiteral("CONPLA_VQT"),
        { QStringLiteral("BALCO"), QStringLiteral("TITCO"), QStringLiteral("TIPO") });
    // The accounts the other areas have not put in the chart.
    const SqlRows charted = ctx.connection().select(QStringLiteral("SELECT BALCO FROM CONPLA_VQT"));
    QSet<QString> known;
    for (qsizetype i = 0; i < charted.size(); ++i)
        known.insert(charted.value(i, 0).toString().trimmed());
    for (const QString &balco : codes.controlAccounts + QStringList { QStringLiteral("621300000"),
             QStringLiteral("853510100"), QStringLiteral("218810200") })
        if (!known.contains(balco))
            chart.add({ balco, QStringLiteral("CONTA %1").arg(balco), QStringLiteral("A") });

    TableWriter entries = ctx.table(QStringLiteral("CONDIA_VQT"),
        { QStringLiteral("UG"), QStringLiteral("BALCO"), QStringLiteral("DATAE"), QStringLiteral("IE"),
            QStringLiteral("DEBIT"), QStringLiteral("CREDI"), QStringLiteral("CODRE"), QStringLiteral("FONTE_STN") });
    const auto source = [&] { return codes.sources.at(ctx.uniform(0, int(codes.sources.size()) - 1)); };
    // Credit operations: revenue entries and control accounts spread over the months and
    // entities, with opening balances and a few closing entries.
    const qint64 operations = ctx.count(60000, 24);
    for (qint64 n = 0; n < operations; ++n) {
        const int month = int(n * 12 / operations) + 1;
        const int entity = int(n % entityCount());
        const int ie = n % 97 == 0 ? 34 : (n % 53 == 0 ? 1 : 5);
        const QDate on = ie == 1 ? QDate(year, 1, 1) : ie == 34 ? QDate(year, 12, 31) : ctx.day(month);
        const bool credit = ctx.chance(0.85);
        if (n % 2 == 0) {
            const QString code = codes.revenueCodes.at(ctx.uniform(0, int(codes.revenueCodes.size()) - 1));
            entries.add({ entityCode(entity), n % 4 == 0 ? QStringLiteral("621200000") : QStringLiteral("621300000"), on,
                ie, credit ? QVariant(0) : ctx.amount(1000, 20000000), credit ? ctx.amount(1000, 20000000) : QVariant(0),
                code, source() });
        } else {
            const QString account = codes.controlAccounts.at(ctx.uniform(0, int(codes.controlAccounts.size()) - 1));
            entries.add({ entityCode(entity), account, on, ie, credit ? QVariant(0) : ctx.amount(1000, 5000000),
                credit ? ctx.amount(1000, 5000000) : QVariant(0), QVariant(), source() });
        }
    }
    // Other financial obligations and insufficiencies by source.
    const qint64 obligations = ctx.count(20000, 12);
    for (qint64 n = 0; n < obligations; ++n) {
        const bool insufficiency = n % 10 == 0;
        entries.add({ entityCode(int(n % entityCount())),
            insufficiency ? QStringLiteral("853510100") : QStringLiteral("218810200"), ctx.day(int(n * 12 / obligations) + 1),
            5, ctx.chance(0.3) ? ctx.amount(100, 1000000) : QVariant(0), ctx.amount(100, 3000000), QVariant(), source() });
    }

    // Cash: one bank account per entity, a sub-account per source on the court's cash
    // account, the opening balances and a year of movements. Numbered from 70,000,000 (the
    // contracts area numbers from 50,000,000, the education area from 1).
    TableWriter banks = ctx.table(QStringLiteral("DESCON"), { QStringLiteral("CONTA"), QStringLiteral("EMPRESA") });
    TableWriter detail = ctx.table(QStringLiteral("DESCON_DETALHE"),
        { QStringLiteral("CONTAD"), QStringLiteral("CONTA"), QStringLiteral("FONTE_STN"), QStringLiteral("COMPFR_STN"),
            QStringLiteral("BALCO_VQT") });
    TableWriter movement = ctx.table(QStringLiteral("ORDCAI"),
        { QStringLiteral("ID"), QStringLiteral("CONTA"), QStringLiteral("CONTAD"), QStringLiteral("DTLAN"),
            QStringLiteral("CREDI"), QStringLiteral("DEBIT") });
    QList<std::pair<int, QString>> lines;
    qint64 id = 70000000;
    for (int e = 0; e < entityCount(); ++e) {
        const QString conta = QStringLiteral("CX%1").arg(entityCode(e));
        banks.add({ conta, entityCode(e) });
        for (int s = 0; s < codes.sources.size(); ++s) {
            const int contad = 300000 + int(lines.size());
            lines << std::pair { contad, conta };
            const QVariant complement = s % 3 == 0 ? QVariant(QStringLiteral("1001"))
                : s % 3 == 1                       ? QVariant(QStringLiteral("1002"))
                                                   : QVariant();
            detail.add({ contad, conta, codes.sources.at(s), complement,
                s % 4 == 3 ? QStringLiteral("113810100") : QStringLiteral("111110600") });
            movement.add({ ++id, conta, contad, QDate(year, 1, 1), ctx.amount(100000, 500000000), 0 });
        }
    }
    const qint64 movements = ctx.count(20000, lines.size());
    for (qint64 n = 0; n < movements; ++n) {
        const auto &[contad, conta] = lines.at(n % lines.size());
        const bool in = ctx.chance(0.5);
        movement.add({ ++id, conta, contad, ctx.day(int(n * 12 / movements) + 1), in ? ctx.amount(100, 3000000) : QVariant(0),
            in ? QVariant(0) : ctx.amount(100, 3000000) });
    }
}

} // namespace vqt::synthetic
