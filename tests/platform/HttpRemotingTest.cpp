/*
 * Tests HttpRemoting against servers on the loopback address that live in the test's own thread,
 * so client and server take turns on one event loop. Gateway plays the server: it records each
 * request it can decode and answers with the next prepared response, while call() sends one
 * request and runs the loop until the reply is there. The last test puts HttpRemoting beneath the
 * game's fake network, to take CallNode's retries and reply checks over real HTTP.
 */
#include "platform/HttpRemoting.h"

#include "com/utils/CallNode.h"
#include "platform/amf/Decoder.h"
#include "support/GameTest.h"
#include "support/Samples.h"

#include <QProcess>
#include <QSslKey>
#include <QSslServer>
#include <QTemporaryDir>
#include <QTest>

namespace {

QByteArray http(const QByteArray &body, const QByteArray &status = "200 OK",
                const QByteArray &headers = {})
{
    // Each extra header must bring its own line end, as in "Set-Cookie: id=7\r\n", because the
    // blank line before the body follows directly.
    return "HTTP/1.1 " + status + "\r\nConnection: close\r\nContent-Length: "
           + QByteArray::number(body.size()) + "\r\n" + headers + "\r\n" + body;
}

/// The address that the listener listens on: a name such as localhost may lead to another.
QUrl gatewayOf(const QTcpServer &listener, const QString &scheme = "http")
{
    QUrl url;
    url.setScheme(scheme);
    url.setHost(listener.serverAddress().toString());
    url.setPort(listener.serverPort());
    url.setPath("/gateway");
    return url;
}

/// Answers each request with the next of its responses; with an empty one, or none, never.
class Gateway
{
public:
    explicit Gateway(std::unique_ptr<QTcpServer> listener = std::make_unique<QTcpServer>())
        : m_listener(std::move(listener))
    {
        // No port is given, so the system picks a free one, and the address is known only after
        // this.
        m_listener->listen(QHostAddress::LocalHost);
        // A QSslServer queues a connection once its handshake is done, so this signal, unlike
        // newConnection, tells that there is one to take.
        QObject::connect(m_listener.get(), &QTcpServer::pendingConnectionAvailable, [this] {
            QTcpSocket *socket = m_listener->nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] { serve(*socket); });
        });
    }

    QUrl url(const QString &scheme = "http") const { return gatewayOf(*m_listener, scheme); }

    QList<QByteArray> responses;
    // An entry here and the one in requests with the same index belong to one request.
    QList<QByteArray> heads;
    QList<amf::Request> requests;

private:
    void serve(QTcpSocket &socket)
    {
        // A request may arrive in pieces. Peeking leaves them in the buffer until the whole
        // decodes, so each readyRead tries again from the start; a request beyond 1 MiB would
        // never be complete.
        const QByteArray received = socket.peek(1 << 20);
        const qsizetype bodyStart = received.indexOf("\r\n\r\n") + 4;
        const auto request = amf::decodeRequest(received.mid(bodyStart));
        if (!request)
            return;
        // Reading everything empties the buffer, so that the same request is not counted again.
        heads.append(socket.readAll().first(bodyStart));
        requests.append(*request);
        if (!responses.isEmpty())
            socket.write(responses.takeFirst());
    }

    std::unique_ptr<QTcpServer> m_listener;
};

amf::Reply call(HttpRemoting &remoting)
{
    std::optional<amf::Reply> reply;
    QObject context;
    remoting.call({.operation = "ping"}, &context,
                  [&reply](const amf::Reply &got) { reply = got; });
    // Longer than the 30 s that a test below gives the remoting, so that its own timeout comes
    // first. With no reply at all, value() throws and ends the test.
    EXPECT_TRUE(QTest::qWaitFor([&reply] { return reply.has_value(); }, 60'000));
    return reply.value();
}

TEST(HttpRemoting, PostsAmfAndKeepsCookies)
{
    Gateway gateway;
    // Only the first response sets the cookie; the second request must bring it back.
    gateway.responses = {http(sample("bare-text.reply.bin"), "200 OK", "Set-Cookie: id=7\r\n"),
                         http(sample("null.reply.bin"))};
    HttpRemoting remoting(gateway.url());
    EXPECT_EQ(CallResult(call(remoting).result).text(), "SWEAR");
    EXPECT_FALSE(call(remoting).fault);

    EXPECT_TRUE(gateway.heads[0].startsWith("POST /gateway "));
    EXPECT_TRUE(gateway.heads[0].contains("Content-Type: application/x-amf"));
    EXPECT_TRUE(gateway.heads[1].contains("Cookie: id=7"));
    EXPECT_EQ(gateway.requests[1].responseUri, "/2");
    EXPECT_NE(gateway.requests[0].messageId, gateway.requests[1].messageId);
}

TEST(HttpRemoting, CallsLetOutHaveReachedTheServerBeforeTheEventLoopRunsAgain)
{
    QTcpServer listener;
    listener.listen(QHostAddress::LocalHost);
    HttpRemoting remoting(gatewayOf(listener));
    QObject context;
    for (const char *operation : {"first", "second"})
        remoting.call({.operation = operation}, &context, [](const amf::Reply &) {});
    remoting.letCallsOut(10s);

    // From here on only blocking waits, which run no event loop for the caller's thread.
    QByteArray received;
    // Connections already queued are taken first. A second without a new one ends the loop, and
    // 200 ms of silence ends each connection.
    while (listener.hasPendingConnections() || listener.waitForNewConnection(1000)) {
        QTcpSocket *socket = listener.nextPendingConnection();
        do
            received += socket->readAll();
        while (socket->waitForReadyRead(200));
    }
    EXPECT_EQ(received.count("POST /gateway "), 2);
    EXPECT_TRUE(received.contains("second"));
}

TEST(HttpRemoting, WhateverGoesWrongIsAFault)
{
    // The 503 carries a body that is a proper reply, so it is the status that must make it a
    // fault.
    const std::pair<const char *, QByteArray> cases[] = {
        {"a remoting fault", http(sample("fault-unknown.reply.bin"))},
        {"an HTTP error", http(sample("rows.reply.bin"), "503 Unavailable")},
        {"a page of HTML", http("<html>Oops</html>")},
        {"an oversized body", http(QByteArray(amf::Decoder::maxInputSize * 2, 'x'))},
        {"silence", {}},
    };
    for (const auto &wrong : cases) {
        Gateway gateway;
        gateway.responses = {wrong.second};
        // Only silence is meant to run into the timeout, and a short one keeps the test quick. The
        // others get 30 s, so that a slow machine does not produce the expected fault for the
        // wrong reason.
        HttpRemoting remoting(gateway.url(), wrong.second.isEmpty() ? 50ms : 30s);
        EXPECT_TRUE(call(remoting).fault) << wrong.first;
    }
}

TEST(HttpRemoting, HttpsNeedsATrustedCertificate)
{
    const QTemporaryDir folder;
    QProcess openssl;
    openssl.setWorkingDirectory(folder.path());
    openssl.startCommand("openssl req -x509 -newkey rsa:2048 -nodes -subj /CN=127.0.0.1 -addext "
                         "subjectAltName=IP:127.0.0.1 -keyout key.pem -out cert.pem");
    ASSERT_TRUE(openssl.waitForFinished());
    QFile key(folder.filePath("key.pem"));
    ASSERT_TRUE(key.open(QFile::ReadOnly));
    const QSslCertificate certificate =
        QSslCertificate::fromPath(folder.filePath("cert.pem")).first();

    QSslConfiguration served = QSslConfiguration::defaultConfiguration();
    served.setLocalCertificate(certificate);
    served.setPrivateKey(QSslKey(&key, QSsl::Rsa));
    auto listener = std::make_unique<QSslServer>();
    listener->setSslConfiguration(served);
    Gateway gateway(std::move(listener));
    gateway.responses = {http(sample("bare-text.reply.bin"))};

    HttpRemoting wary(gateway.url("https"));
    EXPECT_TRUE(call(wary).fault);
    // The handshake failed, so no request came through and the only response is still there for
    // the second remoting.
    EXPECT_TRUE(gateway.requests.isEmpty());

    QSslConfiguration trusting = QSslConfiguration::defaultConfiguration();
    trusting.addCaCertificate(certificate);
    // This holds for the whole process and for connections made afterwards, so the refusal has to
    // be tested first.
    QSslConfiguration::setDefaultConfiguration(trusting);
    HttpRemoting remoting(gateway.url("https"));
    EXPECT_EQ(CallResult(call(remoting).result).text(), "SWEAR");
}

using CallsOverHttp = GameTest;

TEST_F(CallsOverHttp, PassTheFaultCycleTheResendAndTheReplyChecks)
{
    startAs(0);
    const auto answer = [](const CallResult &reply) {
        return http(amf::encodeReply({}, {reply.value()}));
    };
    Gateway gateway;
    // The first four responses, each wrong in its own way, use up one round of tries and bring the
    // alert. The fifth answers a different call, the sixth is the real result, and the seventh is
    // for the second sendCall().
    gateway.responses = {http("", "500 Error"),
                         http("garbage"),
                         http(sample("fault-amf3.reply.bin")),
                         http("", "404 Gone"),
                         answer({{"CALL", amf::Value::object({{"name", "another"}})}}),
                         http(sample("mixed.reply.bin")),
                         answer({{"HASH", amf::Value::object({{"status", "failed"}})}})};
    HttpRemoting remoting(gateway.url());
    // Other calls of the running game are dropped here, so they cannot use up a response meant for
    // resetSkills.
    net.route = [&remoting](const amf::Request &request, const FakeNetwork::Delivery &delivery) {
        if (request.operation == u"resetSkills")
            remoting.call(request, delivery.context, delivery.onReply);
    };

    CallNode node(nullptr);
    CallResult result;
    QObject::connect(&node, &CallNode::result,
                     [&result](const CallResult &reply) { result = reply; });
    node.sendCall(remote::resetSkills, player, model().getHash());
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return alertTitle() == u"We seem to have a problem..."; }));
    EXPECT_EQ(gateway.requests.size(), 4);

    // Two clocks are at work: pass() moves the game's, which brings on the next round, and
    // qWaitFor() runs the event loop in real time for the sockets.
    pass(10s);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return logged("getZevaData MISREAD - GOT another instead") == 1; }));
    pass(10s);
    ASSERT_TRUE(QTest::qWaitFor([&result] { return result.present(); }));
    EXPECT_EQ(result.row(0)["name"].text(), "Red Sand");
    // Every try carries the same second argument as the first, so a resend is the same call and
    // not a new one.
    EXPECT_EQ(*gateway.requests.last().arguments[1].text(),
              *gateway.requests.first().arguments[1].text());
    EXPECT_EQ(alertTitle(), "");

    // The server has this one already: the node stops resending it.
    node.sendCall(remote::resetSkills, player, model().getHash());
    ASSERT_TRUE(QTest::qWaitFor([&] { return logged("HASH CATCH FOR: resetSkills") == 1; }));
    EXPECT_FALSE(node.busy());
}

} // namespace
