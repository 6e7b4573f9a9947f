// Expense area: suppliers, budget lines of every entity and fund, and the year's ledger on
// them: commitments (with annulments of some earlier years' ones), their liquidations and
// invoices, payment orders and how each order is apportioned among the commitments it
// pays. Budget units and extra-budgetary items come from the extra_budget area; what links
// to them is derived from the row numbers, so no random draw is added here.
#include "exercise_areas.h"
#include "generation_context.h"

namespace vqt::synthetic {

namespace {

// Economic categories of the budget lines (element of expense).
const char *const kCategories[] = { "3.1.90.11", "3.1.90.13", "3.3.90.30", "3.3.90.36", "3.3.90.39",
    "3.3.90.40", "3.3.50.43", "4.4.90.51", "4.4.90.52", "3.2.90.21", "4.6.90.71", "3.3.90.93" };

// An amount text ("1234.56") in cents.
qint64 centsOf(const QVariant &amount)
{
    const QString text = amount.toString();
    const qsizetype point = text.indexOf(u'.');
    const qint64 whole = text.left(point).toLongLong();
    const qint64 fraction = text.mid(point + 1).toLongLong();
    return text.startsWith(u'-') ? whole * 100 - fraction : whole * 100 + fraction;
}

QVariant amountOfCents(qint64 cents)
{
    const qint64 a = cents < 0 ? -cents : cents;
    return QString((cents < 0 ? QStringLiteral("-") : QString())
        + QStringLiteral("%1.%2").arg(a / 100).arg(a % 100, 2, 10, QLatin1Char('0')));
}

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
            QStringLiteral("EXTRA"), QStringLiteral("CATEC"), QStringLiteral("PODER"), QStringLiteral("ORGAO"),
            QStringLiteral("UNIDADE"), QStringLiteral("CODLO"), QStringLiteral("FICHA_EXTRA"),
            QStringLiteral("RPROC") });
    for (qint64 f = 1; f <= lines; ++f) {
        // One line in fifteen holds earlier years' unpaid commitments, on the entity's
        // extra-budgetary item of not processed or of processed ones.
        const bool earlier = f % 15 == 0;
        const bool processed = earlier && f / 15 % 2 == 1;
        const BudgetUnit unit = budgetUnit(int(f));
        desdis.add({ f, entityCode(int(f)), f % 4 == 0 ? QVariant(int(f / 4 % fundCount()) + 1) : QVariant(),
            earlier ? QStringLiteral("3211%1").arg(f % 10) : QStringLiteral("2213%1").arg(f % 10),
            earlier ? QStringLiteral("S") : QStringLiteral("N"),
            QString::fromLatin1(kCategories[f % qint64(std::size(kCategories))]), unit.poder, unit.orgao,
            unit.unidade, unit.codlo(),
            earlier ? QVariant(processed ? kExtraProcessed : kExtraNotProcessed) : QVariant(),
            processed ? QStringLiteral("S") : QStringLiteral("N") });
    }

    TableWriter despes = ctx.table(QStringLiteral("DESPES"),
        { QStringLiteral("PKEMP"), QStringLiteral("NEMPG"), QStringLiteral("FICHA"), QStringLiteral("CODIF"),
            QStringLiteral("DATAE"), QStringLiteral("TPEM"), QStringLiteral("VADEM"), QStringLiteral("CFPRO_ANT"),
            QStringLiteral("CATEC_ANT"), QStringLiteral("CODLO_ANT"), QStringLiteral("ANO_RESTO"),
            QStringLiteral("PKEMPA") });
    TableWriter invoices = ctx.table(QStringLiteral("NOTA"),
        { QStringLiteral("PKEMP"), QStringLiteral("NUMSUB"), QStringLiteral("NOTA"), QStringLiteral("SERIE"),
            QStringLiteral("DATA"), QStringLiteral("VALOR") });
    TableWriter liquidations = ctx.table(QStringLiteral("DESSUB"),
        { QStringLiteral("PKEMP"), QStringLiteral("NUMSUB"), QStringLiteral("NUMLIQ"), QStringLiteral("DATAE"),
            QStringLiteral("VADEM"), QStringLiteral("DOC") });
    qint64 annulment = commitments;
    for (qint64 e = 1; e <= commitments; ++e) {
        const qint64 line = (e * 7919) % lines + 1;
        const bool earlier = line % 15 == 0;
        const int month = int((e - 1) * 12 / commitments) + 1;
        const QDate day = ctx.day(month);
        const QVariant value = ctx.amount(5000, 20000000);
        // An earlier year's commitment keeps its year (one to three years back) and unit.
        const QVariant year = earlier ? QVariant(ctx.year() - 1 - int(e % 3)) : QVariant();
        const QVariant unit = earlier ? QVariant(budgetUnit(int(e)).codlo()) : QVariant();
        const QVariant cfpro = earlier ? QVariant(QStringLiteral("%1.%2.%3.%4")
                                                      .arg(4 + e % 20, 2, 10, QLatin1Char('0'))
                                                      .arg(100 + e % 300, 3, 10, QLatin1Char('0'))
                                                      .arg(1000 + e % 50, 4, 10, QLatin1Char('0'))
                                                      .arg(2000 + e % 90, 4, 10, QLatin1Char('0')))
                                       : QVariant();
        const QVariant catec
            = earlier ? QVariant(QString::fromLatin1(kCategories[e % qint64(std::size(kCategories))])) : QVariant();
        despes.add({ e, e, line, (e * 104729) % suppliers + 1, day,
            e % 5 == 0 ? QStringLiteral("GL") : (e % 7 == 0 ? QStringLiteral("ES") : QStringLiteral("OR")), value,
            cfpro, catec, unit, year, QVariant() });
        // One earlier year's commitment in four has a tenth of it annulled in the year.
        if (earlier && e % 4 == 0)
            despes.add({ ++annulment, e, line, (e * 104729) % suppliers + 1, day, QStringLiteral("AN"),
                amountOfCents(-centsOf(value) / 10), cfpro, catec, unit, year, e });
        // Three commitments in five are liquidated against an invoice: whole, or 60 % of
        // them every other one.
        if (e % 5 < 3) {
            const QDate invoiceDay = ctx.day(month);
            invoices.add({ e, 1, QString::number(10000 + e), QStringLiteral("1"), invoiceDay,
                ctx.amount(5000, 20000000) });
            const qint64 cents = centsOf(value);
            liquidations.add({ e, 1, e, invoiceDay, amountOfCents(e % 2 == 0 ? cents : cents * 6 / 10),
                QStringLiteral("NOTA FISCAL") });
        }
    }

    // Every order that pays commitments is apportioned (the submission run stops on one
    // that is not).
    TableWriter orders = ctx.table(QStringLiteral("ORDPAG"),
        { QStringLiteral("ORDPG"), QStringLiteral("ORDPGSEQ"), QStringLiteral("EMPRESA"), QStringLiteral("COMP"),
            QStringLiteral("DTPAG"), QStringLiteral("VALOR") });
    TableWriter shares = ctx.table(QStringLiteral("RATEIO_PAGAMENTO"),
        { QStringLiteral("ID"), QStringLiteral("ORDPG"), QStringLiteral("PKEMP"), QStringLiteral("VALOR"),
            QStringLiteral("NUMSUB"), QStringLiteral("DTLAN") });
    qint64 share = 0;
    for (qint64 o = 1; o <= payments; ++o) {
        const int month = int((o - 1) * 12 / payments) + 1;
        const QVariant value = ctx.amount(5000, 10000000);
        const QDate day = ctx.day(month);
        orders.add({ o, o, entityCode(int(o)), QStringLiteral("S"), day, value });
        const int parts = o % 3 == 0 ? 2 : 1;
        for (int p = 0; p < parts; ++p)
            shares.add({ ++share, o, (o * 31 + p) % commitments + 1, ctx.amount(1000, 5000000), 1, day });
    }
}

} // namespace vqt::synthetic
