// Expense area: suppliers, budget lines of every entity and fund, and the year's ledger on
// them: commitments, the invoices of their liquidations, payment orders and how each
// order is apportioned among the commitments it pays.
#include "exercise_areas.h"
#include "generation_context.h"

namespace vqt::synthetic {

namespace {

// Economic categories of the budget lines (element of expense).
const char *const kCategories[] = { "3.1.90.11", "3.1.90.13", "3.3.90.30", "3.3.90.36", "3.3.90.39",
    "3.3.90.40", "3.3.50.43", "4.4.90.51", "4.4.90.52", "3.2.90.21", "4.6.90.71", "3.3.90.93" };

} // namespace

void fillExpense(GenerationContext &ctx)
{
    const qint64 suppliers = ctx.count(5000, 10);
    const qint64 lines = ctx.count(2000, 10);
    const qint64 commitments = ctx.count(25000, 20);
    const qint64 payments = ctx.count(15000, 10);

    TableWriter desfor = ctx.table(QStringLiteral("DESFOR"),
        { QStringLiteral("CODIF"), QStringLiteral("NOMEFOR"), QStringLiteral("NOME"), QStringLiteral("INSMF"),
            QStringLiteral("CODTIP"), QStringLiteral("BLOQ_OPCAO"), QStringLiteral("DATA_BLOQ") });
    for (qint64 c = 1; c <= suppliers; ++c) {
        const bool company = c % 3 != 0;
        const QString name = company ? QStringLiteral("FORNECEDOR %1 COMÉRCIO E SERVIÇOS LTDA").arg(c)
                                     : QStringLiteral("PESSOA FÍSICA Nº %1").arg(c);
        // One in twenty is blocked, on a day anywhere in the year.
        const bool blocked = c % 20 == 7;
        desfor.add({ c, name, name, company ? syntheticCnpj(1000 + c) : syntheticCpf(1000 + c),
            company ? QStringLiteral("01") : QStringLiteral("02"),
            blocked ? QStringLiteral("B") : (c % 2 ? QStringLiteral("N") : QVariant()),
            blocked ? QVariant(ctx.day()) : QVariant() });
    }

    TableWriter desdis = ctx.table(QStringLiteral("DESDIS"),
        { QStringLiteral("FICHA"), QStringLiteral("EMPRESA"), QStringLiteral("FUNDO"), QStringLiteral("BALCO"),
            QStringLiteral("EXTRA"), QStringLiteral("CATEC") });
    for (qint64 f = 1; f <= lines; ++f) {
        // One line in fifteen holds earlier years' unpaid commitments.
        const bool earlier = f % 15 == 0;
        desdis.add({ f, entityCode(int(f)), f % 4 == 0 ? QVariant(int(f / 4 % fundCount()) + 1) : QVariant(),
            earlier ? QStringLiteral("3211%1").arg(f % 10) : QStringLiteral("2213%1").arg(f % 10),
            earlier ? QStringLiteral("S") : QStringLiteral("N"),
            QString::fromLatin1(kCategories[f % qint64(std::size(kCategories))]) });
    }

    TableWriter despes = ctx.table(QStringLiteral("DESPES"),
        { QStringLiteral("PKEMP"), QStringLiteral("NEMPG"), QStringLiteral("FICHA"), QStringLiteral("CODIF"),
            QStringLiteral("DATAE"), QStringLiteral("TPEM"), QStringLiteral("VADEM"), QStringLiteral("CFPRO_ANT"),
            QStringLiteral("CATEC_ANT"), QStringLiteral("CODLO_ANT") });
    TableWriter invoices = ctx.table(QStringLiteral("NOTA"),
        { QStringLiteral("PKEMP"), QStringLiteral("NUMSUB"), QStringLiteral("NOTA"), QStringLiteral("SERIE"),
            QStringLiteral("DATA"), QStringLiteral("VALOR") });
    for (qint64 e = 1; e <= commitments; ++e) {
        const qint64 line = (e * 7919) % lines + 1;
        const bool earlier = line % 15 == 0;
        const int month = int((e - 1) * 12 / commitments) + 1;
        despes.add({ e, e, line, (e * 104729) % suppliers + 1, ctx.day(month),
            e % 5 == 0 ? QStringLiteral("GL") : (e % 7 == 0 ? QStringLiteral("ES") : QStringLiteral("OR")),
            ctx.amount(5000, 20000000),
            earlier ? QVariant(QStringLiteral("%1.%2.%3.%4")
                                   .arg(4 + e % 20, 2, 10, QLatin1Char('0'))
                                   .arg(100 + e % 300, 3, 10, QLatin1Char('0'))
                                   .arg(1000 + e % 50, 4, 10, QLatin1Char('0'))
                                   .arg(2000 + e % 90, 4, 10, QLatin1Char('0')))
                    : QVariant(),
            earlier ? QVariant(QString::fromLatin1(kCategories[e % qint64(std::size(kCategories))])) : QVariant(),
            earlier ? QVariant(QStringLiteral("02.01.%1").arg(e % 9 + 1, 2, 10, QLatin1Char('0'))) : QVariant() });
        // Three commitments in five are liquidated against an invoice.
        if (e % 5 < 3)
            invoices.add({ e, 1, QString::number(10000 + e), QStringLiteral("1"), ctx.day(month),
                ctx.amount(5000, 20000000) });
    }

    // Every order that pays commitments is apportioned (the submission run stops on one
    // that is not).
    TableWriter orders = ctx.table(QStringLiteral("ORDPAG"),
        { QStringLiteral("ORDPG"), QStringLiteral("ORDPGSEQ"), QStringLiteral("EMPRESA"), QStringLiteral("COMP"),
            QStringLiteral("DTPAG"), QStringLiteral("VALOR") });
    TableWriter shares = ctx.table(QStringLiteral("RATEIO_PAGAMENTO"),
        { QStringLiteral("ID"), QStringLiteral("ORDPG"), QStringLiteral("PKEMP"), QStringLiteral("VALOR") });
    qint64 share = 0;
    for (qint64 o = 1; o <= payments; ++o) {
        const int month = int((o - 1) * 12 / payments) + 1;
        const QVariant value = ctx.amount(5000, 10000000);
        orders.add({ o, o, entityCode(int(o)), QStringLiteral("S"), ctx.day(month), value });
        const int parts = o % 3 == 0 ? 2 : 1;
        for (int p = 0; p < parts; ++p)
            shares.add({ ++share, o, (o * 31 + p) % commitments + 1, ctx.amount(1000, 5000000) });
    }
}

} // namespace vqt::synthetic
