/*
 * Collects positional and named values and binds them into a prepared QSqlQuery. Names get a
 * leading colon as they are added, so applyTo passes them straight to bindValue.
 */
#include "platform/db/sql_binds.h"

#include <QSqlQuery>

namespace vqt {

namespace {

QString placeholder(const QString &name)
{
    return name.startsWith(QLatin1Char(':')) ? name : QLatin1Char(':') + name;
}

} // namespace

SqlBinds::SqlBinds(std::initializer_list<QVariant> positional)
    : m_positional(positional)
{ }

SqlBinds::SqlBinds(std::initializer_list<std::pair<QString, QVariant>> named)
{
    for (const auto &[name, value] : named)
        add(name, value);
}

SqlBinds SqlBinds::fromList(const QVariantList &positional)
{
    SqlBinds binds;
    binds.m_positional = positional;
    return binds;
}

SqlBinds SqlBinds::fromMap(const QVariantMap &named)
{
    SqlBinds binds;
    // Names are added in the map's key order, which is also the order applyTo binds them.
    for (auto it = named.cbegin(); it != named.cend(); ++it)
        binds.add(it.key(), it.value());
    return binds;
}

SqlBinds &SqlBinds::add(const QVariant &value)
{
    m_positional.append(value);
    return *this;
}

SqlBinds &SqlBinds::add(const QString &name, const QVariant &value)
{
    m_named.append({ placeholder(name), value });
    return *this;
}

void SqlBinds::applyTo(QSqlQuery &query) const
{
    // Positional values bind first, by index 0, 1, ..., then the named ones; the constructors fill
    // one kind, but add can mix both.
    for (int i = 0; i < m_positional.size(); ++i)
        query.bindValue(i, m_positional.at(i));
    for (const auto &[name, value] : m_named)
        query.bindValue(name, value);
}

} // namespace vqt
