#pragma once

#include "annexes/engine/revenue_statement.h"
#include "annexes/rreo/anexo08/anexo8_catalogue.h"

#include <QString>
#include <optional>

namespace vqt {

struct Anexo8Context;

// What RREO annex 8 knows for a year, layout and state: the rows (SetLinhasRelatorio), the
// formula groups (SetSomaLinhas) and the SQL text of every value row (GetFiltro). The
// national layout ("S", any state) of 2019 to 2022 is served (2022 in RS with its own
// revenue rows), and the GO and PI courts' layouts (up to 2020's structure) from 2019 to 2021;
// anything else has no variant: no rows, no formulas, empty texts.
class TDmMontaAnexo8
{
public:
    static bool temVariante(const Anexo8Context &context);
    static QList<Anexo8Catalogue::Section> SetLinhasRelatorio(const Anexo8Context &context);
    static Anexo8Catalogue::FormulaGroup SetSomaLinhas(const Anexo8Context &context, int tipoRelatorio);
    // Row types up to 2020: 1 revenue, 2 expense, 3 FUNDEB deductions, 4 resources not
    // used, 5 earlier years' commitments, 6 availability. From 2021: 1 revenue, 2 expense,
    // 3 earlier years' commitments, 4 cash, 5 surplus of previous years, 6 fund surplus
    // applied.
    static QString GetFiltro(const Anexo8Context &context, int codigoLinha, int codigoTipoRelatorio);
    // GetFiltro's statement of a revenue row (type 1), for a run that merges its rows'
    // amounts; none where GetFiltro's text is empty.
    static std::optional<RevenueStatement> revenueStatement(const Anexo8Context &context, int codigoLinha);

    // The listing of the commitments behind education line `linha` (1 to 7: day care and
    // pre-school, primary, the complement, the fund's 60 % and 40 %, the complement's and
    // the VAAT's expense) up to `dataFim` ("dd.mm.yyyy", a year from 2019 to 2022): every
    // commitment column and their descriptions. Throws AppError for another line, year or
    // a malformed date.
    static QString retornaEnsinoFiltro(int linha, const QString &dataFim);
};

} // namespace vqt
