#include "support/pdf_text.h"

#include <QProcess>
#include <QStandardPaths>

namespace vqt::test {

PdfText pdfText(const QString &path)
{
    PdfText out;
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty())
        return out;
    out.toolFound = true;
    QProcess process;
    process.start(tool,
        { QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), path,
            QStringLiteral("-") });
    process.waitForFinished(30000);
    out.text = QString::fromUtf8(process.readAllStandardOutput());
    return out;
}

} // namespace vqt::test
