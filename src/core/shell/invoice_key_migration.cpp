#include "core/shell/invoice_key_migration.h"

#include "core/text_helpers.h"
#include "platform/db/connection.h"
#include "platform/db/transaction_guard.h"

namespace vqt {

int MigraChavesNotas(const Connection &connection)
{
    const SqlRows rows = connection.select(
        QStringLiteral("SELECT * FROM nota where substring(chave_nota from 2 for 1)<> '' "));
    if (rows.isEmpty())
        return 0;
    TransactionGuard transaction(connection);
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const SqlRow row = rows.row(i);
        const QString digits = SoNumeros(row.text(QStringLiteral("CHAVE_NOTA")));
        if (digits.isEmpty()) {
            connection.exec(QStringLiteral("UPDATE NOTA SET CHAVE_NOTA = '' WHERE PKEMP = ? AND NUMSUB = ?"),
                { row.value(QStringLiteral("PKEMP")), row.value(QStringLiteral("NUMSUB")) });
        } else {
            connection.exec(QStringLiteral("UPDATE NOTA SET NFE_CHAVE_ACESSO = ?, CHAVE_NOTA = '' "
                                           "WHERE PKEMP = ? AND NUMSUB = ?"),
                { digits, row.value(QStringLiteral("PKEMP")), row.value(QStringLiteral("NUMSUB")) });
        }
    }
    transaction.commit();
    return int(rows.size());
}

} // namespace vqt
