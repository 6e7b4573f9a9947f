#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

namespace vqt {

// The controls of a generator screen ("Gerador Arq.", "Gerador XML") while a run works:
// the run processes window messages to repaint its bars, so a second click or a change of
// the choices could reach the screen in the middle of it. `lock` disables those of the
// controls that are enabled and shows the busy cursor; `unlock` enables exactly those
// again (a control disabled for its own reason stays disabled) and restores the cursor.
class RunLock
{
public:
    RunLock() = default;
    ~RunLock();
    RunLock(const RunLock &) = delete;
    RunLock &operator=(const RunLock &) = delete;

    void lock(const QList<QWidget *> &controls);
    void unlock();
    bool locked() const { return m_locked; }

private:
    QList<QPointer<QWidget>> m_reenable;
    bool m_locked = false;
};

} // namespace vqt
