/*
 * Checks how two replies of the server are read into records: a chat reply, and the decision on a
 * request. A table of cases drives both tests, and each case opens with a phrase for what the
 * player sees, which is put into the trace when a check fails. Apart from one refusal written out
 * in full, the decision cases start from a complete accepted reply and change a single key, so
 * that a differing result can be laid to that key.
 */
#include "com/models/SocialRecords.h"

#include "support/Printers.h"

namespace {

// LUDUS is a list whose row 0 is the table of the roster. The record holds that row and not the
// list, which is why a list with a text in row 0 gives no roster.
const amf::Value roster = amf::Value::array(
    {CallResult{{"members_list", "Maximus,Crixus"}, {"members_officers", "Maximus"}}.value()});
const CallResult accepted{
    {"status", "OK"}, {"desc", "Crixus was taken in"}, {"color", "good"}, {"LUDUS", roster}};

TEST(ChatReply, HoldsTheLinesOrTheRefusal)
{
    const amf::Value lines = amf::Value::array(
        {CallResult{{"id", "7"}, {"character_id", "Crixus"}, {"desc", "Ave!"}}.value(),
         CallResult{{"id", "8"}, {"character_id", "Maximus"}, {"desc", "Ave."}}.value()});
    // The refusal is told by the exact text: "SWEAR" refuses, while "swear" is merely a reply
    // without lines.
    const struct
    {
        const char *sees;
        CallResult reply;
        bool refused;
        QStringList ids;
    } cases[] = {
        {"two lines, the newest at the top", lines, false, {"7", "8"}},
        {"\"Tsk Tsk...\", and the line kept to be mended", amf::Value("SWEAR"), true, {}},
        {"no new lines", amf::Value::array({}), false, {}},
        {"no new lines, and no alert, for other text", amf::Value("swear"), false, {}},
        {"no new lines for a reply of a figure", amf::Value(3.0), false, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.sees);
        const ChatReply chat(c.reply);
        EXPECT_EQ(chat.refused, c.refused);
        QStringList ids;
        for (const ChatMessageRecord &line : chat.lines)
            ids.append(line.id);
        EXPECT_EQ(ids, c.ids);
    }
}

TEST(RequestDecisionRecord, HoldsTheOutcomeThePostAndTheRoster)
{
    const struct
    {
        const char *sees;
        CallResult reply;
        bool ok;
        const char *reason;
        const char *desc;
        const char *color;
        bool roster;
    } cases[] = {
        {"the post rewritten, in green", accepted, true, "", "Crixus was taken in", "good", true},
        {"\"Already Full...\"",
         {{"status", "FAILED"}, {"reason", "MAXMEMBERS"}, {"LUDUS", roster}},
         false,
         "MAXMEMBERS",
         "",
         "",
         true},
        {"the post as it was without a status", accepted.with("status", {}), false, "",
         "Crixus was taken in", "good", true},
        {"the post emptied, without its text", accepted.with("desc", {}), true, "", "", "good",
         true},
        {"the post grey, without a verdict", accepted.with("color", {}), true, "",
         "Crixus was taken in", "", true},
        {"the roster as it was without LUDUS", accepted.with("LUDUS", {}), true, "",
         "Crixus was taken in", "good", false},
        {"the roster as it was for a LUDUS of text", accepted.with("LUDUS", "Ironhold"), true, "",
         "Crixus was taken in", "good", false},
        {"the roster as it was for a row 0 of text",
         accepted.with("LUDUS", amf::Value::array({"Ironhold"})), true, "", "Crixus was taken in",
         "good", false},
        {"the post as it was for a status of another kind", accepted.with("status", true), false,
         "", "Crixus was taken in", "good", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.sees);
        const RequestDecisionRecord decision(c.reply);
        EXPECT_EQ(decision.outcome.ok(), c.ok);
        EXPECT_EQ(decision.outcome.reason, c.reason);
        EXPECT_EQ(decision.desc, c.desc);
        EXPECT_EQ(decision.color, c.color);
        // ASSERT leaves the whole test on a mismatch, so from here on the case and the record
        // agree on whether there is a roster. The tables are compared where there is one.
        ASSERT_EQ(decision.ludus.has_value(), c.roster);
        if (decision.ludus) {
            EXPECT_EQ(decision.ludus->value().table(), roster.table()->numbered.front().table());
        }
    }
}

} // namespace
