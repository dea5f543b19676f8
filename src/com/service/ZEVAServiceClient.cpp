/*
 * Turns a call into one remoting request, addressed by the wire name.
 */
#include "com/service/ZEVAServiceClient.h"

#include "platform/Platform.h"

void ZEVAServiceClient::send(const Call &call, QObject *context, Remoting::Handler onReply)
{
    amf::Request request{
        .destination = "amfphp", .source = "ZEVAService", .operation = call.procedure.wireName};
    for (const Argument &argument : call.arguments) {
        // Skipping keeps the order of the rest: combatArena's flags are logged but not sent.
        if (argument.wire)
            request.arguments.push_back(*argument.wire);
    }
    platform().remoting->call(std::move(request), context, std::move(onReply));
}
