#pragma once

#include "annexes/rreo/anexo01/anexo1_catalogue.h"

#include <QString>

namespace vqt {

struct Anexo1Context;

// What RREO annex 1 consists of for a year, layout and state: the catalogue
// (SetLinhasRelatorio, here as data the module appends), the sum sequence of each section
// with its closing steps, and the SQL of each value row (GetFiltro). Layout "S" is the
// national statement whatever the state; another layout letter gives the RO court's
// statement (national rows, its own filters) or the SP court's (a short statement over the
// daily ledger), and nothing for another state. Years 2019 to 2022. It keeps no state: the
// run's context is handed to every call.
class TDmMontaAnexo1
{
public:
    enum class Layout { None, National, Ro, SaoPaulo };
    static Layout layout(const Anexo1Context &context);
    static bool temVariante(const Anexo1Context &context);
    // The sections to append, in order; the intra-budget ones only when the budget has
    // intra-budget revenue / expense.
    static QList<Anexo1Catalogue::Section> SetLinhasRelatorio(const Anexo1Context &context);
    // The sum sequence of section 1 "RECEITA" ... 4 "DESPESA_INTRA"; empty for another.
    static QList<Anexo1Catalogue::Step> SetSomaLinhas(const Anexo1Context &context, int tipoRelatorio);
    // The statement of a value row: kind 1 revenue, 2 expense. Empty when the row has none.
    static QString GetFiltro(const Anexo1Context &context, int codigoLinha, int codigoTipoRelatorio);
    // The numbers of the special rows of the context's catalogue.
    static Anexo1Rows rows(const Anexo1Context &context);
};

} // namespace vqt
