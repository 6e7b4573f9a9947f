#pragma once

#include "annexes/engine/revenue_statement.h"
#include "annexes/rreo/anexo12/anexo12_catalogue.h"

#include <QString>
#include <optional>

namespace vqt {

struct Anexo12Context;

// What RREO annex 12 knows for a year, layout and state: the rows (SetLinhasRelatorio), the
// formula groups (SetSomaLinhas) and the SQL text of every value row (GetFiltro). Served:
// the national layout ("S", any state) of 2019 to 2022 (2022 in RS with its own revenue
// rows, and with LAYOUT1506 its alternative revenue and expense rows), RO's court layout
// (2019's own expense rows, the 2020 rows from 2020) and GO's layout "N" (the 2019 rows in
// every year). Anything else has no variant: no rows, no formulas, empty texts.
class TDmMontaAnexo12
{
public:
    static bool temVariante(const Anexo12Context &context);
    // `tipoLinhas` 1 the whole catalogue; 2 the 2019 family's second list (cancelled
    // commitments, unmet limits, spending by subfunction), its codes left to the module.
    static QList<Anexo12Catalogue::Section> SetLinhasRelatorio(const Anexo12Context &context, int tipoLinhas);
    static Anexo12Catalogue::FormulaGroup SetSomaLinhas(const Anexo12Context &context, int tipoRelatorio);
    // Row types: 1 revenue, 2 expense, 3 control of the minimum (2019 family: the unpaid
    // commitments by year, whatever the code), 4 control of cancelled commitments (from
    // 2020). Empty for a code or type without a query.
    static QString GetFiltro(const Anexo12Context &context, int codigoLinha, int codigoTipoRelatorio);
    // GetFiltro's statement of a revenue row (type 1), for a run that merges its rows'
    // amounts; none where GetFiltro's text is empty.
    static std::optional<RevenueStatement> revenueStatement(const Anexo12Context &context, int codigoLinha);

    // The listing of the health function's commitments that enter (`linha` 1) or do not
    // enter (2) the minimum of `year` (2019 to 2022), up to `dataFim` ("dd.mm.yyyy"): every
    // commitment column and their descriptions. Empty for another line or year; throws
    // AppError for a date that is not one.
    static QString retornaSaudeFiltro(int year, int linha, const QString &dataFim);
};

} // namespace vqt
