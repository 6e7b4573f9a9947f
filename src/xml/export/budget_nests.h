#pragma once

#include "xml/export/document_levels.h"

#include <QList>
#include <QStringList>

namespace vqt::xml {

// The nests along the budget's program structure that the budget law (LOA) and the annual
// accounts both write, with the same statements and element names. They differ only in
// the elements above the outermost list and in the contingency reserve, which the annual
// accounts leave out of some levels.
struct BudgetNestForm
{
    // The elements the outermost list goes under, below the enclosing element: the LOA
    // {"anexo06"}, the annual accounts {"anexo06", "anexoDados06"}.
    QStringList above;
    // Leave out function "99" (and, in anexo06, subfunction "999") where the annual
    // accounts do: anexo06 at the organ, function and subfunction levels, anexo07 and
    // anexo08 at the function level.
    bool leaveOutReserve = false;
};

// The program-structure key columns, outermost first: PODER, ORGAO, UNIDADE, FUNCAO,
// SUBFUNCAO, PROGRAMA; `depth` of them.
QStringList structureKeys(int depth);

// anexo06: organ, unit, function, subfunction, program, action; the action's appropriation
// in valorProjeto (TIPO '1') or valorAtividade (any other type, none included).
QList<DocumentLevel> programStructureNest(const BudgetNestForm &form);

// anexo07 (suffix "A07": valorProjeto, valorAtividade) and anexo08 ("A08": valorOrdinario,
// valorVinculado): function, subfunction, and the programs with their two amounts.
QList<DocumentLevel> functionProgramNest(const QString &suffix, const BudgetNestForm &form);

// anexo09: organ, unit, and the unit's appropriation in each of the 23 government
// functions' elements.
QList<DocumentLevel> unitFunctionNest(const BudgetNestForm &form);

} // namespace vqt::xml
