#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <optional>
#include <vector>

namespace vqt {

// A row condition as the annexes write it (code filters over a few columns), tested in
// memory on one row's values by the database's own rules: three-valued logic with nulls,
// LIKE with "%" and "_" (case and trailing blanks count), "=" and "<>" blind to trailing
// blanks, COALESCE, IN, IS NULL. A merge that would otherwise ask the database once per row
// which keys meet the row's condition asks it once for the keys and tests each here.
//
//   const auto c = SqlCondition::parse("(D.CFPRO LIKE '12.361%') AND (D.TIPO_ZOLT = 'EF')");
//   // c->columns() == {"D.CFPRO", "D.TIPO_ZOLT"}
//   c->test({ QString("12.361.0001"), QString("EF") }) == SqlCondition::Truth::True
//
// parse() gives nothing for a text it does not read wholly (another function, a sub-select,
// an ordering comparison, an ESCAPE): the caller then runs that condition in the database.
class SqlCondition
{
public:
    // Error: a value of a kind the condition does not compare here (a number tested with
    // LIKE, a text against a number): the caller runs the condition in the database.
    enum class Truth { False, True, Unknown, Error };

    static std::optional<SqlCondition> parse(const QString &condition);
    // A single value (a column, a literal or a COALESCE of them), e.g. a nature expression.
    static std::optional<SqlCondition> parseValue(const QString &value);

    // The columns read, alias-qualified and upper-case, in the order test() takes them.
    const QStringList &columns() const { return m_columns; }

    // The condition on one row: `values` holds the columns() in order (null: SQL NULL).
    Truth test(const QVariantList &values) const;
    // The same on values held elsewhere (`values[i]` for columns()[i]), nothing copied:
    // for conditions tested on many rows.
    Truth test(const QVariant *const *values) const;
    // Whether trailing blanks of `column` (as columns() names it) never change the result:
    // "=", IN and IS NULL ignore them, a LIKE only when its pattern is a text ending in
    // "%". A value read through a grouping ("a" and "a " are one group) may be tested here
    // only then.
    bool blankBlind(const QString &column) const;

    // The value of a parseValue() text on one row; nullopt for an Error.
    std::optional<QVariant> value(const QVariantList &values) const;

    struct Node;

private:
    std::shared_ptr<const Node> m_root;
    QStringList m_columns;
    bool m_isValue = false;
};

} // namespace vqt
