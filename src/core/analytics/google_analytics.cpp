/*
 * Keeps one program-wide analytics client whose sending never blocks the caller.
 * GetGoogleAnalytics makes it on first use from ZOLT.INI and the location source set at start-up.
 * send copies the caller-side state into a Snapshot and queues sendOnWorker on the sender's
 * thread, which builds the query and hands it to AnalyticsSender. The destructor waits briefly for
 * requests in flight before stopping that thread. setGoogleAnalytics replaces or clears the
 * client.
 */
#include "core/analytics/google_analytics.h"

#include "core/analytics/analytics_sender.h"
#include "core/app_error.h"
#include "core/config_paths.h"
#include "core/program_helpers.h"
#include "platform/ini/ini_file.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QNetworkInformation>
#include <QRandomGenerator>
#include <QScreen>
#include <QSysInfo>
#include <QUrl>

namespace vqt {

// Caller-thread values copied at send time, so the worker never reads fields a later setAppInfo,
// setUserId or send may change.
struct TGoogleAnalytics::Snapshot
{
    QString appName;
    QString appVersion;
    QString userId;
    qint64 lastHit = 0;
};

namespace {

// The client lives until setGoogleAnalytics replaces it or until static destruction.
std::unique_ptr<TGoogleAnalytics> &programClient()
{
    static std::unique_ptr<TGoogleAnalytics> client;
    return client;
}

std::function<QPair<QString, QString>()> &locationSource()
{
    static std::function<QPair<QString, QString>()> source;
    return source;
}

// Ten digits, the first 1 to 7 and the others 0 to 8, then "." and the creation time.
QString makeClientId(qint64 now)
{
    QRandomGenerator *random = QRandomGenerator::global();
    QString id = QString::number(random->bounded(1, 8));
    for (int i = 1; i < 10; ++i)
        id += QString::number(random->bounded(0, 9));
    // The suffix is the creation time in seconds since the epoch, the same value the constructor
    // keeps as the session id.
    return id + u'.' + QString::number(now);
}

bool systemSaysOnline()
{
    // Without a network-information backend nothing is known: try to send.
    if (!QNetworkInformation::instance())
        QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
    const QNetworkInformation *info = QNetworkInformation::instance();
    // Only an explicit Disconnected stops sending; Unknown, Local or Site reachability still
    // counts as online.
    return !info || info->reachability() != QNetworkInformation::Reachability::Disconnected;
}

} // namespace

TGoogleAnalytics::TGoogleAnalytics(Options options)
    : m_options(std::move(options))
{
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    m_clientId = makeClientId(now);
    m_sessionId = now;
    m_platformName = QSysInfo::prettyProductName();
    m_platformVersion = QSysInfo::kernelVersion();
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        // For example, a 1920 by 1080 screen gives "1920x1080". With no primary screen, resolution
        // and colour depth stay empty.
        m_screenResolution
            = QStringLiteral("%1x%2").arg(screen->geometry().width()).arg(screen->geometry().height());
        m_colourDepth = QString::number(screen->depth()) + QStringLiteral("-bits");
    }
    readGeography();

    m_thread.setObjectName(QStringLiteral("analytics"));
    // Created without a parent so it can move to m_thread; its network manager is then made on
    // that thread at the first get.
    m_sender = new AnalyticsSender;
    m_sender->moveToThread(&m_thread);
    m_thread.start();
}

TGoogleAnalytics::~TGoogleAnalytics()
{
    // Polls every 10 ms for at most 500 ms while requests are in flight, then quits the thread
    // whether or not any remain.
    QDeadlineTimer grace(500);
    while (m_sender->inFlight() > 0 && !grace.hasExpired())
        QThread::msleep(10);
    m_thread.quit();
    m_thread.wait();
    // Deleted here, its thread stopped, not by a deleteLater on the thread's end: the
    // program's client lives until after main returns, and with the application object
    // gone that deferred delete was never delivered (the sender leaked at every exit).
    delete m_sender;
}

void TGoogleAnalytics::readGeography()
{
    // When the key is absent, the fallback is written to the INI, so later runs read the same
    // value even if the location source changes. Any INI failure gives an empty value.
    const auto readOrWrite = [this](const char *key, const QString &fallback) -> QString {
        try {
            IniFile ini(m_options.iniPath);
            if (!ini.valueExists(kSection, key))
                ini.writeString(kSection, key, fallback);
            return ini.readString(kSection, key, fallback);
        } catch (const std::exception &) {
            return {};
        }
    };
    m_city = readOrWrite("cidade", m_options.defaultCity);
    m_region = readOrWrite("estado", m_options.defaultRegion);
    m_country = readOrWrite("pais", QStringLiteral("Brasil"));
    try {
        IniFile ini(m_options.iniPath);
        // The first run writes N and reports a first open. Later runs report one only if the key
        // reads S. An INI failure also counts as a first open.
        if (ini.valueExists(kSection, "first_open")) {
            m_firstOpen = ini.readString(kSection, "first_open") == u"S";
        } else {
            ini.writeString(kSection, "first_open", QStringLiteral("N"));
            m_firstOpen = true;
        }
    } catch (const std::exception &) {
        m_firstOpen = true;
    }
}

void TGoogleAnalytics::setAppInfo(const QString &name, const QString &version)
{
    m_appName = name;
    m_appVersion = version;
}

void TGoogleAnalytics::setUserId(const QString &userId)
{
    m_options.userId = userId;
}

QString TGoogleAnalytics::endpoint() const
{
    return m_options.endpointHost + QLatin1String(kCollectPath);
}

int TGoogleAnalytics::inFlight() const
{
    return m_sender->inFlight();
}

bool TGoogleAnalytics::isOnline() const
{
    // An injected online test takes precedence; otherwise the system's reachability decides.
    return m_options.online ? m_options.online() : systemSaysOnline();
}

void TGoogleAnalytics::send(const AnalyticsHit &hit)
{
    // Throws AppError when no measurement id is set, even when the hit would not be sent.
    if (m_options.measurementId.trimmed().isEmpty())
        throw AppError(QStringLiteral("Google Property ID \"TID\" não informado!"));
    const Snapshot snapshot { m_appName, m_appVersion, m_options.userId, m_lastHit.load() };
    // Nothing is sent without an endpoint, when offline, or for user MASTER; m_lastHit still
    // advances in every case.
    const bool wanted = !m_options.endpointHost.trimmed().isEmpty() && isOnline()
        && m_options.userId.trimmed() != u"MASTER";
    if (wanted)
        QMetaObject::invokeMethod(m_sender, [this, hit, snapshot] { sendOnWorker(hit, snapshot); });
    m_lastHit = QDateTime::currentSecsSinceEpoch();
}

// Runs on the worker thread: the common parameters in the service's order, then the hit's.
void TGoogleAnalytics::sendOnWorker(const AnalyticsHit &hit, const Snapshot &s)
{
    // seg numbers hits from 1 in the order the worker handles them.
    const quint64 sequence = ++m_hitCounter;
    QList<QPair<QString, QString>> p;
    p.append({ QStringLiteral("v"), QStringLiteral("2") });
    p.append({ QStringLiteral("tid"), m_options.measurementId });
    p.append({ QStringLiteral("cid"), m_clientId });
    // uid is left out when empty; GetGoogleAnalytics clears the user id on each call.
    if (!s.userId.isEmpty())
        p.append({ QStringLiteral("uid"), s.userId });
    p.append({ QStringLiteral("ul"), QStringLiteral("pt-br") });
    p.append({ QStringLiteral("sr"), m_screenResolution });
    p.append({ QStringLiteral("uap"), m_platformName });
    p.append({ QStringLiteral("uapv"), m_platformVersion });
    p.append({ QStringLiteral("an"), s.appName + u' ' + s.appVersion });
    p.append({ QStringLiteral("ds"), QStringLiteral("app") });
    p.append({ QStringLiteral("geoid"), m_city + u',' + m_region + u',' + m_country });
    p.append({ QStringLiteral("de"), QStringLiteral("UTF-8") });
    p.append({ QStringLiteral("sd"), m_colourDepth });
    p.append({ QStringLiteral("gtm"), QStringLiteral("2oeb90") });
    p.append({ QStringLiteral("uaw"), QStringLiteral("0") });
    p.append({ QStringLiteral("_s"), QStringLiteral("1") });
    p.append({ QStringLiteral("sid"), QString::number(m_sessionId) });
    p.append({ QStringLiteral("sct"), QStringLiteral("1") });
    p.append({ QStringLiteral("seg"), QString::number(sequence) });
    p.append({ QStringLiteral("_ee"), QStringLiteral("1") });
    // For example, the first hit, or any hit after EndSession, has lastHit 0 and gets 1. Two hits
    // in the same second give 0 for the second one.
    p.append({ QStringLiteral("_ss"),
        s.lastHit < QDateTime::currentSecsSinceEpoch() ? QStringLiteral("1") : QStringLiteral("0") });
    p.append({ QStringLiteral("en"), hit.eventName });
    p.append(hit.parameters);

    // Each value is encoded on its own, so a "&" or "=" in a page title stays inside it.
    QByteArray query;
    for (const auto &[name, value] : p) {
        if (!query.isEmpty())
            query += '&';
        query += QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
    }
    // StrictMode makes a malformed endpoint invalid, and such a hit is then dropped silently.
    const QUrl url = QUrl::fromEncoded(endpoint().toUtf8() + '?' + query, QUrl::StrictMode);
    if (!url.isValid())
        return;

    const QByteArray app = s.appName.toUtf8();
    const QByteArray version = s.appVersion.toUtf8();
    // authority is taken from the built URL's host; the other headers are fixed texts.
    const AnalyticsSender::Headers headers = {
        { "authority", url.host().toUtf8() },
        { "accept", "*/*" },
        { "accept-language", "pt-BR,pt;q=0.9,en-US;q=0.8,en;q=0.7" },
        { "content-length", "0" },
        { "sec-ch-ua", '"' + app + "\";v=\"" + version + '"' },
        { "sec-ch-ua-mobile", "?0" },
        { "sec-ch-ua-platform", "\"Windows\"" },
        { "sec-fetch-mode", "no-cors" },
        { "sec-fetch-site", "cross-site" },
    };
    m_sender->get(url, headers);
}

void TGoogleAnalytics::PageView(const QString &page, const QString &title)
{
    send(AnalyticsHit::pageView(page, title));
}

void TGoogleAnalytics::FormOpen(const QString &formName)
{
    // A form opening is sent as a page view with the form name as page and an empty title.
    send(AnalyticsHit::pageView(formName, QString()));
}

void TGoogleAnalytics::FirstVisit(const QString &page, const QString &title)
{
    send(AnalyticsHit::firstVisit(page, title));
}

void TGoogleAnalytics::ScreenView(const QString &screenName)
{
    send(AnalyticsHit::screenView(m_appName, screenName));
}

void TGoogleAnalytics::Event(const QString &action, const QList<QPair<QString, QString>> &values)
{
    send(AnalyticsHit::event(action, values));
}

void TGoogleAnalytics::Exception(const QString &description, bool fatal)
{
    send(AnalyticsHit::error(description, fatal));
}

void TGoogleAnalytics::StartSession(const QString &page, const QString &title)
{
    send(AnalyticsHit::event(QStringLiteral("session_start"),
        { { QStringLiteral("user_city"), m_city }, { QStringLiteral("user_region"), m_region },
            { QStringLiteral("user_country"), m_country }, { QStringLiteral("app_version"), m_appVersion },
            { QStringLiteral("user_login"), m_options.userId } }));
    // The first visit follows session_start once per client, and only when readGeography found a
    // first open.
    if (m_firstOpen) {
        FirstVisit(page, title);
        m_firstOpen = false;
    }
}

void TGoogleAnalytics::EndSession()
{
    send(AnalyticsHit::event(QStringLiteral("session_end"), {}));
    // With lastHit reset to 0, the next hit's _ss is 1.
    m_lastHit = 0;
}

TGoogleAnalytics &GetGoogleAnalytics()
{
    std::unique_ptr<TGoogleAnalytics> &client = programClient();
    // The INI and the location source are read only when the client is first made; later calls
    // reuse those options.
    if (!client) {
        const QString iniPath = zoltIniPath();
        const IniFile ini(iniPath);
        TGoogleAnalytics::Options options;
        options.measurementId = ini.readString(TGoogleAnalytics::kSection, QStringLiteral("measurement_id"),
            QLatin1String(TGoogleAnalytics::kDefaultMeasurementId));
        options.endpointHost = ini.readString(TGoogleAnalytics::kSection, QStringLiteral("endpoint"),
            QLatin1String(TGoogleAnalytics::kDefaultEndpoint));
        options.iniPath = iniPath;
        if (locationSource()) {
            const auto [city, region] = locationSource()();
            options.defaultCity = city;
            options.defaultRegion = region;
        }
        client = std::make_unique<TGoogleAnalytics>(std::move(options));
    }
    // Runs on every call: the app info is refreshed and the user id cleared, so a caller must set
    // its user after getting the client.
    client->setAppInfo(QLatin1String(kAnalyticsAppName), VersaoExe());
    client->setUserId(QString());
    return *client;
}

void setGoogleAnalytics(std::unique_ptr<TGoogleAnalytics> client)
{
    programClient() = std::move(client);
}

void setAnalyticsLocationSource(std::function<QPair<QString, QString>()> source)
{
    locationSource() = std::move(source);
}

} // namespace vqt
