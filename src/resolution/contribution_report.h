#pragma once

#include "platform/report/report.h"

#include <QString>

namespace vqt {

class MemTable;
class SubReport;

// The report pieces Quadros 08 and 09 share: the heading with the entity and the
// exercise, a month block (one line per month and a "TOTAL" line) and the instalment-plan
// block (each plan's particulars followed by its own payments, linked by the plan's code).
namespace ContributionReport {

inline const QString kNota = QStringLiteral("(Demonstrativo consolidado, englobando as contribuições do "
                                            "Poder Legislativo e dos órgãos e entidades da "
                                            "administração direta e indireta do Poder Executivo)");

// Sets the variables CLNT1 and MEXER from DM's entity row.
void setEntity(Report &report);
// The title lines, "Município de:" and "Exercício de:"; returns the height used.
double addHeading(ReportBand &band, const QString &title);

// A month table: "BLOCO - A", its heading, the note, the columns (the second amount
// `secondCaption` over `secondField`) and the totals.
SubReport &addMonthBlock(ReportBand &band, const QString &name, MemTable &table, const QString &bloco,
    const QString &heading, const QString &secondCaption, const QString &secondField);
// The plans and, under each, its payments with the total of their amounts (the debt's
// balance, a running one, is not added up). Every payment is read, not only those of the
// plan the screen shows.
SubReport &addPlanBlock(ReportBand &band, const QString &name, MemTable &plans, MemTable &payments,
    const QString &bloco, const QString &heading);

} // namespace ContributionReport

} // namespace vqt
