#pragma once

#include "annexes/engine/annex_formula.h"
#include "annexes/engine/expense_statement.h"
#include "annexes/engine/revenue_statement.h"
#include "annexes/rreo/anexo06/anexo6_catalogue.h"
#include "annexes/rreo/anexo06/anexo6_ledger_rows.h"

#include <QString>
#include <optional>

namespace vqt {

struct Anexo6Context;

// What RREO annex 6 knows for a year, layout and state: the rows (SetLinhasRelatorio), the
// formulas of each formula section (SetSomaLinhas) and the SQL text of every value row
// (GetFiltro). The national statement ("S", any state) and the RO and SP layouts of 2019 to
// 2022 are served; anything else has no variant: no rows, no formulas, empty texts.
//
// Row types of GetFiltro: 1 revenue rows (SP: its revenue and expense rows), 2 expense rows
// (SP: its nominal rows), 3 the rows of the sections from JUROS_NOMINAIS on (not SP).
class TDmMontaAnexo6
{
public:
    static bool temVariante(const Anexo6Context &context);
    static QList<Anexo6Catalogue::Section> SetLinhasRelatorio(const Anexo6Context &context);
    static QList<AnnexSumFormula> SetSomaLinhas(const Anexo6Context &context, int tipoRelatorio);
    // `accounts`: São Paulo's account filters of the section being filled (type 1 only).
    static QString GetFiltro(const Anexo6Context &context, int codigoLinha, int codigoTipoRelatorio,
        const Anexo6LedgerRows::SaoPauloAccounts &accounts = {});
    // Whether the rows of a type are ledger statements (SP: 1 and 2; else 3), which a run
    // reads together; `ledgerStatement` is then GetFiltro's statement (none for a row
    // without one).
    static bool ledgerType(const Anexo6Context &context, int codigoTipoRelatorio);
    static std::optional<LedgerStatement> ledgerStatement(const Anexo6Context &context, int codigoLinha,
        int codigoTipoRelatorio, const Anexo6LedgerRows::SaoPauloAccounts &accounts = {});
    // GetFiltro's statements of the revenue (type 1) and expense (type 2) rows outside São
    // Paulo's layout (none for a row without one), which a run reads set-based.
    static std::optional<RevenueStatement> revenueStatement(const Anexo6Context &context, int codigoLinha);
    static std::optional<ExpenseStatement> expenseStatement(const Anexo6Context &context, int codigoLinha);
};

} // namespace vqt
