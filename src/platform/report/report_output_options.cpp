#include "platform/report/report_output_options.h"

#include <QDesktopServices>
#include <QUrl>

namespace vqt {

FileOpener desktopFileOpener()
{
    return [](const QString &path) { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); };
}

} // namespace vqt
