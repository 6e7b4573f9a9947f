#include "core/program_end.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <utility>

namespace vqt {
namespace {

bool &requested()
{
    static bool flag = false;
    return flag;
}

std::function<void()> &handler()
{
    static std::function<void()> current;
    return current;
}

void defaultEnd()
{
    // Queued, so a request made before the loop runs still ends it once it starts.
    if (QCoreApplication *app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, &QCoreApplication::quit, Qt::QueuedConnection);
}

} // namespace

void requestProgramEnd()
{
    requested() = true;
    if (handler())
        handler()();
    else
        defaultEnd();
}

bool programEndRequested()
{
    return requested();
}

std::function<void()> setProgramEndHandler(std::function<void()> newHandler)
{
    return std::exchange(handler(), std::move(newHandler));
}

void resetProgramEnd()
{
    requested() = false;
}

} // namespace vqt
