#pragma once

#include <QByteArray>
#include <QString>

namespace vqt::test {

// `actual` equals the golden file at `goldenPath`; a difference is reported at its first
// differing line. With VQT_UPDATE_GOLDEN=1 in the environment the golden file is written
// instead.
void expectGoldenFile(const QByteArray &actual, const QString &goldenPath);

} // namespace vqt::test
