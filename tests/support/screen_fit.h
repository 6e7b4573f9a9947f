#pragma once

#include <QSize>
#include <QString>
#include <QStringList>
#include <memory>

class QWidget;

namespace vqt {
class ScreenRegistry;
class TFrmPrincipalvqtzq;
} // namespace vqt

namespace vqt::test {

// What a window gets on the office PC's 1366x768 desktop: the screen less a 40 px task
// bar and a 30 px title bar.
QSize officeWindowArea();

// The parts of a shown screen the user cannot reach at its current size, one line each:
// the window itself when larger than officeWindowArea(), a button cut by an edge of its
// window (or of a widget between them; scroll areas excepted, they scroll to it), a grid
// column that ends beyond its grid's right edge or whose width cuts its caption (as the
// header measures it: font, margins, sort arrow). Every
// page of every tab widget is looked at; the current pages are restored.
QStringList partsOutside(QWidget *screen);

// Saves a picture of the widget's window when VQT_FIT_SHOTS names a folder (to look at
// the screens by eye); does nothing otherwise.
void saveFitShot(QWidget *screen, const QString &name);

// The main window at officeWindowArea(), opening MDI screens the way the program does:
//
//   FitMainWindow main(registry);
//   QWidget *screen = main.openMdi("AcExpGerArq");
//   EXPECT_EQ(partsOutside(screen), QStringList());
class FitMainWindow
{
public:
    explicit FitMainWindow(const ScreenRegistry &registry);
    ~FitMainWindow();
    FitMainWindow(const FitMainWindow &) = delete;
    FitMainWindow &operator=(const FitMainWindow &) = delete;

    TFrmPrincipalvqtzq &window() { return *m_window; }
    // Opens the action's MDI screen; the screen widget, or null when none opened.
    QWidget *openMdi(const QString &actionName);

private:
    std::unique_ptr<TFrmPrincipalvqtzq> m_window;
};

} // namespace vqt::test
