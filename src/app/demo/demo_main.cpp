// vqtzq8-demo <folder> [<db folder>]: makes the demo installation the program starts on
// (see core/demo/demo_exercise.h) and prints its program folder, for VQT_PROGRAM_DIR.
#include "core/app_error.h"
#include "core/demo/demo_exercise.h"
#include "platform/db/db_error.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // Accepts one or two arguments after the program name; anything else prints the usage and
    // exits with code 2.
    if (args.size() < 2 || args.size() > 3) {
        std::fprintf(stderr, "uso: vqtzq8-demo <pasta> [<pasta db>]\n");
        return 2;
    }
    // Without a second argument, the database folder is the source tree's db directory, fixed at
    // build time.
    const QString dbDir = args.size() == 3 ? args[2] : QStringLiteral(VQT_SOURCE_DIR "/db");
    try {
        const vqt::DemoExercise::Result result = vqt::DemoExercise::create(args[1], dbDir);
        std::fprintf(stderr, "%s\n",
            result.created ? "Exercício de demonstração criado." : "Exercício de demonstração já existe.");
        // Only the program folder goes to stdout, so a script can capture it while messages go to
        // stderr.
        std::printf("%s\n", qPrintable(result.programDir));
        return 0;
    } catch (const vqt::DbError &error) {
        std::fprintf(stderr, "%s\n", qPrintable(error.details()));
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s\n", error.what());
    }
    return 1;
}
