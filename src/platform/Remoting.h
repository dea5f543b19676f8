#pragma once

#include "platform/amf/Messages.h"

#include <QObject>

#include <functional>

/// Carries remote calls to the game server.
class Remoting
{
public:
    using Handler = std::function<void(const amf::Reply &)>;

    virtual ~Remoting() = default;

    /// Sends the call. `onReply` runs later, never from inside this function, and not at all once
    /// `context` is gone. Whatever goes wrong on the way comes as a fault.
    virtual void call(amf::Request request, QObject *context, Handler onReply) = 0;
};
