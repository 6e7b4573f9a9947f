// The XML export screen, opened as the main window opens it, on the office PC's 1366x768
// desktop: nothing the user needs lies outside it.
#include "core/analytics/google_analytics.h"
#include "core/screen/screen_registry.h"
#include "support/qt_printers.h"
#include "support/screen_fit.h"
#include "xml/export/xml_screens.h"
#include "xml_fixture.h"

#include <gtest/gtest.h>

namespace vqt::xml {
namespace {

// Lists every action the XML screens register, so the suite gets one instance per screen and a
// newly registered screen is covered without editing this file.
QStringList xmlFitActions()
{
    ScreenRegistry registry;
    registerXmlScreens(registry);
    return registry.actionNames();
}

class XmlScreensFit : public testing::TestWithParam<QString>
{
protected:
    XmlScreensFit()
    {
        TGoogleAnalytics::Options analytics;
        analytics.measurementId = QStringLiteral("G-TEST");
        analytics.iniPath = fx.db.iniPath();
        // online reports false, so the tracker sees no connection while screens open.
        analytics.online = [] { return false; };
        setGoogleAnalytics(std::make_unique<TGoogleAnalytics>(analytics));
    }
    // Clears the global tracker so it does not outlive fx, whose ini path it was given.
    ~XmlScreensFit() override { setGoogleAnalytics(nullptr); }

    test::XmlFixture fx;
};

TEST_P(XmlScreensFit, EveryButtonAndColumnLiesInside)
{
    ScreenRegistry registry;
    registerXmlScreens(registry);
    vqt::test::FitMainWindow main(registry);
    QWidget *screen = main.openMdi(GetParam());
    ASSERT_NE(screen, nullptr);
    vqt::test::saveFitShot(screen, GetParam());
    // Joining the names of parts outside the screen makes a failure list every offending part; an
    // empty string means all fit.
    EXPECT_EQ(vqt::test::partsOutside(screen).join(u'\n').toStdString(), "");
}

// The action name becomes the test name, so it has to be a name gtest accepts.
INSTANTIATE_TEST_SUITE_P(Registered, XmlScreensFit, testing::ValuesIn(xmlFitActions()),
    [](const testing::TestParamInfo<QString> &param) { return param.param.toStdString(); });

} // namespace
} // namespace vqt::xml
