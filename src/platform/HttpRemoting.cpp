/*
 * Posts each AMF request to the gateway and gives its handler the decoded reply, or a fault when
 * the transport failed. A response stays in m_sending until its body is uploaded or it finishes,
 * whichever comes first, and letCallsOut runs a local event loop until that set is empty or its
 * time is up.
 */
#include "platform/HttpRemoting.h"

#include "platform/amf/Decoder.h"

#include <QEventLoop>
#include <QHostAddress>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QTimer>
#include <QUuid>

namespace {

amf::Reply replyFrom(QNetworkReply &response)
{
    if (response.error() != QNetworkReply::NoError)
        return {.fault = amf::Fault{"Client.Transport", response.errorString()}};
    return amf::decodeReply(response.readAll());
}

} // namespace

HttpRemoting::HttpRemoting(QUrl gateway, std::chrono::milliseconds timeout)
    : m_gateway(std::move(gateway))
{
    m_network.setTransferTimeout(int(timeout.count()));
    if (m_gateway.host() == u"localhost" || QHostAddress(m_gateway.host()).isLoopback())
        m_network.setProxy(QNetworkProxy::NoProxy);
}

void HttpRemoting::call(amf::Request request, QObject *context, Handler onReply)
{
    request.responseUri = '/' + QString::number(++m_callCount);
    request.messageId = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();

    QNetworkRequest post(m_gateway);
    post.setHeader(QNetworkRequest::ContentTypeHeader, amf::contentType);
    QNetworkReply *response = m_network.post(post, amf::encodeRequest(request));

    // Nothing reads the response before it finishes, so bytesAvailable() is all that has arrived.
    // Aborting sets an error, and the handler gets a Client.Transport fault.
    QObject::connect(response, &QNetworkReply::readyRead, response, [response] {
        if (response->bytesAvailable() > amf::Decoder::maxInputSize)
            response->abort();
    });
    // With `context` as the receiver, Qt drops this connection when it is destroyed; the response
    // is still deleted by the next one.
    QObject::connect(response, &QNetworkReply::finished, context,
                     [response, onReply = std::move(onReply)] { onReply(replyFrom(*response)); });
    QObject::connect(response, &QNetworkReply::finished, response, &QObject::deleteLater);

    m_sending.insert(response);
    QObject::connect(response, &QNetworkReply::uploadProgress, response,
                     [this, response](qint64 done, qint64 total) {
                         if (done == total)
                             sent(response);
                     });
    // A call that fails before its body is out may never report full progress, and would otherwise
    // keep letCallsOut waiting for its whole limit.
    QObject::connect(response, &QNetworkReply::finished, response,
                     [this, response] { sent(response); });
}

void HttpRemoting::sent(QNetworkReply *response)
{
    // Both signals can report the same response; remove() is true only for the first.
    if (m_sending.remove(response) && m_sending.isEmpty() && m_onAllSent)
        m_onAllSent();
}

void HttpRemoting::letCallsOut(std::chrono::milliseconds most)
{
    if (m_sending.isEmpty())
        return;
    QEventLoop loop;
    QTimer::singleShot(most, &loop, &QEventLoop::quit);
    m_onAllSent = [&loop] { loop.quit(); };
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    // The callback refers to the local loop, so it must not outlast it.
    m_onAllSent = {};
}
