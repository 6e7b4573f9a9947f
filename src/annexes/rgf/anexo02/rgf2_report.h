#pragma once

#include "platform/report/report.h"

#include <QString>
#include <memory>

namespace vqt {

class ReportDataSource;

// The printed statement of RGF annex 2 ("Relatorio"): the consolidated debt, grouped by
// TIPO_IMPRESSAO with a rule after each group, then the other values; the previous year-end
// balance and the balances at the end of each period. A4 portrait.
class Rgf2Report
{
public:
    struct Input
    {
        int year = 0;
        bool semesters = false; // "1º Semestre", "2º Semestre", "-" and no third column
        std::shared_ptr<const ReportDataSource> debt; // DIVIDA_CONSOLIDADA rows, by levels
        std::shared_ptr<const ReportDataSource> other; // OUTROS_VALORES rows
    };

    static inline const QString kDebt = QStringLiteral("DIVIDA_CONSOLIDADA");
    static inline const QString kOther = QStringLiteral("OUTROS_VALORES");
    // Heading elements: kPeriodHeading + "1".."3" + "_" + the section; the exercise's heading
    // kYearHeading + "_" + the section; the third column's field "QUAD_3_" + the section.
    static inline const QString kPeriodHeading = QStringLiteral("CAB_PERIODO");
    static inline const QString kYearHeading = QStringLiteral("CAB_EXERCICIO");

    static Report build(const Input &input, const QString &amountFormat);

    // "JANEIRO/2021 A ABR/2021": January to the period's closing month.
    static QString periodText(int period, bool semesters, int year);
    // The three period headings.
    static QStringList periodHeadings(bool semesters);
};

} // namespace vqt
