/*
 * Each overload writes one value to the stream GoogleTest hands it, so a failed comparison shows
 * the values themselves instead of raw bytes.
 */
#pragma once

// Readable GoogleTest output for the Qt value types the tests compare.
#include <QByteArray>
#include <QColor>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <ostream>

inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

// Items joined by bars inside brackets, e.g. ["a", "b"] prints as [a|b].
inline void PrintTo(const QStringList &l, std::ostream *os)
{
    *os << '[' << l.join(QStringLiteral("|")).toStdString() << ']';
}

// Every byte but letters, digits, "-._~" and the listed punctuation is percent-encoded, so a CR
// shows as %0D and a space stays a space.
inline void PrintTo(const QByteArray &b, std::ostream *os)
{
    *os << '"' << b.toPercentEncoding(" ,.:;/\\=[]()'").toStdString() << '"';
}

inline void PrintTo(const QDate &d, std::ostream *os)
{
    *os << (d.isValid() ? d.toString(Qt::ISODate).toStdString() : std::string("invalid date"));
}

// Type name, then toString() in brackets; a value toString() cannot convert shows empty brackets.
inline void PrintTo(const QVariant &v, std::ostream *os)
{
    *os << v.typeName() << '(' << v.toString().toStdString() << ')';
}

inline void PrintTo(const QColor &c, std::ostream *os)
{
    *os << (c.isValid() ? c.name().toStdString() : std::string("invalid colour"));
}
