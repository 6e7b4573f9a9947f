#pragma once

#include "annexes/engine/annex_formula.h"
#include "annexes/engine/annex_work_table.h"

#include <QList>
#include <QString>

namespace vqt {

// RREO annex 8's row catalogues and formula groups, as data.
class Anexo8Catalogue
{
public:
    using Section = AnnexSection;

    // Which formula evaluator a group runs through.
    enum class Evaluator { Soma, SomaDespesa, SomaDisponibilidade };
    using FormulaGroup = AnnexFormulaGroup<Evaluator>;

    // The layout up to 2020 (115 rows: national 2019 and 2020, PI in every year), by
    // section; three descriptions carry the exercise `year` or the one before.
    static QList<Section> fundeb2020(int year);
    // Formula group 1 to 8 of that layout (empty for any other number).
    static FormulaGroup fundeb2020Formulas(int group);

    // GO's court layout (119 rows: the one up to 2020 with the FUNDEB law's and the LDB's
    // deductions), and its formula groups 1 to 8.
    static QList<Section> goias(int year);
    static FormulaGroup goiasFormulas(int group);

    // The national layout from 2021 (the same 108 rows in 2021 and 2022), by section.
    static QList<Section> fundeb2021();
    // Formula group 1 to 12 of that layout (empty for any other number).
    static FormulaGroup fundeb2021Formulas(int group);
};

} // namespace vqt
