#include "core/shell/invoice_key_migration.h"

#include "platform/db/connection.h"
#include "platform/db/transaction_guard.h"

namespace vqt {
namespace {

const char *const kPending = "FROM NOTA WHERE SUBSTRING(CHAVE_NOTA FROM 2 FOR 1) <> ''";

// A liquidation may hold several invoices, so each row is updated through the cursor
// that read it (its own row identity), never by the liquidation's key. Only the digits
// 0-9 of the old key are kept.
const char *const kMove = R"(EXECUTE BLOCK AS
DECLARE CHAVE TYPE OF COLUMN NOTA.CHAVE_NOTA;
DECLARE DIGITOS TYPE OF COLUMN NOTA.CHAVE_NOTA;
DECLARE I INTEGER;
DECLARE C CHAR(1);
BEGIN
    FOR SELECT CHAVE_NOTA FROM NOTA WHERE SUBSTRING(CHAVE_NOTA FROM 2 FOR 1) <> ''
        INTO :CHAVE AS CURSOR NOTAS
    DO
    BEGIN
        DIGITOS = '';
        I = 1;
        WHILE (I <= CHAR_LENGTH(CHAVE)) DO
        BEGIN
            C = SUBSTRING(CHAVE FROM I FOR 1);
            IF (C BETWEEN '0' AND '9') THEN
                DIGITOS = DIGITOS || C;
            I = I + 1;
        END
        IF (DIGITOS = '') THEN
            UPDATE NOTA SET CHAVE_NOTA = '' WHERE CURRENT OF NOTAS;
        ELSE
            UPDATE NOTA SET NFE_CHAVE_ACESSO = :DIGITOS, CHAVE_NOTA = '' WHERE CURRENT OF NOTAS;
    END
END)";

} // namespace

int MigraChavesNotas(const Connection &connection)
{
    TransactionGuard transaction(connection);
    const SqlRows pending = connection.select(QStringLiteral("SELECT COUNT(*) ") + QLatin1String(kPending));
    const int count = pending.isEmpty() ? 0 : pending.value(0, 0).toInt();
    if (count == 0)
        return 0;
    connection.exec(QString::fromLatin1(kMove));
    transaction.commit();
    return count;
}

} // namespace vqt
