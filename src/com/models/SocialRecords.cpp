#include "com/models/SocialRecords.h"

ChatReply::ChatReply(const CallResult &reply)
    : refused(reply.text() == u"SWEAR")
    , lines(rowsOf<ChatMessageRecord>(reply))
{
}

RequestDecisionRecord::RequestDecisionRecord(const CallResult &reply)
    : outcome(reply)
    , desc(reply["desc"].text())
    , color(reply["color"].text())
{
    if (const CallResult row = reply["LUDUS"].row(0); row.value().table())
        ludus = row;
}
