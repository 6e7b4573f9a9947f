#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <initializer_list>
#include <utility>

class QSqlQuery;

namespace vqt {

// Values bound to a statement: either positional ("?" in order) or named (":TIPO").
//   SqlBinds{2019, "SP"}                  positional
//   SqlBinds{{"TIPO", 8}, {":NOME", n}}   named; the leading colon is optional
// A null QVariant binds SQL NULL. Amounts may be bound as doubles (cents / 100.0): the
// driver rounds them to the column's scale, so they arrive exactly.
class SqlBinds
{
public:
    SqlBinds() = default;
    SqlBinds(std::initializer_list<QVariant> positional);
    SqlBinds(std::initializer_list<std::pair<QString, QVariant>> named);

    static SqlBinds fromList(const QVariantList &positional);
    static SqlBinds fromMap(const QVariantMap &named);

    SqlBinds &add(const QVariant &value);
    SqlBinds &add(const QString &name, const QVariant &value);

    bool isEmpty() const { return m_positional.isEmpty() && m_named.isEmpty(); }
    // Binds into a prepared query.
    void applyTo(QSqlQuery &query) const;

private:
    QVariantList m_positional;
    QList<std::pair<QString, QVariant>> m_named;
};

} // namespace vqt
