#pragma once

namespace vqt {

class Connection;

// Moves the invoice access keys still kept in NOTA.CHAVE_NOTA into NOTA.NFE_CHAVE_ACESSO,
// digits only, and empties CHAVE_NOTA; invoices whose key has fewer than two characters
// are left alone. A key without digits leaves NFE_CHAVE_ACESSO as it was (an empty
// result never overwrites a stored key) but still empties CHAVE_NOTA. Runs on every
// start: each invoice is updated by its own row identity (several invoices of one
// liquidation each keep their own key) in one statement of one transaction, so a failure
// changes nothing and raises DbError. Returns how many invoices were moved.
int MigraChavesNotas(const Connection &connection);

} // namespace vqt
