#pragma once

#include <QHostAddress>
#include <QUrl>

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
    };

    /// Returns once the server listens or has failed.
    explicit PracticeServer(const Options &options);
    ~PracticeServer();
    Q_DISABLE_COPY_MOVE(PracticeServer)

    /// The address of the gateway; empty if the server could not start.
    QUrl url() const { return m_start.url; }
    /// Why it could not, in words for the player.
    QString error() const { return m_start.error; }

private:
    struct Start
    {
        QUrl url;
        QString error;
    };

    template <class Report>
    static void serve(const Options &options, Report report);

    std::unique_ptr<QThread> m_thread;
    Start m_start;
};

} // namespace server
