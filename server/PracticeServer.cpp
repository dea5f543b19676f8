#include "server/PracticeServer.h"

#include "platform/amf/Messages.h"
#include "server/Game.h"

#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QHttpServer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <future>

namespace server {
namespace {

const QString gatewayPath = "/gateway";

/// Sends small replies at once instead of holding them back to fill a packet.
class PromptListener : public QTcpServer
{
protected:
    void incomingConnection(qintptr descriptor) override
    {
        auto *socket = new QTcpSocket(this);
        socket->setSocketDescriptor(descriptor);
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        addPendingConnection(socket);
    }
};

} // namespace

template <class Report>
void PracticeServer::serve(const Options &options, Report report)
{
    const QDir folder(options.dataFolder);
    if (!folder.mkpath("."))
        return report({.error = QString("The folder %1 cannot be made.").arg(options.dataFolder)});

    std::optional<Game> game;
    try {
        game.emplace(folder.filePath(saveFileName), QDateTime::currentSecsSinceEpoch,
                     QRandomGenerator::system()->generate());
    } catch (const SaveError &error) {
        return report({.error = error.what()});
    }

    auto listener = std::make_unique<PromptListener>();
    if (!listener->listen(options.address, options.port)) {
        return report({.error = QString("The server cannot listen on port %1 of %2: %3.")
                                    .arg(QString::number(options.port), options.address.toString(),
                                         listener->errorString())});
    }
    QUrl url("http:" + gatewayPath);
    url.setHost(options.address.toString());
    url.setPort(listener->serverPort());
    // Callers queue at the port while the HTTP server, which is slow to make, gets ready.
    report({.url = url});

    QHttpServer http;
    http.route(gatewayPath, QHttpServerRequest::Method::Post,
               [&](const QHttpServerRequest &request) {
                   return QHttpServerResponse(amf::contentType, game->answer(request.body()));
               });
    http.bind(listener.release());

    // This returns at once if the thread has been told to quit meanwhile.
    QEventLoop().exec();
}

PracticeServer::PracticeServer(const Options &options)
{
    std::promise<Start> promise;
    std::future<Start> start = promise.get_future();
    m_thread.reset(QThread::create([options, promise = std::move(promise)]() mutable {
        serve(options, [&](const Start &outcome) { promise.set_value(outcome); });
    }));
    m_thread->start();
    m_start = start.get();
}

PracticeServer::~PracticeServer()
{
    m_thread->quit();
    m_thread->wait();
}

} // namespace server
