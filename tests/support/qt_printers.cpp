/*
 * GoogleTest PrintTo overloads for Qt values: strings quoted, byte arrays and variants in QDebug's
 * escaped form, dates as ISO text.
 */
#include "support/qt_printers.h"

#include <QDebug>

void PrintTo(const QString &value, std::ostream *out)
{
    *out << '"' << value.toStdString() << '"';
}

void PrintTo(const QByteArray &value, std::ostream *out)
{
    // Escaped, so CR, LF and Windows-1252 bytes show.
    QString text;
    // QDebug writes into the string, quoting the bytes and escaping the ones that do not print.
    QDebug(&text) << value;
    *out << text.toStdString();
}

void PrintTo(const QVariant &value, std::ostream *out)
{
    QString text;
    QDebug(&text) << value;
    *out << text.toStdString();
}

void PrintTo(const QDate &value, std::ostream *out)
{
    *out << value.toString(Qt::ISODate).toStdString();
}
