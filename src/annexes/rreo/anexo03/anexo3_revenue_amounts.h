#pragma once

#include "annexes/rreo/anexo03/anexo3_query_forms.h"
#include "platform/db/sql_rows.h"

#include <QHash>
#include <QString>
#include <functional>
#include <optional>

namespace vqt {

// The revenue rows of RREO annex 3 (the national and short statement forms) read
// set-based: the collections (RECEIT) are summed once per database by item, deducted item
// and month, the forecast changes (RECALP) once by item and month; each row then asks the
// database only which items meet its conditions (with their forecast) and which
// (deduction item, deducted item) pairs meet its deduction condition, and adds the months
// of those keys in memory (in cents: every amount has two decimals). The rows are those of the row's own statement: MES (two digits;
// '' for the updated forecast), VALOR and, in the national form, VALOR_DOTACAO.
//
//   Anexo3RevenueAmounts amounts(select);          // one per database and run
//   SqlRows rows = amounts.rows(form, op, month);  // none: run the row's statement
class Anexo3RevenueAmounts
{
public:
    struct Form
    {
        Anexo3QuerySlots slots;
        bool national = true; // else the short form (no forecast)
        bool withExtraSlots = false; // R2 and R3 (national form only)
    };

    explicit Anexo3RevenueAmounts(std::function<SqlRows(const QString &)> select);

    // A form whose conditions read only the items (and the entity joined by key) and whose
    // deduction condition restricts the deduction item: the pairs it asks stay few.
    static bool mergeable(const Form &form);
    // The statement that lists the row's keys: KIND 0 the items of the realised revenue,
    // KIND 1 the (deduction item, deducted item) pairs (or, when D comes in two parts, the
    // deduction items, and KIND 3 the deducted items unless any is), KIND 2 the items of the
    // forecast with TOTOR.
    static QString matchingKeys(const Form &form);

    // The row's result, or none when the form does not merge. `op` "<=" or ">=".
    std::optional<SqlRows> rows(const Form &form, const QString &op, const QString &month);

private:
    struct MonthSum
    {
        qint64 cents = 0;
        bool anyValue = false; // a non-null amount: else SUM gives null
    };
    using Months = QHash<int, MonthSum>;
    void readPasses();

    std::function<SqlRows(const QString &)> m_select;
    bool m_read = false;
    QHash<qint64, Months> m_collected; // by item, every entry
    QHash<qint64, QHash<qint64, Months>> m_deducting; // by deduction item and deducted item
    QHash<qint64, QHash<int, qint64>> m_changes; // cents, by item and month
};

} // namespace vqt
