#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QUrl>
#include <atomic>

class QNetworkAccessManager;

namespace vqt {

// Sends analytics requests from the thread it lives on and ignores every answer and
// error. Counts the requests still in flight so the client can let them finish.
class AnalyticsSender : public QObject
{
    Q_OBJECT

public:
    using Headers = QList<QPair<QByteArray, QByteArray>>;

    explicit AnalyticsSender(QObject *parent = nullptr);
    ~AnalyticsSender() override;

    // Call on the sender's thread.
    void get(const QUrl &url, const Headers &headers);

    int inFlight() const { return m_inFlight.load(); }

private:
    QNetworkAccessManager *m_network = nullptr;
    std::atomic<int> m_inFlight { 0 };
};

} // namespace vqt
