/*
 * Checks the reply to a change of the gladiator, which pairs an outcome with a fresh record. One
 * way of reading looks for the outcome under UPDATED, the other at the top level of the reply, and
 * the tests hold the two apart. An UPDATED that is missing or is text gives no failure, and such a
 * GLADIATOR gives no record.
 */
#include "com/models/ChangeReply.h"

#include "support/Printers.h"

namespace {

bool describesGladiator(const ChangeReply &reply)
{
    // What Model::updateGladiator takes in; anything else leaves the status bar as it was.
    return reply.gladiator.isRecord;
}

TEST(ChangeReply, PairsTheOutcomeWithTheGladiator)
{
    // The blocks are built as CallResults and unwrapped with value(), since they are nested in the
    // replies below.
    const amf::Value gladiator = CallResult{{"upd_name", "Maximus"}, {"upd_coins", 40}}.value();
    const amf::Value refused = CallResult{{"status", "FAILED"}, {"reason", "NAMETAKEN"}}.value();
    const amf::Value taken = CallResult{{"status", "OK"}}.value();
    const struct
    {
        const char *sees;
        CallResult reply;
        bool failed;
        const char *reason;
        bool gladiator;
    } cases[] = {
        {"the new figures", {{"UPDATED", taken}, {"GLADIATOR", gladiator}}, false, "", true},
        {"the refusal's alert",
         {{"UPDATED", refused}, {"GLADIATOR", gladiator}},
         true,
         "NAMETAKEN",
         true},
        {"no alert without UPDATED", {{"GLADIATOR", gladiator}}, false, "", true},
        {"the figures as they were without GLADIATOR", {{"UPDATED", taken}}, false, "", false},
        {"no alert for an UPDATED of text",
         {{"UPDATED", "FAILED"}, {"GLADIATOR", gladiator}},
         false,
         "",
         true},
        {"the figures as they were for a GLADIATOR of text",
         {{"UPDATED", taken}, {"GLADIATOR", "Maximus"}},
         false,
         "",
         false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.sees);
        const ChangeReply reply = ChangeReply::of(c.reply);
        EXPECT_EQ(reply.outcome.failed(), c.failed);
        EXPECT_EQ(reply.outcome.reason, c.reason);
        // The record is judged apart from the outcome: a refused change still brings its gladiator
        // along.
        EXPECT_EQ(describesGladiator(reply), c.gladiator);
    }
    const GladiatorRecord read = ChangeReply::of(CallResult{{"GLADIATOR", gladiator}}).gladiator;
    EXPECT_EQ(read.name, "Maximus");
    EXPECT_EQ(read.coins, 40);
}

TEST(ChangeReply, ReadsAJoinsOutcomeAtTheTop)
{
    const CallResult full{{"status", "FAILED"}, {"reason", "MAXMEMBERS"}};
    const ChangeReply refused = ChangeReply::topLevel(full);
    EXPECT_TRUE(refused.outcome.failed());
    EXPECT_EQ(refused.outcome.reason, "MAXMEMBERS");
    // With the outcome at the top and no GLADIATOR block, there is no record to take in.
    EXPECT_FALSE(describesGladiator(refused));
    // The outcome of a join is not looked for under UPDATED, nor that of a donation at the top.
    EXPECT_FALSE(ChangeReply::of(full).outcome.failed());
    EXPECT_FALSE(ChangeReply::topLevel({{"UPDATED", full.value()}}).outcome.failed());
}

} // namespace
