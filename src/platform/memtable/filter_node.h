#pragma once

#include <QString>
#include <QVariant>
#include <vector>

namespace vqt {

// One node of a parsed filter expression. Nodes live in a vector and refer to their
// operands by position, so an expression copies and moves as plain data.
struct FilterNode
{
    enum class Kind {
        Literal, // value: QString, qlonglong, double, bool or null
        Field, // name (field resolved into `field` when bound)
        Compare, // op: "=", "<>", "<", ">", "<=", ">="
        Like, // args[0] LIKE args[1]; `negated` for NOT LIKE
        IsNull, // args[0] IS NULL; `negated` for IS NOT NULL
        In, // args[0] IN (args[1..])
        And, // args: every operand (two or more; the root wraps one)
        Or, // args: every operand
        Not,
        Arithmetic, // op: "+", "-", "*", "/"
        Negate,
        Function, // name: UPPER, LOWER, TRIM, YEAR, MONTH, DAY, with args
    };

    Kind kind = Kind::Literal;
    QString name;
    QString op;
    QVariant value;
    bool negated = false;
    int field = -1;
    std::vector<int> args;
};

} // namespace vqt
