#pragma once

#include <QHostAddress>
#include <QUrl>

#include <future>
#include <memory>

class QThread;

namespace server {

/// Runs a Game over HTTP on a thread of its own, from construction to destruction.
class PracticeServer
{
public:
    static constexpr char saveFileName[] = "practice.sqlite";

    struct Options
    {
        /// Holds the save file; it is made if it is missing.
        QString dataFolder;
        /// The protocol has no login, so anyone who can reach this address can play as anyone.
        QHostAddress address = QHostAddress(QHostAddress::LocalHost);
        /// 0 for any that is free.
        quint16 port = 0;
        /// Answers a repeated request only with HASH "failed", and a call whose reply the game
        /// ignores with nothing, as a plain server may.
        bool strict = false;
    };

    /// Returns once the server listens or has failed to. Meanwhile it opens the save file, and
    /// calls wait at the port until it has.
    explicit PracticeServer(const Options &options);
    ~PracticeServer();
    Q_DISABLE_COPY_MOVE(PracticeServer)

    /// The address of the gateway; empty if the server could not listen.
    QUrl url() const { return m_url; }
    /// Why the server cannot serve, in words for the player; empty if it can. Waits until the
    /// save file is open, and then the server no longer listens if it could not open it.
    QString error() const { return m_error.get(); }

private:
    struct Start
    {
        std::promise<QUrl> url;
        std::promise<QString> error;
    };

    static void serve(const Options &options, Start &start);

    std::unique_ptr<QThread> m_thread;
    QUrl m_url;
    std::shared_future<QString> m_error;
};

} // namespace server
