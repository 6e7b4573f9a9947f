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
    // Whether a column of the target receives its total; unset: every column does. A column
    // refused keeps its value (FAZ_SOMA_DIVIDA writes row 41's totals only above zero).
    std::function<bool(int targetCode, double total)> writeWhen;
    // Runs on the target row after its columns were written.
    std::function<void(AnnexWorkTable &table, int targetRow)> afterWrite;

    // "+" adds, "-" subtracts; every other character belongs to the code, so "1*2+" is an
    // error. The rule of almost every formula family (FazSoma, FAZ_SOMA, FAZ_SOMA_DESPESA of
    // the call-back annexes, FAZ_SOMA_DIVIDA, FAZ_SOMA_CONTROLES...).
    static FormulaOperation signedSum(const QString &name, const QStringList &columns);
    // "+" adds, "-" subtracts, "*" and "/" close a code that contributes nothing (RREO
    // annex 1's FAZ_SOMA).
    static FormulaOperation withProductSeparators(const QString &name, const QStringList &columns);
    // Only "+" adds; a code closed by "-", "*" or "/" contributes nothing (RREO annex 1's
    // FAZ_SOMA_DESPESA, and no other).
    static FormulaOperation additionsOnly(const QString &name, const QStringList &columns);
};

// One formula row of a catalogue: the target row's code and its formula. A list of them
// runs in its order, so a formula may use a total an earlier one wrote.
struct AnnexSumFormula
{
    int target = 0;
    QString formula;
};

// A catalogue's formula group: the evaluator its formulas run through (the annex's own
// enumeration, RREO 8 and 12: the first one unless said) and the formulas in order.
template <typename Evaluator>
struct AnnexFormulaGroup
{
    Evaluator evaluator {};
    QList<AnnexSumFormula> formulas;
};

// Sum formulas: a string of row codes, each followed by its separator ("7+8-" is row 7
// minus row 8). Codes compare as numbers ("01" reaches row 1); a code after the last
// separator is ignored (it adds nothing); a code without a row adds 0; a null cell counts
// as 0; every row with the code counts (normally one). Each total is summed exactly from
// the rows' values and rounded once to 2 decimals; a missing target writes nothing.
// A code that is empty or not a number, the trailing one included, throws AppError:
// formulas are the program's own.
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

    // The formula's totals, one per column of the operation, rounded to 2 decimals, for
    // operations that write them their own way (a row appended, totals written only when
    // above zero). `section` limits the terms when the operation is sameSectionOnly.
    static QList<double> totals(const AnnexWorkTable &table, const FormulaOperation &operation,
        const QString &formula, const QString &section = {});

    // Writes the totals into the target row and runs afterWrite. Returns false when the
    // target row does not exist (nothing written).
    static bool apply(AnnexWorkTable &table, const FormulaOperation &operation, int targetCode,
        const QString &formula, const QString &section = {});

    // Group sums (rows picked by level or kind rather than by a formula): each column summed
    // exactly over `rows`, rounded once to 2 decimals.
    static QList<double> sumOfRows(
        const AnnexWorkTable &table, const QList<int> &rows, const QStringList &columns);
};

} // namespace vqt
