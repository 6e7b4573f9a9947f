#pragma once

#include "annexes/engine/annex_run_context.h"

#include <QString>

namespace vqt {

// The context of one RREO annex 4 run, handed to the assembler in place of its unit-level
// variables: the common one (its `period` is the bimester digit "1".."6", BIMESTRE) plus the
// plan of the pass and the query pieces the preparation sets. The end date the row queries
// quote is NOT here: the builders take it as an argument, so the previous exercise's date is
// passed in rather than written into the context and restored.
struct Anexo4Context : AnnexRunContext
{
    // MontaPlano: "P" the capitalised fund (plano previdenciário), "F" the pay-as-you-go
    // fund (plano financeiro).
    QString plano = QStringLiteral("P");
    // MontaAnoLinha (MontaAnoDigitacao): the ANO written into appended rows. Empty in every
    // run, so computed rows have a null ANO; when set, the rows the typing templates lack
    // (most result rows) are left out and the sum lists skip the result rows.
    QString anoLinha;
    // TRREO_ANX4_DATAINI and TRREO_ANX4_DATAFIM: the bimester's first and last day,
    // "dd.mm.yyyy" as the program writes them.
    QString dataIni;
    QString dataFim;
    // FILTRO_PREVIDENCIA: the plan condition the row queries of 2019 to 2021 append (on the
    // entity in 2019, on the budget line's source from 2020); set per year and pass.
    QString filtroPrevidencia;
    // SQL_RPNAOPROCESSADO: in bimester 6 the expense queries' extra column NPROCESSADA.
    QString sqlRpNaoProcessado;
    // FILTRO_DOTACAO_ALT_AUXILIAR: the auxiliary table's alteration columns the expense
    // queries add to its initial dotation ("+ Y.DOT_ALTER_3").
    QString filtroDotacaoAltAuxiliar;

    int bimester() const { return period.toInt(); }
    bool sixthBimester() const { return period == QLatin1String("6"); }
    bool planP() const { return plano == QLatin1String("P"); }
    // The SP court's layout of 2022 (Tessal): another layout than "S" for a client in SP.
    bool spLayout() const { return year == 2022 && !national() && state == QLatin1String("SP"); }
};

} // namespace vqt
