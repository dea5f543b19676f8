/*
 * Plays the combat pits through the real screen: a test puts records, progress or a server reply
 * in place, starts a fight from a row, and reads the rows, the result card, the alerts and the
 * calls sent. A fight's second argument names fighter and stage as "id:stage", so the stage that
 * the view believes in can be read from the last call. The fixture's gladiator lives through a
 * stage without winning it, which lets a test leave a fight open and then either strengthen the
 * gladiator or let the clock run out.
 */
#include "com/views/arena/PitsView.h"

#include "com/views/arena/PitLayouts.h"
#include "com/views/arena/PitsAlertLayout.h"
#include "com/views/store/RewardsChestLayout.h"
#include "figure/PitBoss.h"
#include "support/GameTest.h"
#include "support/Replies.h"

using testing::ElementsAre;
using testing::SizeIs;

namespace {

const QString pitFight = "combatPitsDuelForge";

// Numbers travel as strings here, as in the replies. The same id stands under both keys and the
// same base price of 30 under both cost keys, so a test can't tell which of each pair is read.
amf::Value fighter(const char *id, const char *won, const char *lost)
{
    return amf::Value::object({{"id", id},
                               {"pid", id},
                               {"duels_won", won},
                               {"duels_lost", lost},
                               {"duels_cost", "30"},
                               {"cost", "30"}});
}

struct Pits : GameTest
{
    Pits()
    {
        // Too weak to slay anyone in one stage, and too tough to fall.
        startAs(2, [](server::Gladiator &gladiator) {
            gladiator.coins = 1000;
            gladiator.vigor.value = gladiator.vigor.max = 5000;
        });
        open<PitsView>();
    }
    QList<PitFighterLayout *> rows() const
    {
        return screen<PitsView>().moduleLayout.rowsOf<PitFighterLayout>();
    }
    // Null while no result card is listed, since value(0) falls back to a default pointer. Call it
    // only after a fight has been answered.
    DuelResultsLayout *card() const
    {
        return screen<PitsView>().moduleLayout.rowsOf<DuelResultsLayout>().value(0);
    }
    // The cast is unchecked, so the figure must already hold a PitBoss clip.
    static uint damageOf(const ClipHost &figure)
    {
        return static_cast<PitBoss *>(figure.clip())->dmg();
    }
};

// Four records give three rows. The progress pairs an id with its stage: "2:3" puts fighter 2 at
// stage 3 for 52 coins, "1:2" puts fighter 1 at stage 2 for 45, and a fighter without an entry
// stays at stage 1 for the record's 30. Wounds follow the duels lost: 4 of 5 shows damage 4, 0 of
// 5 shows none.
TEST_F(Pits, RowsArePricedByStageAndWoundedByTheirRecord)
{
    model().cache(Model::Block::Pits,
                  amf::Value::array({fighter("2", "1", "4"), fighter("6", "1", "1"),
                                     fighter("1", "5", "0"), fighter("5", "3", "10")}));
    ModelStage::set(&Model::pitsProgress, "1:2:_,2:3:fighting");
    finger().frame();
    QStringList shown;
    for (const PitFighterLayout *row : rows())
        shown.append(*row->costLabel + " damage " + QString::number(damageOf(row->figure)) + ' '
                     + row->stageText);
    EXPECT_THAT(shown, ElementsAre("Cost: 52 damage 4 Stage 3", "Cost: 45 damage 0 Stage 2",
                                   "Cost: 30 damage 3 Stage 1"));

    // With 30 coins the first row, at 52, is out of reach: the tap raises the alert and sends
    // nothing. At 29 even the 30 coin row is one short.
    ModelStage::set(&Model::currentCoin, 30);
    tap("Attack");
    EXPECT_EQ(alertTitle(), "You Lack The Coin...");
    EXPECT_THAT(net.sent(pitFight), SizeIs(0));
    ModelStage::set(&Model::currentCoin, 29);
    EXPECT_FALSE(rows()[2]->canAttack);
}

TEST_F(Pits, StagesAreFoughtUntilTheFighterFallsAndTheClockStops)
{
    tap("Attack");
    pass(1s);
    EXPECT_EQ(card()->result, "DRAW");
    // After the draw the card already quotes the price of stage 2.
    EXPECT_EQ(card()->myCost, 45);
    // Only the start of the clock is matched, so any second from 29:50 to 29:59 will do.
    EXPECT_TRUE(shows("29:5"));
    EXPECT_TRUE(shows("Next: stage 2"));

    arrange([](server::Gladiator &gladiator) { gladiator.stats = {5000, 200, 5000}; });
    tap("Attack");
    EXPECT_EQ(net.sent(pitFight).last().value(1), "1:2");
    EXPECT_EQ(damageOf(card()->figure), 4U);
    EXPECT_TRUE(shows("Slain"));
    EXPECT_FALSE(shows("Next: stage"));
    EXPECT_TRUE(overlay<RewardsChestLayout>().visible);
    // The half hour would be over by now, so a clock still running after the kill would have
    // raised the alert.
    pass(31min);
    EXPECT_FALSE(overlay<PitsAlertLayout>().visible);
}

TEST_F(Pits, AFightWhoseTimeRunsOutIsLostAndBeginsAnew)
{
    rows()[0]->fight();
    pass(30min + 2s);
    EXPECT_TRUE(overlay<PitsAlertLayout>().visible);
    EXPECT_TRUE(shows("You have failed to defeat them..."));
    tap("CLOSE");
    tap("Attack");
    // The lost fight has cleared the progress: the same fighter is met at stage 1 again, not at
    // stage 2.
    EXPECT_EQ(net.sent(pitFight).last().value(1), "1:1");
    EXPECT_EQ(alertTitle(), "");
}

TEST_F(Pits, AReplyWithoutAFightKeepsTheListAndADefeatHidesTheGains)
{
    // Both rows are told to fight before any reply is delivered. The second is ignored while the
    // first is pending, hence the single call, and the reply without a duel leaves all five rows.
    net.replyOnce(pitFight, {{"DUEL", "none"}});
    rows()[0]->fight();
    rows()[1]->fight();
    settle();
    EXPECT_THAT(net.sent(pitFight), SizeIs(1));
    ASSERT_THAT(rows(), SizeIs(5));

    const auto pits = amf::Value::array({fighter("1", "0", "0")});
    // The reply carries an empty task list besides the pits, to show that the view takes over the
    // one and ignores the other.
    net.rewriteOnce(pitFight, [&pits](const CallResult &reply) {
        return withCombat({{"title", "DEFEAT"}})(reply)
            .with("PITS", pits)
            .with("TASKS", amf::Value::array({}));
    });
    const qsizetype tasks = model().tasksObj().rows().size();
    ASSERT_GT(tasks, 0);
    rows()[0]->fight();
    settle();
    EXPECT_FALSE(card()->showsGains);
    EXPECT_FALSE(overlay<RewardsChestLayout>().visible);
    EXPECT_EQ(model().pitsObj().rows().size(), 1);
    EXPECT_EQ(model().tasksObj().rows().size(), tasks) << "only the pit fighters are taken";
}

TEST_F(Pits, AWinAlertLeavesOutWhatWasNotWon)
{
    // The counts are 2 random, 0 rare and 1 epic, then 15 fame. The zero drops its line, and the
    // second alert, given no counts, must not show the fame of the first.
    shell().showPitsAlert("win", "Slain!", "2", "0", "1", "15");
    EXPECT_TRUE(shows("15 fame") && shows("1 Epic") && shows("2 Random"));
    EXPECT_FALSE(shows("Rare"));
    shell().showPitsAlert("DEFEAT", "Fallen!");
    EXPECT_FALSE(shows(" fame"));
}

} // namespace
