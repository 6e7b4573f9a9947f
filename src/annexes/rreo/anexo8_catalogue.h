#pragma once

#include "annexes/engine/annex_formula.h"
#include "annexes/engine/annex_work_table.h"

#include <QList>
#include <QString>
#include <utility>

namespace vqt {

// RREO annex 8's row catalogues and formula groups, as data.
class Anexo8Catalogue
{
public:
    using Section = std::pair<QString, QList<AnnexRowEntry>>;

    // Which formula evaluator a group runs through.
    enum class Evaluator { Soma, SomaDespesa, SomaDisponibilidade };
    struct FormulaGroup
    {
        Evaluator evaluator = Evaluator::Soma;
        QList<AnnexSumFormula> formulas;
    };

    // The national layout from 2021 (the same 108 rows in 2021 and 2022), by section.
    static QList<Section> fundeb2021();
    // Formula group 1 to 12 of that layout (empty for any other number).
    static FormulaGroup fundeb2021Formulas(int group);
};

} // namespace vqt
