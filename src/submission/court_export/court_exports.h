#pragma once

#include "submission/court_export/court_export.h"

namespace vqt {

// The court annexes' exports, one class each (court_export_NN.cpp); the run creates one
// for a ticked box and calls executar().

// RREO annex 3 (ANEXO_RREO_03) into court annex 03: per field the twelve months, the total
// and the updated forecast.
class CourtExport03 final : public CourtExport
{
public:
    explicit CourtExport03(TDmGerarArquivos &run)
        : CourtExport(run, QStringLiteral("03"))
    { }

protected:
    Outcome copiar() override;
};

// RREO annex 4 (ANEXO_RREO_04) into court annex 04's revenue and expense tables.
class CourtExport04 final : public CourtExport
{
public:
    explicit CourtExport04(TDmGerarArquivos &run)
        : CourtExport(run, QStringLiteral("04"))
    { }

protected:
    Outcome copiar() override;
};

// RREO annex 6 (ANEXO_RREO_06) into court annex 06's seven tables.
class CourtExport06 final : public CourtExport
{
public:
    explicit CourtExport06(TDmGerarArquivos &run)
        : CourtExport(run, QStringLiteral("06"))
    { }

protected:
    Outcome copiar() override;
};

// RREO annex 7 (ANEXO_RREO_07) into court annex 07.
class CourtExport07 final : public CourtExport
{
public:
    explicit CourtExport07(TDmGerarArquivos &run)
        : CourtExport(run, QStringLiteral("07"))
    { }

protected:
    Outcome copiar() override;
};

// RREO annex 8 (ANEXO_RREO_08) into court annex 11.
class CourtExport11 final : public CourtExport
{
public:
    explicit CourtExport11(TDmGerarArquivos &run)
        : CourtExport(run, QStringLiteral("11"))
    { }

protected:
    Outcome copiar() override;
};

// RREO annex 12 (ANEXO_RREO_12) into court annex 12's main table and its three lists of
// unprocessed commitments.
class CourtExport12 final : public CourtExport
{
public:
    explicit CourtExport12(TDmGerarArquivos &run)
        : CourtExport(run, QStringLiteral("12"))
    { }

protected:
    Outcome copiar() override;
};

// RGF annex 1 (ANEXO_RGF_01) into court annex 15.
class CourtExport15 final : public CourtExport
{
public:
    explicit CourtExport15(TDmGerarArquivos &run)
        : CourtExport(run, QStringLiteral("15"))
    { }

protected:
    Outcome copiar() override;
};

// RGF annex 2 (ANEXO_RGF_02) into court annex 16.
class CourtExport16 final : public CourtExport
{
public:
    explicit CourtExport16(TDmGerarArquivos &run)
        : CourtExport(run, QStringLiteral("16"))
    { }

protected:
    Outcome copiar() override;
};

// RGF annex 4 (ANEXO_RGF_04) into court annex 18.
class CourtExport18 final : public CourtExport
{
public:
    explicit CourtExport18(TDmGerarArquivos &run)
        : CourtExport(run, QStringLiteral("18"))
    { }

protected:
    Outcome copiar() override;
};

// RGF annex 5 (ANEXO_RGF_05) into court annex 19.
class CourtExport19 final : public CourtExport
{
public:
    explicit CourtExport19(TDmGerarArquivos &run)
        : CourtExport(run, QStringLiteral("19"))
    { }

protected:
    Outcome copiar() override;
};

// The public-private partnerships (ANEXO_RREO_13, stored by the family's fiscal-report
// module) into court annex 39's expense and impact tables.
class CourtExport39 final : public CourtExport
{
public:
    explicit CourtExport39(TDmGerarArquivos &run)
        : CourtExport(run, QStringLiteral("39"))
    { }

protected:
    Outcome copiar() override;
};

// The funding sources the budget and the commitments use into the court's registry
// (FontesGovernoMunicipal, linked to the next bimester's reference by FONTES).
class FundingSourcesExport final : public CourtExport
{
public:
    explicit FundingSourcesExport(TDmGerarArquivos &run)
        : CourtExport(run, QStringLiteral("Fonte de Recurso"))
    { }

    // The year followed by the NEXT bimester's two digits ("201904" for bimester 03).
    QString referenciaFontes() const;

protected:
    Outcome copiar() override;
};

} // namespace vqt
