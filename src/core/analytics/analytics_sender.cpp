#include "core/analytics/analytics_sender.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace vqt {

namespace {
constexpr int kTransferTimeoutMs = 10000;
}

AnalyticsSender::AnalyticsSender(QObject *parent)
    : QObject(parent)
{ }

AnalyticsSender::~AnalyticsSender() = default;

void AnalyticsSender::get(const QUrl &url, const Headers &headers)
{
    if (!m_network) // made on first use, on this object's thread
        m_network = new QNetworkAccessManager(this);
    QNetworkRequest request(url);
    request.setTransferTimeout(kTransferTimeoutMs);
    for (const auto &[name, value] : headers)
        request.setRawHeader(name, value);
    ++m_inFlight;
    QNetworkReply *reply = m_network->get(request);
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        // The answer does not matter; failures are ignored on purpose.
        reply->deleteLater();
        --m_inFlight;
    });
}

} // namespace vqt
