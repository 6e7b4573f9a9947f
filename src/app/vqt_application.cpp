/*
 * Each event delivery runs inside a try. A thrown exception goes to handleUncaughtException and is
 * rethrown only if that declines it; otherwise the event counts as not handled.
 */
#include "vqt_application.h"

#include "core/errors/error_handling.h"

namespace vqt {

VqtApplication::VqtApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{ }

bool VqtApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        if (!handleUncaughtException(std::current_exception()))
            throw;
    }
    return false;
}

} // namespace vqt
