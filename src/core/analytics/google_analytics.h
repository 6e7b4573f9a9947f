#pragma once

#include "core/analytics/analytics_hit.h"

#include <QString>
#include <QThread>
#include <atomic>
#include <functional>
#include <memory>

namespace vqt {

class AnalyticsSender;

// The usage-analytics client: reports page views of the program's windows as HTTP GET
// hits on the service's collect path. Each hit is prepared and sent on the client's own
// worker thread; the caller never waits for the network, and every failure is ignored.
//
// Its settings live in section "analytics" of ZOLT.INI: `endpoint` (the service's host,
// "https://host"; empty, the default, sends nothing: an installation opts in by naming
// its service), `measurement_id`, and the geography
// `cidade`, `estado`, `pais` and the flag `first_open`, which the first run writes.
class TGoogleAnalytics
{
public:
    static constexpr char kSection[] = "analytics";
    static constexpr char kDefaultEndpoint[] = "";
    static constexpr char kDefaultMeasurementId[] = "G-VQTZQ8ZOLT";
    static constexpr char kCollectPath[] = "/g/collect";

    struct Options
    {
        QString measurementId;
        QString endpointHost; // scheme and host; the collect path is appended
        QString userId;
        QString iniPath; // ZOLT.INI, where the geography and first-open flag live
        // Written into the INI when its keys are missing (the client record's city and state).
        QString defaultCity;
        QString defaultRegion;
        // Whether the machine is online; empty: the system's network information.
        std::function<bool()> online;
    };

    explicit TGoogleAnalytics(Options options);
    // Lets hits in flight finish for up to 500 ms, then stops the worker thread.
    ~TGoogleAnalytics();
    TGoogleAnalytics(const TGoogleAnalytics &) = delete;
    TGoogleAnalytics &operator=(const TGoogleAnalytics &) = delete;

    void setAppInfo(const QString &name, const QString &version);
    void setUserId(const QString &userId);

    // Each requires a measurement id (AppError «Google Property ID "TID" não informado!»),
    // hands the hit to the worker thread and records the time as the last-hit time.
    void PageView(const QString &page, const QString &title);
    void FormOpen(const QString &formName);
    void FirstVisit(const QString &page, const QString &title);
    void ScreenView(const QString &screenName);
    void Event(const QString &action, const QList<QPair<QString, QString>> &values);
    void Exception(const QString &description, bool fatal);
    // "session_start" with the user's geography and version, then a first visit when the
    // first-open flag is set (which clears it).
    void StartSession(const QString &page, const QString &title);
    // "session_end"; resets the last-hit time.
    void EndSession();

    const QString &measurementId() const { return m_options.measurementId; }
    QString endpoint() const;
    const QString &clientId() const { return m_clientId; }
    qint64 sessionId() const { return m_sessionId; }
    const QString &city() const { return m_city; }
    const QString &region() const { return m_region; }
    const QString &country() const { return m_country; }
    bool firstOpen() const { return m_firstOpen; }
    quint64 hitCount() const { return m_hitCounter.load(); }
    // Requests handed to the network and not answered yet.
    int inFlight() const;

private:
    struct Snapshot; // what a hit reads of the client, taken when it is asked for
    void send(const AnalyticsHit &hit);
    void sendOnWorker(const AnalyticsHit &hit, const Snapshot &snapshot);
    void readGeography();
    bool isOnline() const;

    Options m_options;
    QString m_appName;
    QString m_appVersion;
    QString m_clientId;
    qint64 m_sessionId = 0;
    QString m_platformName;
    QString m_platformVersion;
    QString m_screenResolution;
    QString m_colourDepth;
    QString m_city;
    QString m_region;
    QString m_country;
    bool m_firstOpen = true;
    std::atomic<quint64> m_hitCounter { 0 };
    std::atomic<qint64> m_lastHit { 0 };
    QThread m_thread;
    AnalyticsSender *m_sender = nullptr;
};

// The program's client, made on first use from ZOLT.INI (located by DiretorioIni) with the
// location source below; every call sets the application name and version and an empty
// user id.
TGoogleAnalytics &GetGoogleAnalytics();
// Replaces the program's client (start-up and tests); nullptr drops it.
void setGoogleAnalytics(std::unique_ptr<TGoogleAnalytics> client);
// Where the default city and state come from (the client record); set at start-up.
void setAnalyticsLocationSource(std::function<QPair<QString, QString>()> source);

// The application name reported in "an".
inline constexpr char kAnalyticsAppName[] = "VQTZQ8";

} // namespace vqt
