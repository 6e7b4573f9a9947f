#pragma once

// Readable GoogleTest output for Qt values: failures show the text, not the bytes.
#include <QByteArray>
#include <QDate>
#include <QString>
#include <QVariant>
#include <ostream>

void PrintTo(const QString &value, std::ostream *out);
void PrintTo(const QByteArray &value, std::ostream *out);
void PrintTo(const QVariant &value, std::ostream *out);
void PrintTo(const QDate &value, std::ostream *out);
