#pragma once

#include <QString>
#include <QStringList>

namespace vqt {

class ReportBand;
class ReportBody;

// What the statements of the twelve-month window (RREO 3, RGF 1) share: the width of their
// A4 landscape page, their row height, the twelve month captions and the row of the
// description and the twelve months, and the rule that closes each print style's run.
class MonthWindowReport
{
public:
    // Millimetres inside the margins of an A4 landscape page.
    static constexpr double kWidth = 284.3;
    static constexpr double kRowHeight = 3.6;
    static constexpr double kFont = 6; // the rows' texts and amounts

    // The caption of window position `column` (1..12): "TITULO_MES" + column.
    static QString captionName(int column) { return QStringLiteral("TITULO_MES") + QString::number(column); }
    // The twelve captions side by side from `left`, bold and centred, each named captionName.
    static void addCaptions(ReportBand &band, double left, double top, double monthWidth, double height,
        const QStringList &captions, double size, bool wordWrap);
    // DESCRICAO over `descriptionWidth` and the fields MES1..MES12 right of it (each named as
    // its field), in `format`.
    static void addMonthRow(ReportBand &detail, double descriptionWidth, double monthWidth, const QString &format);
    // A rule ("LINHA_GRUPO") after each run of rows of one TIPO_IMPRESSAO.
    static void ruleGroups(ReportBody &body);
};

} // namespace vqt
