#include "server/PracticeServer.h"

#include "server/Game.h"
#include "server/HttpGateway.h"

#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QThread>

#include <future>

namespace server {
namespace {

using namespace std::chrono_literals;

/// Long enough for a phone on a poor network to send a request.
constexpr std::chrono::milliseconds timeout = 30s;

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

    HttpGateway gateway([&](const QByteArray &body) { return game->answer(body); }, timeout);
    if (!gateway.listen(options.address, options.port)) {
        return report({.error = QString("The server cannot listen on port %1 of %2: %3.")
                                    .arg(QString::number(options.port), options.address.toString(),
                                         gateway.errorString())});
    }
    QUrl url(QString("http:") + HttpGateway::path);
    url.setHost(options.address.toString());
    url.setPort(gateway.serverPort());
    report({.url = url});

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
