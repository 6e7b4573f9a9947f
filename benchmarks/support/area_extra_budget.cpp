// Extra-budgetary area: the entities' extra-budgetary items (advances, other values,
// deposits, other obligations and the items of earlier years' unpaid commitments) with
// their balances, and the court accounts of those items, one in twenty left out of the
// court chart.
#include "exercise_areas.h"
#include "generation_context.h"

namespace vqt::synthetic {

namespace {

// The court account prefixes of the extra-budgetary items and their kind's title.
struct ItemKind
{
    const char *prefix;
    const char *title;
};
const ItemKind kKinds[] = {
    { "1131", "ADIANTAMENTOS CONCEDIDOS" },
    { "1138", "OUTROS VALORES A RECEBER" },
    { "2188", "DEPÓSITOS E CONSIGNAÇÕES" },
    { "2189", "OUTRAS OBRIGAÇÕES A PAGAR" },
};

} // namespace

void fillExtraBudget(GenerationContext &ctx)
{
    TableWriter extra = ctx.table(QStringLiteral("EXTRA"),
        { QStringLiteral("EXTRA"), QStringLiteral("EMPRESA"), QStringLiteral("DESCRICAO"), QStringLiteral("BALCO"),
            QStringLiteral("BALCO_VQT"), QStringLiteral("SALDO_INICIAL"), QStringLiteral("CREDIT"),
            QStringLiteral("DEBIT"), QStringLiteral("SALDO"), QStringLiteral("RPROC") });
    TableWriter chart = ctx.table(QStringLiteral("CONPLA_VQT"),
        { QStringLiteral("BALCO"), QStringLiteral("TITCO"), QStringLiteral("TIPO") });
    // Balances in cents, so the item's SALDO is exactly SALDO_INICIAL + CREDIT - DEBIT.
    const auto cents = [&ctx](qint64 low, qint64 high) { return ctx.amount(low, high).toString(); };
    const auto text = [](qint64 c) {
        return QStringLiteral("%1%2.%3").arg(c < 0 ? QStringLiteral("-") : QString()).arg(qAbs(c) / 100).arg(
            qAbs(c) % 100, 2, 10, QLatin1Char('0'));
    };
    const auto toCents = [](const QString &t) { return qint64(qRound64(t.toDouble() * 100)); };

    const qint64 items = ctx.count(400, 8);
    for (int e = 0; e < entityCount(); ++e) {
        const int entity = entityCode(e);
        extra.add({ kExtraNotProcessed, entity, QStringLiteral("RESTOS A PAGAR NÃO PROCESSADOS"),
            QStringLiteral("32110"), QVariant(), 0, 0, 0, 0, QStringLiteral("N") });
        extra.add({ kExtraProcessed, entity, QStringLiteral("RESTOS A PAGAR PROCESSADOS"), QStringLiteral("32111"),
            QVariant(), 0, 0, 0, 0, QStringLiteral("S") });
    }
    for (qint64 n = 1; n <= items; ++n) {
        const ItemKind &kind = kKinds[n % qint64(std::size(kKinds))];
        const QString account = QStringLiteral("%1%2").arg(QString::fromLatin1(kind.prefix)).arg(n, 5, 10, QLatin1Char('0'));
        const qint64 inicial = toCents(cents(0, 50000000));
        const qint64 credit = toCents(cents(0, 200000000));
        const qint64 debit = toCents(cents(0, 200000000));
        extra.add({ 100 + n, entityCode(int(n)), QStringLiteral("%1 %2").arg(QString::fromUtf8(kind.title)).arg(n),
            QStringLiteral("9%1").arg(n), account, text(inicial), text(credit), text(debit),
            text(inicial + credit - debit), QVariant() });
        if (n % 20 != 7)
            chart.add({ account, QStringLiteral("%1 - CONTA %2").arg(QString::fromUtf8(kind.title)).arg(n),
                QStringLiteral("A") });
    }
}

} // namespace vqt::synthetic
