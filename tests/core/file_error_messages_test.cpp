// A file error reaches the user with its reason in Portuguese, the system's text after it,
// wherever the program writes or reads a file.
#include "core/data/xml_document_file.h"
#include "core/error_log.h"
#include "core/program_helpers.h"
#include "core/qt_translations.h"
#include "platform/ini/ini_file.h"
#include "platform/memtable/mem_table.h"
#include "platform/report/report.h"
#include "platform/report/report_pdf_writer.h"
#include "platform/sheet/sheet_reader.h"
#include "support/qt_printers.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTranslator>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>

namespace vqt {
namespace {

// One program site that touches a file; name is also the suffix of the generated test's name,
// through the naming lambda at the end of the instantiation.
struct FileSiteCase
{
    const char *name;
    // Fails on `path` (in a folder that does not exist) and gives the message it shows.
    std::function<QString(const QString &path)> message;
};

void PrintTo(const FileSiteCase &c, std::ostream *os)
{
    *os << c.name;
}

// Runs action and returns the what() text of any std::exception, read as UTF-8 so Portuguese
// accents survive; if nothing is thrown it returns a marker text that fails both checks of the
// test.
QString thrownText(const std::function<void()> &action)
{
    try {
        action();
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    }
    return QStringLiteral("(nothing was thrown)");
}

class FileErrorMessages : public testing::TestWithParam<FileSiteCase>
{
};

// The same with Qt's Portuguese catalogue installed, as in the program, where Qt says the
// reason in its own Portuguese words.
TEST_P(FileErrorMessages, SayAMissingFolderInPortugueseWithTheSystemsText)
{
    // A fresh temporary folder in which the sumiu subfolder is never created, so each site fails
    // on a missing folder.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sumiu/ARQUIVO.XML"));
    // Each site runs twice, without and with Qt's catalogue, so the message has to hold whichever
    // language Qt's own reason comes in.
    for (const bool catalogue : { false, true }) {
        SCOPED_TRACE(catalogue ? "Qt's catalogue installed" : "no catalogue");
        // loadQtTranslations returns the installed translator, or null when the catalogue is
        // absent; deleting a QTranslator also uninstalls it, so the next pass and later tests run
        // without it.
        QTranslator *translator = catalogue ? loadQtTranslations(*qApp) : nullptr;
        ASSERT_TRUE(!catalogue || translator)
            << "Qt's pt-BR catalogue (qt6-translations-l10n) is not installed";
        // The message is built before the translator is deleted, so that pass really runs with the
        // catalogue in place.
        const QString message = GetParam().message(path);
        delete translator;
        EXPECT_TRUE(message.contains(QStringLiteral("ARQUIVO.XML"))) << message.toStdString();
        // The Portuguese reason follows a colon, and the system's English text follows it in
        // parentheses.
        EXPECT_TRUE(
            message.contains(QStringLiteral(": arquivo ou pasta inexistente (No such file or directory)")))
            << message.toStdString();
    }
}

// The naming lambda gives each generated test the case's name, for example
// Sites/FileErrorMessages.SayAMissingFolderInPortugueseWithTheSystemsText/Pdf.
INSTANTIATE_TEST_SUITE_P(Sites, FileErrorMessages,
    testing::Values(FileSiteCase { "ProfileFile",
                        [](const QString &path) {
                            return thrownText([&] {
                                IniFile(path).writeString(QStringLiteral("VQTZQ"), QStringLiteral("A"), "1");
                            });
                        } },
        FileSiteCase { "XmlDocument",
            [](const QString &path) {
                return thrownText([&] { writeXmlDocumentFile({ QStringLiteral("<a/>") }, path); });
            } },
        FileSiteCase { "ErrorLogLine",
            [](const QString &path) {
                return thrownText([&] { appendErrorLogLine(path, QStringLiteral("x")); });
            } },
        FileSiteCase { "ErrorLog",
            [](const QString &path) {
                return thrownText([&] { replaceErrorLog(path, { QStringLiteral("x") }); });
            } },
        FileSiteCase {
            "LineCount", [](const QString &path) { return thrownText([&] { ContaLinhas(path); }); } },
        FileSiteCase { "DataPacket",
            [](const QString &path) {
                // The site reads here instead of writing; reading from the missing folder fails
                // the same way.
                return thrownText([&] { MemTable(QStringLiteral("t")).loadFromFile(path); });
            } },
        FileSiteCase { "Spreadsheet",
            [](const QString &path) {
                // ".xlsx" is appended so the reader is given a spreadsheet name; the folder is
                // still missing.
                return thrownText([&] { SheetReader::sheetNames(path + ".xlsx"); });
            } },
        FileSiteCase { "Pdf",
            [](const QString &path) {
                // The PDF writer reports failure by returning false and filling error instead of
                // throwing, so error is the message that gets checked.
                QString error;
                EXPECT_FALSE(ReportPdfWriter::write(Report(QStringLiteral("r")), path, {}, &error));
                return error;
            } }),
    [](const testing::TestParamInfo<FileSiteCase> &c) { return std::string(c.param.name); });

} // namespace
} // namespace vqt
