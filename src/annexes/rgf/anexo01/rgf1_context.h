#pragma once

#include "annexes/engine/annex_run_context.h"

#include <QString>

namespace vqt {

// The context of one RGF annex 1 run, in place of the assembler's unit variables
// (MontaAno, MontaUF, MontaLayout, MontaDM, MontaFiltroMesReferencia): the common one (its
// `period` is the reference month "01".."12") plus the entity and the query pieces the
// preparation sets.
struct Rgf1Context : AnnexRunContext
{
    // "C" consolidated, "E" executive, "L" legislative, "UG" one management unit.
    QString tipoEntidade = QStringLiteral("C");
    // The management unit's entity code and type code (TIPO_UG); empty for the kinds.
    QString entidade;
    QString tipoUG;
    // MontaFiltroMesReferencia: true for the national layout, the caller's choice for the
    // state layouts (only SP's reads it).
    bool filtroMesReferencia = true;

    // Set by the preparation. FILTRO_EMPRESA: the entity condition on the allocation C; a
    // management unit's code is bound as :ENTIDADE.
    QString filtroEmpresa;
    // FILTRO_RESTOS " (2021) " and FILTRO_EXTRA "S": the year and kind of allocation of the
    // commitments inscribed as payables (the "RE" line).
    QString filtroRestos;
    QString filtroExtra;
    // _tipo_Entidade: TABEMPRESA.TIPO of the client's own entity (2: the chamber).
    int clientEntityType = 0;
    // MESES_ANO_ANTERIOR: the first window month of the previous exercise, "05"; "13" for
    // December.
    QString mesesAnoAnterior;
    // FILTRO_PI_NOVO / FILTRO_PI_ANTIGO: the Piaui court's health-programme bindings of the
    // exercise and of the previous one, " (...)" conditions on (B.VINGRUPO||B.VINCODIGO).
    QString filtroPiNovo;
    QString filtroPiAntigo;
    // The Rondonia court's switches (PARAMSTN: "S" shows the deduction row; PACS_RE_DESP "R"
    // reads PACS/PSF from the revenue) and FILTRO_PACS_2018, the previous exercise's PACS/PSF
    // bindings on (C.VINGRUPO||C.VINCODIGO) for 2019.
    QString irrf;
    QString pacs;
    QString verbas;
    QString pacsReDesp;
    QString filtroPacs2018;
    // FILTRO_PERIODO_ANEXOII_RS: the debt annex's period ("1 - Janeiro a Abril"...) whose
    // control accounts the Rio Grande do Sul court's consortium row reads.
    QString filtroPeriodoAnexoIIRs;

    int referenceMonth() const { return period.toInt(); }
    // A state court's layout (any layout but "S") of that state.
    bool stateLayout(const char *uf) const { return !national() && state == QLatin1String(uf); }
    bool managementUnit() const { return tipoEntidade == QLatin1String("UG"); }
    // The entity is the chamber: the legislative kind, or a unit of type 2.
    bool legislative() const
    {
        return tipoEntidade == QLatin1String("L") || (managementUnit() && tipoUG == QLatin1String("2"));
    }
};

} // namespace vqt
