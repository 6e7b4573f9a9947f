#pragma once

#include "annexes/engine/ledger_statement.h"

#include <QString>
#include <optional>

namespace vqt {

struct Anexo6Context;

// RREO annex 6's rows read from the ledger (CONDIA_VQT): the national statement's rows from
// "JUROS_NOMINAIS" on (type 3, with Rondônia's changes), and São Paulo's whole statement.
class Anexo6LedgerRows
{
public:
    // The three account filters São Paulo's fiscal rows read (FILTRO_CONTA_1..3), set by the
    // run per section; the deductions row has its own.
    struct SaoPauloAccounts
    {
        QString conta1;
        QString conta2;
        QString conta3;
        static SaoPauloAccounts revenue();
        static SaoPauloAccounts expense();
        static SaoPauloAccounts deductions();
    };

    // A national (or RO) row of type 3: columns SALDO_ANT and SALDO_BIM. None for a code
    // without a query.
    static std::optional<LedgerStatement> other(const Anexo6Context &context, int code);
    // São Paulo's revenue and expense rows: VALOR_1 (up to the end date on conta1, debits
    // minus credits), VALOR_2 (conta2, the same), VALOR_3 (conta3, credits minus debits).
    static std::optional<LedgerStatement> saoPauloFiscal(
        const Anexo6Context &context, int code, const SaoPauloAccounts &accounts);
    // São Paulo's nominal rows: VALOR_1 opening balance, VALOR_2 up to the previous
    // bimester's end (DTF), VALOR_3 up to the end date.
    static std::optional<LedgerStatement> saoPauloNominal(const Anexo6Context &context, int code);
};

} // namespace vqt
