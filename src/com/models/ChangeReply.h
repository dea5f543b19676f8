#pragma once

#include "com/models/GladiatorRecord.h"
#include "com/models/Outcome.h"

/// A reply to a request that changes the player's state: what the server made of it, and the
/// gladiator as it now stands. The GLADIATOR block is a `GladiatorRecord`, which
/// `Model::updateGladiator` reads; a reply without one leaves the gladiator as it was.
struct ChangeReply
{
    /// The outcome under UPDATED, where most replies carry it.
    static ChangeReply of(const CallResult &reply)
    {
        return {OutcomeBlock::of(reply), GladiatorRecord::of(reply)};
    }
    /// The outcome at the reply's top level, as a ludus join and a join request carry it.
    static ChangeReply topLevel(const CallResult &reply)
    {
        return {OutcomeBlock(reply), GladiatorRecord::of(reply)};
    }

    OutcomeBlock outcome;
    GladiatorRecord gladiator;
};
