/*
 * Picks the blocks out of the replies to pit fights and member orders, and takes the presence of
 * COMBAT as proof of a fight.
 */
#include "com/models/ArenaReplies.h"

PitFightReply::PitFightReply(const CallResult &reply)
    : pits(reply["PITS"])
    , fought(reply["COMBAT"].present())
    , report(reply)
    , pitSeconds(reply["TIMER"]["pits"].number())
    , gladiator(GladiatorRecord::of(reply))
{
}

MemberOrderReply::MemberOrderReply(const CallResult &reply)
    : outcome(OutcomeBlock::of(reply))
    , ludus(reply["LUDUS"].row(0))
{
}
