#pragma once

#include "platform/Remoting.h"

#include <QNetworkAccessManager>
#include <QSet>
#include <QUrl>

#include <chrono>
#include <functional>

/// Remoting over HTTP or HTTPS. Certificates are checked, and cookies kept for the run.
class HttpRemoting : public Remoting
{
public:
    explicit HttpRemoting(QUrl gateway,
                          std::chrono::milliseconds timeout = std::chrono::seconds(30));

    void call(amf::Request request, QObject *context, Handler onReply) override;

    /// Runs the event loop until the calls made so far have gone out whole, or for `most`. Qt
    /// hands a call's body to the network from this thread's event loop, so a call made before a
    /// long piece of work waits for its end unless it is let out first.
    void letCallsOut(std::chrono::milliseconds most);

private:
    void sent(QNetworkReply *response);

    QUrl m_gateway;
    QNetworkAccessManager m_network;
    int m_callCount = 0;
    QSet<QNetworkReply *> m_sending;
    std::function<void()> m_onAllSent;
};
