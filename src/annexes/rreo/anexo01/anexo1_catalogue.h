#pragma once

#include "annexes/engine/annex_formula.h"
#include "annexes/engine/annex_work_table.h"

#include <QList>
#include <QString>
#include <utility>

namespace vqt {

// RREO annex 1's national catalogues (2019, 2020 also serving 2021, 2022) and their sum
// sequences. The numbers of the special rows differ between the 2022 catalogue and the
// others; `Anexo1Rows` names them.
struct Anexo1Rows
{
    int totalReceita = 74;
    int deficit = 75;
    int totalDespesa = 99;
    int superavit = 100;
    int totalComSuperavit = 101;
    int reservaRpps = 102;

    static Anexo1Rows of(bool catalogue2022);
};

class Anexo1Catalogue
{
public:
    using Section = AnnexSection;

    // The four sections in order (RECEITA, DESPESA, RECEITA_INTRA, DESPESA_INTRA) of the
    // national catalogue of `year` (2019, 2020, 2021 or 2022); empty for another year.
    static QList<Section> national(int year);

    // One step of a section's sum sequence: a formula of the section's family, FAZ_SOMA of a
    // revenue formula inside the expense section, or one of the closing hooks.
    enum class StepKind {
        Soma,
        SomaReceita,
        OutrosSql,
        SuperavitDeficit,
        AjustaCampos,
        SuperavitDeficitTessal, // the SP layout's closing steps
        AjustaCamposTessal,
    };
    struct Step
    {
        StepKind kind = StepKind::Soma;
        AnnexSumFormula sum;
    };
    // The sum sequence of section 1..4 of the national catalogue of 2022 or of 2019-2021.
    static QList<Step> sums(bool catalogue2022, int section);

    // The SP court's short statement (every year): RECEITA rows 1 to 22, DESPESA 23 to 37,
    // and its sum sequences (sections 1 and 2) with its own closing steps.
    static QList<Section> saoPaulo();
    static QList<Step> sumsSaoPaulo(int section);
};

} // namespace vqt
