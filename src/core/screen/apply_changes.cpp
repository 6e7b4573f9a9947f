/*
 * Applies a table's pending changes inside a transaction, then commits or rolls back depending on
 * how many rows were refused.
 */
#include "core/screen/apply_changes.h"

#include "core/data/query_table.h"
#include "core/data/transaction_descriptor.h"
#include "core/errors/error_handling.h"

#include <algorithm>
#include <exception>

namespace vqt {

int applyInTransaction(QueryTable &table, TransactionDescriptor &transaction)
{
    int failed = 0;
    try {
        transaction.start();
        if (table.changeCount() > 0) {
            // Each refused row counts in the return value, and its database message is shown
            // before the commit or rollback is chosen.
            failed = table.applyUpdates(-1);
            for (const QString &error : table.lastApplyErrors())
                TrataErroBanco(error);
        }
        if (failed == 0) {
            transaction.commit();
            return 0;
        }
    } catch (...) {
        // A commit the engine refuses is already rolled back; rolling back again is harmless.
        failed = std::max(failed, 1);
        transaction.rollback();
        reportException(std::current_exception());
        return failed;
    }
    transaction.rollback();
    return failed;
}

} // namespace vqt
