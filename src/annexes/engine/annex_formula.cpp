/*
 * Evaluates sum formulas over an annex work table. parse splits a formula into row codes, each
 * tagged with the effect of the separator that closes it, using the separator table of a
 * FormulaOperation built by one of the three factories. totals matches each term that is not
 * Ignore against the code of every row, optionally only within one section, and keeps an exact
 * decimal sum per operation column, converting to double only at the end. apply writes those
 * totals into the target row through writeWhen and then runs afterWrite. sumOfRows sums rows
 * picked by the caller, with no formula.
 */
#include "annexes/engine/annex_formula.h"

#include "annexes/engine/annex_amount.h"
#include "annexes/engine/annex_work_table.h"
#include "core/app_error.h"

#include <algorithm>

namespace vqt {

namespace {

// Shared builder for the factories below. sameSectionOnly, writeWhen and afterWrite keep their
// defaults, so callers set them on the returned operation.
FormulaOperation make(
    const QString &name, const QStringList &columns, QList<std::pair<QChar, FormulaEffect>> separators)
{
    FormulaOperation op;
    op.name = name;
    op.columns = columns;
    op.separators = std::move(separators);
    return op;
}

} // namespace

FormulaOperation FormulaOperation::signedSum(const QString &name, const QStringList &columns)
{
    // Only '+' and '-' are separators here. Any other character, '*' included, is appended to the
    // code and then fails toInt.
    return make(name, columns, { { u'+', FormulaEffect::Add }, { u'-', FormulaEffect::Subtract } });
}

FormulaOperation FormulaOperation::withProductSeparators(const QString &name, const QStringList &columns)
{
    // '*' and '/' close a code whose term is kept as Ignore, so "3*4+" parses to 3 (Ignore) and 4
    // (Add).
    return make(name, columns,
        { { u'+', FormulaEffect::Add }, { u'-', FormulaEffect::Subtract }, { u'*', FormulaEffect::Ignore },
            { u'/', FormulaEffect::Ignore } });
}

FormulaOperation FormulaOperation::additionsOnly(const QString &name, const QStringList &columns)
{
    // '-' also gives Ignore here: "5+6-" yields 5 Add and 6 Ignore, so row 6 is skipped by totals.
    return make(name, columns,
        { { u'+', FormulaEffect::Add }, { u'-', FormulaEffect::Ignore }, { u'*', FormulaEffect::Ignore },
            { u'/', FormulaEffect::Ignore } });
}

QList<AnnexFormula::Term> AnnexFormula::parse(const QString &formula, const FormulaOperation &operation)
{
    QList<Term> terms;
    QString code;
    // Converts the pending code text. Empty text fails toInt, so a leading separator or two
    // separators in a row throw.
    const auto number = [&]() {
        bool ok = false;
        const int value = code.toInt(&ok);
        if (!ok)
            throw AppError(QStringLiteral("Fórmula inválida em %1: \"%2\" (código \"%3\").")
                               .arg(operation.name, formula, code));
        return value;
    };
    // For "7+8-": '7' accumulates, '+' closes {7, Add}, '8' accumulates, '-' closes {8, Subtract}.
    // Terms keep formula order.
    for (const QChar c : formula) {
        const auto separator = std::find_if(operation.separators.cbegin(), operation.separators.cend(),
            [c](const auto &entry) { return entry.first == c; });
        if (separator == operation.separators.cend()) {
            code += c;
            continue;
        }
        terms << Term { number(), separator->second };
        code.clear();
    }
    if (!code.isEmpty())
        number(); // a trailing code adds nothing, but must still be a code
    return terms;
}

QList<double> AnnexFormula::totals(const AnnexWorkTable &table, const FormulaOperation &operation,
    const QString &formula, const QString &section)
{
    const QList<Term> terms = parse(formula, operation);
    QList<int> columns;
    for (const QString &name : operation.columns)
        columns << table.columnIndex(name);
    // -1 turns off the section test in the row loop below.
    const int sectionColumn
        = operation.sameSectionOnly ? table.columnIndex(QStringLiteral("TIPO_RELATORIO")) : -1;

    // One accumulator per operation column, in operation.columns order, so index c of the result
    // matches column c in apply.
    QList<DecimalDigits> sums(columns.size());
    const QList<QVariantList> &rows = table.rows();
    // Each term scans all rows, so a code present on two rows counts twice and a code with no row
    // adds nothing.
    for (const Term &term : terms) {
        if (term.effect == FormulaEffect::Ignore)
            continue;
        for (int r = 0; r < rows.size(); ++r) {
            if (table.code(r) != term.code)
                continue;
            if (sectionColumn >= 0 && rows.at(r).at(sectionColumn).toString() != section)
                continue;
            for (int c = 0; c < columns.size(); ++c) {
                const DecimalDigits value = AnnexAmount::exact(rows.at(r).at(columns.at(c))); // null reads 0
                sums[c] = term.effect == FormulaEffect::Add ? sums.at(c) + value : sums.at(c) - value;
            }
        }
    }
    QList<double> result;
    // Values are summed as DecimalDigits and become double only here, once per column.
    for (const DecimalDigits &sum : sums)
        result << AnnexAmount::divided(sum, 1);
    return result;
}

bool AnnexFormula::apply(AnnexWorkTable &table, const FormulaOperation &operation, int targetCode,
    const QString &formula, const QString &section)
{
    // Totals are computed before the target is looked up, so a malformed formula throws even when
    // the target row is missing.
    const QList<double> values = totals(table, operation, formula, section);
    const int target = table.find(targetCode, operation.sameSectionOnly ? section : QString());
    if (target < 0)
        return false;
    for (int c = 0; c < values.size(); ++c) {
        // values.at(c) pairs with operation.columns.at(c). A refused column keeps its previous
        // value.
        if (!operation.writeWhen || operation.writeWhen(targetCode, values.at(c)))
            table.setValue(target, operation.columns.at(c), values.at(c));
    }
    // afterWrite runs even when writeWhen refused every column.
    if (operation.afterWrite)
        operation.afterWrite(table, target);
    return true;
}

// Does no code matching: each listed column is read from every given row index and summed by
// AnnexAmount::sum.
QList<double> AnnexFormula::sumOfRows(
    const AnnexWorkTable &table, const QList<int> &rows, const QStringList &columns)
{
    QList<double> result;
    for (const QString &column : columns) {
        QList<QVariant> cells;
        for (const int row : rows)
            cells << table.value(row, column);
        result << AnnexAmount::sum(cells);
    }
    return result;
}

} // namespace vqt
