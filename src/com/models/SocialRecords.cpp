#include "com/models/SocialRecords.h"

RequestDecisionRecord::RequestDecisionRecord(const CallResult &reply)
    : outcome(reply)
    , desc(reply["desc"].text())
    , color(reply["color"].text())
{
    if (const CallResult row = reply["LUDUS"].row(0); row.value().table())
        ludus = row;
}
