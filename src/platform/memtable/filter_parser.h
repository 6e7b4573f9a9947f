#pragma once

#include "platform/memtable/filter_node.h"

#include <QString>
#include <vector>

namespace vqt {

// Parses the filter texts the tables accept, for instance
//   CODIGO LIKE '1%' OR CODIGO LIKE '2%'
//   (FILTRO = 'SQL') AND ((CODIGO = '6') or (CODIGO = '16'))
//   UPPER(NOMRE) LIKE '%AGUA%' AND DATA >= '01/01/2024' AND NOT ATIVO IS NULL
// Names are fields ([Field Name] and "Field" quote odd ones); strings use '' for a quote;
// keywords and functions ignore case. Throws MemTableError naming the expression and the
// position of the fault; nesting deeper than 100 levels is such a fault.
class FilterParser
{
public:
    explicit FilterParser(const QString &text);
    // Returns the nodes; the root is the last one.
    std::vector<FilterNode> parse();

private:
    struct Token
    {
        enum class Type { End, Name, String, Number, Symbol } type = Type::End;
        QString text;
        QVariant value;
        int position = 0;
    };

    // One level of nesting (parentheses, NOT, a sign, a function) while it lives.
    class Nesting
    {
    public:
        explicit Nesting(FilterParser &parser);
        ~Nesting();
        Nesting(const Nesting &) = delete;
        Nesting &operator=(const Nesting &) = delete;

    private:
        FilterParser &m_parser;
    };

    void tokenize();
    [[noreturn]] void fail(const QString &what, int position) const;
    const Token &peek() const { return m_tokens[m_pos]; }
    bool acceptKeyword(const char *keyword);
    bool acceptSymbol(const char *symbol);
    void expectSymbol(const char *symbol);
    int add(FilterNode node);

    int parseOr();
    int parseAnd();
    int parseNot();
    int parsePredicate();
    int parseAdditive();
    int parseTerm();
    int parseUnary();
    int parsePrimary();

    QString m_text;
    std::vector<Token> m_tokens;
    size_t m_pos = 0;
    std::vector<FilterNode> m_nodes;
    std::vector<int> m_depths; // of each node's subtree
    int m_nesting = 0;
};

} // namespace vqt
