#pragma once

#include "annexes/engine/month_window_report.h"
#include "platform/report/report.h"

#include <QString>
#include <QStringList>
#include <memory>

namespace vqt {

class ReportDataSource;

// The printed statement of RREO annex 3 ("Relatorio"): the stored rows of one month,
// layout and year over twelve month columns, their total and the updated forecast, with
// the shared annex heading (entity, unit, coat of arms, footer texts, errata, note,
// signatures). A4 landscape, margins 6.35 mm; rows grouped by their print style, each
// group closed by a line.
class Anexo3Report
{
public:
    struct Input
    {
        // ANEXO_RREO_03 rows in print order (levels), without the month-header row.
        std::shared_ptr<const ReportDataSource> rows;
        // The twelve column captions, "MAI/2021" ... "ABR/2022".
        QStringList captions;
        // SP's own statement: no forecast column, a wide total, grey total rows.
        bool spColumns = false;
        // RO's own statement: row 29 prints only with the IRRF deduction on, row 30 only
        // with the PACS one (PARAMSTN.IRRF, PACS "S").
        bool roRows = false;
        bool irrf = false;
        bool pacs = false;
    };

    // Names of the elements set-up code and tests look for.
    static inline const QString kTotalShape = QStringLiteral("FUNDO_TOTAL");
    static inline const QString kTotal = QStringLiteral("TOTAL");
    static inline const QString kForecast = QStringLiteral("DOT_ATUAL");
    static inline const QString kSomaShape = QStringLiteral("FUNDO_SOMA");
    static inline const QString kWideTotalCaption = QStringLiteral("TITULO_TOTAL_SP");
    static QString captionName(int column) { return MonthWindowReport::captionName(column); }

    static Report build(const Input &input);
};

} // namespace vqt
