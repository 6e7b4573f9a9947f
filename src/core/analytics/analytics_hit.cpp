/*
 * Builds the hits the analytics client sends. Each factory sets the event name and its own
 * parameters; custom values get the "ep." prefix, while page hits use the plain dl and dt keys.
 */
#include "core/analytics/analytics_hit.h"

namespace vqt {

AnalyticsHit AnalyticsHit::pageView(const QString &page, const QString &title)
{
    // dl carries the page and dt the title; firstVisit uses the same pair under another event
    // name.
    return { QStringLiteral("page_view"),
        { { QStringLiteral("dl"), page }, { QStringLiteral("dt"), title } } };
}

AnalyticsHit AnalyticsHit::firstVisit(const QString &page, const QString &title)
{
    return { QStringLiteral("first_visit"),
        { { QStringLiteral("dl"), page }, { QStringLiteral("dt"), title } } };
}

AnalyticsHit AnalyticsHit::screenView(const QString &appName, const QString &screenName)
{
    return { QStringLiteral("screen_view"),
        { { QStringLiteral("ep.app_name"), appName }, { QStringLiteral("ep.screen_name"), screenName } } };
}

AnalyticsHit AnalyticsHit::event(const QString &action, const QList<QPair<QString, QString>> &values)
{
    AnalyticsHit hit { action, {} };
    // For example, ("user_city", "X") becomes ("ep.user_city", "X"); the pairs keep their order.
    for (const auto &[name, value] : values)
        hit.parameters.append({ QStringLiteral("ep.") + name, value });
    return hit;
}

AnalyticsHit AnalyticsHit::error(const QString &description, bool fatal)
{
    // fatal is sent as the text "True" or "False".
    return { QStringLiteral("error"),
        { { QStringLiteral("ep.description"), description },
            { QStringLiteral("ep.fatal"), fatal ? QStringLiteral("True") : QStringLiteral("False") } } };
}

} // namespace vqt
