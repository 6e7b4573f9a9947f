#include "core/screen/grid_column.h"

#include "platform/memtable/mem_table_error.h"
#include "platform/memtable/value_convert.h"

#include <QRegularExpression>

namespace vqt {

QString fieldDisplayText(const FieldDef &def, const QVariant &stored)
{
    if (def.isFixedPoint() && stored.isValid())
        return memvalue::formatScaled(memvalue::toScaled(def, stored, def.decimals), def.decimals, u',', false);
    return memvalue::toText(def, stored);
}

bool isMoneyField(const FieldDef &def)
{
    return def.type == FieldType::Currency || (def.isFixedPoint() && def.decimals == 2);
}

QString moneyText(qlonglong cents)
{
    const bool negative = cents < 0;
    // The magnitude as unsigned, so the most negative value does not overflow.
    const qulonglong magnitude = negative ? qulonglong(0) - qulonglong(cents) : qulonglong(cents);
    QString units = QString::number(magnitude / 100);
    for (qsizetype at = units.size() - 3; at > 0; at -= 3)
        units.insert(at, u'.');
    const QString fraction = QStringLiteral("%1").arg(magnitude % 100, 2, 10, QLatin1Char('0'));
    return (negative ? QStringLiteral("-") : QString()) + units + u',' + fraction;
}

QString ungroupedAmount(const QString &text)
{
    // Groups of three digits after the first one to three, then the decimal comma or a
    // second group: a lone "." keeps its meaning of a decimal point ("1.5", "1.500"), as
    // wherever amounts are typed.
    static const QRegularExpression grouped(
        QStringLiteral("^\\s*[-+]?[0-9]{1,3}((\\.[0-9]{3})+,[0-9]*|(\\.[0-9]{3}){2,})\\s*$"));
    if (!grouped.match(text).hasMatch())
        return text;
    QString plain = text;
    return plain.remove(u'.');
}

QString fieldGridText(const FieldDef &def, const QVariant &stored)
{
    if (!stored.isValid() || !isMoneyField(def))
        return fieldDisplayText(def, stored);
    try {
        return moneyText(memvalue::toScaled(def, stored, 2));
    } catch (const MemTableError &) {
        // Beyond what cents can count: shown as stored.
        return fieldDisplayText(def, stored);
    }
}

} // namespace vqt
