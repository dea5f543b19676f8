#pragma once

#include "platform/Remoting.h"

#include <QNetworkAccessManager>
#include <QUrl>

#include <chrono>

/// Remoting over HTTP or HTTPS. Certificates are checked, and cookies kept for the run.
class HttpRemoting : public Remoting
{
public:
    explicit HttpRemoting(QUrl gateway,
                          std::chrono::milliseconds timeout = std::chrono::seconds(30));

    void call(amf::Request request, QObject *context, Handler onReply) override;

private:
    QUrl m_gateway;
    QNetworkAccessManager m_network;
    int m_callCount = 0;
};
