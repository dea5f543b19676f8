#include "server/PracticeServer.h"

#include "server/Game.h"
#include "server/HttpGateway.h"

#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QThread>

namespace server {
namespace {

using namespace std::chrono_literals;

/// Long enough for a phone on a poor network to send a request.
constexpr std::chrono::milliseconds timeout = 30s;

} // namespace

void PracticeServer::serve(const Options &options, Start &start)
{
    const auto fail = [&](const QString &error) {
        start.url.set_value({});
        start.error.set_value(error);
    };
    const QDir folder(options.dataFolder);
    if (!folder.mkpath("."))
        return fail(QString("The folder %1 cannot be made.").arg(options.dataFolder));

    // Listening takes a fraction of a millisecond and opening the save file many, so callers
    // queue at the port while the file opens.
    std::optional<Game> game;
    HttpGateway gateway([&](const QByteArray &body) { return game->answer(body); },
                        {.request = timeout});
    if (!gateway.listen(options.address, options.port)) {
        return fail(QString("The server cannot listen on port %1 of %2: %3.")
                        .arg(QString::number(options.port), options.address.toString(),
                             gateway.errorString()));
    }
    QUrl url(QString("http:") + HttpGateway::path);
    url.setHost(options.address.toString());
    url.setPort(gateway.serverPort());
    start.url.set_value(url);

    try {
        game.emplace(folder.filePath(saveFileName), QDateTime::currentSecsSinceEpoch,
                     QRandomGenerator::system()->generate(),
                     options.strict ? Game::Manner::Strict : Game::Manner::Kind);
    } catch (const SaveError &error) {
        gateway.close();
        return start.error.set_value(error.what());
    }
    start.error.set_value({});

    // This returns at once if the thread has been told to quit meanwhile.
    QEventLoop().exec();
}

PracticeServer::PracticeServer(const Options &options)
{
    auto start = std::make_shared<Start>();
    std::future<QUrl> url = start->url.get_future();
    m_error = start->error.get_future().share();
    m_thread.reset(QThread::create([options, start] { serve(options, *start); }));
    m_thread->start();
    m_url = url.get();
}

PracticeServer::~PracticeServer()
{
    m_thread->quit();
    m_thread->wait();
}

} // namespace server
