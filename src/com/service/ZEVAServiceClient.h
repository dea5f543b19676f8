#pragma once

#include "com/service/Procedure.h"
#include "platform/Remoting.h"

/// The client's whole view of the game server: it sends any procedure of Procedures.h.
namespace ZEVAServiceClient {

void send(const Call &call, QObject *context, Remoting::Handler onReply);

} // namespace ZEVAServiceClient
