/*
 * Evaluates a parsed filter against one row's values. Construction parses the text into a node
 * vector whose last node is the root. bind() must then resolve every Field node to a column index
 * before matches() runs, since evaluate() reads the bound field list through a stored pointer and
 * indexes the row by that column. truth() gives a node's boolean result and evaluate() its value,
 * each calling the other for nested nodes. compare() applies the coercions between numbers, text,
 * dates and booleans.
 */
#include "platform/memtable/filter_expression.h"

#include "platform/memtable/filter_parser.h"
#include "platform/memtable/mem_table_error.h"
#include "platform/memtable/value_convert.h"

#include <QDateTime>
#include <cmath>

namespace vqt {
namespace {

bool isNumber(const QVariant &v)
{
    const int id = v.metaType().id();
    return id == QMetaType::LongLong || id == QMetaType::Double || id == QMetaType::Int;
}

bool isText(const QVariant &v)
{
    return v.metaType().id() == QMetaType::QString;
}

bool isDate(const QVariant &v)
{
    const int id = v.metaType().id();
    return id == QMetaType::QDate || id == QMetaType::QDateTime;
}

// A bare date becomes midnight UTC, matching the UTC kept for stored date-times, so a date equals
// a date-time at 00:00 of that day.
QDateTime asDateTime(const QVariant &v)
{
    if (v.metaType().id() == QMetaType::QDate)
        return QDateTime(v.toDate(), QTime(0, 0), Qt::UTC);
    return v.toDateTime();
}

template<typename T> int order(const T &a, const T &b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

// Turns a three-way result into the operator's answer. Any op not listed falls through to ">=",
// the only one left of the parser's six.
bool applyOp(const QString &op, int c)
{
    if (op == u"=")
        return c == 0;
    if (op == u"<>")
        return c != 0;
    if (op == u"<")
        return c < 0;
    if (op == u">")
        return c > 0;
    if (op == u"<=")
        return c <= 0;
    return c >= 0;
}

} // namespace

// Example: O'Brien becomes 'O''Brien', which the tokenizer reads back as O'Brien.
QString filterLiteral(const QString &text)
{
    QString escaped = text;
    escaped.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + escaped + QLatin1Char('\'');
}

bool likeMatch(QStringView text, QStringView pattern, Qt::CaseSensitivity cs)
{
    // Iterative wildcard match with one backtrack point: linear for the usual patterns.
    qsizetype t = 0, p = 0, star = -1, mark = 0;
    auto same = [cs](QChar a, QChar b) {
        return cs == Qt::CaseSensitive ? a == b : a.toCaseFolded() == b.toCaseFolded();
    };
    // star is the pattern position of the last '%' seen and mark is the text position where that
    // '%' began absorbing characters.
    while (t < text.size()) {
        if (p < pattern.size() && pattern[p] == QLatin1Char('%')) {
            star = p++;
            mark = t;
        } else if (p < pattern.size() && (pattern[p] == QLatin1Char('_') || same(pattern[p], text[t]))) {
            ++p;
            ++t;
        } else if (star >= 0) {
            p = star + 1;
            t = ++mark;
        } else {
            return false;
        }
    }
    // The text is used up, so only trailing '%' may remain, each matching an empty run: "ab"
    // matches "ab%%" but not "ab_".
    while (p < pattern.size() && pattern[p] == QLatin1Char('%'))
        ++p;
    return p == pattern.size();
}

FilterExpression::FilterExpression(const QString &text)
    : m_text(text)
{
    // Blank or whitespace-only text leaves no nodes, which matches() treats as accepting every
    // row.
    if (!text.trimmed().isEmpty())
        m_nodes = FilterParser(text).parse();
}

void FilterExpression::bind(const std::vector<FieldDef> &fields, const QString &tableName)
{
    // Only a pointer is kept, so the field vector must outlive every later matches() call. A throw
    // leaves the nodes before the failing one already bound.
    m_fields = &fields;
    for (FilterNode &n : m_nodes) {
        if (n.kind != FilterNode::Kind::Field)
            continue;
        n.field = -1;
        for (size_t i = 0; i < fields.size(); ++i) {
            if (fields[i].name.compare(n.name, Qt::CaseInsensitive) == 0) {
                n.field = int(i);
                break;
            }
        }
        // Calculated columns are refused because they are not kept with the row's values;
        // InternalCalc columns are kept and allowed.
        if (n.field < 0 || fields[size_t(n.field)].kind == FieldKind::Calculated)
            throw MemTableError(QStringLiteral("Filtro \"%1\": campo '%2' não encontrado na tabela '%3'.")
                                    .arg(m_text.trimmed(), n.name, tableName));
    }
}

// values must be indexed like the bound field list. Evaluation starts at the last node, where the
// parser puts the root.
bool FilterExpression::matches(const QVariantList &values, bool caseInsensitive, bool partialCompare) const
{
    if (m_nodes.empty())
        return true;
    const Context ctx { values, caseInsensitive, partialCompare };
    return truth(int(m_nodes.size()) - 1, ctx);
}

bool FilterExpression::truth(int node, const Context &ctx) const
{
    const FilterNode &n = m_nodes[size_t(node)];
    switch (n.kind) {
    case FilterNode::Kind::And:
        for (int a : n.args) {
            if (!truth(a, ctx))
                return false;
        }
        return true;
    case FilterNode::Kind::Or:
        for (int a : n.args) {
            if (truth(a, ctx))
                return true;
        }
        return false;
    case FilterNode::Kind::Not:
        return !truth(n.args[0], ctx);
    case FilterNode::Kind::Compare:
        return compare(n.op, evaluate(n.args[0], ctx), evaluate(n.args[1], ctx), ctx);
    case FilterNode::Kind::IsNull:
        // IS NULL (negated false) holds for an invalid value, and IS NOT NULL for a valid one.
        return evaluate(n.args[0], ctx).isValid() == n.negated;
    case FilterNode::Kind::Like: {
        const QVariant text = evaluate(n.args[0], ctx);
        const QVariant pattern = evaluate(n.args[1], ctx);
        // A null text or pattern makes both LIKE and NOT LIKE false.
        if (!text.isValid() || !pattern.isValid())
            return false;
        const bool match = likeMatch(text.toString(), pattern.toString(),
            ctx.caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive);
        return match != n.negated;
    }
    case FilterNode::Kind::In: {
        const QVariant left = evaluate(n.args[0], ctx);
        bool found = false;
        for (size_t i = 1; i < n.args.size() && !found; ++i)
            found = compare(QStringLiteral("="), left, evaluate(n.args[i], ctx), ctx);
        // Items are compared with "=" until the first match, so they get the same text/number
        // coercion as any comparison. A null left side fails both IN and NOT IN.
        return left.isValid() && found != n.negated;
    }
    // A bare value used as a condition, such as a boolean field or TRUE: null is false, text is
    // true only when it reads "TRUE" in any case, and anything else goes by QVariant::toBool.
    default: {
        const QVariant v = evaluate(node, ctx);
        if (!v.isValid())
            return false;
        if (isText(v))
            return v.toString().compare(u"TRUE", Qt::CaseInsensitive) == 0;
        return v.toBool();
    }
    }
}

QVariant FilterExpression::evaluate(int node, const Context &ctx) const
{
    const FilterNode &n = m_nodes[size_t(node)];
    switch (n.kind) {
    case FilterNode::Kind::Literal:
        return n.value;
    case FilterNode::Kind::Field: {
        const FieldDef &def = (*m_fields)[size_t(n.field)];
        const QVariant &v = ctx.values[n.field];
        if (!v.isValid())
            return QVariant();
        // Fixed point values are stored scaled, so they are handed to comparisons as double. Times
        // become "HH:mm:ss" text and blobs become text, so both compare as strings.
        if (def.isFixedPoint())
            return memvalue::toFloat(def, v);
        if (def.type == FieldType::Time)
            return v.toTime().toString(QStringLiteral("HH:mm:ss"));
        if (def.type == FieldType::Blob)
            return memvalue::toText(def, v);
        return v;
    }
    case FilterNode::Kind::Arithmetic: {
        const QVariant a = evaluate(n.args[0], ctx), b = evaluate(n.args[1], ctx);
        if (!a.isValid() || !b.isValid())
            return QVariant();
        // "+" on two texts concatenates. Any other pairing is double arithmetic, where each
        // operand is a number or text that parses as one: '10' * 2 gives 20.0, and 2 + 3 gives a
        // double 5.0.
        if (n.op == u"+" && isText(a) && isText(b))
            return QString(a.toString() + b.toString());
        double x = 0, y = 0;
        if (!memvalue::parseNumber(a.toString(), &x) && !isNumber(a))
            return QVariant();
        if (!memvalue::parseNumber(b.toString(), &y) && !isNumber(b))
            return QVariant();
        x = isNumber(a) ? a.toDouble() : x;
        y = isNumber(b) ? b.toDouble() : y;
        if (n.op == u"+")
            return x + y;
        if (n.op == u"-")
            return x - y;
        if (n.op == u"*")
            return x * y;
        // Division by zero yields null rather than infinity, so any comparison with the result is
        // false.
        return y == 0 ? QVariant() : QVariant(x / y);
    }
    case FilterNode::Kind::Negate: {
        const QVariant a = evaluate(n.args[0], ctx);
        // Integer negation stays qlonglong so it still compares exactly with other integers;
        // anything that is not a number negates to null.
        if (a.metaType().id() == QMetaType::LongLong)
            return -a.toLongLong();
        return isNumber(a) ? QVariant(-a.toDouble()) : QVariant();
    }
    case FilterNode::Kind::Function: {
        const QVariant a = evaluate(n.args[0], ctx);
        if (!a.isValid())
            return QVariant();
        if (n.name == u"UPPER")
            return a.toString().toUpper();
        if (n.name == u"LOWER")
            return a.toString().toLower();
        if (n.name == u"TRIM")
            return a.toString().trimmed();
        // The date functions take a date value or text that memvalue::parseDateTime reads, and
        // give null otherwise. DAY is the fall-through, as the parser admits only these six
        // upper-cased names.
        QDateTime dt;
        if (isDate(a))
            dt = asDateTime(a);
        else if (!memvalue::parseDateTime(a.toString(), &dt))
            return QVariant();
        if (n.name == u"YEAR")
            return qlonglong(dt.date().year());
        if (n.name == u"MONTH")
            return qlonglong(dt.date().month());
        return qlonglong(dt.date().day());
    }
    default:
        // A predicate used as a value, as in (A = 1) = TRUE, evaluates to its bool.
        return truth(node, ctx);
    }
}

bool FilterExpression::compare(
    const QString &op, const QVariant &left, const QVariant &right, const Context &ctx) const
{
    if (!left.isValid() || !right.isValid())
        return false;
    // Two qlonglong values compare exactly; any other numeric pair compares as double, so 1 = 1.0
    // holds.
    if (isNumber(left) && isNumber(right)) {
        if (left.metaType().id() == QMetaType::LongLong && right.metaType().id() == QMetaType::LongLong)
            return applyOp(op, order(left.toLongLong(), right.toLongLong()));
        return applyOp(op, order(left.toDouble(), right.toDouble()));
    }
    if (isNumber(left) != isNumber(right) && (isText(left) || isText(right))) {
        const QVariant &text = isText(left) ? left : right;
        const QVariant &number = isText(left) ? right : left;
        double parsed = 0;
        // The three-way result c is computed text first, so it is negated when the text is on the
        // right. With CODIGO holding '6', CODIGO = 6 gives c = 0 either way round.
        if (memvalue::parseNumber(text.toString(), &parsed)) {
            const int c = order(parsed, number.toDouble());
            return applyOp(op, isText(left) ? c : -c);
        }
        // Text that does not parse as a number is compared as a string with the number's shortest
        // text; in the recursive call both sides are text and reach the string comparison.
        const QString numberText = memvalue::shortestText(number.toDouble());
        return compare(
            op, isText(left) ? left : QVariant(numberText), isText(left) ? QVariant(numberText) : right, ctx);
    }
    // Either side a date: the other side must be a date or text that parses as one, or the
    // comparison is false. For example, DATA = '31/01/2024'.
    if (isDate(left) || isDate(right)) {
        QDateTime a, b;
        if (isDate(left))
            a = asDateTime(left);
        else if (!memvalue::parseDateTime(left.toString(), &a))
            return false;
        if (isDate(right))
            b = asDateTime(right);
        else if (!memvalue::parseDateTime(right.toString(), &b))
            return false;
        return applyOp(op, order(a, b));
    }
    if (left.metaType().id() == QMetaType::Bool || right.metaType().id() == QMetaType::Bool) {
        auto toBool = [](const QVariant &v) {
            return isText(v) ? v.toString().compare(u"TRUE", Qt::CaseInsensitive) == 0 : v.toBool();
        };
        // Booleans compare as 0 and 1, with text counting as true only when it reads "TRUE", so
        // FALSE < TRUE holds.
        return applyOp(op, order(int(toBool(left)), int(toBool(right))));
    }
    const Qt::CaseSensitivity cs = ctx.caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive;
    QString a = left.toString();
    QString b = right.toString();
    // For "=" and "<>" only, a right side ending in '*' loses the '*' and the left is cut to the
    // same length. So 'ABCDE' = 'ABC*' compares "ABC" with "ABC" and holds; a '*' on the left side
    // is not special.
    if (ctx.partialCompare && (op == u"=" || op == u"<>") && b.endsWith(QLatin1Char('*'))) {
        b.chop(1);
        a.truncate(b.size());
    }
    return applyOp(op, a.compare(b, cs));
}

} // namespace vqt
