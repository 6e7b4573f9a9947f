#pragma once

#include "platform/memtable/field_def.h"
#include "platform/memtable/filter_node.h"

#include <QVariant>
#include <vector>

namespace vqt {

// A parsed filter text (see FilterParser for the syntax), bound to a table's fields.
//
// Comparisons coerce the way the filter texts in this program expect: a text compared
// with a number is read as a number ("CODIGO = 6" on a text CODIGO, "ENTIDADE = '0'" on an
// integer), a text compared with a date is read as a pt-BR or ISO date ('31/01/2024',
// '2024-01-31'), and any comparison with null is false. "=" with a text ending in "*"
// compares a prefix unless partial compare is off. LIKE takes "%" and "_" anywhere.
class FilterExpression
{
public:
    FilterExpression() = default;
    // Throws MemTableError when the text does not parse.
    explicit FilterExpression(const QString &text);

    bool isEmpty() const { return m_nodes.empty(); }
    const QString &text() const { return m_text; }

    // Resolves field names (ignoring case); throws MemTableError for an unknown or a
    // calculated field.
    void bind(const std::vector<FieldDef> &fields, const QString &tableName);
    bool matches(const QVariantList &values, bool caseInsensitive, bool partialCompare) const;

private:
    struct Context
    {
        const QVariantList &values;
        bool caseInsensitive;
        bool partialCompare;
    };

    QVariant evaluate(int node, const Context &ctx) const;
    bool truth(int node, const Context &ctx) const;
    bool compare(const QString &op, const QVariant &left, const QVariant &right, const Context &ctx) const;

    QString m_text;
    std::vector<FilterNode> m_nodes;
    const std::vector<FieldDef> *m_fields = nullptr;
};

// A text as a filter literal: quoted, its apostrophes doubled. Filter texts built from
// data (codes, descriptions typed by the user) must go through it, so that an apostrophe
// in the data cannot end the literal and change what the filter selects.
QString filterLiteral(const QString &text);

// LIKE matching: "%" any run of characters, "_" any one character.
bool likeMatch(QStringView text, QStringView pattern, Qt::CaseSensitivity cs);

} // namespace vqt
