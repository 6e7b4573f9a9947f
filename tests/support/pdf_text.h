#pragma once

#include <QString>
#include <QStringList>

namespace vqt::test {

// Text of a PDF as `pdftotext -layout` gives it (`-raw` with `streamOrder`: in the order
// drawn), pages apart by form feeds; `toolFound` false means the tool is missing (the test
// then skips).
struct PdfText
{
    bool toolFound = false;
    QString text;
};
PdfText pdfText(const QString &path, bool streamOrder = false);

// The fonts a PDF uses as `pdffonts` lists them: each font's name without its subset tag
// ("ABCDEF+"), followed by " (embedded)" when the file carries it. Empty when the tool is
// missing or the file has no fonts.
QStringList pdfFonts(const QString &path);

} // namespace vqt::test
