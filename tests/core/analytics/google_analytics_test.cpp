/*
 * Drives the analytics client against a local HTTP server that parses each request head and
 * answers 204. The fixture makes a temporary directory the program folder, writes ZOLT.INI with
 * the server as endpoint and a measurement id, and fixes the location source. makeClient reads
 * that file back and installs the client globally, so a test that edits the file must do so before
 * calling it. Tests show forms or call PageView, then check the query items, their order and the
 * headers, plus the cases that send nothing or throw.
 */
#include "core/analytics/google_analytics.h"
#include "core/analytics/reported_form.h"
#include "core/app_error.h"
#include "core/config_paths.h"
#include "core/program_helpers.h"
#include "platform/ini/ini_file.h"
#include "support/qt_printers.h"

#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>
#include <gtest/gtest.h>

namespace vqt {
namespace {

// A bare HTTP server on 127.0.0.1 that records each request line and its headers.
class HitServer : public QObject
{
public:
    // One parsed request head: the method, the target as a URL, and the headers in arrival order.
    struct Request
    {
        QByteArray method;
        QUrl url;
        QList<QPair<QByteArray, QByteArray>> headers;
        // Header names are compared case-insensitively. A missing header yields an empty array, so
        // it can be compared directly with an expected value.
        QByteArray header(const QByteArray &name) const
        {
            for (const auto &[n, v] : headers)
                if (n.compare(name, Qt::CaseInsensitive) == 0)
                    return v;
            return {};
        }
    };

    // Every accepted socket gets its own readyRead handler. listen() without a port lets the
    // system choose one, which host() reads back from serverPort().
    HitServer()
    {
        QObject::connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection())
                QObject::connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
        });
        m_server.listen(QHostAddress::LocalHost);
    }

    QString host() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()); }
    const QList<Request> &requests() const { return m_requests; }

    // Requests are parsed only inside the event loop, so the wait must pump it. qWait runs the
    // loop in 10 ms steps until the count is reached or the deadline passes. The result tells
    // whether the count was reached.
    bool waitFor(int count, int ms = 5000)
    {
        QDeadlineTimer deadline(ms);
        while (m_requests.size() < count && !deadline.hasExpired())
            QTest::qWait(10);
        return m_requests.size() >= count;
    }

private:
    void read(QTcpSocket *socket)
    {
        QByteArray &buffer = m_buffers[socket];
        buffer += socket->readAll();
        qsizetype end;
        while ((end = buffer.indexOf("\r\n\r\n")) >= 0) {
            // Splitting on '\n' leaves a trailing '\r' on each line, which trimmed() removes
            // below.
            const QList<QByteArray> lines = buffer.left(end).split('\n');
            buffer.remove(0, end + 4);
            Request request;
            const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
            request.method = first.value(0);
            // The request target holds only a path and query. Prefixing a scheme and host lets
            // QUrl parse both.
            request.url = QUrl::fromEncoded("http://local" + first.value(1));
            for (qsizetype i = 1; i < lines.size(); ++i) {
                const QByteArray line = lines[i].trimmed();
                const qsizetype colon = line.indexOf(':');
                // Lines without a name before the colon are dropped.
                if (colon > 0)
                    request.headers.append({ line.left(colon), line.mid(colon + 1).trimmed() });
            }
            m_requests.append(request);
            // A 204 with an empty body is written for each request, and the socket stays open for
            // the next one.
            socket->write("HTTP/1.1 204 No Content\r\nContent-Length: 0\r\n\r\n");
        }
    }

    QTcpServer m_server;
    QHash<QTcpSocket *, QByteArray> m_buffers;
    QList<Request> m_requests;
};

// Two forms built on the reported base: one reported, one on the skip list.
class TFrmRelatorioTeste : public ReportedForm
{
public:
    QString formClassName() const override { return QStringLiteral("TFrmAnexos012_2016"); }
};

class BackdropLike : public ReportedForm
{
public:
    QString formClassName() const override { return QStringLiteral("TFrmFundo3"); }
};

class Analytics : public testing::Test
{
protected:
    // The year, endpoint and measurement id are written before any client exists, so every client
    // made afterwards reads them.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        setProgramFolder(dir.path());
        IniFile ini(iniPath());
        ini.writeString("ZOLT", "Ano", "2019");
        ini.writeString("analytics", "endpoint", server.host());
        ini.writeString("analytics", "measurement_id", "G-TESTE123");
        setAnalyticsLocationSource([] { return QPair<QString, QString>("São José", "SP"); });
    }
    // The client, location source and program folder are process-wide, so they are reset to keep
    // tests independent.
    void TearDown() override
    {
        setGoogleAnalytics(nullptr);
        setAnalyticsLocationSource({});
        setProgramFolder({});
    }

    // The program's client as start-up makes it, but always online.
    TGoogleAnalytics &makeClient(bool online = true)
    {
        // Settings come from the file rather than from constants, so tests that blank the
        // measurement id or endpoint in ZOLT.INI reach the client. The online lambda captures the
        // flag by value.
        TGoogleAnalytics::Options o;
        const IniFile ini(iniPath());
        o.measurementId = ini.readString("analytics", "measurement_id");
        o.endpointHost = ini.readString("analytics", "endpoint");
        o.iniPath = iniPath();
        o.defaultCity = QStringLiteral("São José");
        o.defaultRegion = QStringLiteral("SP");
        o.online = [online] { return online; };
        setGoogleAnalytics(std::make_unique<TGoogleAnalytics>(o));
        return GetGoogleAnalytics();
    }

    QString iniPath() const { return dir.filePath("ZOLT.INI"); }

    QTemporaryDir dir;
    HitServer server;
};

// Hiding and showing again counts as a second view. seg numbers the hits 1 and 2.
TEST_F(Analytics, TwoShowsOfAReportedFormSendTwoPageViews)
{
    makeClient();
    TFrmRelatorioTeste form;
    form.show();
    form.hide();
    form.show();
    ASSERT_TRUE(server.waitFor(2));
    // The extra wait gives a third, unexpected hit time to arrive before the count is checked.
    QTest::qWait(100);
    ASSERT_EQ(server.requests().size(), 2);

    for (int i = 0; i < 2; ++i) {
        const HitServer::Request &r = server.requests()[i];
        EXPECT_EQ(r.method, "GET");
        EXPECT_EQ(r.url.path(), "/g/collect");
        const QUrlQuery q(r.url);
        const auto value = [&q](const char *name) { return q.queryItemValue(name, QUrl::FullyDecoded); };
        EXPECT_EQ(value("seg"), QString::number(i + 1));
        EXPECT_EQ(value("en"), "page_view");
        EXPECT_EQ(value("dl"), "TFrmAnexos012_2016");
        EXPECT_EQ(value("dt"), "TFrmAnexos012_2016");
        EXPECT_EQ(value("v"), "2");
        EXPECT_EQ(value("tid"), "G-TESTE123");
        EXPECT_EQ(value("ul"), "pt-br");
        EXPECT_EQ(value("ds"), "app");
        EXPECT_EQ(value("de"), "UTF-8");
        EXPECT_EQ(value("gtm"), "2oeb90");
        EXPECT_EQ(value("geoid"), "São José,SP,Brasil");
        EXPECT_EQ(value("an"), QString("VQTZQ8 ") + VersaoExe());
        EXPECT_FALSE(q.hasQueryItem("uid")); // the program's user id is empty
        // cid is a ten-digit number, a dot and a further number. sid must equal the part after the
        // dot.
        EXPECT_TRUE(QRegularExpression("^[1-7][0-8]{9}\\.\\d+$").match(value("cid")).hasMatch())
            << value("cid").toStdString();
        EXPECT_EQ(value("sid"), value("cid").section('.', 1));
        EXPECT_TRUE(value("sr").contains('x'));
        EXPECT_TRUE(value("sd").endsWith("-bits"));
        // The parameters come in the service's order, the hit's own last.
        const QStringList names = [&q] {
            QStringList n;
            for (const auto &item : q.queryItems())
                n << item.first;
            return n;
        }();
        // Exact list comparison, so both a missing item and a different order fail.
        EXPECT_EQ(names,
            QStringList({ "v", "tid", "cid", "ul", "sr", "uap", "uapv", "an", "ds", "geoid", "de", "sd",
                "gtm", "uaw", "_s", "sid", "sct", "seg", "_ee", "_ss", "en", "dl", "dt" }));
        const std::pair<const char *, QByteArray> headers[] = {
            { "authority", "127.0.0.1" },
            { "accept", "*/*" },
            { "accept-language", "pt-BR,pt;q=0.9,en-US;q=0.8,en;q=0.7" },
            { "content-length", "0" },
            { "sec-ch-ua", "\"VQTZQ8\";v=\"" + VersaoExe().toUtf8() + '"' },
            { "sec-ch-ua-mobile", "?0" },
            { "sec-ch-ua-platform", "\"Windows\"" },
            { "sec-fetch-mode", "no-cors" },
            { "sec-fetch-site", "cross-site" },
        };
        for (const auto &[name, expected] : headers)
            EXPECT_EQ(r.header(name), expected) << name;
    }
    // The client's own counter agrees with the two requests the server received.
    EXPECT_EQ(GetGoogleAnalytics().hitCount(), 2u);
}

TEST_F(Analytics, ABackdropFormSendsNothing)
{
    makeClient();
    BackdropLike backdrop;
    backdrop.show();
    TFrmRelatorioTeste reported;
    // Hits are expected in show order, so once the reported form's hit arrives, a hit from the
    // backdrop would already have arrived.
    reported.show(); // a marker: once it arrives, the backdrop's hit would have too
    ASSERT_TRUE(server.waitFor(1));
    QTest::qWait(100);
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(QUrlQuery(server.requests()[0].url).queryItemValue("dl"), "TFrmAnexos012_2016");
}

TEST_F(Analytics, EachValueIsEncodedOnItsOwn)
{
    // The values contain '&', '=', a space and '%'. If they were sent unencoded, they would split
    // into extra items or add a second seg.
    makeClient().PageView(QStringLiteral("a&seg=99 b"), QStringLiteral("x=y%z"));
    ASSERT_TRUE(server.waitFor(1));
    const QUrlQuery q(server.requests()[0].url);
    EXPECT_EQ(q.queryItemValue("dl", QUrl::FullyDecoded), "a&seg=99 b");
    EXPECT_EQ(q.queryItemValue("dt", QUrl::FullyDecoded), "x=y%z");
    // Exactly one seg item shows the "seg=99" inside dl stayed part of that value.
    EXPECT_EQ(q.allQueryItemValues("seg"), QStringList { "1" });
}

TEST_F(Analytics, OfflineSendsNothingAndShowsNothing)
{
    TGoogleAnalytics &client = makeClient(false);
    // With online returning false, PageView returns without a request.
    client.PageView("TfrmOpenDiretorio", "TfrmOpenDiretorio");
    QTest::qWait(200);
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(Analytics, WithoutAMeasurementIdAHitIsRefused)
{
    // A measurement id of only spaces counts as missing.
    IniFile(iniPath()).writeString("analytics", "measurement_id", "  ");
    TGoogleAnalytics &client = makeClient();
    try {
        client.PageView("x", "x");
        FAIL() << "no error";
    } catch (const AppError &e) {
        EXPECT_EQ(e.message(), "Google Property ID \"TID\" não informado!");
    }
    // A form still shows.
    TFrmRelatorioTeste form;
    form.show();
    EXPECT_TRUE(form.isVisible());
}

TEST_F(Analytics, FirstRunWritesGeographyAndLaterRunsKeepEditedValues)
{
    {
        // GetGoogleAnalytics without makeClient builds the client from ZOLT.INI. The block limits
        // the use of the reference before the client is replaced below.
        TGoogleAnalytics &client = GetGoogleAnalytics(); // made from ZOLT.INI as start-up does
        EXPECT_TRUE(client.firstOpen());
        EXPECT_EQ(client.endpoint(), server.host() + "/g/collect");
        EXPECT_EQ(client.measurementId(), "G-TESTE123");
    }
    const IniFile ini(iniPath());
    EXPECT_EQ(ini.readString("analytics", "cidade"), "São José");
    EXPECT_EQ(ini.readString("analytics", "estado"), "SP");
    EXPECT_EQ(ini.readString("analytics", "pais"), "Brasil");
    // After the first run, the city, state, country and first_open N are written back to the file.
    EXPECT_EQ(ini.readString("analytics", "first_open"), "N");

    IniFile(iniPath()).writeString("analytics", "cidade", "Campinas");
    // Dropping the client forces the next GetGoogleAnalytics to build a new one from the edited
    // file. The new client keeps the edited city rather than the location source's.
    setGoogleAnalytics(nullptr);
    TGoogleAnalytics &again = GetGoogleAnalytics();
    EXPECT_EQ(again.city(), "Campinas");
    EXPECT_EQ(again.region(), "SP");
    EXPECT_FALSE(again.firstOpen());
}

TEST_F(Analytics, AnEmptyEndpointSendsNothing)
{
    // An empty endpoint suppresses sending without raising an error.
    IniFile(iniPath()).writeString("analytics", "endpoint", "");
    makeClient().PageView("x", "x");
    QTest::qWait(200);
    EXPECT_TRUE(server.requests().isEmpty());
}

} // namespace
} // namespace vqt
