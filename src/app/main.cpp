// The program's entry: the start-up sequence, the main window and the message loop.
#include "core/analytics/google_analytics.h"
#include "core/config_paths.h"
#include "core/data/tdm.h"
#include "core/errors/error_handling.h"
#include "core/portuguese_locale.h"
#include "core/program_end.h"
#include "core/qt_translations.h"
#include "core/screen/core_screens.h"
#include "core/screen/screen_registry.h"
#include "core/shell/dm_img.h"
#include "core/shell/frm_principal.h"
#include "core/text_helpers.h"
#include "platform/os/program_info.h"
#include "resolution/procurement_reports.h"
#include "resolution/resolution_screens.h"
#include "submission/submission_screens.h"
#include "vqt_application.h"
#include "xml/export/xml_screens.h"

#include <QScreen>
#include <QTimer>
#include <memory>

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

// The screens the program offers; later modules add theirs here.
void registerScreens(vqt::ScreenRegistry &registry)
{
    vqt::registerCoreScreens(registry);
    vqt::registerSubmissionScreens(registry);
    vqt::registerResolutionScreens(registry);
    vqt::xml::registerXmlScreens(registry);
}

} // namespace

int main(int argc, char **argv)
{
    vqt::VqtApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VQTZQ8_2019"));
    QApplication::setApplicationVersion(vqt::os::versionText());
    QApplication::setApplicationDisplayName(QStringLiteral("VQTZQ8_2020"));
    // Month and day names in Portuguese, and Qt's own dialogs and buttons; without the
    // catalogue Qt's texts stay in English, the names do not.
    vqt::setPortugueseLocale(app);
    vqt::loadQtTranslations(app);
    // The first look-up of ZOLT.INI installs the application-wide exception handler.
    vqt::setConfigLookupHook(&vqt::InstalaTratadorExcecao);

    std::unique_ptr<vqt::TDM> dm;
    try {
        dm = std::make_unique<vqt::TDM>();
    } catch (...) {
        vqt::handleUncaughtException(std::current_exception());
        return 1;
    }
    if (vqt::programEndRequested())
        return 1;
    vqt::DMImg();
    // The procurement statements' modules live from start-up to the end.
    std::unique_ptr<vqt::ProcurementModules> procurement;
    try {
        procurement = std::make_unique<vqt::ProcurementModules>();
    } catch (...) {
        vqt::handleUncaughtException(std::current_exception());
        return 1;
    }
    vqt::setProcurementModules(procurement.get());
    vqt::setAnalyticsLocationSource([] {
        if (!vqt::DM || !vqt::DM->CadCli)
            return QPair<QString, QString>();
        return QPair<QString, QString>(
            vqt::trimBlanks(vqt::DM->CadCli->CIDADE()), vqt::trimBlanks(vqt::DM->CadCli->Estado()));
    });

    vqt::ScreenRegistry registry;
    registerScreens(registry);

    vqt::TFrmPrincipalvqtzq::Services services;
    services.registry = &registry;
    services.firstShow = [&dm, &app] { return vqt::runFirstShowSteps(*dm, app.arguments()); };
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
    vqt::setProcurementModules(nullptr);
    procurement.reset();
    dm.reset();
    return result;
}
