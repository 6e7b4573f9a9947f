#pragma once

#include <QString>

namespace vqt::test {

// Text of a PDF as `pdftotext -layout` gives it; `toolFound` false means the tool is
// missing (the test then skips).
struct PdfText
{
    bool toolFound = false;
    QString text;
};
PdfText pdfText(const QString &path);

} // namespace vqt::test
