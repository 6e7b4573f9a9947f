// Test entry for every test executable: a QApplication on the offscreen platform so
// widget tests run without a display, in the program's locale, then GoogleTest.
#include "core/portuguese_locale.h"
#include "core/prompter.h"
#include "support/process_exit.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {

// Installed for the whole run so that a message or question a test did not script fails
// that test instead of opening a dialog that nobody closes.
class UnexpectedPrompter final : public vqt::Prompter
{
public:
    void showMessage(const QString &text, vqt::MessageKind, vqt::DialogButtons) override { fail(text); }
    void showBox(const QString &text, const QString &, vqt::MessageKind) override { fail(text); }
    vqt::DialogButton ask(
        const QString &text, vqt::MessageKind, vqt::DialogButtons, vqt::DialogButton defaultButton) override
    {
        fail(text);
        return defaultButton;
    }

private:
    static void fail(const QString &text)
    {
        ADD_FAILURE() << "message shown without a scripted prompter: " << text.toStdString();
    }
};

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The machine's fonts are the ones of a font set of the build (VQT_FONT_SET, DejaVu alone
    // by default, as on a bare machine), so that no test depends on what else is installed.
    // A FONTCONFIG_FILE given to the run is kept.
    if (qEnvironmentVariableIsEmpty("FONTCONFIG_FILE")) {
        if (qEnvironmentVariableIsEmpty("VQT_FONT_SET"))
            qputenv("VQT_FONT_SET", "dejavu");
        qputenv("FONTCONFIG_FILE", VQT_FONT_SETS_DIR "/" + qgetenv("VQT_FONT_SET") + ".conf");
    }
    int result = 0;
    {
        QApplication app(argc, argv);
        // The locale the program starts with, so every file a test writes or reads back is
        // written as the program writes it.
        vqt::setPortugueseLocale(app);
        ::testing::InitGoogleTest(&argc, argv);
        UnexpectedPrompter unexpected;
        vqt::setCurrentPrompter(&unexpected);
        result = RUN_ALL_TESTS();
        vqt::setCurrentPrompter(nullptr);
    }
    vqt::test::settleThreadsBeforeExit();
    return result;
}
