#pragma once

#include "com/utils/CallResult.h"
#include "platform/Remoting.h"

#include <QMap>
#include <QPointer>

#include <deque>

namespace server {
class Game;
}

/// Carries calls, encoded as on the wire, to a practice server in the same process, and lets a test
/// watch, change, hold and lose them. Procedures are named here as they are on the wire.
class FakeNetwork : public Remoting
{
public:
    using Rewrite = std::function<CallResult(const CallResult &reply)>;

    explicit FakeNetwork(server::Game &server);

    void call(amf::Request request, QObject *context, Handler onReply) override;

    /// The arguments of each request for the procedure so far, as texts.
    QList<QStringList> sent(const QString &procedure) const;
    QList<amf::Request> requests;

    /// Answers the next request for the procedure with this, without asking the server.
    void replyOnce(const QString &procedure, const CallResult &reply);
    /// Changes the server's next reply to the procedure on its way back.
    void rewriteOnce(const QString &procedure, Rewrite rewrite);
    /// The server gets the next request for the procedure, but its reply is lost.
    void loseOnce(const QString &procedure);

    /// While true, every request ends in a fault.
    bool down = false;
    /// Each request for a procedure here gets this, and the server never sees it.
    QMap<QString, amf::Reply> broken;
    /// While true, replies wait in `pending`.
    bool holding = false;

    struct Delivery
    {
        QString procedure;
        amf::Reply reply;
        QPointer<QObject> context;
        Handler onReply;
    };
    std::deque<Delivery> pending;
    /// Hands over the oldest waiting reply, held or not. False when there is none.
    bool deliverNext();

    /// What the server replies to the request.
    amf::Reply ask(const amf::Request &request) const;
    /// When set, this decides the fate of every request in place of all the above.
    std::function<void(const amf::Request &, Delivery)> route;

private:
    using Script = std::function<std::optional<amf::Reply>(const amf::Request &)>;

    server::Game &m_server;
    QMap<QString, QList<Script>> m_scripts;
};
