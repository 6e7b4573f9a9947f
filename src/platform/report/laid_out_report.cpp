/*
 * Classifies laid-out values so the spreadsheet can write them as typed cells, and gives each
 * laid-out item the font it paints with and the text it exports. LaidOutReport::texts walks every
 * page's items in order and collects each text once.
 */
#include "platform/report/laid_out_report.h"

namespace vqt {

bool isSheetNumber(const QVariant &value)
{
    switch (value.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort:
        return true;
    default:
        return false;
    }
}

bool isSheetDate(const QVariant &value)
{
    return value.metaType().id() == QMetaType::QDate || value.metaType().id() == QMetaType::QDateTime;
}

ReportFont LaidOutItem::paintedFont() const
{
    ReportFont painted = font;
    // A fitted size of 0 or less keeps the element's own point size.
    if (fittedPointSize > 0)
        painted.pointSize = fittedPointSize;
    return painted;
}

QString LaidOutItem::sheetText() const
{
    // Parts after the first of a split text give an empty string, so the whole text comes only
    // from the first part.
    if (continued)
        return {};
    // Only the first part of a split text sets wholeText; an unsplit text leaves it empty and
    // gives its own text.
    return wholeText.isEmpty() ? text : wholeText;
}

QStringList LaidOutReport::texts() const
{
    QStringList out;
    for (const LaidOutPage &page : pages) {
        for (const LaidOutItem &item : page.items) {
            // Skipping continued parts keeps their empty sheet texts out of the list.
            if (item.kind == LaidOutItem::Kind::Text && !item.continued)
                out.append(item.sheetText());
        }
    }
    return out;
}

} // namespace vqt
