/*
 * Checks how the replies about tasks are read: the reply to a task done, the card it carries, and
 * a row in the list of tasks. Each test takes a complete block and then removes, garbles or
 * retypes fields of it, comparing the record with the fallback that the screen depends on. Figures
 * may come as texts or as numbers, and both must read alike.
 */
#include "com/models/TaskRecords.h"

#include "support/Printers.h"

#include <cmath>

namespace {

// The needs are packed into one text with colons between them. Strength comes first, so "4:5:6"
// gives a strength of 4; the row "1:2:3" further down gives quickness 2 and fortitude 3.
const CallResult taskDone{{"id", "t7"},   {"name", "Haul Stone"}, {"rank", "2"},
                          {"perc", "40"}, {"coins", "25"},        {"exp", "12"},
                          {"cost", "3"},  {"reqs", "4:5:6"}};

TEST(TaskDoneReply, HoldsTheGladiatorAndTheTaskDone)
{
    const amf::Value gladiator = CallResult{{"upd_name", "Maximus"}}.value();
    // The two blocks are judged apart: one that is missing or a bare text does not spoil the
    // other. The card is an optional that stays unset, while the gladiator is a plain member whose
    // isRecord tells whether there was a block to read.
    const struct
    {
        const char *sees;
        CallResult reply;
        bool card;
        bool gladiator;
    } cases[] = {
        {"the card of the task done",
         {{"GLADIATOR", gladiator}, {"TASK", taskDone.value()}},
         true,
         true},
        {"the list without a card", {{"GLADIATOR", gladiator}}, false, true},
        {"the card, and the figures as they were", {{"TASK", taskDone.value()}}, true, false},
        {"no empty card for a TASK of text",
         {{"GLADIATOR", gladiator}, {"TASK", "done"}},
         false,
         true},
        {"the figures as they were for a GLADIATOR of text",
         {{"GLADIATOR", "Maximus"}, {"TASK", taskDone.value()}},
         true,
         false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.sees);
        const TaskDoneReply reply(c.reply);
        EXPECT_EQ(reply.task.has_value(), c.card);
        if (reply.task) {
            EXPECT_EQ(reply.task->name, "Haul Stone");
        }
        EXPECT_EQ(reply.gladiator.isRecord, c.gladiator);
    }
}

TEST(TaskOutcomeRecord, ReadsEachFieldOfTheCard)
{
    // The fallbacks differ by field. A rank that is missing or no number becomes 1, a missing
    // percentage or need becomes 0, and coins and cost are kept as texts, which go blank instead
    // of showing a 0.
    const struct
    {
        const char *sees;
        CallResult block;
        const char *name;
        const char *coins;
        double rank;
        double percent;
        const char *cost;
        double strength;
    } cases[] = {
        {"the whole card", taskDone, "Haul Stone", "25", 2, 40, "3", 4},
        {"no title", taskDone.with("name", {}), "", "25", 2, 40, "3", 4},
        {"a blank before \"coins\"", taskDone.with("coins", {}), "Haul Stone", "", 2, 40, "3", 4},
        {"rank 1", taskDone.with("rank", {}), "Haul Stone", "25", 1, 40, "3", 4},
        {"an empty bar, and the rank mastered", taskDone.with("perc", {}), "Haul Stone", "25", 2, 0,
         "3", 4},
        {"DO AGAIN for nothing, a blank before \"willpower\"", taskDone.with("cost", {}),
         "Haul Stone", "25", 2, 40, "", 4},
        {"no needs", taskDone.with("reqs", {}), "Haul Stone", "25", 2, 40, "3", 0},
        {"rank 1 for a rank that is no number", taskDone.with("rank", "two"), "Haul Stone", "25", 1,
         40, "3", 4},
        {"figures sent as numbers, as they stand",
         taskDone.with("coins", 25.0).with("rank", 2.0).with("cost", 3.0), "Haul Stone", "25", 2,
         40, "3", 4},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.sees);
        const TaskOutcomeRecord task(c.block);
        EXPECT_EQ(task.name, c.name);
        EXPECT_EQ(task.coins, c.coins);
        EXPECT_EQ(task.progress.rank, c.rank);
        EXPECT_EQ(task.progress.percent, c.percent);
        EXPECT_EQ(task.cost, c.cost);
        EXPECT_EQ(task.reqs.strength, c.strength);
    }
    // Without perc the record has rank 2 at 0 percent, and isJustMastered takes that for a rank
    // just reached. A missing percentage therefore changes more than the length of the bar.
    EXPECT_TRUE(TaskOutcomeRecord(taskDone.with("perc", {})).progress.isJustMastered());
    EXPECT_EQ(TaskOutcomeRecord(taskDone).id, "t7");
    EXPECT_EQ(TaskOutcomeRecord(taskDone).exp, "12");
}

TEST(TaskRecord, ReadsEachFieldOfARow)
{
    const CallResult row{{"id", "t3"},        {"name", "Carry Water"}, {"area", "farm"},
                         {"level", "2"},      {"coin_min", "5"},       {"coin_max", "9"},
                         {"experience", "4"}, {"willpower", "2"},      {"reqs", "1:2:3"}};
    const TaskRecord whole(row);
    EXPECT_EQ(whole.id, "t3");
    EXPECT_EQ(whole.name, "Carry Water");
    EXPECT_EQ(whole.area, "farm");
    EXPECT_EQ(whole.level, 2);
    // Both ends of the range are texts, so + joins them: "5" and "9" give "5-9", and a missing
    // minimum leaves "-9".
    EXPECT_EQ(whole.coin_min + '-' + whole.coin_max, "5-9");
    EXPECT_EQ(whole.experience, "4");
    EXPECT_EQ(whole.willpower, 2);
    EXPECT_EQ(whole.reqs.fortitude, 3);
    // A missing level and an unreadable one must stay apart. The first reads as 0, which opens the
    // task to everybody, and the second as NaN, for which every >= comparison is false, so the
    // task stays shut.
    const struct
    {
        const char *sees;
        CallResult row;
        const char *area;
        double level;
        const char *coins;
        double willpower;
        double quickness;
    } cases[] = {
        {"the row in no place's list", row.with("area", {}), "", 2, "5-9", 2, 2},
        {"the row from level 0", row.with("level", {}), "farm", 0, "5-9", 2, 2},
        {"\"-9\" coins", row.with("coin_min", {}), "farm", 2, "-9", 2, 2},
        {"a task for no willpower", row.with("willpower", {}), "farm", 2, "5-9", 0, 2},
        {"no needs", row.with("reqs", {}), "farm", 2, "5-9", 2, 0},
        {"figures sent as numbers, as they stand",
         row.with("level", 2.0).with("coin_min", 5.0).with("willpower", 2.0), "farm", 2, "5-9", 2,
         2},
        {"a level that is no number, which no level reaches", row.with("level", "two"), "farm", NAN,
         "5-9", 2, 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.sees);
        const TaskRecord task(c.row);
        EXPECT_EQ(task.area, c.area);
        // NaN is unequal even to itself, so EXPECT_EQ would fail here on the right result.
        if (std::isnan(c.level))
            EXPECT_TRUE(std::isnan(task.level));
        else
            EXPECT_EQ(task.level, c.level);
        EXPECT_EQ(task.coin_min + '-' + task.coin_max, c.coins);
        EXPECT_EQ(task.willpower, c.willpower);
        EXPECT_EQ(task.reqs.quickness, c.quickness);
    }
}

} // namespace
