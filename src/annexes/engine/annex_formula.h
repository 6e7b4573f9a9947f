#pragma once

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>

namespace vqt {

class AnnexWorkTable;

// What a separator of a formula does to the row code written before it.
enum class FormulaEffect { Add, Subtract, Ignore };

// One formula evaluator of an annex (FazSoma, FAZ_SOMA, FAZ_SOMA_DESPESA,
// FAZ_SOMA_DISPONIBILIDADE...): the columns it sums, what each separator means, whether
// its terms and target are looked up within the formula's section only, and what it
// does after writing the target (percentages, fixed overrides).
struct FormulaOperation
{
    QString name;
    QStringList columns;
    QList<std::pair<QChar, FormulaEffect>> separators;
    bool sameSectionOnly = false;
    // Runs on the target row after its columns were written.
    std::function<void(AnnexWorkTable &table, int targetRow)> afterWrite;

    // "+" adds, "-" subtracts; every other character belongs to the code.
    static FormulaOperation signedSum(const QString &name, const QStringList &columns);
    // "+" adds, "-" subtracts, "*" and "/" close a code that contributes nothing.
    static FormulaOperation withProductSeparators(const QString &name, const QStringList &columns);
    // Only "+" adds; a code closed by "-", "*" or "/" contributes nothing.
    static FormulaOperation additionsOnly(const QString &name, const QStringList &columns);
};

// Sum formulas: a string of row codes, each followed by its separator ("7+8-" is row 7
// minus row 8). Codes compare as numbers ("01" reaches row 1); characters after the last
// separator are ignored (a trailing code adds nothing); a code without a row adds 0; a
// null cell counts as 0; every row with the code counts (normally one). The target's
// columns receive the totals rounded to 2 decimals; a missing target writes nothing.
// A code that is empty or not a number throws AppError: formulas are the program's own.
class AnnexFormula
{
public:
    struct Term
    {
        int code = 0;
        FormulaEffect effect = FormulaEffect::Add;
        bool operator==(const Term &) const = default;
    };

    static QList<Term> parse(const QString &formula, const FormulaOperation &operation);

    // Returns false when the target row does not exist (nothing written).
    static bool apply(AnnexWorkTable &table, const FormulaOperation &operation, int targetCode,
        const QString &formula, const QString &section = {});
};

} // namespace vqt
