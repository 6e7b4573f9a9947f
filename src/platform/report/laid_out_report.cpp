#include "platform/report/laid_out_report.h"

namespace vqt {

QStringList LaidOutReport::texts() const
{
    QStringList out;
    for (const LaidOutPage &page : pages) {
        for (const LaidOutItem &item : page.items) {
            if (item.kind == LaidOutItem::Kind::Text)
                out.append(item.text);
        }
    }
    return out;
}

} // namespace vqt
