#pragma once

namespace vqt {

class QueryTable;
class TransactionDescriptor;

// The save of a data-entry or mapping screen: the table's pending changes are applied by
// key inside the shared transaction descriptor, which begins a transaction only when none
// is active. Each row the database refuses is explained through TrataErroBanco; with none
// refused the transaction is committed, otherwise (or when the apply or the commit raises,
// which is reported too) it is rolled back. Rows become the table's baseline only when the
// commit succeeds: after a rollback every change is still pending for the next save.
//
//   if (applyInTransaction(CdsFundos, DM->transaction()) > 0)
//       Mensagem("Erro ao Alterar a Entidade!", MessageKind::Warning);
//
// Returns the number of rows that failed (at least 1 when the transaction failed as a
// whole); 0 when everything was written and committed, also when there was nothing to
// write. The table must be in browse mode (post or cancel the current row first).
int applyInTransaction(QueryTable &table, TransactionDescriptor &transaction);

} // namespace vqt
