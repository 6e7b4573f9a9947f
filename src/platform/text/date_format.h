#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringView>

namespace vqt {

// Dates written and read with the Brazilian settings, whatever the host's locale, in
// Delphi's FormatDateTime notation (letters in either case):
//   d dd        day            ddd dddd    "seg" / "segunda-feira"
//   m mm        month          mmm mmmm    "jan" / "janeiro"
//   yy yyyy     year           h hh        hour
//   n nn        minute (also "m"/"mm" right after an hour)
//   s ss        second         z zzz       millisecond
//   "/" the date separator "/", ":" the time separator ":", text in quotes as it stands,
//   any other character as it stands.
//
//   formatDateTime("dd/mm/yyyy - hh:nn:ss", t) == "05/03/2019 - 14:07:09"
QString formatDateTime(const QString &pattern, const QDateTime &value);
QString formatDate(const QString &pattern, QDate value);

// Reads a date in a numeric pattern made of d, m and y fields and separators, such as
// "dd/mm/yyyy" or "dd.mm.yyyy". Day and month take one or two digits, the year two or
// four (a two-digit year is 2000-2049 below 50, otherwise 1950-1999). Blanks around are
// ignored. Anything else, or a day that does not exist, gives an invalid QDate.
QDate parseDate(QStringView text, const QString &pattern = QStringLiteral("dd/mm/yyyy"));

} // namespace vqt
