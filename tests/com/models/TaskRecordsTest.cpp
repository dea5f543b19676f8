#include "com/models/TaskRecords.h"

#include "support/Printers.h"

namespace {

const CallResult taskDone{{"id", "t7"},   {"name", "Haul Stone"}, {"rank", "2"},
                          {"perc", "40"}, {"coins", "25"},        {"exp", "12"},
                          {"cost", "3"},  {"reqs", "4:5:6"}};

TEST(TaskDoneReply, HoldsTheGladiatorAndTheTaskDone)
{
    const amf::Value gladiator = CallResult{{"upd_name", "Maximus"}}.value();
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
        if (reply.task)
            EXPECT_EQ(reply.task->name, "Haul Stone");
        EXPECT_EQ(reply.gladiator.value().table() != nullptr, c.gladiator);
    }
}

TEST(TaskOutcomeRecord, ReadsEachFieldOfTheCard)
{
    const struct
    {
        const char *sees;
        CallResult block;
        const char *name;
        const char *coins;
        double rank;
        double percent;
        double cost;
        double strength;
    } cases[] = {
        {"the whole card", taskDone, "Haul Stone", "25", 2, 40, 3, 4},
        {"no title", taskDone.with("name", {}), "", "25", 2, 40, 3, 4},
        {"a blank before \"coins\"", taskDone.with("coins", {}), "Haul Stone", "", 2, 40, 3, 4},
        {"rank 1", taskDone.with("rank", {}), "Haul Stone", "25", 1, 40, 3, 4},
        {"an empty bar, and the rank mastered", taskDone.with("perc", {}), "Haul Stone", "25", 2, 0,
         3, 4},
        {"DO AGAIN for nothing", taskDone.with("cost", {}), "Haul Stone", "25", 2, 40, 0, 4},
        {"no needs", taskDone.with("reqs", {}), "Haul Stone", "25", 2, 40, 3, 0},
        {"rank 1 for a rank that is no number", taskDone.with("rank", "two"), "Haul Stone", "25", 1,
         40, 3, 4},
        {"figures sent as numbers, as they stand", taskDone.with("coins", 25.0).with("rank", 2.0),
         "Haul Stone", "25", 2, 40, 3, 4},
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
    EXPECT_TRUE(TaskOutcomeRecord(taskDone.with("perc", {})).progress.isJustMastered());
    EXPECT_EQ(TaskOutcomeRecord(taskDone).id, "t7");
    EXPECT_EQ(TaskOutcomeRecord(taskDone).exp, "12");
}

} // namespace
