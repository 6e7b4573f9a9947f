/*
 * Checks fileErrorReason, which turns a system's error text into a Portuguese reason followed by
 * the original text in parentheses. Phrases are recognised in both Unix and Windows wording, in
 * any letter case and inside a longer message. Any other text, the empty one included, comes back
 * unchanged.
 */
#include "platform/text/file_error_reason.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace {

struct FileReasonCase
{
    const char *name;
    const char *systemText;
    const char *said;
};

// Prints only the case name, so a failing parameter shows up as, for example, NoSpace.
void PrintTo(const FileReasonCase &c, std::ostream *os)
{
    *os << c.name;
}

class FileErrorReason : public testing::TestWithParam<FileReasonCase>
{
};

TEST_P(FileErrorReason, SaysTheReasonInPortugueseKeepingTheSystemsText)
{
    // Both literals are read as UTF-8 because the Portuguese replies, and some system texts, carry
    // accented letters.
    EXPECT_EQ(
        vqt::fileErrorReason(QString::fromUtf8(GetParam().systemText)), QString::fromUtf8(GetParam().said));
}

// In every recognised case the parentheses repeat the whole input, a prefix included, not just the
// matched phrase. The last argument names each test after its case; gtest needs these names to be
// unique and made of letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(Reasons, FileErrorReason,
    testing::Values(FileReasonCase { "ReadOnly", "Read-only file system",
                        "sistema de arquivos somente para leitura (Read-only file system)" },
        FileReasonCase { "PermissionDenied", "Permission denied", "permissão negada (Permission denied)" },
        FileReasonCase {
            "NoSpace", "No space left on device", "não há espaço livre no disco (No space left on device)" },
        FileReasonCase { "NoSuchFile", "No such file or directory",
            "arquivo ou pasta inexistente (No such file or directory)" },
        // Windows says them in its own words.
        FileReasonCase { "WindowsAccessDenied", "Access is denied.", "permissão negada (Access is denied.)" },
        FileReasonCase { "WindowsDiskFull", "There is not enough space on the disk.",
            "não há espaço livre no disco (There is not enough space on the disk.)" },
        FileReasonCase { "WindowsPathNotFound", "The system cannot find the path specified.",
            "arquivo ou pasta inexistente (The system cannot find the path specified.)" },
        FileReasonCase { "WindowsWriteProtected", "The media is write protected.",
            "sistema de arquivos somente para leitura (The media is write protected.)" },
        // Inside Qt's own text, the whole of it is the detail.
        FileReasonCase { "InsideQtsText", "Error while renaming: Permission denied",
            "permissão negada (Error while renaming: Permission denied)" },
        FileReasonCase { "OtherCase", "no space left on device",
            "não há espaço livre no disco (no space left on device)" },
        // Anything else stays as it came, a system's own Portuguese included.
        FileReasonCase { "Unknown", "Is a directory", "Is a directory" },
        FileReasonCase {
            "SystemsOwnPortuguese", "Arquivo ou diretório inexistente", "Arquivo ou diretório inexistente" },
        FileReasonCase { "Empty", "", "" }),
    [](const testing::TestParamInfo<FileReasonCase> &c) { return std::string(c.param.name); });

} // namespace
