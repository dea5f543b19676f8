#pragma once

#include "com/utils/CallResult.h"

/// What the server made of a request that changes the player's state: `status` ("OK", "FAILED",
/// or "failed" for a skill point) and `reason`, a code such as "NOFUNDS" or a message to show.
/// Most replies carry it under UPDATED; those of a ludus join, a join request and the handling of
/// a request carry it at their top level.
struct OutcomeBlock
{
    QString status;
    QString reason;

    OutcomeBlock() = default;
    /// Reads the block itself: `OutcomeBlock(reply["UPDATED"])` is what `of(reply)` reads.
    explicit OutcomeBlock(const CallResult &block)
        : status(block["status"].text())
        , reason(block["reason"].text())
    {
    }

    /// The block under a reply's UPDATED.
    static OutcomeBlock of(const CallResult &reply) { return OutcomeBlock(reply["UPDATED"]); }

    /// The request was turned down.
    bool failed() const { return status == u"FAILED"; }
    bool ok() const { return status == u"OK"; }
};

/// Whether the server turned a request down, going by the block of its reply that holds the status.
inline bool hasFailed(const CallResult &outcome)
{
    return OutcomeBlock(outcome).failed();
}
