/*
 * Manages one connection's transaction. start() holds a TransactionGuard only for a transaction it
 * begins itself. commit() and rollback() otherwise end whatever transaction is active through
 * TransactionGuard's static calls. Each ending call moves the guard out first, so m_guard is empty
 * afterwards.
 */
#include "core/data/transaction_descriptor.h"

#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/transaction_guard.h"

namespace vqt {

TransactionDescriptor::TransactionDescriptor() = default;

TransactionDescriptor::TransactionDescriptor(Connection *connection)
    : m_connection(connection)
{ }

TransactionDescriptor::~TransactionDescriptor() = default;

void TransactionDescriptor::bind(Connection *connection)
{
    // Dropping the guard before switching means no guard ever outlives the connection it was made
    // on.
    m_guard.reset();
    m_connection = connection;
}

bool TransactionDescriptor::inTransaction() const
{
    return m_connection && m_connection->isOpen() && TransactionGuard::isActive(m_connection->database());
}

bool TransactionDescriptor::start()
{
    if (!m_connection || !m_connection->isOpen())
        throw DbError(QStringLiteral("begin transaction"), QStringLiteral("the connection is not open"));
    // A transaction begun elsewhere is joined, not owned: no guard is made, yet commit() and
    // rollback() will still end it.
    if (inTransaction())
        return false;
    m_guard = std::make_unique<TransactionGuard>(*m_connection);
    return true;
}

void TransactionDescriptor::commit()
{
    if (m_guard) {
        // Moved into a local first, so m_guard is already empty even when commit() throws.
        const std::unique_ptr<TransactionGuard> guard = std::move(m_guard);
        guard->commit();
        return;
    }
    if (inTransaction())
        TransactionGuard::commitActive(m_connection->database());
}

bool TransactionDescriptor::rollback()
{
    if (m_guard) {
        const std::unique_ptr<TransactionGuard> guard = std::move(m_guard);
        return guard->rollback();
    }
    if (inTransaction())
        TransactionGuard::abandon(m_connection->database());
    return true;
}

} // namespace vqt
