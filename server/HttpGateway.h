#pragma once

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

    /// The body of the AMF reply to the body of a request.
    using Answer = std::function<QByteArray(const QByteArray &body)>;

    /// Drops a connection that has not sent a whole request within `timeout` of connecting or
    /// of the last reply, or that does not take a reply within that time.
    HttpGateway(Answer answer, std::chrono::milliseconds timeout);

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    Answer m_answer;
    std::chrono::milliseconds m_timeout;
};

} // namespace server
