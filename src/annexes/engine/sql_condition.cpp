/*
 * Reads a small SQL condition, or a value expression, into a tree and evaluates it over a row with
 * SQL's three-valued logic. tokenize splits the text, and Parser builds Node trees by recursive
 * descent: OR over AND over NOT over a predicate. Each distinct alias.column the parser meets is
 * registered in a column list, so a row is supplied as values in that order. Evaluator walks the
 * tree against an array of value pointers and yields True, False, Unknown, or Error for anything
 * it cannot compare. parse and parseValue build the two kinds, test and value evaluate them, and
 * blankBlind inspects how a column is matched.
 */
#include "annexes/engine/sql_condition.h"

#include <QStringView>

#include <algorithm>

namespace vqt {

struct SqlCondition::Node
{
    enum class Kind { Or, And, Not, Like, Equal, NotEqual, IsNull, In, Column, Literal, Coalesce };
    Kind kind;
    bool negated = false; // NOT LIKE, IS NOT NULL, NOT IN
    int column = -1; // Column: the index in columns()
    QVariant literal; // Literal: a QString or a qlonglong/double
    std::vector<std::shared_ptr<const Node>> children;
    // Set to 1 for a leaf and to 1 plus the children's weights by make, so an IN of three items
    // weighs 5.
    int weight = 1; // the nodes of the subtree: what testing it costs, roughly
};

namespace {

using Node = SqlCondition::Node;
using NodePtr = std::shared_ptr<const Node>;
using Truth = SqlCondition::Truth;

struct Token
{
    enum class Type { Word, Text, Number, Symbol, End };
    Type type = Type::End;
    QString text; // a word upper-case; a text without its quotes
};

// Splits the text into tokens; false for a character this reader does not know.
bool tokenize(const QString &s, std::vector<Token> &out)
{
    qsizetype i = 0;
    const qsizetype n = s.size();
    while (i < n) {
        const QChar c = s[i];
        if (c.isSpace()) {
            ++i;
        } else if (c == u'\'') {
            QString text;
            ++i;
            for (;;) {
                if (i >= n)
                    return false;
                if (s[i] == u'\'') {
                    if (i + 1 < n && s[i + 1] == u'\'') {
                        text += u'\'';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                text += s[i++];
            }
            out.push_back({ Token::Type::Text, text });
        } else if (c.isDigit()) {
            const qsizetype start = i;
            while (i < n && (s[i].isDigit() || s[i] == u'.'))
                ++i;
            out.push_back({ Token::Type::Number, s.mid(start, i - start) });
        } else if (c.isLetter() || c == u'_') {
            const qsizetype start = i;
            while (i < n && (s[i].isLetterOrNumber() || s[i] == u'_' || s[i] == u'$' || s[i] == u'.'))
                ++i;
            out.push_back({ Token::Type::Word, s.mid(start, i - start).toUpper() });
        } else if (c == u'<' && i + 1 < n && s[i + 1] == u'>') {
            out.push_back({ Token::Type::Symbol, QStringLiteral("<>") });
            i += 2;
        } else if (c == u'!' && i + 1 < n && s[i + 1] == u'=') {
            out.push_back({ Token::Type::Symbol, QStringLiteral("<>") });
            i += 2;
        } else if (c == u'(' || c == u')' || c == u',' || c == u'=' || c == u'-') {
            out.push_back({ Token::Type::Symbol, QString(c) });
            ++i;
        } else {
            return false;
        }
    }
    // The trailing End token is what atEnd looks for and what peek clamps to.
    out.push_back({});
    return true;
}

class Parser
{
public:
    Parser(std::vector<Token> tokens, QStringList &columns)
        : m_tokens(std::move(tokens))
        , m_columns(columns)
    {
    }

    // The whole token list must be consumed: "Y.A = 1 Y.B" fails instead of ignoring the tail.
    NodePtr condition()
    {
        NodePtr n = orTerm();
        return n && atEnd() ? n : nullptr;
    }
    NodePtr value()
    {
        NodePtr n = operand();
        return n && atEnd() ? n : nullptr;
    }

private:
    // Reading past the end keeps returning the last token, End, so look-ahead never runs off the
    // vector.
    const Token &peek(size_t ahead = 0) const { return m_tokens[std::min(m_pos + ahead, m_tokens.size() - 1)]; }
    bool atEnd() const { return peek().type == Token::Type::End; }
    bool isWord(const char *w, size_t ahead = 0) const
    {
        return peek(ahead).type == Token::Type::Word && peek(ahead).text == QLatin1String(w);
    }
    bool isSymbol(const char *s, size_t ahead = 0) const
    {
        return peek(ahead).type == Token::Type::Symbol && peek(ahead).text == QLatin1String(s);
    }
    static bool reserved(const QString &w)
    {
        // These words are refused as operands. Constructs the evaluator does not support (BETWEEN,
        // CASE, EXISTS, ...) therefore make the parse fail instead of being read as a column.
        static const QStringList words { QStringLiteral("AND"), QStringLiteral("OR"), QStringLiteral("NOT"),
            QStringLiteral("LIKE"), QStringLiteral("IN"), QStringLiteral("IS"), QStringLiteral("NULL"),
            QStringLiteral("ESCAPE"), QStringLiteral("SELECT"), QStringLiteral("BETWEEN"), QStringLiteral("CASE"),
            QStringLiteral("EXISTS"), QStringLiteral("CONTAINING"), QStringLiteral("STARTING"),
            QStringLiteral("SIMILAR"), QStringLiteral("COLLATE") };
        return words.contains(w);
    }

    static NodePtr make(Node::Kind kind, std::vector<NodePtr> children, bool negated = false)
    {
        auto n = std::make_shared<Node>();
        n->kind = kind;
        n->negated = negated;
        // The cheaper terms of an AND or OR first: a short code filter decides most rows
        // before a long list is read. The truth is the same in any order.
        if (kind == Node::Kind::And || kind == Node::Kind::Or)
            std::stable_sort(children.begin(), children.end(),
                [](const NodePtr &a, const NodePtr &b) { return a->weight < b->weight; });
        // The weight is summed after sorting; the order does not change the total.
        for (const NodePtr &c : children)
            n->weight += c->weight;
        n->children = std::move(children);
        return n;
    }

    NodePtr orTerm()
    {
        std::vector<NodePtr> parts;
        do {
            NodePtr p = andTerm();
            if (!p)
                return nullptr;
            parts.push_back(std::move(p));
        } while (isWord("OR") && (++m_pos, true));
        return parts.size() == 1 ? parts.front() : make(Node::Kind::Or, std::move(parts));
    }
    NodePtr andTerm()
    {
        std::vector<NodePtr> parts;
        do {
            NodePtr p = notTerm();
            if (!p)
                return nullptr;
            parts.push_back(std::move(p));
        } while (isWord("AND") && (++m_pos, true));
        return parts.size() == 1 ? parts.front() : make(Node::Kind::And, std::move(parts));
    }
    NodePtr notTerm()
    {
        if (isWord("NOT")) {
            ++m_pos;
            // Recursive, so NOT NOT x nests two Not nodes.
            NodePtr inner = notTerm();
            return inner ? make(Node::Kind::Not, { inner }) : nullptr;
        }
        return predicate();
    }
    NodePtr predicate()
    {
        if (isSymbol("(")) {
            // A parenthesised condition (values are never parenthesised in these texts).
            ++m_pos;
            NodePtr inner = orTerm();
            if (!inner || !isSymbol(")"))
                return nullptr;
            ++m_pos;
            return inner;
        }
        NodePtr left = operand();
        if (!left)
            return nullptr;
        // A NOT after an operand only belongs to LIKE or IN. "Y.A NOT = 1" is refused below.
        bool negated = false;
        if (isWord("IS")) {
            ++m_pos;
            if (isWord("NOT")) {
                negated = true;
                ++m_pos;
            }
            if (!isWord("NULL"))
                return nullptr;
            ++m_pos;
            return make(Node::Kind::IsNull, { left }, negated);
        }
        if (isWord("NOT")) {
            negated = true;
            ++m_pos;
        }
        if (isWord("LIKE")) {
            ++m_pos;
            NodePtr pattern = operand();
            // ESCAPE is refused because likeMatch treats every pattern character other than % and
            // _ literally.
            if (!pattern || isWord("ESCAPE"))
                return nullptr;
            return make(Node::Kind::Like, { left, pattern }, negated);
        }
        if (isWord("IN")) {
            ++m_pos;
            if (!isSymbol("("))
                return nullptr;
            // The tested value is child 0 and the list follows it; the evaluator starts the list
            // at index 1.
            std::vector<NodePtr> items { left };
            do {
                // The first pass steps over "(", and each later pass over a ",".
                ++m_pos;
                NodePtr item = operand();
                if (!item)
                    return nullptr;
                items.push_back(std::move(item));
            } while (isSymbol(","));
            if (!isSymbol(")"))
                return nullptr;
            ++m_pos;
            return make(Node::Kind::In, std::move(items), negated);
        }
        if (negated)
            return nullptr;
        // Only "=" and "<>" compare; other comparison operators never get past the tokenizer.
        const bool equal = isSymbol("=");
        if (!equal && !isSymbol("<>"))
            return nullptr;
        ++m_pos;
        NodePtr right = operand();
        if (!right)
            return nullptr;
        return make(equal ? Node::Kind::Equal : Node::Kind::NotEqual, { left, right });
    }
    NodePtr operand()
    {
        const Token &t = peek();
        auto n = std::make_shared<Node>();
        if (t.type == Token::Type::Text) {
            n->kind = Node::Kind::Literal;
            n->literal = t.text;
            ++m_pos;
            return n;
        }
        const bool minus = isSymbol("-");
        // "-5" becomes the number -5. A minus before anything else, as in "- Y.A", is not an
        // operand.
        if (t.type == Token::Type::Number || (minus && peek(1).type == Token::Type::Number)) {
            const QString digits = (minus ? QStringLiteral("-") : QString()) + peek(minus ? 1 : 0).text;
            bool ok = false;
            // A dot makes a double; otherwise the value is a qlonglong. A value too large for
            // qlonglong fails to convert and rejects the text.
            if (digits.contains(u'.')) {
                n->literal = digits.toDouble(&ok);
            } else {
                n->literal = digits.toLongLong(&ok);
            }
            if (!ok)
                return nullptr;
            n->kind = Node::Kind::Literal;
            m_pos += minus ? 2 : 1;
            return n;
        }
        if (isWord("NULL")) {
            // NULL is a Literal holding a null QVariant.
            n->kind = Node::Kind::Literal;
            ++m_pos;
            return n;
        }
        if (t.type != Token::Type::Word || reserved(t.text))
            return nullptr;
        if (isSymbol("(", 1)) {
            // COALESCE is the only function these conditions use.
            if (t.text != QLatin1String("COALESCE"))
                return nullptr;
            // This moves onto "("; the loop's increment then steps past it.
            m_pos += 1;
            n->kind = Node::Kind::Coalesce;
            do {
                ++m_pos;
                NodePtr item = operand();
                if (!item)
                    return nullptr;
                n->children.push_back(std::move(item));
            } while (isSymbol(","));
            if (!isSymbol(")"))
                return nullptr;
            ++m_pos;
            return n;
        }
        // A column: alias and name, nothing else.
        const qsizetype dot = t.text.indexOf(u'.');
        // Exactly one dot with text on both sides is required: "Y.CODRE" passes, while "CODRE",
        // "A.", "A.B.C" and the like are refused.
        if (dot <= 0 || dot == t.text.size() - 1 || t.text.indexOf(u'.', dot + 1) >= 0)
            return nullptr;
        n->kind = Node::Kind::Column;
        // A column named twice reuses its index, so a row needs one value per distinct column.
        n->column = int(m_columns.indexOf(t.text));
        if (n->column < 0) {
            n->column = int(m_columns.size());
            m_columns << t.text;
        }
        ++m_pos;
        return n;
    }

    std::vector<Token> m_tokens;
    size_t m_pos = 0;
    QStringList &m_columns;
};

bool isText(const QVariant &v)
{
    return v.typeId() == QMetaType::QString;
}

// The text a QString variant holds, not copied.
const QString &textOf(const QVariant &v)
{
    // Only valid when isText(v) holds; every caller checks that first.
    return *static_cast<const QString *>(v.constData());
}

bool isNumber(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double: return true;
    default: return false;
    }
}

QStringView trimmedRight(const QString &s)
{
    qsizetype n = s.size();
    // Only blanks are dropped, not tabs or other spaces, matching how "=" pads texts.
    while (n > 0 && s[n - 1] == u' ')
        --n;
    return QStringView(s).left(n);
}

// LIKE without ESCAPE: "%" any run, "_" any one character, everything else itself.
bool likeMatch(QStringView text, QStringView pattern)
{
    // A greedy match that backtracks to the last %. Take text "1112.50.01" and pattern "1112.50%".
    // The first seven characters match, the % records its place, and the remaining text is then
    // swallowed one character at a time until t reaches the end.
    qsizetype t = 0, p = 0, starP = -1, starT = 0;
    while (t < text.size()) {
        if (p < pattern.size() && pattern[p] == u'%') {
            starP = p++;
            // After a mismatch, the % retries one character further along the text.
            starT = t;
        } else if (p < pattern.size() && (pattern[p] == u'_' || pattern[p] == text[t])) {
            ++p;
            ++t;
        } else if (starP >= 0) {
            p = starP + 1;
            t = ++starT;
        } else {
            return false;
        }
    }
    // Trailing % signs match the empty rest, so "AB%" matches "AB". LIKE is exact otherwise, with
    // no blank trimming and no case folding.
    while (p < pattern.size() && pattern[p] == u'%')
        ++p;
    return p == pattern.size();
}

Truth fromBool(bool b)
{
    return b ? Truth::True : Truth::False;
}

Truth negate(Truth t)
{
    switch (t) {
    case Truth::True: return Truth::False;
    case Truth::False: return Truth::True;
    // Unknown stays Unknown and Error stays Error.
    default: return t;
    }
}

// The null value that missing columns and null results point to; it lives for the whole program,
// so returning a reference to it is valid.
const QVariant kNullValue;

struct Evaluator
{
    // One pointer per registered column, indexed by Node::column.
    const QVariant *const *values;
    // Once set, the flag stays set, and the callers turn the whole result into Error.
    bool error = false;

    // The value, where it is held (a column's, a literal's or the null one).
    const QVariant &value(const Node &n)
    {
        switch (n.kind) {
        case Node::Kind::Column: return *values[n.column];
        case Node::Kind::Literal: return n.literal;
        // The first non-null argument wins; if every argument is null the result is null.
        case Node::Kind::Coalesce:
            for (const NodePtr &c : n.children) {
                const QVariant &v = value(*c);
                if (!v.isNull())
                    return v;
            }
            return kNullValue;
        // A predicate node used where a value is expected marks the evaluation as failed.
        default: error = true; return kNullValue;
        }
    }

    // "=" as the database compares: texts padded with blanks, numbers by value.
    Truth equal(const QVariant &a, const QVariant &b)
    {
        // Null is checked before the types, so null compared with a number is Unknown, not Error.
        if (a.isNull() || b.isNull())
            return Truth::Unknown;
        if (isText(a) && isText(b))
            return fromBool(trimmedRight(textOf(a)) == trimmedRight(textOf(b)));
        if (isNumber(a) && isNumber(b))
            return fromBool(a.toDouble() == b.toDouble());
        // A text against a number is never converted: it is an Error.
        error = true;
        return Truth::Error;
    }

    Truth test(const Node &n)
    {
        switch (n.kind) {
        case Node::Kind::Or: {
            Truth r = Truth::False;
            // A True child ends the loop. An Unknown child is remembered, so False OR Unknown
            // gives Unknown and Unknown OR True gives True.
            for (const NodePtr &c : n.children) {
                const Truth t = test(*c);
                if (error)
                    return Truth::Error;
                if (t == Truth::True)
                    return Truth::True;
                if (t == Truth::Unknown)
                    r = Truth::Unknown;
            }
            return r;
        }
        case Node::Kind::And: {
            Truth r = Truth::True;
            for (const NodePtr &c : n.children) {
                const Truth t = test(*c);
                if (error)
                    return Truth::Error;
                // AND mirrors OR: a False child ends it, and True AND Unknown gives Unknown.
                if (t == Truth::False)
                    return Truth::False;
                if (t == Truth::Unknown)
                    r = Truth::Unknown;
            }
            return r;
        }
        case Node::Kind::Not: return negate(test(*n.children[0]));
        case Node::Kind::IsNull: {
            // IS NULL and IS NOT NULL never give Unknown.
            const bool isNull = value(*n.children[0]).isNull();
            return fromBool(n.negated ? !isNull : isNull);
        }
        case Node::Kind::Like: {
            const QVariant &v = value(*n.children[0]);
            const QVariant &p = value(*n.children[1]);
            // LIKE and NOT LIKE are both Unknown when either side is null.
            if (v.isNull() || p.isNull())
                return Truth::Unknown;
            if (!isText(v) || !isText(p)) {
                error = true;
                return Truth::Error;
            }
            const bool m = likeMatch(textOf(v), textOf(p));
            return fromBool(n.negated ? !m : m);
        }
        case Node::Kind::Equal:
        case Node::Kind::NotEqual: {
            const Truth t = equal(value(*n.children[0]), value(*n.children[1]));
            return n.kind == Node::Kind::Equal ? t : negate(t);
        }
        case Node::Kind::In: {
            // An OR of "=" over the list.
            const QVariant &v = value(*n.children[0]);
            Truth r = Truth::False;
            // The loop stops at the first match. With x = 2, "x NOT IN (1, NULL)" leaves r
            // Unknown, which stays Unknown after negation.
            for (size_t i = 1; i < n.children.size() && r != Truth::True; ++i) {
                const Truth t = equal(v, value(*n.children[i]));
                if (error)
                    return Truth::Error;
                if (t == Truth::True)
                    r = Truth::True;
                else if (t == Truth::Unknown)
                    r = Truth::Unknown;
            }
            return n.negated ? negate(r) : r;
        }
        default: error = true; return Truth::Error;
        }
    }
};

std::vector<const QVariant *> pointersTo(const QVariantList &values, qsizetype columns)
{
    // The array is padded with the null value when the row has fewer values than columns, and
    // extra values are ignored.
    std::vector<const QVariant *> p(size_t(std::max<qsizetype>(columns, 0)), &kNullValue);
    for (qsizetype i = 0; i < columns && i < values.size(); ++i)
        p[size_t(i)] = &values[i];
    return p;
}

} // namespace

std::optional<SqlCondition> SqlCondition::parse(const QString &condition)
{
    std::vector<Token> tokens;
    if (!tokenize(condition, tokens))
        return std::nullopt;
    SqlCondition c;
    // The parser fills c.m_columns as it meets columns. It is a temporary, so the reference ends
    // with this statement.
    c.m_root = Parser(std::move(tokens), c.m_columns).condition();
    if (!c.m_root)
        return std::nullopt;
    return c;
}

std::optional<SqlCondition> SqlCondition::parseValue(const QString &value)
{
    std::vector<Token> tokens;
    if (!tokenize(value, tokens))
        return std::nullopt;
    SqlCondition c;
    // Marks the tree as a value, so test refuses it and value accepts it.
    c.m_isValue = true;
    c.m_root = Parser(std::move(tokens), c.m_columns).value();
    if (!c.m_root)
        return std::nullopt;
    return c;
}

namespace {

bool reads(const Node &n, int column)
{
    // Looks through every child, so a column inside COALESCE or an IN list counts as read.
    if (n.kind == Node::Kind::Column)
        return n.column == column;
    for (const NodePtr &c : n.children) {
        if (reads(*c, column))
            return true;
    }
    return false;
}

bool blankBlindIn(const Node &n, int column)
{
    // The column as a LIKE subject only passes with a literal text pattern ending in %. Other
    // predicates compare through equal, which already ignores trailing blanks, or only test for
    // null.
    if (n.kind == Node::Kind::Like && reads(*n.children[0], column)) {
        const Node &pattern = *n.children[1];
        if (pattern.kind != Node::Kind::Literal || !isText(pattern.literal) || !textOf(pattern.literal).endsWith(u'%'))
            return false;
    }
    // The column may never supply a LIKE pattern.
    if (n.kind == Node::Kind::Like && reads(*n.children[1], column))
        return false;
    for (const NodePtr &c : n.children) {
        if (!blankBlindIn(*c, column))
            return false;
    }
    return true;
}

} // namespace

bool SqlCondition::blankBlind(const QString &column) const
{
    const int at = int(m_columns.indexOf(column));
    // A condition that never reads the column is blank-blind for it.
    return at < 0 || blankBlindIn(*m_root, at);
}

SqlCondition::Truth SqlCondition::test(const QVariantList &values) const
{
    const std::vector<const QVariant *> p = pointersTo(values, m_columns.size());
    return test(p.data());
}

SqlCondition::Truth SqlCondition::test(const QVariant *const *values) const
{
    // A value expression has no truth to test.
    if (m_isValue)
        return Truth::Error;
    Evaluator e { values };
    const Truth t = e.test(*m_root);
    // An error anywhere in the tree overrides the truth reached.
    return e.error ? Truth::Error : t;
}

std::optional<QVariant> SqlCondition::value(const QVariantList &values) const
{
    if (!m_isValue)
        return std::nullopt;
    const std::vector<const QVariant *> p = pointersTo(values, m_columns.size());
    Evaluator e { p.data() };
    // Copied into v, because e.value returns a reference into the row or the tree.
    QVariant v = e.value(*m_root);
    if (e.error)
        return std::nullopt;
    return v;
}

} // namespace vqt
