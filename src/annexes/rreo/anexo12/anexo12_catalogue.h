#pragma once

#include "annexes/engine/annex_formula.h"
#include "annexes/engine/annex_work_table.h"

#include <QList>
#include <QString>

namespace vqt {

// RREO annex 12's row catalogues and formula groups, as data.
class Anexo12Catalogue
{
public:
    using Section = AnnexSection;

    // Which formula evaluator a group runs through.
    enum class Evaluator { Soma, SomaDespesa, SomaControles };
    using FormulaGroup = AnnexFormulaGroup<Evaluator>;

    // The catalogue from 2020 (codes 1 to 108), by section: years in the labels from
    // `year`; row 54 reads "(saldo inicial = XIXd)" with `saldoInicial` (2021 and 2022,
    // national) and "(saldo final = XIXd)" otherwise; the execution of unpaid commitments
    // (58 to 62) only `withExecucaoRestos` (the delete-first flag clear: with it set the
    // stored rows of that section stay).
    static QList<Section> from2020(int year, bool saldoInicial, bool withExecucaoRestos);
    // Sum group 1 to 9 from 2020 (group 5 and any other number: none).
    static FormulaGroup from2020Formulas(int group);

    // The main list of 2019 (codes 1 to 51; rows 50 and 51 with the "VI(h)" texts in
    // bimester 6), GO's in every year and RO's of 2019 (`row46Queried`: row 46 is a value
    // row there).
    static QList<Section> list2019(bool yearEnd, bool row46Queried);
    // The second list of 2019 (cancelled commitments, unmet limits, spending by
    // subfunction), numbered by the module after the unpaid commitments by year: the
    // entries carry code 0.
    static QList<Section> secondList2019();
    // Sum group 1 to 4 of 2019 (any other number: none).
    static FormulaGroup formulas2019(int group);
};

} // namespace vqt
