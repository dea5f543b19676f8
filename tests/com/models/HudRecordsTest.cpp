/*
 * Checks three small records: a question with its answer and link, the daily reward, and the reply
 * to a chosen name. Each test is a table of replies, whole or spoilt, with what the player then
 * sees as the trace of a failure. A field left out reads as an empty text or 0, and the other
 * fields keep their values.
 */
#include "com/models/HudRecords.h"

#include "support/Printers.h"

namespace {

TEST(FaqRecord, ReadsTheQuestionTheAnswerAndTheLink)
{
    const CallResult faq{{"title", "Coin?"}, {"desc", "Do tasks."}, {"url", "https://a.example"}};
    // with() leaves faq itself as it was, so the rows that use it depart from the same good block.
    // A null stands in for a missing field.
    const struct
    {
        const char *sees;
        CallResult row;
        const char *title;
        const char *desc;
        const char *url;
    } cases[] = {
        {"the answer in blue, as a link", faq, "Coin?", "Do tasks.", "https://a.example"},
        {"an answer without a question", faq.with("title", {}), "", "Do tasks.",
         "https://a.example"},
        {"no row without an answer", faq.with("desc", {}), "Coin?", "", "https://a.example"},
        {"the answer in cream, without a link", faq.with("url", {}), "Coin?", "Do tasks.", ""},
        {"a figure for a question, as it stands", faq.with("title", 42.0), "42", "Do tasks.",
         "https://a.example"},
        {"no row for a row of text", CallResult(amf::Value("Coin?")), "", "", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.sees);
        const FaqRecord record(c.row);
        EXPECT_EQ(record.title, c.title);
        EXPECT_EQ(record.desc, c.desc);
        EXPECT_EQ(record.url, c.url);
    }
}

TEST(DailyRewardRecord, ReadsTheLoginsAndTheReward)
{
    const CallResult daily{{"logins", "3"}, {"comms", "stone"}, {"comm_amt", "12"}};
    // Fractions are cut off, not rounded: 3.7 logins read as 3 and an amount of "12.5" as 12. The
    // text "many" gives 0, not the NaN that other records keep.
    const struct
    {
        const char *sees;
        CallResult block;
        int logins;
        const char *comms;
        int amount;
    } cases[] = {
        {"x12 stone on the third day", daily, 3, "stone", 12},
        {"day x0", daily.with("logins", {}), 0, "stone", 12},
        {"the placeholder picture", daily.with("comms", {}), 3, "", 12},
        {"x0 of the reward", daily.with("comm_amt", {}), 3, "stone", 0},
        {"whole numbers, a fraction dropped", daily.with("logins", 3.7).with("comm_amt", "12.5"), 3,
         "stone", 12},
        {"x0 for an amount that is no number", daily.with("comm_amt", "many"), 3, "stone", 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.sees);
        const DailyRewardRecord reward(c.block);
        EXPECT_EQ(reward.logins, c.logins);
        EXPECT_EQ(reward.comms, c.comms);
        EXPECT_EQ(reward.comm_amt, c.amount);
    }
}

TEST(NameChoiceReply, ReadsTheOutcomeWordAndTheNewGladiator)
{
    const amf::Value gladiator = CallResult{{"upd_name", "Maximus"}}.value();
    // The outcome is the entry at position 0 of an array whose named members hold the blocks. An
    // object without that entry gives an empty outcome, and a 1.0 there reads as the text "1".
    const struct
    {
        const char *sees;
        CallResult reply;
        const char *outcome;
        bool gladiator;
    } cases[] = {
        {"the Tasks screen", amf::Value::array({"OK"}, {{"GLADIATOR", gladiator}}), "OK", true},
        {"\"Not Your Name\"", amf::Value::array({"NAMETAKEN"}), "NAMETAKEN", false},
        {"\"Name not accepted\" without row 0", amf::Value::object({{"GLADIATOR", gladiator}}), "",
         true},
        {"\"Name not accepted\" for a row 0 of another kind",
         amf::Value::array({1.0}, {{"GLADIATOR", gladiator}}), "1", true},
        {"the Tasks screen, the figures as they were without GLADIATOR", amf::Value::array({"OK"}),
         "OK", false},
        {"the figures as they were for a GLADIATOR of text",
         amf::Value::array({"OK"}, {{"GLADIATOR", "Maximus"}}), "OK", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.sees);
        const NameChoiceReply reply(c.reply);
        EXPECT_EQ(reply.outcome, c.outcome);
        // The word and the record are read apart, so "OK" may come without a gladiator, and a
        // gladiator without a word.
        EXPECT_EQ(reply.gladiator.isRecord, c.gladiator);
    }
}

} // namespace
