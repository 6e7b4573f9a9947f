#pragma once

#include "platform/report/report.h"

#include <QString>
#include <memory>

namespace vqt {

class ReportDataSource;

// The printed statement of RGF annex 4 ("Relatorio"): the credit operations in the period
// and up to it, the limit verification (each print group ruled off) and the other
// operations, each section a sub-report below the previous one. A4 portrait; amounts and
// percentages with two decimals whatever the unit.
class Rgf4Report
{
public:
    struct Input
    {
        bool semesters = false; // "No Semestre" / "Até o Semestre"
        std::shared_ptr<const ReportDataSource> operations; // OPERACOES_CREDITO rows, by levels
        std::shared_ptr<const ReportDataSource> verification; // APURACAO rows
        std::shared_ptr<const ReportDataSource> other; // OUTRAS_OPERACOES rows
    };

    static inline const QString kOperations = QStringLiteral("OPERACOES_CREDITO");
    static inline const QString kVerification = QStringLiteral("APURACAO");
    static inline const QString kOther = QStringLiteral("OUTRAS_OPERACOES");
    // The two period headings of a section: kInPeriod + "_" + section, kUpToPeriod + "_" + section.
    static inline const QString kInPeriod = QStringLiteral("CAB_NO_PERIODO");
    static inline const QString kUpToPeriod = QStringLiteral("CAB_ATE_PERIODO");

    static Report build(const Input &input);

    // "JANEIRO/2021 A ABR/2021": January to the period's last month.
    static QString periodText(int lastMonth, int year);
    // "No Quadrimestre" and "Até o Quadrimestre", or the semester's.
    static QString inPeriodHeading(bool semesters);
    static QString upToPeriodHeading(bool semesters);
};

} // namespace vqt
