#pragma once

#include <memory>

namespace vqt {

class Connection;
class TransactionGuard;

// The program's shared transaction descriptor (`TransDesc`, bound to DM.Conexao), used the
// way the registry screens and the stored-packet store use it:
//
//   TransDesc.start();             // begins one only when none is active
//   ... apply ...
//   TransDesc.commit();            // or TransDesc.rollback() on a failure
//
// commit() and rollback() end the transaction active on the connection whoever began it,
// as the program's modules expect of the descriptor. A transaction it begins is a
// TransactionGuard transaction, so guards made inside it join it instead of failing.
//
// Isolation: the program asks for READ COMMITTED, but Qt's QIBASE driver begins every
// transaction with the engine's defaults (SNAPSHOT, WAIT) and offers no way to choose;
// `IsolationLevel` only records what is asked.
class TransactionDescriptor
{
public:
    enum class Isolation { ReadCommitted };

    TransactionDescriptor();
    explicit TransactionDescriptor(Connection *connection);
    ~TransactionDescriptor();
    TransactionDescriptor(const TransactionDescriptor &) = delete;
    TransactionDescriptor &operator=(const TransactionDescriptor &) = delete;

    // Binds to another connection (nullptr: none); a transaction this descriptor began on
    // the previous one is rolled back.
    void bind(Connection *connection);
    Connection *connection() const { return m_connection; }

    // True while a transaction is active on the connection.
    bool inTransaction() const;
    // Begins a transaction unless one is active; true when it began one. Raises DbError
    // when the connection is not open or the engine refuses.
    bool start();
    // Commits the active transaction (nothing when none is active). Raises DbError when the
    // engine refuses or the transaction had already been ended; it is rolled back then.
    void commit();
    // Rolls back the active transaction; false when the engine refused (it is over anyway).
    bool rollback();

    int TransactionID = 1;
    Isolation IsolationLevel = Isolation::ReadCommitted;

private:
    Connection *m_connection = nullptr;
    std::unique_ptr<TransactionGuard> m_guard;
};

} // namespace vqt
