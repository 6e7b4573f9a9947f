/*
 * Checks whether a shown screen fits the office desktop. partsOutside settles pending events,
 * compares the window with officeWindowArea(), then has fitLook walk the screen's visible buttons
 * and grids, appending one line per cut part to a shared list. Each tab widget's other pages are
 * made current in turn, settled, shot and checked the same way, and then the first current page is
 * made current again. FitMainWindow builds the main window at that area with stub services, and
 * openMdi opens one action's sub-window and returns its widget.
 */
#include "support/screen_fit.h"

#include "core/screen/screen_registry.h"
#include "core/shell/frm_principal.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QHeaderView>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

namespace vqt::test {

namespace {

// Falls back to the class name for an unnamed widget and appends a button's text, so a line reads
// like "QPushButton 'OK'".
QString fitName(const QWidget *w)
{
    QString name = w->objectName();
    if (name.isEmpty())
        name = QString::fromLatin1(w->metaObject()->className());
    if (const auto *b = qobject_cast<const QAbstractButton *>(w); b && !b->text().isEmpty())
        name += QStringLiteral(" '") + b->text() + u'\'';
    return name;
}

// Whether the widget shows whole inside its window: every widget between them holds it
// entirely, except a scroll area's viewport, which scrolls to it.
bool fitWhole(const QWidget *w)
{
    // r starts in the widget's own coordinates and is moved into each ancestor's coordinates by
    // adding the child's position before it is compared with that ancestor's rect.
    QRect r = w->rect();
    const QWidget *child = w;
    for (const QWidget *p = w->parentWidget(); p; child = p, p = p->parentWidget()) {
        // A window's position is on the desktop, not inside a parent, so the walk stops there.
        if (child->isWindow())
            break;
        r.translate(child->pos());
        // A viewport may hold a child larger than itself because its scroll area scrolls to any
        // part of it, so the widget counts as reachable.
        if (const auto *area = qobject_cast<const QScrollArea *>(p->parentWidget());
            area && area->viewport() == p)
            return true;
        if (!p->rect().contains(r))
            return false;
    }
    return true;
}

void fitLook(QWidget *screen, QStringList &out)
{
    QWidget *window = screen->window();
    for (QAbstractButton *b : screen->findChildren<QAbstractButton *>()) {
        // The tab bars' and scroll bars' own arrows are Qt's, not the screen's.
        if (!b->isVisibleTo(window) || b->objectName().startsWith(QLatin1String("qt_"))
            || qobject_cast<QTabBar *>(b->parentWidget())
            || qobject_cast<QAbstractItemView *>(b->parentWidget()))
            continue;
        if (!fitWhole(b))
            out << QStringLiteral("button %1 cut").arg(fitName(b));
    }
    for (QTableView *grid : screen->findChildren<QTableView *>()) {
        if (!grid->isVisibleTo(window))
            continue;
        if (!fitWhole(grid))
            out << QStringLiteral("grid %1 cut").arg(fitName(grid));
        const QHeaderView *header = grid->horizontalHeader();
        // The viewport's width leaves out the frame and any vertical scroll bar, so columns are
        // measured against the room they really have.
        const int width = grid->viewport()->width();
        // What the header needs to paint the caption whole: its font, margins and sort
        // arrow, as it measures them itself.
        const auto needed = [&](int c) { return header->sectionSizeHint(c); };
        // A grid whose captions alone are wider than it scrolls sideways by nature; every
        // other grid shows all its columns.
        int captionsWidth = 0;
        for (int c = 0; c < header->count(); ++c)
            if (!header->isSectionHidden(c))
                captionsWidth += needed(c);
        const bool scrollsSideways = captionsWidth > width;
        if (scrollsSideways && grid->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff)
            out << QStringLiteral("grid %1 is wider than it and cannot scroll").arg(fitName(grid));
        for (int c = 0; c < header->count(); ++c) {
            if (header->isSectionHidden(c))
                continue;
            const QString caption = grid->model()->headerData(c, Qt::Horizontal).toString().trimmed();
            const int right = header->sectionPosition(c) + header->sectionSize(c);
            // When the grid scrolls sideways, only a column wider than the viewport is reported.
            // Otherwise, any column ending past it is reported: with a width of 600, a column at
            // 550 of size 80 ends at 630.
            if (scrollsSideways ? header->sectionSize(c) > width : right > width)
                out << QStringLiteral("grid %1 column '%2' ends at %3 of %4")
                           .arg(fitName(grid), caption)
                           .arg(right)
                           .arg(width);
            // Zero-width columns are skipped, as are columns with empty captions.
            if (!caption.isEmpty() && header->sectionSize(c) < needed(c) && header->sectionSize(c) > 0)
                out << QStringLiteral("grid %1 column '%2' %3 px, its caption needs %4")
                           .arg(fitName(grid), caption)
                           .arg(header->sectionSize(c))
                           .arg(needed(c));
        }
    }
}

void settleFitLayout()
{
    // Several rounds are run because handling one round's events can post more, such as layout
    // requests after a resize or show.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

} // namespace

QSize officeWindowArea()
{
    // This gives 1366x698.
    return { 1366, 768 - 40 - 30 };
}

QStringList partsOutside(QWidget *screen)
{
    QStringList out;
    settleFitLayout();
    QWidget *window = screen->window();
    const QSize area = officeWindowArea();
    if (window->width() > area.width() || window->height() > area.height())
        out << QStringLiteral("window %1 is %2x%3")
                   .arg(fitName(window))
                   .arg(window->width())
                   .arg(window->height());
    fitLook(screen, out);
    for (QTabWidget *tabs : screen->findChildren<QTabWidget *>()) {
        if (!tabs->isVisibleTo(window))
            continue;
        // The current page was already checked by fitLook(screen), and it is restored after the
        // loop.
        const int current = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            if (i == current)
                continue;
            tabs->setCurrentIndex(i);
            settleFitLayout();
            // A shot name looks like "<window>_tab2". The shot is saved only when VQT_FIT_SHOTS is
            // set.
            saveFitShot(window, window->objectName() + QStringLiteral("_tab%1").arg(i));
            fitLook(tabs->widget(i), out);
        }
        tabs->setCurrentIndex(current);
        settleFitLayout();
    }
    // The same widget can be checked more than once, for example on nested tab pages, so repeated
    // lines are dropped.
    out.removeDuplicates();
    return out;
}

void saveFitShot(QWidget *screen, const QString &name)
{
    // With the variable unset or empty, nothing is grabbed or written.
    const QString folder = qEnvironmentVariable("VQT_FIT_SHOTS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    settleFitLayout();
    screen->window()->grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

FitMainWindow::FitMainWindow(const ScreenRegistry &registry)
{
    TFrmPrincipalvqtzq::Services services;
    services.registry = &registry;
    // These are stubs: the first show returns a default result, and finalizing does nothing.
    services.firstShow = [] { return FirstShowResult(); };
    services.finalizeProcesses = [] {};
    m_window = std::make_unique<TFrmPrincipalvqtzq>(services);
    m_window->resize(officeWindowArea());
    m_window->show();
    settleFitLayout();
    // The window is resized again after showing and settling, so a size changed while it was first
    // laid out is set back to the area.
    m_window->resize(officeWindowArea());
    settleFitLayout();
}

FitMainWindow::~FitMainWindow() = default;

QWidget *FitMainWindow::openMdi(const QString &actionName)
{
    m_window->openScreen(actionName);
    settleFitLayout();
    // The active child is null when the action opened no sub-window, and then null is returned.
    QMdiSubWindow *child = m_window->activeChild();
    return child ? child->widget() : nullptr;
}

} // namespace vqt::test
