#pragma once

#include "platform/text/money.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <map>

namespace vqt {
class SqlRow;
class SqlRows;
}

namespace vqt::xml {

// How database values become the text of the court's documents, in one place. Amounts
// travel exactly from the cell (SqlRow::scaled) and are rounded only here.

// A scaled integer of `scale` decimals (0 to 18) rounded to a whole number, a half going
// to the even neighbour: 2.5 -> 2, 3.5 -> 4, -2.5 -> -2.
qint64 roundHalfEven(qint64 scaled, int scale);

// A whole amount (the 64-bit amount elements): the cell read exactly at four decimals,
// rounded halves to even; NULL gives 0.
qint64 wholeAmount(const SqlRow &row, const QString &column);

// The exact amounts of `amountColumn` added up per text of `codeColumn` (NULL counts 0):
// a statement may return a code in several rows.
std::map<QString, Money> sumsByCode(const SqlRows &rows, const QString &codeColumn, const QString &amountColumn);

// A 32-bit integer from a cell or a text (integer columns, "2019"); NULL gives 0. A value
// that is no whole number, or out of range, raises ConversionError
// ("'20x9' não é um valor inteiro válido").
qint32 integerValue(const QVariant &value);
// The same for the unsigned 32-bit elements (codigoOrgao, tipoRemessa, ano): a negative
// value raises ConversionError as well.
quint32 unsignedValue(const QVariant &value);

// "#0.00": two decimals with a point, no grouping, halves away from zero; "-7.00".
QString amountText(Money value);
// The cell read exactly at four decimals, as "#0.00"; NULL gives "0.00".
QString amountText(const SqlRow &row, const QString &column);

// The cell's text as read (CHAR values already right-trimmed by the runner); NULL gives "".
QString textValue(const SqlRow &row, const QString &column);

// A date as "YYYY-MM-DD"; NULL, or a value that is no date, gives "".
QString isoDate(const QVariant &value);
QString isoDate(QDate value);

} // namespace vqt::xml
