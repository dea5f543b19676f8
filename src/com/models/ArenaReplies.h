#pragma once

#include "com/models/FightRecords.h"
#include "com/models/GladiatorRecord.h"
#include "com/models/Outcome.h"

/// The reply to a pit fight.
struct PitFightReply
{
    explicit PitFightReply(const CallResult &reply);

    /// The PITS block, kept whole for the pits screen; empty when the reply has none.
    CallResult pits;
    /// The fight was fought: the reply holds its COMBAT block.
    bool fought;
    FightReport report;
    /// The seconds until the next pit fight, from the TIMER block.
    double pitSeconds;
    GladiatorRecord gladiator;
};

/// The reply to an order about a member of the player's ludus.
struct MemberOrderReply
{
    explicit MemberOrderReply(const CallResult &reply);

    OutcomeBlock outcome;
    /// Row 0 of the LUDUS block: the summary of the ludus as the order left it.
    CallResult ludus;
};
