/*
 * Answers a revenue row of annex 3 without running the row's own statement. On first use,
 * readPasses sums the database's collections and forecast changes into maps keyed by item,
 * deducted item and month. Each call to rows then runs only the statement from matchingKeys, which
 * lists the row's keys, and adds those keys' months in memory. mergeable decides first whether a
 * form can be answered this way; when it cannot, rows returns nullopt and the caller runs the
 * row's statement. The passes are read once per object, so one object serves every row of one
 * database, and amounts stay in cents until they are written back as two-decimal text.
 */
#include "annexes/rreo/anexo03/anexo3_revenue_amounts.h"

#include <QMap>
#include <QSet>

namespace vqt {

namespace {

// The only join mergeable accepts. It is compared with the trimmed J slot as an exact string, so
// any other spacing, alias or case makes the form not mergeable.
const QString kEntityByKey = QStringLiteral("INNER JOIN TABEMPRESA T ON T.EMPRESA = Y.EMPRESA");

// Cents as the database writes a NUMERIC(18,2): "-1234.05".
QString a3raText(qint64 cents)
{
    // Negating in unsigned arithmetic keeps the most negative qint64 from overflowing. Example:
    // -123405 gives magnitude 123405, written as "-" + "1234" + "." + "05" = "-1234.05".
    const quint64 magnitude = cents < 0 ? quint64(0) - quint64(cents) : quint64(cents);
    return (cents < 0 ? QStringLiteral("-") : QString()) + QString::number(magnitude / 100) + u'.'
        + QStringLiteral("%1").arg(magnitude % 100, 2, 10, QLatin1Char('0'));
}

} // namespace

Anexo3RevenueAmounts::Anexo3RevenueAmounts(std::function<SqlRows(const QString &)> select)
    : m_select(std::move(select))
{
}

bool Anexo3RevenueAmounts::mergeable(const Form &form)
{
    const Anexo3QuerySlots &s = form.slots;
    // A join other than the entity looked up by key may repeat the entries.
    if (!s.j.trimmed().isEmpty() && s.j.trimmed() != kEntityByKey)
        return false;
    // R, R2, R3 and D are all checked without regard to case. A "Z." column belongs to RECEIT and
    // cannot be applied to the per-key sums.
    for (const QString &condition : { s.r, s.r2, s.r3, s.d }) {
        // A condition on the entry itself, or a sub-select, is not one on the keys.
        if (condition.contains(QStringLiteral("Z."), Qt::CaseInsensitive)
            || condition.contains(QStringLiteral("SELECT"), Qt::CaseInsensitive))
            return false;
    }
    // Pairs of every item with every deducted one would be too many to list.
    return s.dParts || s.d.contains(QStringLiteral("Y."));
}

QString Anexo3RevenueAmounts::matchingKeys(const Form &form)
{
    const Anexo3QuerySlots &s = form.slots;
    // A non-empty join gets a trailing space so that the WHERE written after it stays a separate
    // word.
    const QString join = s.j.trimmed().isEmpty() ? QString() : s.j.trimmed() + u' ';
    // R2 joins the realised part only in the national form with extra slots. R3 is appended only
    // to the forecast part below.
    const QString extraR = form.national && form.withExtraSlots ? s.r2 : QString();
    QString sql = QStringLiteral("SELECT 0 AS KIND, Y.FICHA, CAST(NULL AS INTEGER) AS DEDUZ, "
                                 "CAST(NULL AS NUMERIC(18,2)) AS V FROM RECDIS Y ")
        + join + QStringLiteral("WHERE Y.EXTRA = 'N' ") + s.r + extraR
        ;
    // With D in two parts, the first part filters the deduction items (KIND 1). The second part,
    // when non-empty, lists the deducted items from X alone (KIND 3). Without parts, the cross
    // join lists every (Y, X) pair D allows, which mergeable keeps few by requiring D to name Y.
    if (s.dParts) {
        sql += QStringLiteral(" UNION ALL SELECT 1, Y.FICHA, CAST(NULL AS INTEGER), CAST(NULL AS NUMERIC(18,2)) "
                              "FROM RECDIS Y ")
            + join + QStringLiteral("WHERE Y.EXTRA = 'N' ") + s.dParts->first;
        if (!s.dParts->second.trimmed().isEmpty())
            sql += QStringLiteral(" UNION ALL SELECT 3, X.FICHA, CAST(NULL AS INTEGER), "
                                  "CAST(NULL AS NUMERIC(18,2)) FROM RECDIS X WHERE 1 = 1 ")
                + s.dParts->second;
    } else {
        sql += QStringLiteral(" UNION ALL SELECT 1, Y.FICHA, X.FICHA, CAST(NULL AS NUMERIC(18,2)) FROM RECDIS Y "
                              "CROSS JOIN RECDIS X ")
            + join + QStringLiteral("WHERE Y.EXTRA = 'N' ") + s.d;
    }
    if (form.national) {
        // KIND 2 carries TOTOR in V. A NULL stays NULL so that rows can tell an item with no
        // forecast.
        sql += QStringLiteral(" UNION ALL SELECT 2, Y.FICHA, CAST(NULL AS INTEGER), Y.TOTOR FROM RECDIS Y ") + join
            + QStringLiteral("WHERE Y.EXTRA = 'N' ") + s.r + u' ' + (form.withExtraSlots ? s.r3 : QString());
    }
    return sql;
}

void Anexo3RevenueAmounts::readPasses()
{
    // The three passes run only on the first call; later rows reuse the maps.
    if (m_read)
        return;
    // An entry without a date falls in no month: the statements compare its month.
    // An entry deducting an item the database does not know deducts nothing: the
    // statements meet the deducted item by an inner join.
    QSet<qint64> known;
    // Every item the database knows. A deduction pointing to any other item is dropped below.
    const SqlRows items = m_select(QStringLiteral("SELECT FICHA FROM RECDIS"));
    for (qsizetype r = 0; r < items.size(); ++r)
        known.insert(items.value(r, 0).toLongLong());
    const SqlRows collections = m_select(QStringLiteral(
        "SELECT Z.FICHA, Z.FICHADEDUZ, EXTRACT(MONTH FROM Z.DTLAN) AS M, SUM(Z.VAREC) AS V, COUNT(Z.VAREC) AS N "
        "FROM RECEIT Z WHERE Z.DTLAN IS NOT NULL GROUP BY Z.FICHA, Z.FICHADEDUZ, EXTRACT(MONTH FROM Z.DTLAN)"));
    for (qsizetype r = 0; r < collections.size(); ++r) {
        const int month = collections.value(r, 2).toInt();
        // COUNT ignores nulls, so a group of only null amounts adds 0 and leaves anyValue false,
        // matching a SUM that would give null.
        const bool any = collections.value(r, 4).toLongLong() > 0;
        const qint64 v = collections.cents(r, QStringLiteral("V"));
        const auto add = [&](MonthSum &m) {
            m.cents += v;
            m.anyValue = m.anyValue || any;
        };
        add(m_collected[collections.value(r, 0).toLongLong()][month]);
        // Every group adds to its item's collected months. Only groups whose deducted item is
        // non-null and known also add to m_deducting.
        if (!collections.value(r, 1).isNull() && known.contains(collections.value(r, 1).toLongLong()))
            add(m_deducting[collections.value(r, 0).toLongLong()][collections.value(r, 1).toLongLong()][month]);
    }
    const SqlRows changes = m_select(QStringLiteral(
        "SELECT Z.FICHA, EXTRACT(MONTH FROM Z.DTLAN) AS M, SUM(Z.VALOR) AS V FROM RECALP Z "
        "WHERE Z.DTLAN IS NOT NULL GROUP BY Z.FICHA, EXTRACT(MONTH FROM Z.DTLAN)"));
    for (qsizetype r = 0; r < changes.size(); ++r) {
        // A group whose VALOR sums are all null adds nothing to the changes.
        if (changes.value(r, 2).isNull())
            continue;
        m_changes[changes.value(r, 0).toLongLong()][changes.value(r, 1).toInt()] += changes.cents(r, QStringLiteral("V"));
    }
    m_read = true;
}

std::optional<SqlRows> Anexo3RevenueAmounts::rows(const Form &form, const QString &op, const QString &month)
{
    bool ok = false;
    const int bound = month.toInt(&ok);
    // Falls back (nullopt) when the form does not merge, the month is not an integer, or op is
    // neither "<=" nor ">=".
    if (!mergeable(form) || !ok || (op != QLatin1String("<=") && op != QLatin1String(">=")))
        return std::nullopt;
    readPasses();
    const SqlRows matching = m_select(matchingKeys(form));
    const bool upTo = op == QLatin1String("<=");

    QMap<int, MonthSum> months;
    const auto take = [&](const Months &of) {
        for (auto it = of.constBegin(); it != of.constEnd(); ++it) {
            // "<=" keeps the months up to the bound, ">=" the months from it. For example, with
            // bound 4 and "<=", months 1 to 4 are kept. Because months is a QMap, the output comes
            // out sorted by month.
            if (upTo ? it.key() > bound : it.key() < bound)
                continue;
            MonthSum &m = months[it.key()];
            m.cents += it->cents;
            m.anyValue = m.anyValue || it->anyValue;
        }
    };
    // With D in two parts: the deducted items it takes (none listed: any).
    const bool split = form.slots.dParts.has_value();
    // True when D is not split, since the statement already chose each pair, or when its second
    // part is empty and so lists no KIND 3 rows.
    const bool anyDeducted = !split || form.slots.dParts->second.trimmed().isEmpty();
    QSet<qint64> deducted;
    // The KIND 3 items are gathered in a first loop so that the set is complete before any KIND 1
    // row reads it, whatever the order of the union's rows.
    for (qsizetype r = 0; r < matching.size(); ++r) {
        if (matching.value(r, 0).toInt() == 3)
            deducted.insert(matching.value(r, 1).toLongLong());
    }
    bool anyForecastItem = false;
    qint64 forecast = 0;
    for (qsizetype r = 0; r < matching.size(); ++r) {
        const int kind = matching.value(r, 0).toInt();
        if (kind == 0) {
            const auto found = m_collected.constFind(matching.value(r, 1).toLongLong());
            if (found != m_collected.constEnd())
                take(*found);
        } else if (kind == 1) {
            const auto item = m_deducting.constFind(matching.value(r, 1).toLongLong());
            if (item == m_deducting.constEnd())
                continue;
            // Split: every deducted item of this deduction item counts if it is in the set (or if
            // any counts). Unsplit: only the pair's own deducted item, from column 2, counts.
            if (split) {
                for (auto it = item->constBegin(); it != item->constEnd(); ++it) {
                    if (anyDeducted || deducted.contains(it.key()))
                        take(*it);
                }
            } else {
                const auto found = item->constFind(matching.value(r, 2).toLongLong());
                if (found != item->constEnd())
                    take(*found);
            }
        } else if (kind == 2) {
            // Set even for a null forecast, so that the forecast row still prints, adding 0 for
            // that item.
            anyForecastItem = true;
            // A null forecast makes the item's updated forecast null, and COALESCE makes it 0.
            if (matching.value(r, 3).isNull())
                continue;
            forecast += matching.cents(r, QStringLiteral("V"));
            const auto changes = m_changes.constFind(matching.value(r, 1).toLongLong());
            if (changes == m_changes.constEnd())
                continue;
            // The forecast changes are always those up to the month.
            for (auto it = changes->constBegin(); it != changes->constEnd(); ++it) {
                // Unlike the collections, the changes ignore op: with ">=" and bound 4, changes of
                // months 1 to 4 are still added.
                if (it.key() <= bound)
                    forecast += *it;
            }
        }
    }

    const QString zero = QStringLiteral("0");
    QStringList columns { QStringLiteral("MES"), QStringLiteral("VALOR") };
    if (form.national)
        columns << QStringLiteral("VALOR_DOTACAO");
    QList<QVariantList> result;
    // The forecast row comes first, with an empty MES, "0" in VALOR and the forecast in
    // VALOR_DOTACAO. It is written only when some KIND 2 item matched.
    if (form.national && anyForecastItem)
        result << QVariantList { QString(), zero, a3raText(forecast) };
    for (auto it = months.constBegin(); it != months.constEnd(); ++it) {
        // Month 3 prints as "03". VALOR stays null when the month had no non-null amount. In the
        // national form, month rows carry "0" in VALOR_DOTACAO.
        QVariantList row { QStringLiteral("%1").arg(it.key(), 2, 10, QLatin1Char('0')),
            it->anyValue ? QVariant(a3raText(it->cents)) : QVariant() };
        if (form.national)
            row << zero;
        result << row;
    }
    return SqlRows(columns, form.national ? QList<int> { 0, 2, 2 } : QList<int> { 0, 2 }, result);
}

} // namespace vqt
