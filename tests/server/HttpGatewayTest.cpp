#include "server/HttpGateway.h"
#include "ServerTest.h"

#include <QEventLoop>
#include <QTcpSocket>
#include <QTimer>

namespace server {
namespace {

using namespace std::chrono_literals;

QByteArray post(const QByteArray &body, const QByteArray &headers = {})
{
    return "POST /gateway HTTP/1.1\r\nHost: here\r\nContent-Length: "
           + QByteArray::number(body.size()) + "\r\n" + headers + "\r\n" + body;
}

const QByteArray last = post("bye", "Connection: close\r\n");

void wait(std::chrono::milliseconds time)
{
    QEventLoop loop;
    QTimer::singleShot(time, &loop, &QEventLoop::quit);
    loop.exec();
}

/// A gateway that answers with the body of the request.
class Gateway : public testing::Test
{
protected:
    /// The replies, as the status and the body, to the pieces sent one after another. The
    /// gateway must close the connection after them.
    QStringList replies(const QList<QByteArray> &pieces, HttpGateway &gateway,
                        std::chrono::milliseconds gap = 10ms)
    {
        EXPECT_TRUE(gateway.isListening() || gateway.listen(QHostAddress::LocalHost));
        QTcpSocket client;
        client.connectToHost(QHostAddress::LocalHost, gateway.serverPort());
        EXPECT_TRUE(client.waitForConnected());
        for (const QByteArray &piece : pieces) {
            if (client.state() != QAbstractSocket::ConnectedState)
                break;
            client.write(piece);
            client.waitForBytesWritten();
            // The gateway takes each piece in before the next arrives.
            wait(gap);
        }
        QEventLoop loop;
        QObject::connect(&client, &QTcpSocket::disconnected, &loop, &QEventLoop::quit);
        QTimer::singleShot(5s, &loop, &QEventLoop::quit);
        if (client.state() == QAbstractSocket::ConnectedState)
            loop.exec();
        EXPECT_EQ(client.state(), QAbstractSocket::UnconnectedState) << "The gateway kept it open.";
        return read(client.readAll());
    }
    QStringList replies(const QList<QByteArray> &pieces) { return replies(pieces, gateway); }

    HttpGateway gateway{[](const QByteArray &body) { return body; }, {.request = 10s}};

private:
    static QStringList read(QByteArray bytes)
    {
        QStringList replies;
        while (!bytes.isEmpty()) {
            const qsizetype headEnd = bytes.indexOf("\r\n\r\n");
            const QList<QByteArray> lines = bytes.left(headEnd).split('\n');
            qsizetype length = 0;
            bool isAmf = false;
            for (const QByteArray &line : lines) {
                length = line.startsWith("Content-Length: ") ? line.sliced(16).trimmed().toInt()
                                                             : length;
                isAmf = isAmf || line.trimmed() == "Content-Type: application/x-amf";
            }
            const QByteArray status = lines.first().mid(9, 3);
            EXPECT_EQ(isAmf, status == "200") << bytes.toStdString();
            replies.append(QString(status + ' ' + bytes.mid(headEnd + 4, length)).trimmed());
            bytes.remove(0, headEnd + 4 + length);
        }
        return replies;
    }
};

TEST_F(Gateway, FramesRequestsHoweverTheyArrive)
{
    const struct
    {
        const char *what;
        QList<QByteArray> pieces;
        QStringList replies;
    } cases[] = {
        {"whole", {post("hello") + last}, {"200 hello", "200 bye"}},
        {"in pieces",
         {"POST /gate", "way HTTP/1.1\r\nContent-Len", "gth: 5\r\n\r", "\nhel", "lo", last},
         {"200 hello", "200 bye"}},
        {"pipelined, in one piece with the next",
         {post("one") + post("two") + post("three").left(40), post("three").sliced(40) + last},
         {"200 one", "200 two", "200 three", "200 bye"}},
        {"names in any case",
         {"POST /gateway HTTP/1.1\r\ncontent-LENGTH: 2\r\nCONNECTION: Keep-Alive, Close\r\n\r\nhi"},
         {"200 hi"}},
        {"after a stray line end", {post("one") + "\r\n" + last}, {"200 one", "200 bye"}},
        {"an empty body", {post("") + last}, {"200", "200 bye"}},
        {"HTTP/1.0 closes",
         {"POST /gateway HTTP/1.0\r\nContent-Length: 1\r\n\r\na" + last},
         {"200 a"}},
        {"another path",
         {"POST /other HTTP/1.1\r\nContent-Length: 2\r\n\r\nhi" + last},
         {"404", "200 bye"}},
        {"another method", {"GET /gateway HTTP/1.1\r\n\r\n" + last}, {"405", "200 bye"}},
        {"no length", {"POST /gateway HTTP/1.1\r\n\r\n" + last}, {"411"}},
        {"chunked", {post("", "Transfer-Encoding: chunked\r\n") + last}, {"501"}},
        {"a body too long",
         {"POST /gateway HTTP/1.1\r\nContent-Length: "
          + QByteArray::number(HttpGateway::maxBodySize + 1) + "\r\n\r\n"},
         {"413"}},
        {"a head too long",
         {post("", "Cookie: " + QByteArray(HttpGateway::maxHeadSize, 'c') + "\r\n")},
         {"431"}},
        {"a head that never ends",
         {"POST /gateway HTTP/1.1\r\n" + QByteArray(20'000, 'x')},
         {"431"}},
        {"another version", {"POST /gateway HTTP/2.0\r\nContent-Length: 0\r\n\r\n"}, {"505"}},
    };
    for (const auto &[what, pieces, expected] : cases)
        EXPECT_EQ(replies(pieces), expected) << what;
}

TEST_F(Gateway, AnswersWhatCannotBeFramedSafelyWithABadRequestAndCloses)
{
    const QByteArray heads[] = {
        "nonsense\r\n\r\n",
        "POST /gateway\r\n\r\n",
        "POST  /gateway HTTP/1.1\r\n\r\n",
        "POST /gateway http/1.1\r\nContent-Length: 2\r\n\r\n",
        "POST /gateway HTTP/1.1\r\nContent-Length: -2\r\n\r\n",
        "POST /gateway HTTP/1.1\r\nContent-Length: +2\r\n\r\n",
        "POST /gateway HTTP/1.1\r\nContent-Length: 0x2\r\n\r\n",
        "POST /gateway HTTP/1.1\r\nContent-Length: 2, 2\r\n\r\n",
        "POST /gateway HTTP/1.1\r\nContent-Length: 2\r\nContent-Length: 2\r\n\r\n",
        "POST /gateway HTTP/1.1\r\nContent-Length: 99999999999999999999\r\n\r\n",
        "POST /gateway HTTP/1.1\r\nContent-Length : 2\r\n\r\n",
        "POST /gateway HTTP/1.1\r\nX-Note: a\r\n  folded: b\r\nContent-Length: 2\r\n\r\n",
        "POST /gateway HTTP/1.1\r\nX-Note: a\nContent-Length: 2\r\n\r\n",
        "POST /gateway HTTP/1.1\r\nX-Note: a" + QByteArray(1, '\0')
            + "b\r\nContent-Length: 2\r\n\r\n",
        "POST /gateway HTTP/1.1\r\nNo colon\r\nContent-Length: 2\r\n\r\n",
    };
    for (const QByteArray &head : heads)
        EXPECT_EQ(replies({head + "hi" + last}), QStringList{"400"}) << head.toStdString();
}

TEST_F(Gateway, DropsAConnectionThatIsIdleOrStalls)
{
    HttpGateway hasty([](const QByteArray &body) { return body; }, {.request = 100ms});
    EXPECT_EQ(replies({}, hasty), QStringList());
    EXPECT_EQ(replies({post("hello").chopped(2)}, hasty), QStringList());
    EXPECT_EQ(replies({post("hello")}, hasty), QStringList{"200 hello"});
    // Each piece comes in time, but the request as a whole does not.
    QList<QByteArray> trickle;
    for (const char c : post("hello"))
        trickle.append(QByteArray(1, c));
    EXPECT_EQ(replies(trickle, hasty), QStringList());
}

/// A caller that has sent `bytes` and waits.
std::unique_ptr<QTcpSocket> caller(const HttpGateway &gateway, const QByteArray &bytes)
{
    auto socket = std::make_unique<QTcpSocket>();
    socket->connectToHost(QHostAddress::LocalHost, gateway.serverPort());
    EXPECT_TRUE(socket->waitForConnected());
    socket->write(bytes);
    EXPECT_TRUE(bytes.isEmpty() || socket->waitForBytesWritten());
    // The gateway takes in what it may of them.
    wait(200ms);
    return socket;
}

/// The status that the gateway gave before it closed the connection, or why not.
QString closedWith(QTcpSocket &socket)
{
    QEventLoop loop;
    QObject::connect(&socket, &QTcpSocket::disconnected, &loop, &QEventLoop::quit);
    QTimer::singleShot(5s, &loop, &QEventLoop::quit);
    if (socket.state() == QAbstractSocket::ConnectedState)
        loop.exec();
    if (socket.state() == QAbstractSocket::ConnectedState)
        return "still open";
    return QString(socket.readAll().mid(9, 3));
}

TEST_F(Gateway, GivesTheHeadOfARequestAShortTimeFromItsFirstByte)
{
    constexpr auto headTime = 200ms;
    HttpGateway gateway([](const QByteArray &body) { return body; },
                        {.request = 60s, .head = headTime});
    QList<QByteArray> drippedHead;
    for (const char c : post("hello"))
        drippedHead.append(QByteArray(1, c));
    QList<QByteArray> drippedBody{post(QByteArray(40, 'b')).chopped(40)};
    for (int i = 0; i < 40; ++i)
        drippedBody.append("b");
    const struct
    {
        const char *what;
        QList<QByteArray> pieces;
        std::chrono::milliseconds gap;
        QStringList replies;
    } cases[] = {
        {"a head that stops", {"POST /gateway HTTP/1.1\r\n"}, 10ms, {}},
        {"a head that drips", drippedHead, 10ms, {}},
        {"a body that drips after its head",
         drippedBody + QList{last},
         10ms,
         {"200 " + QString(40, 'b'), "200 bye"}},
        {"waits before each request",
         {"", post("one"), last},
         3 * headTime,
         {"200 one", "200 bye"}},
    };
    for (const auto &[what, pieces, gap, expected] : cases)
        EXPECT_EQ(replies(pieces, gateway, gap), expected) << what;
}

TEST_F(Gateway, AnswersANormalCallAtOnceWhileEveryConnectionIsTaken)
{
    HttpGateway bounded([](const QByteArray &body) { return body; }, {.request = 60s, .head = 60s},
                        {.connections = 3, .bytes = 16 * HttpGateway::share});
    ASSERT_TRUE(bounded.listen(QHostAddress::LocalHost));
    const QByteArray begun = "POST /gateway HTTP/1.1\r\n";

    std::vector<std::unique_ptr<QTcpSocket>> callers;
    callers.push_back(caller(bounded, {}));
    callers.push_back(caller(bounded, post(QByteArray(20'000, 'b')).chopped(1)));
    // The third one on have sent as many bytes of a head as their number.
    for (int i = 2; i < 7; ++i)
        callers.push_back(caller(bounded, begun.left(i)));
    // Each new one took the place of the one that had waited longest, idle or not.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(closedWith(*callers[i]), "") << i;
    EXPECT_EQ(callers[4]->state(), QAbstractSocket::ConnectedState);

    EXPECT_EQ(replies({post("hello") + last}, bounded), (QStringList{"200 hello", "200 bye"}));
    EXPECT_EQ(closedWith(*callers[4]), "");
    for (int i = 5; i < 7; ++i) {
        callers[i]->write(begun.sliced(i) + "Content-Length: 2\r\n\r\nhi" + last);
        EXPECT_EQ(closedWith(*callers[i]), "200") << i;
    }
}

TEST_F(Gateway, AnswersANormalCallWhileLargeBodiesHoldItsBytes)
{
    HttpGateway bounded(
        [](const QByteArray &body) { return body; }, {.request = 10s},
        {.connections = 3, .bytes = 3 * (HttpGateway::share + HttpGateway::readAhead) + 160'000});
    ASSERT_TRUE(bounded.listen(QHostAddress::LocalHost));
    const QByteArray large = post(QByteArray(150'000, 'b'));

    // A second large body finds no bytes left, but a call of the game still does.
    const auto slow = caller(bounded, large.left(120'000));
    const auto second = caller(bounded, large.left(120'000));
    EXPECT_EQ(closedWith(*second), "503");
    EXPECT_EQ(replies({post("hello") + last}, bounded), (QStringList{"200 hello", "200 bye"}));

    // What the first one held comes back once it is answered.
    slow->write(large.sliced(120'000) + last);
    EXPECT_EQ(closedWith(*slow), "200");
    const auto third = caller(bounded, large + last);
    EXPECT_EQ(closedWith(*third), "200");
}

} // namespace
} // namespace server
