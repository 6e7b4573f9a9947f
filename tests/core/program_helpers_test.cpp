/*
 * Tests the version text, the module's identity and the line counting helper from program_helpers
 * and module_info.
 */
#include "core/app_error.h"
#include "core/module_info.h"
#include "core/program_helpers.h"
#include "support/qt_printers.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace vqt;

TEST(VersaoExe, VersionWithOptionalLabel)
{
    EXPECT_EQ(VersaoExe(), QStringLiteral(VQT_VERSION_TEXT));
    // A blank label gives the bare version; a real one is followed by the version in parentheses.
    EXPECT_EQ(VersaoExe("   "), QStringLiteral(VQT_VERSION_TEXT));
    EXPECT_EQ(VersaoExe("VQT/ZQ"), QStringLiteral("VQT/ZQ (" VQT_VERSION_TEXT ")"));
}

TEST(ModuleInfo, NamesTheRunningExecutable)
{
    EXPECT_EQ(NomeModulo(), "test_core");
    // fullPath must be exactly folder plus fileName, with no separator added between them, so
    // folder ends in one.
    EXPECT_EQ(moduleInfo().folder + moduleInfo().fileName, moduleInfo().fullPath);
}

TEST(ContaLinhas, CountsTheLinesAfterTheFirst)
{
    QTemporaryDir dir;
    // \r\n, \n and \r each end a line, and the header line is not counted; a last line with no
    // terminator still counts, and so does an empty line ("h\r\n\r\n" gives 1).
    const struct
    {
        QByteArray bytes;
        int expected;
    } cases[] = { { "", 0 }, { "header\r\n", 0 }, { "header\r\n1\r\n2\r\n", 2 }, { "h\n1\n2", 2 },
        { "h\r1\r2\r3\r", 3 }, { "h\r\n\r\n", 1 } };
    for (const auto &c : cases) {
        const QString path = dir.filePath("f.txt");
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.bytes);
        f.close();
        EXPECT_EQ(ContaLinhas(path), c.expected) << c.bytes.toStdString();
    }
    // A missing file throws AppError instead of returning a count.
    EXPECT_THROW(ContaLinhas(dir.filePath("missing.txt")), AppError);
}

} // namespace
