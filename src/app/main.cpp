// The program's entry: the start-up sequence, the main window and the message loop.
#include "app_databases.h"
#include "core/analytics/google_analytics.h"
#include "core/messages.h"
#include "core/screen/core_screens.h"
#include "core/screen/screen_registry.h"
#include "core/shell/dm_img.h"
#include "core/shell/frm_principal.h"
#include "core/text_helpers.h"
#include "platform/os/program_info.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>

namespace {

// A hidden aid for documentation and checks: with VQT_SCREENSHOT=<file.png> the main
// window saves a picture of itself once its first-show steps ran; with
// VQT_SCREENSHOT_QUIT=1 the program then ends.
void offerScreenshot(vqt::TFrmPrincipalvqtzq &window)
{
    const QString path = qEnvironmentVariable("VQT_SCREENSHOT");
    if (path.isEmpty())
        return;
    QObject::connect(&window, &vqt::TFrmPrincipalvqtzq::firstShowFinished, &window, [&window, path] {
        QTimer::singleShot(800, &window, [&window, path] {
            window.grab().save(path);
            if (qEnvironmentVariableIntValue("VQT_SCREENSHOT_QUIT") == 1)
                QCoreApplication::exit(0);
        });
    });
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VQTZQ8_2019"));
    QApplication::setApplicationVersion(vqt::os::versionText());
    QApplication::setApplicationDisplayName(QStringLiteral("VQTZQ8_2020"));

    vqt::AppDatabases databases;
    if (!databases.open())
        return 1;
    vqt::DMImg();

    vqt::setAnalyticsLocationSource([&databases] {
        const vqt::SqlRows client = databases.current().select(QStringLiteral("SELECT CID, EST FROM CADCLI"));
        if (client.isEmpty())
            return QPair<QString, QString>();
        return QPair<QString, QString>(vqt::trimBlanks(client.text(0, QStringLiteral("CID"))),
            vqt::trimBlanks(client.text(0, QStringLiteral("EST"))));
    });

    vqt::ScreenRegistry registry;
    vqt::registerCoreScreens(registry);

    vqt::TFrmPrincipalvqtzq::Services services;
    services.registry = &registry;
    services.firstShow = [&databases, &app] { return vqt::runFirstShowSteps(databases, app.arguments()); };
    int result = 0;
    {
        vqt::TFrmPrincipalvqtzq window(services);
        offerScreenshot(window);
        // Where no window manager maximises (a bare X server), the work area is filled.
        if (const QScreen *screen = window.screen())
            window.setGeometry(screen->availableGeometry());
        window.showMaximized();
        result = app.exec();
    }
    vqt::setGoogleAnalytics(nullptr);
    return result;
}
