#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

namespace vqt {

// Small pieces of the annexes' SQL texts. Conditions are the program's own texts (codes
// and patterns of its catalogues); dates come from QDate, so nothing from outside reaches
// a statement unquoted.
class AnnexSql
{
public:
    // '31.12.2021': a date literal as the row queries write it.
    static QString date(const QDate &date);

    // The terms joined by AND, each in parentheses; a term may be written with or without
    // its leading "AND" (the annexes' tables give both), an empty term is skipped. Empty
    // when every term is.
    static QString conjunction(const QStringList &terms);
    // " WHERE " + conjunction(terms), or empty.
    static QString where(const QStringList &terms);
    // The term without a leading "AND" (any case) and surrounding blanks.
    static QString withoutLeadingAnd(const QString &term);

    // A condition written on one table alias, rewritten for another: every "from." becomes
    // "to." (case-sensitive, the alias alone: not the end of a longer name), as the annexes
    // reuse a filter written for Y on A or X on C.
    static QString onAlias(QString text, const QString &from, const QString &to);

    // Doubles the single quotes of a text put inside a literal.
    static QString quoted(QString text);
};

} // namespace vqt
