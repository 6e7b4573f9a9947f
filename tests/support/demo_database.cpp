/*
 * Creates the demo installation in its own temporary folder and points the settings at that year's
 * exercise database under the demo login.
 */
#include "support/demo_database.h"

namespace vqt::test {

DemoDatabase::DemoDatabase(int year)
{
    made = DemoExercise::create(dir.filePath(QStringLiteral("demo")), QStringLiteral(VQT_SOURCE_DIR "/db"));
    settings.database = dir.filePath(QStringLiteral("demo/ZOLT_8/DADOS/ARQ%1/ZOLT%1.FDB").arg(year));
    settings.user = QLatin1String(DemoExercise::kLogin);
}

} // namespace vqt::test
