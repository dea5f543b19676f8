#include "server/HttpGateway.h"

#include "platform/amf/Messages.h"

#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <malloc.h>
#include <optional>

namespace server {
namespace {

constexpr qsizetype maxRequestSize = HttpGateway::maxHeadSize + HttpGateway::maxBodySize;

namespace status {
constexpr char ok[] = "200 OK";
constexpr char badRequest[] = "400 Bad Request";
constexpr char notFound[] = "404 Not Found";
constexpr char wrongMethod[] = "405 Method Not Allowed";
constexpr char lengthRequired[] = "411 Length Required";
constexpr char tooLarge[] = "413 Content Too Large";
constexpr char headTooLarge[] = "431 Request Header Fields Too Large";
constexpr char notImplemented[] = "501 Not Implemented";
constexpr char unavailable[] = "503 Service Unavailable";
constexpr char wrongVersion[] = "505 HTTP Version Not Supported";
} // namespace status

/// The request at the front of what a connection has received, and what becomes of it.
struct Framed
{
    /// One of those above.
    const char *status = status::ok;
    /// The bytes that the request takes up.
    qsizetype size = 0;
    QByteArray body;
    bool closes = true;
};

/// After this, the connection cannot be trusted to be framed as the caller meant it.
Framed refusal(const char *status)
{
    return {.status = status};
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isToken(const QByteArray &text)
{
    constexpr QByteArrayView marks = "!#$%&'*+-.^_`|~";
    return !text.isEmpty() && std::ranges::all_of(text, [&](char c) {
        return isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')
               || std::ranges::find(marks, c) != marks.end();
    });
}

bool isVersion(const QByteArray &text)
{
    return text.size() == 8 && text.startsWith("HTTP/") && isDigit(text[5]) && text[6] == '.'
           && isDigit(text[7]);
}

/// Nothing while the request is still incomplete.
std::optional<Framed> frame(const QByteArray &buffer)
{
    // A stray line end before a request is passed over.
    qsizetype start = 0;
    while (QByteArrayView(buffer).sliced(start).startsWith("\r\n"))
        start += 2;
    const qsizetype headEnd = buffer.indexOf("\r\n\r\n", start);
    if (headEnd < 0 || headEnd + 4 > HttpGateway::maxHeadSize) {
        if (buffer.size() >= HttpGateway::maxHeadSize)
            return refusal(status::headTooLarge);
        return {};
    }

    QList<QByteArray> lines;
    for (qsizetype from = start; from <= headEnd;) {
        const qsizetype end = buffer.indexOf("\r\n", from);
        lines.append(buffer.sliced(from, end - from));
        from = end + 2;
    }
    if (std::ranges::any_of(lines, [](const QByteArray &line) {
            return line.contains('\r') || line.contains('\n') || line.contains('\0');
        }))
        return refusal(status::badRequest);

    const QList<QByteArray> requestLine = lines.takeFirst().split(' ');
    if (requestLine.size() != 3 || !isToken(requestLine[0]) || requestLine[1].isEmpty())
        return refusal(status::badRequest);
    const QByteArray &version = requestLine[2];
    if (version != "HTTP/1.1" && version != "HTTP/1.0")
        return refusal(isVersion(version) ? status::wrongVersion : status::badRequest);

    std::optional<qsizetype> length;
    bool closes = version == "HTTP/1.0";
    for (const QByteArray &line : lines) {
        const qsizetype colon = line.indexOf(':');
        // This also refuses a line folded onto the one before, which starts with a space.
        if (colon < 0 || !isToken(line.first(colon)))
            return refusal(status::badRequest);
        const QByteArray name = line.first(colon).toLower();
        const QByteArray value = line.sliced(colon + 1).trimmed();
        if (name == "content-length") {
            if (length || value.isEmpty() || value.size() > 18
                || !std::ranges::all_of(value, isDigit))
                return refusal(status::badRequest);
            length = value.toLongLong();
        } else if (name == "transfer-encoding") {
            return refusal(status::notImplemented);
        } else if (name == "connection") {
            for (const QByteArray &option : value.split(','))
                closes = closes || option.trimmed().toLower() == "close";
        }
    }
    if (length > HttpGateway::maxBodySize)
        return refusal(status::tooLarge);

    const qsizetype bodyStart = headEnd + 4;
    if (buffer.size() - bodyStart < length.value_or(0))
        return {};
    Framed framed{.size = bodyStart + length.value_or(0), .closes = closes};
    if (requestLine[1].split('?').first() != HttpGateway::path) {
        framed.status = status::notFound;
    } else if (requestLine[0] != "POST") {
        framed.status = status::wrongMethod;
    } else if (!length) {
        // A body may follow, which would be read as the next request.
        framed = refusal(status::lengthRequired);
    } else {
        framed.body = buffer.sliced(bodyStart, *length);
    }
    return framed;
}

QByteArray reply(const Framed &request, const QByteArray &body)
{
    QByteArray head = "HTTP/1.1 " + QByteArray(request.status) + "\r\n";
    if (request.status == status::ok)
        head += "Content-Type: " + QByteArray(amf::contentType) + "\r\n";
    if (request.status == status::wrongMethod)
        head += "Allow: POST\r\n";
    head += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    if (request.closes)
        head += "Connection: close\r\n";
    return head + "\r\n" + body;
}

} // namespace

/// Lives as long as its socket.
class HttpGateway::Connection : public QObject
{
public:
    Connection(QTcpSocket *socket, HttpGateway &gateway)
        : QObject(socket)
        , m_socket(socket)
        , m_gateway(gateway)
    {
        // What a caller sends beyond what is read waits in the network.
        socket->setReadBufferSize(readChunk);
        m_timer.setSingleShot(true);
        m_timer.setInterval(gateway.m_timeout);
        m_timer.callOnTimeout(socket, &QAbstractSocket::abort);
        m_timer.start();
        connect(socket, &QIODevice::readyRead, this, &Connection::proceed);
        connect(socket, &QIODevice::bytesWritten, this, &Connection::proceed);
        connect(socket, &QAbstractSocket::disconnected, socket, &QObject::deleteLater);
    }
    ~Connection() override
    {
        m_buffer = QByteArray();
        m_gateway.takeBack(*this, 0);
        m_gateway.forget(*this);
    }
    Q_DISABLE_COPY_MOVE(Connection)

    /// Between requests, with nothing of one received and nothing left to send.
    bool isIdle() const
    {
        return m_buffer.isEmpty() && m_socket->bytesAvailable() == 0
               && m_socket->bytesToWrite() == 0;
    }
    void close()
    {
        m_gateway.forget(*this);
        m_socket->abort();
    }

    /// What this connection may hold beyond its share.
    qsizetype granted = 0;

private:
    static constexpr qsizetype readChunk = 16 * 1024;

    void proceed()
    {
        // A reply goes out whole before the next request is read, so that a caller who sends
        // and never reads cannot fill the memory.
        if (m_socket->state() != QAbstractSocket::ConnectedState || m_socket->bytesToWrite() > 0)
            return;
        const qsizetype wanted =
            std::min(m_buffer.size() + m_socket->bytesAvailable(), maxRequestSize);
        if (!m_gateway.grant(*this, wanted)) {
            refuse();
            return;
        }
        m_buffer += m_socket->read(wanted - m_buffer.size());
        const std::optional<Framed> request = frame(m_buffer);
        if (!request)
            return;
        m_buffer.remove(0, request->size);
        if (m_buffer.capacity() > share)
            m_buffer.squeeze();
        m_gateway.takeBack(*this, m_buffer.size());
        const bool isOk = request->status == status::ok;
        m_socket->write(reply(*request, isOk ? m_gateway.m_answer(request->body) : QByteArray()));
        if (request->closes) {
            m_socket->disconnectFromHost();
        } else {
            m_timer.start();
            m_gateway.m_connections.removeOne(this);
            m_gateway.m_connections.append(this);
        }
    }

    /// There is no room for the rest of the request, which cannot be passed over.
    void refuse()
    {
        m_socket->write(reply(refusal(status::unavailable), {}));
        m_socket->disconnectFromHost();
    }

    QTcpSocket *m_socket;
    HttpGateway &m_gateway;
    QTimer m_timer;
    QByteArray m_buffer;
};

HttpGateway::HttpGateway(Answer answer, std::chrono::milliseconds timeout, Bounds bounds)
    : m_answer(std::move(answer))
    , m_timeout(timeout)
    , m_bounds(bounds)
{
}

HttpGateway::~HttpGateway()
{
    // Before the members that the connections tell when they go.
    for (Connection *connection : QList(m_connections))
        delete connection->parent();
}

void HttpGateway::incomingConnection(qintptr descriptor)
{
    auto *socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    // Sends small replies at once instead of holding them back to fill a packet.
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    if (m_connections.size() >= m_bounds.connections) {
        const auto idle = std::ranges::find_if(m_connections, &Connection::isIdle);
        if (idle == m_connections.end()) {
            connect(socket, &QAbstractSocket::disconnected, socket, &QObject::deleteLater);
            QTimer::singleShot(m_timeout, socket, &QAbstractSocket::abort);
            socket->write(reply(refusal(status::unavailable), {}));
            socket->disconnectFromHost();
            return;
        }
        (*idle)->close();
    }
    m_connections.append(new Connection(socket, *this));
}

bool HttpGateway::grant(Connection &connection, qsizetype size)
{
    const qsizetype beyond = std::max<qsizetype>(size - share, 0);
    if (beyond <= connection.granted)
        return true;
    const qsizetype pool = std::max<qsizetype>(m_bounds.bytes - m_bounds.connections * share, 0);
    if (m_granted - connection.granted + beyond > pool)
        return false;
    m_granted += beyond - connection.granted;
    connection.granted = beyond;
    return true;
}

void HttpGateway::takeBack(Connection &connection, qsizetype size)
{
    const qsizetype beyond = std::max<qsizetype>(size - share, 0);
    if (beyond >= connection.granted)
        return;
    m_granted -= connection.granted - beyond;
    connection.granted = beyond;
    // The allocator keeps what a large request freed unless it is told to give it back.
    malloc_trim(0);
}

void HttpGateway::forget(Connection &connection)
{
    m_connections.removeOne(&connection);
}

} // namespace server
