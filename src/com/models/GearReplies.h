#pragma once

#include "com/models/GladiatorRecord.h"
#include "com/models/Outcome.h"

/// The reply to a forge.
struct ForgeReply
{
    explicit ForgeReply(const CallResult &reply)
        : gladiator(GladiatorRecord::of(reply))
        , items(reply["ITEMS"])
        , outcome(OutcomeBlock::of(reply))
        , item(reply["ITEM"])
    {
    }

    GladiatorRecord gladiator;
    /// The ITEMS block, the player's cards kept whole; empty when the reply has none.
    CallResult items;
    OutcomeBlock outcome;
    /// The ITEM block, an `ItemCardRecord` of the card just forged; empty when the forge failed.
    CallResult item;
};
