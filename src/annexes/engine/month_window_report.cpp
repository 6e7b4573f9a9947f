/*
 * Lays out the pieces the twelve-month statements share on report bands: the caption labels, the
 * detail row and a group rule across the page width. Both the captions and the detail row place
 * month column n at an offset of (n-1)·monthWidth.
 */
#include "annexes/engine/month_window_report.h"

#include "platform/report/report_band.h"
#include "platform/report/report_body.h"

namespace vqt {

void MonthWindowReport::addCaptions(ReportBand &band, double left, double top, double monthWidth, double height,
    const QStringList &captions, double size, bool wordWrap)
{
    for (int column = 1; column <= 12; ++column) {
        // A captions list shorter than twelve leaves the remaining labels empty, since
        // QList::value returns an empty string out of range.
        ReportElement &caption = band.addLabel(QRectF(left + (column - 1) * monthWidth, top, monthWidth, height),
                                         captions.value(column - 1))
                                     .setFont(size, true)
                                     .setAlignment(ReportAlignment::Center);
        if (wordWrap)
            caption.setWordWrap();
        caption.setName(captionName(column));
    }
}

void MonthWindowReport::addMonthRow(ReportBand &d, double descriptionWidth, double monthWidth, const QString &format)
{
    // The description field is inset 0.5 mm and is 1 mm narrower than its width.
    d.addField(QRectF(0.5, 0.3, descriptionWidth - 1, 3), QStringLiteral("DESCRICAO"))
        .setName(QStringLiteral("DESCRICAO"))
        .setFont(kFont)
        .setWordWrap();
    for (int column = 1; column <= 12; ++column) {
        const QString field = QStringLiteral("MES") + QString::number(column);
        // Each amount field is 0.4 mm narrower than its column, leaving a gap before the next
        // month.
        d.addField(QRectF(descriptionWidth + (column - 1) * monthWidth, 0.3, monthWidth - 0.4, 3), field, format)
            .setName(field)
            .setFont(kFont)
            .setAlignment(ReportAlignment::Right);
    }
}

void MonthWindowReport::ruleGroups(ReportBody &body)
{
    ReportGroup &group = body.addGroup(QStringLiteral("TIPO_IMPRESSAO"), 0, 1.2);
    group.footer.addLine(QRectF(0, 0.4, kWidth, 0)).setName(QStringLiteral("LINHA_GRUPO"));
}

} // namespace vqt
