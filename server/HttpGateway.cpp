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

/// Where the request at the front of `buffer` begins, past any stray line ends before it.
qsizetype requestStart(const QByteArray &buffer)
{
    qsizetype start = 0;
    while (QByteArrayView(buffer).sliced(start).startsWith("\r\n"))
        start += 2;
    return start;
}

/// Where the blank line after the head of that request begins, or -1 before it has come.
qsizetype headEndOf(const QByteArray &buffer, qsizetype start)
{
    return buffer.indexOf("\r\n\r\n", start);
}

/// Nothing while the request is still incomplete.
std::optional<Framed> frame(const QByteArray &buffer)
{
    const qsizetype start = requestStart(buffer);
    const qsizetype headEnd = headEndOf(buffer, start);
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
        socket->setReadBufferSize(readAhead);
        for (QTimer *timer : {&m_requestTimer, &m_headTimer}) {
            timer->setSingleShot(true);
            timer->callOnTimeout(socket, &QAbstractSocket::abort);
        }
        m_requestTimer.setInterval(gateway.m_timeouts.request);
        m_headTimer.setInterval(gateway.m_timeouts.head);
        m_requestTimer.start();
        connect(socket, &QIODevice::readyRead, this, &Connection::proceed);
        connect(socket, &QIODevice::bytesWritten, this, &Connection::proceed);
        connect(socket, &QAbstractSocket::disconnected, socket, &QObject::deleteLater);
    }
    ~Connection() override
    {
        release();
        m_gateway.forget(*this);
    }
    Q_DISABLE_COPY_MOVE(Connection)

    void close()
    {
        m_gateway.forget(*this);
        release();
        m_socket->abort();
    }

    /// What this connection may hold beyond its share.
    qsizetype granted = 0;

private:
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
        receive(wanted);
        const std::optional<Framed> request = frame(m_buffer);
        if (!request) {
            watchHead();
            return;
        }
        m_headTimer.stop();
        m_hasHead = false;
        m_buffer.remove(0, request->size);
        if (m_buffer.capacity() > share)
            m_buffer.squeeze();
        m_gateway.takeBack(*this, m_buffer.capacity());
        const bool isOk = request->status == status::ok;
        m_socket->write(reply(*request, isOk ? m_gateway.m_answer(request->body) : QByteArray()));
        if (request->closes) {
            m_socket->disconnectFromHost();
        } else {
            m_requestTimer.start();
            m_gateway.m_connections.removeOne(this);
            m_gateway.m_connections.append(this);
        }
    }

    /// Reads until the buffer holds `size` bytes, into room made for exactly that many, so that
    /// what the buffer takes up is what was granted.
    void receive(qsizetype size)
    {
        const qsizetype held = m_buffer.size();
        if (size <= held)
            return;
        if (size > m_buffer.capacity())
            m_buffer.reserve(size);
        m_buffer.resize(size);
        const qint64 read = m_socket->read(m_buffer.data() + held, size - held);
        m_buffer.resize(held + std::max<qint64>(read, 0));
    }

    /// Starts the head's clock at the first byte of a request, and stops it once the head is in.
    void watchHead()
    {
        if (m_hasHead || m_buffer.isEmpty())
            return;
        m_hasHead = headEndOf(m_buffer, requestStart(m_buffer)) >= 0;
        if (m_hasHead)
            m_headTimer.stop();
        else if (!m_headTimer.isActive())
            m_headTimer.start();
    }

    /// There is no room for the rest of the request, which cannot be passed over.
    void refuse()
    {
        release();
        m_socket->write(reply(refusal(status::unavailable), {}));
        m_socket->disconnectFromHost();
    }

    /// Gives back what was received, since it will not be read.
    void release()
    {
        m_buffer = QByteArray();
        m_gateway.takeBack(*this, 0);
    }

    QTcpSocket *m_socket;
    HttpGateway &m_gateway;
    QTimer m_requestTimer;
    QTimer m_headTimer;
    QByteArray m_buffer;
    /// Whether the head of the request in the buffer has come whole.
    bool m_hasHead = false;
};

HttpGateway::HttpGateway(Answer answer, Timeouts timeouts, Bounds bounds)
    : m_answer(std::move(answer))
    , m_timeouts(timeouts)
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
    // The one that has waited longest makes room: a caller that sends slowly or not at all has
    // been overtaken by many others, while a normal call is over before many come after it.
    while (!m_connections.isEmpty() && m_connections.size() >= m_bounds.connections)
        m_connections.first()->close();
    m_connections.append(new Connection(socket, *this));
}

bool HttpGateway::grant(Connection &connection, qsizetype size)
{
    const qsizetype beyond = std::max<qsizetype>(size - share, 0);
    if (beyond <= connection.granted)
        return true;
    const qsizetype pool =
        std::max<qsizetype>(m_bounds.bytes - m_bounds.connections * (share + readAhead), 0);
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
