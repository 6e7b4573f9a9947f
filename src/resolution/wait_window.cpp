#include "resolution/wait_window.h"

#include "core/dialogs/frm_aguarde_vista.h"

#include <QApplication>
#include <QLabel>

namespace vqt {

ScopedWaitWindow::ScopedWaitWindow(const QString &text, QWidget *parent)
{
    // Headless runs (a tool, a batch) have nothing to show it on.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    m_window = std::make_unique<TfrmAguardeVista>(parent);
    m_window->setWindowFlag(Qt::WindowStaysOnTopHint);
    m_window->lblCaption->setText(text);
    m_window->show();
    m_window->repaint();
}

ScopedWaitWindow::~ScopedWaitWindow() = default;

} // namespace vqt
