#pragma once

#include <QList>
#include <QTcpServer>

#include <chrono>
#include <functional>

namespace server {

/// Answers POST /gateway over HTTP/1.1, and nothing else. A connection may carry many requests,
/// also pipelined, which are answered one at a time and in order. What cannot be framed safely
/// gets an error and a closed connection.
class HttpGateway : public QTcpServer
{
public:
    static constexpr char path[] = "/gateway";
    /// The request line and the headers together.
    static constexpr qsizetype maxHeadSize = 16 * 1024;
    /// The game's requests are a few hundred bytes.
    static constexpr qsizetype maxBodySize = 1024 * 1024;

    /// What each connection may hold of its requests at any time, many of the game's among it.
    static constexpr qsizetype share = 32 * 1024;
    /// What the socket of each connection may hold of its requests before the gateway reads them,
    /// beside its share.
    static constexpr qsizetype readAhead = 16 * 1024;

    /// The body of the AMF reply to the body of a request.
    using Answer = std::function<QByteArray(const QByteArray &body)>;

    /// How long a caller may take.
    struct Timeouts
    {
        /// For a whole request, from connecting or from the last reply, and for taking a reply.
        std::chrono::milliseconds request;
        /// For the head of a request, from its first byte. The game's heads fit in a packet, so
        /// this leaves room for that packet to be lost and sent again twice over.
        std::chrono::milliseconds head = std::chrono::seconds(5);
    };

    /// What the gateway takes on at most, so that many callers, or a few that send large bodies
    /// slowly, leave room for the others.
    struct Bounds
    {
        /// Connections read at once. Past it, a new one takes the place of the one that has waited
        /// longest for a whole request, whether between requests or in the middle of one.
        int connections;
        /// Bytes held of the requests that the connections are reading, for all of them together,
        /// their shares and what their sockets read ahead among it. A connection that needs more
        /// than its share when there is no more gets 503.
        qsizetype bytes;
    };
    static constexpr Bounds defaultBounds{.connections = 200, .bytes = 64 * 1024 * 1024};

    /// Drops a connection that is slower than `timeouts` allow.
    HttpGateway(Answer answer, Timeouts timeouts, Bounds bounds = defaultBounds);
    ~HttpGateway() override;
    Q_DISABLE_COPY_MOVE(HttpGateway)

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    class Connection;

    /// Lets `connection` hold `size` bytes, or says that there is no room for them.
    bool grant(Connection &connection, qsizetype size);
    /// Takes back what `connection` held beyond `size`.
    void takeBack(Connection &connection, qsizetype size);
    void forget(Connection &connection);

    Answer m_answer;
    Timeouts m_timeouts;
    Bounds m_bounds;
    /// In the order in which they last began to wait for a request, so the first has waited
    /// longest.
    QList<Connection *> m_connections;
    /// What the connections hold beyond their shares.
    qsizetype m_granted = 0;
};

} // namespace server
