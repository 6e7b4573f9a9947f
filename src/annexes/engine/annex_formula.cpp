#include "annexes/engine/annex_formula.h"

#include "annexes/engine/annex_work_table.h"
#include "core/app_error.h"
#include "core/number_helpers.h"

#include <algorithm>

namespace vqt {

namespace {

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
    return make(name, columns, { { u'+', FormulaEffect::Add }, { u'-', FormulaEffect::Subtract } });
}

FormulaOperation FormulaOperation::withProductSeparators(const QString &name, const QStringList &columns)
{
    return make(name, columns,
        { { u'+', FormulaEffect::Add }, { u'-', FormulaEffect::Subtract }, { u'*', FormulaEffect::Ignore },
            { u'/', FormulaEffect::Ignore } });
}

FormulaOperation FormulaOperation::additionsOnly(const QString &name, const QStringList &columns)
{
    return make(name, columns,
        { { u'+', FormulaEffect::Add }, { u'-', FormulaEffect::Ignore }, { u'*', FormulaEffect::Ignore },
            { u'/', FormulaEffect::Ignore } });
}

QList<AnnexFormula::Term> AnnexFormula::parse(const QString &formula, const FormulaOperation &operation)
{
    QList<Term> terms;
    QString code;
    for (const QChar c : formula) {
        const auto separator = std::find_if(operation.separators.cbegin(), operation.separators.cend(),
            [c](const auto &entry) { return entry.first == c; });
        if (separator == operation.separators.cend()) {
            code += c;
            continue;
        }
        bool ok = false;
        const int number = code.toInt(&ok);
        if (!ok)
            throw AppError(QStringLiteral("Fórmula inválida em %1: \"%2\" (código \"%3\").")
                               .arg(operation.name, formula, code));
        terms << Term { number, separator->second };
        code.clear();
    }
    return terms;
}

bool AnnexFormula::apply(AnnexWorkTable &table, const FormulaOperation &operation, int targetCode,
    const QString &formula, const QString &section)
{
    const QList<Term> terms = parse(formula, operation);
    QList<int> columns;
    for (const QString &name : operation.columns)
        columns << table.columnIndex(name);
    const int sectionColumn
        = operation.sameSectionOnly ? table.columnIndex(QStringLiteral("TIPO_RELATORIO")) : -1;

    QList<double> totals(columns.size(), 0.0);
    const QList<QVariantList> &rows = table.rows();
    for (const Term &term : terms) {
        if (term.effect == FormulaEffect::Ignore)
            continue;
        const double sign = term.effect == FormulaEffect::Add ? 1.0 : -1.0;
        for (int r = 0; r < rows.size(); ++r) {
            if (table.code(r) != term.code)
                continue;
            if (sectionColumn >= 0 && rows.at(r).at(sectionColumn).toString() != section)
                continue;
            for (int c = 0; c < columns.size(); ++c)
                totals[c] += sign * rows.at(r).at(columns.at(c)).toDouble(); // null reads 0
        }
    }

    const int target = table.find(targetCode, operation.sameSectionOnly ? section : QString());
    if (target < 0)
        return false;
    for (int c = 0; c < columns.size(); ++c)
        table.setValue(target, operation.columns.at(c), Arredonda(totals.at(c), 2));
    if (operation.afterWrite)
        operation.afterWrite(table, target);
    return true;
}

} // namespace vqt
