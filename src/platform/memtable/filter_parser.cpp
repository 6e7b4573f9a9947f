/*
 * Turns filter text into the flat FilterNode vector that FilterExpression evaluates. parse() first
 * runs tokenize() over the whole text, ending the tokens with an End token. It then descends by
 * precedence: OR lowest, then AND, NOT, comparison/LIKE/IN/IS, + and -, * and /, unary minus, and
 * primaries. Each level returns the index of the node it added, and add() appends each node after
 * its operands, so every operand index is lower than its parent's and the root comes last. Every
 * error throws MemTableError through fail().
 */
#include "platform/memtable/filter_parser.h"

#include "platform/memtable/mem_table_error.h"

#include <algorithm>

namespace vqt {
namespace {

bool isNameStart(QChar c)
{
    return c.isLetter() || c == QLatin1Char('_');
}

// '$' and '.' may follow the first character, so a qualified name such as T.CAMPO is a single
// token.
bool isNamePart(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$') || c == QLatin1Char('.');
}

// Deeper nesting than any filter needs is refused: the parser and the evaluation recurse
// once per level, and a text from outside must not be able to exhaust the stack.
constexpr int kMaxDepth = 100;

// Unquoted words reserved by the grammar; parsePrimary refuses them as field names.
const char *const kKeywords[] = { "AND", "OR", "NOT", "LIKE", "IS", "NULL", "IN", "TRUE", "FALSE" };

bool isKeyword(const QString &word)
{
    for (const char *k : kKeywords) {
        if (word.compare(QLatin1String(k), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace

FilterParser::FilterParser(const QString &text)
    : m_text(text)
{ }

// Always throws, and callers rely on it not returning: the Symbol case of parsePrimary falls
// through after it. The 0-based position is shown 1-based.
void FilterParser::fail(const QString &what, int position) const
{
    // A long text (a filter built from a list of codes) is named by its start.
    const QString text = m_text.trimmed();
    const QString shown = text.size() > 200 ? text.left(200) + QStringLiteral("…") : text;
    throw MemTableError(
        QStringLiteral("Filtro inválido \"%1\": %2 na posição %3.").arg(shown, what).arg(position + 1));
}

void FilterParser::tokenize()
{
    const QString &s = m_text;
    int i = 0;
    while (i < s.size()) {
        const QChar c = s.at(i);
        if (c.isSpace()) {
            ++i;
            continue;
        }
        Token t;
        t.position = i;
        // In a quoted literal two apostrophes stand for one, so 'D''AVILA' gives D'AVILA. The
        // token's position is that of the opening quote.
        if (c == QLatin1Char('\'')) {
            QString value;
            int j = i + 1;
            for (;; ++j) {
                if (j >= s.size())
                    fail(QStringLiteral("texto sem aspa de fechamento"), i);
                if (s.at(j) == QLatin1Char('\'')) {
                    if (j + 1 < s.size() && s.at(j + 1) == QLatin1Char('\'')) {
                        value += QLatin1Char('\'');
                        ++j;
                        continue;
                    }
                    break;
                }
                value += s.at(j);
            }
            t.type = Token::Type::String;
            t.value = value;
            i = j + 1;
        } else if (c == QLatin1Char('[') || c == QLatin1Char('"')) {
            // There is no escape inside [name] or "name": the first closing character ends the
            // name.
            const QChar close = c == QLatin1Char('[') ? QLatin1Char(']') : QLatin1Char('"');
            const int end = int(s.indexOf(close, i + 1));
            if (end < 0)
                fail(QStringLiteral("nome de campo sem fechamento"), i);
            t.type = Token::Type::Name;
            t.text = s.mid(i + 1, end - i - 1);
            t.value = true; // quoted: never a keyword
            i = end + 1;
        } else if (c.isDigit() || (c == QLatin1Char('.') && i + 1 < s.size() && s.at(i + 1).isDigit())) {
            int j = i;
            bool isFloat = false;
            while (j < s.size() && (s.at(j).isDigit() || s.at(j) == QLatin1Char('.'))) {
                isFloat = isFloat || s.at(j) == QLatin1Char('.');
                ++j;
            }
            if (j < s.size() && (s.at(j) == QLatin1Char('e') || s.at(j) == QLatin1Char('E'))) {
                int k = j + 1;
                if (k < s.size() && (s.at(k) == QLatin1Char('+') || s.at(k) == QLatin1Char('-')))
                    ++k;
                if (k < s.size() && s.at(k).isDigit()) {
                    isFloat = true;
                    j = k;
                    while (j < s.size() && s.at(j).isDigit())
                        ++j;
                }
            }
            const QString number = s.mid(i, j - i);
            bool ok = false;
            t.type = Token::Type::Number;
            t.value = isFloat ? QVariant(number.toDouble(&ok)) : QVariant(number.toLongLong(&ok));
            if (!ok)
                fail(QStringLiteral("número inválido '%1'").arg(number), i);
            i = j;
        } else if (isNameStart(c)) {
            int j = i + 1;
            while (j < s.size() && isNamePart(s.at(j)))
                ++j;
            t.type = Token::Type::Name;
            t.text = s.mid(i, j - i);
            i = j;
        } else {
            // Two-character symbols come first so "<=" is not read as "<" then "="; "!=" is stored
            // as "<>".
            static const char *const symbols[]
                = { "<>", "<=", ">=", "!=", "=", "<", ">", "(", ")", ",", "+", "-", "*", "/" };
            bool matched = false;
            for (const char *sym : symbols) {
                const QLatin1String symbol(sym);
                if (QStringView(s).mid(i).startsWith(symbol)) {
                    t.type = Token::Type::Symbol;
                    t.text = symbol == QLatin1String("!=") ? QStringLiteral("<>") : QString(symbol);
                    i += int(symbol.size());
                    matched = true;
                    break;
                }
            }
            if (!matched)
                fail(QStringLiteral("caractere inesperado '%1'").arg(c), i);
        }
        m_tokens.push_back(t);
    }
    // The End token sits at the text's length, so an error at the end reports the position just
    // past the last character.
    Token end;
    end.position = int(s.size());
    m_tokens.push_back(end);
}

bool FilterParser::acceptKeyword(const char *keyword)
{
    const Token &t = peek();
    // Only unquoted names match a keyword, so a quoted [AND] stays a field name.
    if (t.type == Token::Type::Name && !t.value.isValid()
        && t.text.compare(QLatin1String(keyword), Qt::CaseInsensitive) == 0) {
        ++m_pos;
        return true;
    }
    return false;
}

bool FilterParser::acceptSymbol(const char *symbol)
{
    const Token &t = peek();
    if (t.type == Token::Type::Symbol && t.text == QLatin1String(symbol)) {
        ++m_pos;
        return true;
    }
    return false;
}

void FilterParser::expectSymbol(const char *symbol)
{
    if (!acceptSymbol(symbol))
        fail(QStringLiteral("esperado '%1'").arg(QLatin1String(symbol)), peek().position);
}

int FilterParser::add(FilterNode node)
{
    // A chain of operators ("A + B + C ...") nests without parentheses: count its depth too.
    int depth = 1;
    for (const int arg : node.args)
        depth = std::max(depth, m_depths[size_t(arg)] + 1);
    if (depth > kMaxDepth)
        fail(QStringLiteral("expressão aninhada demais (mais de %1 níveis)").arg(kMaxDepth), peek().position);
    m_nodes.push_back(std::move(node));
    m_depths.push_back(depth);
    return int(m_nodes.size()) - 1;
}

FilterParser::Nesting::Nesting(FilterParser &parser)
    : m_parser(parser)
{
    // Guards the levels that recurse before adding any node (NOT, unary minus, parentheses,
    // function calls). Construction counts one level and fails past kMaxDepth; destruction undoes
    // it, including when a throw unwinds.
    if (++m_parser.m_nesting > kMaxDepth)
        m_parser.fail(
            QStringLiteral("expressão aninhada demais (mais de %1 níveis)").arg(kMaxDepth), m_parser.peek().position);
}

FilterParser::Nesting::~Nesting()
{
    --m_parser.m_nesting;
}

std::vector<FilterNode> FilterParser::parse()
{
    tokenize();
    // A text with no tokens is an error here; FilterExpression never gets here for blank text.
    if (peek().type == Token::Type::End)
        fail(QStringLiteral("expressão vazia"), 0);
    const int root = parseOr();
    // Tokens left after a complete expression, as in "A = 1 B", are an error.
    if (peek().type != Token::Type::End)
        fail(QStringLiteral("texto inesperado"), peek().position);
    // Keep the root last, as FilterExpression expects.
    FilterNode top;
    top.kind = FilterNode::Kind::And;
    top.args = { root };
    add(top);
    // m_nodes is moved out, leaving the parser without its nodes afterwards.
    return std::move(m_nodes);
}

// "A OR B OR C ..." is one node with every operand, however long the list (filters built
// from a list of codes), so it costs no depth.
int FilterParser::parseOr()
{
    const int first = parseAnd();
    if (!acceptKeyword("OR"))
        return first;
    // Each operand is a parseAnd result, so AND binds tighter: A OR B AND C is A OR (B AND C).
    FilterNode n;
    n.kind = FilterNode::Kind::Or;
    n.args = { first };
    do {
        n.args.push_back(parseAnd());
    } while (acceptKeyword("OR"));
    return add(n);
}

int FilterParser::parseAnd()
{
    const int first = parseNot();
    if (!acceptKeyword("AND"))
        return first;
    // Like OR, the whole AND chain is one node, so a long chain adds a single level.
    FilterNode n;
    n.kind = FilterNode::Kind::And;
    n.args = { first };
    do {
        n.args.push_back(parseNot());
    } while (acceptKeyword("AND"));
    return add(n);
}

int FilterParser::parseNot()
{
    // NOT covers the next whole predicate, so NOT A = 1 means NOT (A = 1). Each stacked NOT counts
    // one Nesting level.
    if (acceptKeyword("NOT")) {
        const Nesting nesting(*this);
        FilterNode n;
        n.kind = FilterNode::Kind::Not;
        n.args = { parseNot() };
        return add(n);
    }
    return parsePredicate();
}

int FilterParser::parsePredicate()
{
    const int left = parseAdditive();
    const Token &t = peek();
    // At most one comparison per predicate: in A = 1 = 2 the "= 2" is left over and parse()
    // rejects it as unexpected text.
    if (t.type == Token::Type::Symbol
        && (t.text == u"=" || t.text == u"<>" || t.text == u"<" || t.text == u">" || t.text == u"<="
            || t.text == u">=")) {
        FilterNode n;
        n.kind = FilterNode::Kind::Compare;
        n.op = t.text;
        ++m_pos;
        n.args = { left, parseAdditive() };
        return add(n);
    }
    const size_t save = m_pos;
    // A NOT here belongs only to NOT LIKE or NOT IN. If neither follows, the position is restored
    // so the NOT is not consumed.
    const bool negated = acceptKeyword("NOT");
    if (acceptKeyword("LIKE")) {
        FilterNode n;
        n.kind = FilterNode::Kind::Like;
        n.negated = negated;
        n.args = { left, parseAdditive() };
        return add(n);
    }
    if (acceptKeyword("IN")) {
        FilterNode n;
        n.kind = FilterNode::Kind::In;
        n.negated = negated;
        n.args = { left };
        expectSymbol("(");
        do {
            n.args.push_back(parseAdditive());
        } while (acceptSymbol(","));
        expectSymbol(")");
        return add(n);
    }
    m_pos = save;
    if (acceptKeyword("IS")) {
        FilterNode n;
        n.kind = FilterNode::Kind::IsNull;
        // IS NOT NULL is IsNull with negated set.
        n.negated = acceptKeyword("NOT");
        if (!acceptKeyword("NULL"))
            fail(QStringLiteral("esperado NULL"), peek().position);
        n.args = { left };
        return add(n);
    }
    return left;
}

int FilterParser::parseAdditive()
{
    int left = parseTerm();
    // Left-associative: A - B - C builds (A - B) - C, each step one level deeper as counted by
    // add().
    for (;;) {
        const Token &t = peek();
        if (t.type != Token::Type::Symbol || (t.text != u"+" && t.text != u"-"))
            return left;
        FilterNode n;
        n.kind = FilterNode::Kind::Arithmetic;
        n.op = t.text;
        ++m_pos;
        n.args = { left, parseTerm() };
        left = add(n);
    }
}

int FilterParser::parseTerm()
{
    int left = parseUnary();
    for (;;) {
        const Token &t = peek();
        if (t.type != Token::Type::Symbol || (t.text != u"*" && t.text != u"/"))
            return left;
        FilterNode n;
        n.kind = FilterNode::Kind::Arithmetic;
        n.op = t.text;
        ++m_pos;
        n.args = { left, parseUnary() };
        left = add(n);
    }
}

int FilterParser::parseUnary()
{
    // A minus sign makes a Negate node rather than a negative literal: -5 is Negate(5), which
    // evaluates to the qlonglong -5.
    if (acceptSymbol("-")) {
        const Nesting nesting(*this);
        FilterNode n;
        n.kind = FilterNode::Kind::Negate;
        n.args = { parseUnary() };
        return add(n);
    }
    return parsePrimary();
}

int FilterParser::parsePrimary()
{
    const Token t = peek();
    FilterNode n;
    switch (t.type) {
    case Token::Type::String:
    case Token::Type::Number:
        ++m_pos;
        n.kind = FilterNode::Kind::Literal;
        n.value = t.value;
        return add(n);
    case Token::Type::Symbol:
        // Parentheses add no node and return the inner root, holding one Nesting level while
        // inside.
        if (acceptSymbol("(")) {
            const Nesting nesting(*this);
            const int inner = parseOr();
            expectSymbol(")");
            return inner;
        }
        fail(QStringLiteral("esperado um valor"), t.position);
    case Token::Type::Name:
        break;
    case Token::Type::End:
        fail(QStringLiteral("expressão incompleta"), t.position);
    }
    ++m_pos;
    const bool quoted = t.value.isValid();
    // Unquoted NULL is a Literal with an invalid value, which every comparison treats as false; IS
    // NULL is the way to test for null.
    if (!quoted && (t.text.compare(u"NULL", Qt::CaseInsensitive) == 0)) {
        n.kind = FilterNode::Kind::Literal;
        return add(n);
    }
    if (!quoted
        && (t.text.compare(u"TRUE", Qt::CaseInsensitive) == 0
            || t.text.compare(u"FALSE", Qt::CaseInsensitive) == 0)) {
        n.kind = FilterNode::Kind::Literal;
        n.value = t.text.compare(u"TRUE", Qt::CaseInsensitive) == 0;
        return add(n);
    }
    // Any other keyword where a value belongs is an error; quoting the word makes it a field name.
    if (!quoted && isKeyword(t.text))
        fail(QStringLiteral("palavra '%1' fora de lugar").arg(t.text), t.position);
    // A name directly followed by '(' is a function call. It takes exactly one full expression as
    // its argument, so a comma fails at the ")" check, and the name is stored upper-cased for
    // evaluate().
    if (!quoted && acceptSymbol("(")) {
        static const char *const functions[] = { "UPPER", "LOWER", "TRIM", "YEAR", "MONTH", "DAY" };
        bool known = false;
        for (const char *f : functions)
            known = known || t.text.compare(QLatin1String(f), Qt::CaseInsensitive) == 0;
        if (!known)
            fail(QStringLiteral("função desconhecida '%1'").arg(t.text), t.position);
        const Nesting nesting(*this);
        n.kind = FilterNode::Kind::Function;
        n.name = t.text.toUpper();
        n.args = { parseOr() };
        expectSymbol(")");
        return add(n);
    }
    // Any other name is a field, resolved to a column only when FilterExpression::bind runs.
    n.kind = FilterNode::Kind::Field;
    n.name = t.text;
    return add(n);
}

} // namespace vqt
