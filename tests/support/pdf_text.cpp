/*
 * Runs the external pdftotext and pdffonts tools, found on the PATH, as child processes and parses
 * what they print on standard output. Neither function checks the exit status: a run that fails or
 * outlasts its thirty-second wait yields whatever output arrived, possibly none.
 */
#include "support/pdf_text.h"

#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

namespace vqt::test {

PdfText pdfText(const QString &path, bool streamOrder)
{
    PdfText out;
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    // A missing tool leaves toolFound false and the text empty, which callers take as the sign to
    // skip.
    if (tool.isEmpty())
        return out;
    out.toolFound = true;
    QProcess process;
    // The final "-" as output file makes pdftotext write to standard output instead of a file.
    process.start(tool,
        { streamOrder ? QStringLiteral("-raw") : QStringLiteral("-layout"), QStringLiteral("-enc"),
            QStringLiteral("UTF-8"), path, QStringLiteral("-") });
    process.waitForFinished(30000);
    out.text = QString::fromUtf8(process.readAllStandardOutput());
    return out;
}

QStringList pdfFonts(const QString &path)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdffonts"));
    if (tool.isEmpty())
        return {};
    QProcess process;
    process.start(tool, { path });
    process.waitForFinished(30000);
    // name, type (one or two words), encoding, then "emb sub uni object-number generation".
    const QStringList lines = QString::fromUtf8(process.readAllStandardOutput()).split(u'\n');
    QStringList fonts;
    // The first two lines are the column header and its dashed underline, so font rows start at
    // index 2.
    for (qsizetype i = 2; i < lines.size(); ++i) {
        const QStringList words = lines[i].split(u' ', Qt::SkipEmptyParts);
        // Rows with fewer than seven words are dropped, which includes the empty string after the
        // final newline.
        if (words.size() < 7)
            continue;
        QString name = words.first();
        // A subset tag is six characters and a plus, e.g. "ABCDEF+Arial" becomes "Arial".
        if (name.size() > 7 && name[6] == u'+')
            name = name.mid(7);
        // The embedded flag is counted from the end, five words back, because the name and the
        // one- or two-word type make the count from the front vary.
        const bool embedded = words[words.size() - 5] == QStringLiteral("yes");
        fonts << (embedded ? name + QStringLiteral(" (embedded)") : name);
    }
    fonts.removeDuplicates();
    fonts.sort();
    return fonts;
}

} // namespace vqt::test
