/*
 * Compares bytes with a golden file, or rewrites that file when VQT_UPDATE_GOLDEN is 1.
 */
#include "support/golden_file.h"

#include <QByteArrayList>
#include <QFile>
#include <gtest/gtest.h>

namespace vqt::test {

void expectGoldenFile(const QByteArray &actual, const QString &goldenPath)
{
    // Update mode writes the file and returns without comparing, so the test passes whatever the
    // content.
    if (qEnvironmentVariable("VQT_UPDATE_GOLDEN") == u"1") {
        QFile out(goldenPath);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly)) << goldenPath.toStdString();
        out.write(actual);
        return;
    }
    QFile golden(goldenPath);
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly)) << goldenPath.toStdString();
    const QByteArray expected = golden.readAll();
    if (actual == expected)
        return;
    const QByteArrayList a = actual.split('\n');
    const QByteArrayList e = expected.split('\n');
    // value(i) yields an empty line past the end of a list, so extra or missing trailing lines
    // also show as a difference. Only the first differing line is reported.
    for (int i = 0; i < qMax(a.size(), e.size()); ++i) {
        const QByteArray la = a.value(i);
        const QByteArray le = e.value(i);
        if (la != le) {
            ADD_FAILURE() << goldenPath.toStdString() << " differs at line " << i + 1 << "\n  expected: ["
                          << le.constData() << "]\n  actual:   [" << la.constData() << "]";
            return;
        }
    }
}

} // namespace vqt::test
