#pragma once

#include "platform/report/report.h"
#include "resolution/procurement_sheet.h"
#include "resolution/statement_module.h"

#include <QDate>

namespace vqt {

// What the three procurement statements (Quadros 11, 12 and 13) share: the table `cds` of
// the statement's query, and the choice of outputs the screen sets before every run:
// `_Excel` writes the workbook into the folder `_Local` (ending with a separator), then
// `_PDF` prints the report. The modules live from start-up to the end of the program
// (ProcurementModules), so these choices last between runs.
class ProcurementStatement : public StatementModule
{
public:
    bool _PDF = true;
    bool _Excel = false;
    QString _Local;

    QueryTable cds { QStringLiteral("cds") };

    virtual const ProcurementSheetLayout &layout() const = 0;
    virtual Report ppRel() = 0;

    // A date written day.month.year with dots ("01.01.2021"), as the screens pass them;
    // a text that is no date raises AppError naming it.
    static QDate dateParameter(const QString &text);

protected:
    explicit ProcurementStatement(const QString &sqlName);
    // Opens `cds` with the parameters, writes the workbook and prints, as chosen.
    void run(const Params &params);
};

// Quadro 11, "MAPA DEMONSTRATIVO CONSOLIDADO DOS PROCESSOS LICITATÓRIOS ": the
// procurements opened in a period, one row per bidder of their latest session (and per
// commitment of the procurement), the winner's name and document on the winner's row.
class TdmProcessoLic : public ProcurementStatement
{
public:
    TdmProcessoLic();
    // The period's first and last day, "dd.mm.yyyy".
    void Imprimir(const QString &dataini, const QString &datafim);

    const ProcurementSheetLayout &layout() const override;
    Report ppRel() override;
    static inline const QString kTitulo
        = QStringLiteral("MAPA DEMONSTRATIVO CONSOLIDADO DOS PROCESSOS LICITATÓRIOS ");
};

// Quadro 12, "RELAÇÃO DE CONTRATOS VIGENTES NO EXERCÍCIO": the contracts whose validity
// (or whose amendments' latest closing) reaches the start date, with their amendments'
// value and the liquidated and paid amounts of their commitments.
class TdmContrato : public ProcurementStatement
{
public:
    TdmContrato();
    // The first day of the exercise, "01.01.yyyy".
    void Imprimir(const QString &dataini);

    const ProcurementSheetLayout &layout() const override;
    Report ppRel() override;
    static inline const QString kTitulo = QStringLiteral("RELAÇÃO DE CONTRATOS VIGENTES NO EXERCÍCIO");
};

// Quadro 13, "RELAÇÃO DAS ATAS DE REGISTRO DE PREÇOS VIGENTES NO EXERCÍCIO": the price
// registrations valid until a day of the period, with the entity's role in each.
class TdmAta : public ProcurementStatement
{
public:
    TdmAta();
    void Imprimir(const QString &dataini, const QString &datafim);

    const ProcurementSheetLayout &layout() const override;
    Report ppRel() override;
    static inline const QString kTitulo
        = QStringLiteral("RELAÇÃO DAS ATAS DE REGISTRO DE PREÇOS VIGENTES NO EXERCÍCIO");
};

// The three procurement modules, made once at start-up (after DM) and kept to the end;
// the statements menu hands each to its screen.
struct ProcurementModules
{
    TdmProcessoLic dmProcessoLic;
    TdmContrato dmContrato;
    TdmAta dmAta;
};

// The program's modules (set by main); raises AppError when none were made.
ProcurementModules &procurementModules();
void setProcurementModules(ProcurementModules *modules);

} // namespace vqt
