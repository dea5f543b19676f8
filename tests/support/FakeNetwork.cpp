/*
 * Unless route takes over, works out the reply to a request at once but only queues it, so call
 * never runs a handler itself; deliverNext does that, one reply at a time and oldest first. The
 * one-time changes wait in a queue per procedure, which replyOnce, rewriteOnce and loseOnce all
 * append to, so they take effect in the order in which a test set them.
 */
#include "support/FakeNetwork.h"

#include "server/Game.h"

FakeNetwork::FakeNetwork(server::Game &server)
    : m_server(server)
{
}

void FakeNetwork::call(amf::Request request, QObject *context, Handler onReply)
{
    requests.append(request);
    Delivery delivery{request.operation, {}, context, std::move(onReply)};
    if (route) {
        route(request, std::move(delivery));
        return;
    }

    QList<Script> &scripts = m_scripts[request.operation];
    // The first case that holds wins, and only the last one uses up a script: with down set, a
    // loseOnce stays queued for a later request.
    const std::optional<amf::Reply> reply =
        down ? amf::Reply{.fault = amf::Fault{"Client.Transport", "down"}}
        : broken.contains(request.operation) ? broken.value(request.operation)
        : scripts.isEmpty()                  ? ask(request)
                                             : scripts.takeFirst()(request);
    // Without a value the reply is lost: nothing is queued, and the handler never runs.
    if (reply) {
        delivery.reply = *reply;
        pending.push_back(std::move(delivery));
    }
}

QList<QStringList> FakeNetwork::sent(const QString &procedure) const
{
    QList<QStringList> calls;
    for (const amf::Request &request : requests) {
        if (request.operation != procedure)
            continue;
        QStringList &texts = calls.emplace_back();
        for (const CallResult argument : request.arguments) {
            // A list reads as its entries joined by "|".
            QStringList entries;
            for (const CallResult &entry : argument.rows())
                entries.append(entry.text());
            texts.append(argument.text() + entries.join('|'));
        }
    }
    return calls;
}

void FakeNetwork::replyOnce(const QString &procedure, const CallResult &reply)
{
    m_scripts[procedure].append(
        [reply](const amf::Request &) { return amf::Reply{reply.value()}; });
}

void FakeNetwork::rewriteOnce(const QString &procedure, Rewrite rewrite)
{
    m_scripts[procedure].append([this, rewrite = std::move(rewrite)](const amf::Request &request) {
        return amf::Reply{rewrite(ask(request).result).value()};
    });
}

void FakeNetwork::loseOnce(const QString &procedure)
{
    m_scripts[procedure].append([this](const amf::Request &request) {
        ask(request);
        return std::nullopt;
    });
}

bool FakeNetwork::deliverNext()
{
    if (pending.empty())
        return false;
    // Taken off the queue before the handler runs, since the handler may call again and add to it.
    const Delivery delivery = std::move(pending.front());
    pending.pop_front();
    if (delivery.context)
        delivery.onReply(delivery.reply);
    return true;
}

amf::Reply FakeNetwork::ask(const amf::Request &request) const
{
    return amf::decodeReply(m_server.answer(amf::encodeRequest(request)));
}
