#include "com/models/Outcome.h"

#include "support/Printers.h"

namespace {

TEST(OutcomeBlock, ReadsUnderUpdatedOrAtTheTop)
{
    const CallResult refused{
        {"UPDATED", CallResult{{"status", "FAILED"}, {"reason", "NOFUNDS"}}.value()}};
    const OutcomeBlock under = OutcomeBlock::of(refused);
    EXPECT_TRUE(under.failed());
    EXPECT_FALSE(under.ok());
    EXPECT_EQ(under.reason, "NOFUNDS");

    const OutcomeBlock top(CallResult{{"status", "OK"}, {"reason", "ALREADYJOINED"}});
    EXPECT_TRUE(top.ok());
    EXPECT_EQ(top.reason, "ALREADYJOINED");

    // A reply without the block, or with a block of another kind, is neither refused nor accepted.
    for (const CallResult &reply :
         {CallResult{}, CallResult{{"UPDATED", "FAILED"}}, CallResult{{"UPDATED", 1}}}) {
        const OutcomeBlock missing = OutcomeBlock::of(reply);
        EXPECT_FALSE(missing.failed());
        EXPECT_FALSE(missing.ok());
        EXPECT_EQ(missing.reason, "");
    }
    // The skill tree's refusal is lower case, and is no "FAILED".
    EXPECT_FALSE(OutcomeBlock(CallResult{{"status", "failed"}}).failed());
}

} // namespace
