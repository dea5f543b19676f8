/*
 * Follows tasks from the list on the screen to the completed call and the result card. Rows are
 * built from the cached task list together with the gladiator's level, rank entries, stats and
 * willpower. A tap sends completeTask_2, and the reply brings up a card that takes the place of
 * the row until the list is built again. Lost, incomplete and repeated calls are played through
 * the simulated network, and the server's stored gladiator shows what was really spent.
 */
#include "com/views/progress/TaskView.h"

#include "com/views/hud/AlertCustomLayout.h"
#include "com/views/hud/Notices.h"
#include "com/views/progress/TaskLayout.h"
#include "com/views/store/RewardsChestLayout.h"
#include "support/GameTest.h"

using testing::ElementsAre;

namespace {

amf::Value task(const char *name, const char *area, const char *level, const char *reqs = "1:1:1")
{
    // Each task gets id 1, so a rank entry such as "1:2:45" belongs to it: id, then rank, then
    // percent.
    return amf::Value::object({{"id", "1"},
                               {"name", name},
                               {"area", area},
                               {"level", level},
                               {"willpower", "5"},
                               {"reqs", reqs}});
}

struct Tasks : GameTest
{
    QList<TaskLayout *> rows() const
    {
        return screen<TaskView>().moduleLayout.rowsOf<TaskLayout>();
    }
    TaskResultsLayout *card() const
    {
        // value(0) gives a null pointer when there is no card, so tests can ask for the card
        // without checking the list first.
        return screen<TaskView>().moduleLayout.rowsOf<TaskResultsLayout>().value(0);
    }
    QStringList names() const
    {
        QStringList found;
        for (const TaskLayout *row : rows())
            found.append(row->taskName);
        return found;
    }
};

TEST_F(Tasks, ThreeTapsTakeANewGladiatorToLevelOne)
{
    startAs(0);
    EXPECT_TRUE(shows("+8 experience"));
    // Each task gives 8 experience: two make 16, three make 24, and level 1 starts at 22.
    tap("DO TASK");
    tap("DO AGAIN");
    tap("DO AGAIN");

    EXPECT_TRUE(overlay<LevelUpLayout>().visible);
    EXPECT_EQ(overlay<LevelUpLayout>().newlevel, "1");
    EXPECT_EQ(stored().level, 1);
    EXPECT_NE(card(), nullptr) << "the card survives the fetch of the new level's tasks";
}

TEST_F(Tasks, ListsALocationUpToTheFirstTaskAboveTheLevel)
{
    startAs(2);
    // Guard needs level 3 and ends the whole list for a gladiator of level 2. Spar comes after it
    // and stays out although its own level would do, and Rome is left with nothing.
    model().cache(Model::Block::Tasks,
                  amf::Value::array({task("Sweep", "Ludus", "0"), task("Haul", "Capua", "1"),
                                     task("Guard", "Rome", "3"), task("Spar", "Ludus", "2")}));
    auto &view = open<TaskView>();
    EXPECT_THAT(names(), ElementsAre("Sweep"));
    view.capuaBttn.tap();
    EXPECT_THAT(names(), ElementsAre("Haul"));
    view.romeBttn.tap();
    EXPECT_TRUE(view.isLocationEmpty);
}

TEST_F(Tasks, RankSetsTheBarAndScalesTheNeeds)
{
    // The base need of 10 strength becomes 16, 19 and 22 with the ranks. At 16 strength the second
    // rank is just met and the third is not. A missing entry reads as rank 1 at 0%, and a rank
    // above 4 shows as a finished rank 4. The first rank's bar is full at 69, so 5 percent fills
    // 5/69 of it, while the second measures against 100.
    const struct
    {
        const char *entry;
        const char *text;
        double bar;
        double strength;
        bool enabled;
    } cases[] = {
        {"", "Rank 1 of 4 (0%)", 0, 10, true},
        {"1:1:5", "Rank 1 of 4 (5%)", 5.0 / 69, 10, true},
        {"1:2:45", "Rank 2 of 4 (45%)", 0.45, 16, true},
        {"1:3:0", "Rank 3 of 4 (0%)", 0, 19, false},
        {"1:5:0", "Rank 4 of 4 (100%)", 1, 22, false},
    };
    startAs(2);
    model().cache(Model::Block::Tasks, amf::Value::array({task("Lift", "Ludus", "0", "10:0:0")}));
    ModelStage::set(&Model::currentStrength, 16);
    for (const auto &expected : cases) {
        SCOPED_TRACE(expected.entry);
        ModelStage::set(&Model::tasksList, expected.entry);
        open<TaskView>();
        const TaskLayout &row = *rows().first();
        EXPECT_EQ(row.rankTxt, expected.text);
        EXPECT_DOUBLE_EQ(row.rankBar, expected.bar);
        EXPECT_EQ(row.reqStr, expected.strength);
        EXPECT_EQ(row.taskButton.enabled, expected.enabled);
        EXPECT_EQ(*row.strColor, expected.enabled ? Theme::white : Theme::red);
        EXPECT_TRUE(row.needsStr);
        EXPECT_FALSE(row.needsQck || row.needsFort) << "a need of 0 is not shown";
    }
}

TEST_F(Tasks, IronwillLowersTheCostOnceAndTooLittleWillpowerOpensTheOffer)
{
    startAs(2);
    model().cache(Model::Block::Tasks, amf::Value::array({task("Lift", "Ludus", "0")}));
    ModelStage::setSkillPoints("sk_ironwill", "2");
    open<TaskView>();
    EXPECT_EQ(rows().first()->wpTxt, "3");

    // The cost is 5 - 2 = 3. Were the skill taken off twice, the cost would be 1 and these 2
    // points would be enough.
    ModelStage::set(&Model::currentWillpower, 2);
    rows().first()->taskButton.tap();
    EXPECT_EQ(overlay<AlertCustomLayout>().item, "willpower");
    EXPECT_EQ(net.sent("completeTask_2").size(), 0);

    ModelStage::set(&Model::currentWillpower, 3);
    rows().first()->taskButton.tap();
    EXPECT_EQ(net.sent("completeTask_2").size(), 1);
}

TEST_F(Tasks, NeitherADoubleTapNorALostReplySpendsTwice)
{
    startAs(5);
    open<TaskView>();
    // Worked out before the tap, as the willpower that must remain if the cost is taken exactly
    // once.
    const double left = model().currentWillpower - toNumber(*rows().first()->wpTxt);
    net.loseOnce("completeTask_2");
    rows().first()->taskButton.tap();
    // Tapped while the first call is still open, so it must not start a call of its own.
    rows().first()->taskButton.tap();
    // Long enough for the lost call to be sent again. The repeat has to be identical to the first,
    // and the server's willpower shows that it was charged once.
    pass(10s);

    const auto sent = net.sent("completeTask_2");
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[0], sent[1]);
    EXPECT_EQ(stored().willpower.value, left);
    EXPECT_EQ(model().currentWillpower, left);
}

TEST_F(Tasks, TheCardStandsInForItsRowForOneBuildAndAMasteredRankOpensTheSatchels)
{
    // At 99 percent a single task completes the rank, which opens the satchels.
    startAs(5,
            [](server::Gladiator &gladiator) { gladiator.tasks[1] = {.rank = 1, .percent = 99}; });
    auto &view = open<TaskView>();
    const QString name = rows().first()->taskName;
    rows().first()->taskButton.tap();
    settle();
    EXPECT_EQ(card()->taskName, name);
    EXPECT_FALSE(names().contains(name));
    EXPECT_TRUE(overlay<RewardsChestLayout>().visible);
    EXPECT_EQ(overlay<RewardsChestLayout>().rewardsLbl, "RANK MASTERED");

    // Choosing the location builds the list anew, which drops the card and brings the row back.
    view.ludusBttn.tap();
    EXPECT_EQ(card(), nullptr);
    EXPECT_TRUE(names().contains(name));
}

TEST_F(Tasks, AReplyWithoutTheTaskShowsNoCardAndLeavesTheScreenUsable)
{
    startAs(5);
    open<TaskView>();
    // Only the next reply loses its task, so the second tap gets a normal one and shows that the
    // screen still works.
    net.rewriteOnce("completeTask_2",
                    [](const CallResult &reply) { return reply.with("TASK", {}); });
    tap("DO TASK");
    EXPECT_EQ(card(), nullptr);
    tap("DO TASK");
    EXPECT_NE(card(), nullptr);
}

} // namespace
