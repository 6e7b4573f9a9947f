#pragma once

#include <QList>
#include <QPair>
#include <QString>

namespace vqt {

// One hit for the analytics service: its event name ("en") and its own parameters, which
// follow the common ones in the request.
struct AnalyticsHit
{
    QString eventName;
    QList<QPair<QString, QString>> parameters;

    static AnalyticsHit pageView(const QString &page, const QString &title);
    static AnalyticsHit firstVisit(const QString &page, const QString &title);
    static AnalyticsHit screenView(const QString &appName, const QString &screenName);
    // Each pair becomes "ep." + name.
    static AnalyticsHit event(const QString &action, const QList<QPair<QString, QString>> &values);
    static AnalyticsHit error(const QString &description, bool fatal);
};

} // namespace vqt
