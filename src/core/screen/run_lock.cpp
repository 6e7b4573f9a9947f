/*
 * Disables the enabled controls for a run and shows the busy cursor; unlock enables just those
 * again, and the destructor unlocks.
 */
#include "core/screen/run_lock.h"

#include <QApplication>

namespace vqt {

RunLock::~RunLock()
{
    unlock();
}

void RunLock::lock(const QList<QWidget *> &controls)
{
    // A second lock is ignored, so the cursor override is pushed once and restored once.
    if (m_locked)
        return;
    m_locked = true;
    for (QWidget *w : controls) {
        if (w && w->isEnabled()) {
            m_reenable << w;
            w->setEnabled(false);
        }
    }
    QApplication::setOverrideCursor(Qt::BusyCursor);
}

void RunLock::unlock()
{
    if (!m_locked)
        return;
    m_locked = false;
    for (const QPointer<QWidget> &w : std::as_const(m_reenable)) {
        if (w)
            w->setEnabled(true);
    }
    m_reenable.clear();
    QApplication::restoreOverrideCursor();
}

} // namespace vqt
