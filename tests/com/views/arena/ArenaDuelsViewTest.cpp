/*
 * Runs the arena screen against a faked server, clock and finger. The screen shows either the
 * ranking, which grows by batches as it is scrolled, or the card of a finished duel, and closing
 * the card leads back to the ranking. Tests shape a server reply before the action that asks for
 * it, call `settle()` so that it arrives, and then read the rows, the overlays and the requests
 * that were sent.
 */
#include "com/views/arena/ArenaDuelsView.h"

#include "com/views/arena/FightCard.h"
#include "com/views/arena/RewardsBarLayout.h"
#include "com/views/arena/SearchBarLayout.h"
#include "com/views/arena/ViewEnemyLayout.h"
#include "com/views/hud/AlertCustomLayout.h"
#include "com/views/hud/AlertLayout.h"
#include "com/views/hud/Notices.h"
#include "com/views/kit/ListParts.h"
#include "com/views/store/RewardsChestLayout.h"
#include "support/GameTest.h"
#include "support/Replies.h"

#include <QDateTime>

using testing::ElementsAre;
using testing::SizeIs;

namespace {

const QString duel = "combatArenaDuelsForge";

struct Arena : GameTest
{
    Arena()
    {
        // Tests that leave the duel's reply untouched rely on this gladiator winning.
        startAs(5, [](server::Gladiator &gladiator) { gladiator.stats = {5000, 200, 5000}; });
    }
    ArenaDuelsView &view() const { return screen<ArenaDuelsView>(); }
    // Null while no duel card is on the screen, so use it only after a duel has been answered.
    FightCard *card() const { return view().moduleLayout2.rowsOf<FightCard>().value(0); }
    QList<RanksLayout *> ranks() const { return view().moduleLayout.rowsOf<RanksLayout>(); }
    bool endsWithSpacer() const
    {
        // The cast gives null for any other kind of row. The list must not be empty, as `last()`
        // needs a row.
        return qobject_cast<StubBlock *>(view().moduleLayout.rows().last());
    }
    void fight(Fields combat)
    {
        // Must come before the duel is started, since it alters only the next reply.
        net.rewriteOnce(duel, withCombat(combat));
        view().initDuel("---");
        settle();
    }
};

TEST_F(Arena, AVictoryShowsItsCardAndRewardAndClosesOntoTheSameList)
{
    open<ArenaDuelsView>();
    tap("Attack");
    EXPECT_THAT(net.sent(duel), ElementsAre(ElementsAre(player, "---", testing::_)));
    EXPECT_EQ(card()->resultColor, QColor(0x00E30B));
    EXPECT_EQ(model().currentFame, double(stored().fame));
    EXPECT_TRUE(overlay<RewardsChestLayout>().visible);

    // The reward lies over the card and is closed first.
    overlay<RewardsChestLayout>().close();
    EXPECT_TRUE(shows("VICTORY"));
    tap("Close");
    EXPECT_TRUE(shows("Primus Palus - The First Sword"));
    // Still one request after the card is closed: the ranking is kept, not fetched again.
    EXPECT_THAT(net.sent("getRanksAll"), SizeIs(1));
}

TEST_F(Arena, TheCardSignsItsGainsAndListsOnlyTheRoundsItHas)
{
    open<ArenaDuelsView>();
    // The gains are split at the colons into experience, coins, fame and tokens. The huge round
    // total has only two rounds behind it, so rows must follow the entries present and not the
    // number claimed.
    net.replyOnce(duel, {{"COMBAT", amf::Value::object({{"title", "DEFEAT"},
                                                        {"gains_loss", "0:-40:3:0"},
                                                        {"TOTAL_RNDS", "2000000000"},
                                                        {"ATTACKER_WINS", "1"},
                                                        {"DEFENDER_WINS", "3"},
                                                        {"rnd_1_result", "Maximus > Tyr"},
                                                        {"rnd_2_result", "maximus > Maximus"}})}});
    tap("Attack");
    // A zero gets a plus sign for experience but none for tokens, which are also hidden.
    EXPECT_THAT((QStringList{card()->exp, card()->coins, card()->fame, card()->tokens}),
                ElementsAre("+0", "-40", "+3", "0"));
    EXPECT_FALSE(card()->showsTokens);
    EXPECT_EQ(card()->score, "1 - 3");
    EXPECT_EQ(card()->resultColor, QColor(0xFF0000));
    const auto rounds = card()->moduleLayout.rowsOf<RoundLayout>();
    ASSERT_THAT(rounds, SizeIs(2));
    // Names are compared with their case: "Maximus" in front gives blue, while "maximus" in front
    // gives red although "Maximus" stands second.
    EXPECT_EQ(rounds[0]->rndColor, QColor(0x5454FF));
    EXPECT_EQ(rounds[1]->rndColor, QColor(0xFF5454));
    EXPECT_FALSE(overlay<RewardsChestLayout>().visible);
}

TEST_F(Arena, ARefusedDuelChangesNothing)
{
    open<ArenaDuelsView>();
    // Read before the duel, so that the check at the end can show that a refusal costs nothing.
    const double endurance = model().currentEndurance;
    fight({{"title", "NODUEL"}});
    EXPECT_EQ(alertTitle(), "Rest Your Sword...");
    EXPECT_FALSE(view().showsResults);
    EXPECT_EQ(model().currentEndurance, endurance);
}

TEST_F(Arena, APendingDefenderIsFoughtOnTheVisitThatHeWasNamedForOrNever)
{
    model().setTribuneDefender("Tyr");
    // Without endurance the refill offer opens in place of the duel, and the ranking stays.
    ModelStage::set(&Model::currentEndurance, 0);
    open<ArenaDuelsView>();
    EXPECT_EQ(overlay<AlertCustomLayout>().item, "endurance");
    EXPECT_THAT(ranks(), SizeIs(100));
    overlay<AlertCustomLayout>().close();
    ModelStage::set(&Model::currentEndurance, 1);
    // There is now enough endurance to fight, but the name was dropped with the first visit, so no
    // duel may be sent.
    open<ArenaDuelsView>();
    EXPECT_THAT(net.sent(duel), SizeIs(0));

    // The tutorial that greets the first visit holds the duel until it is closed.
    model().setTribuneDefender("Tyr");
    // Makes the next visit count as the first, so the tutorial opens.
    model().saveGameData("zeva_arena", "0");
    open<ArenaDuelsView>();
    EXPECT_THAT(net.sent(duel), SizeIs(0));
    // The name leaves the model as soon as the screen opens, even though the duel is still waiting
    // for the tutorial.
    EXPECT_EQ(model().tribuneDefender, "");
    overlay<TutorialLayout>().closeMe();
    settle();
    EXPECT_EQ(card()->defender, "Tyr");
    card()->quitAttack();
    settle();
    EXPECT_THAT(ranks(), SizeIs(100));
}

TEST_F(Arena, ScrollingLoadsEveryRankAndThenStopsAsking)
{
    open<ArenaDuelsView>();
    // A frame without any scrolling must not ask for more ranks.
    finger().frame();
    settle();
    EXPECT_THAT(net.sent("getRanksLazy"), SizeIs(0));
    while (finger().scroll(300))
        settle();
    // Leaves time for a surplus request to show up before the requests are counted.
    pass(1s);

    // Each request carries the number of ranks already held. The batches bring 25, 25 and 1, and
    // the last, asked from 151, brings none, which ends the asking.
    EXPECT_THAT(net.sent("getRanksLazy"), ElementsAre(ElementsAre("100"), ElementsAre("125"),
                                                      ElementsAre("150"), ElementsAre("151")));
    ASSERT_THAT(ranks(), SizeIs(151));
    EXPECT_EQ(ranks().last()->rank, 151);
    EXPECT_TRUE(shows(ranks().last()->gladiatorname));
    EXPECT_TRUE(endsWithSpacer());
}

TEST_F(Arena, OnlyTheTopTenOfTheFirstHundredAreHonoured)
{
    // More rows than the screen takes from the first reply; the surplus 50 are dropped.
    net.replyOnce("getRanksAll", rankingRows(150));
    open<ArenaDuelsView>();
    ASSERT_THAT(ranks(), SizeIs(100));
    EXPECT_EQ(ranks()[0]->gladiatorclass, "Level 3 Slave");
    // Index 9 is rank 10, the last with a portrait, and index 10 is the first without.
    EXPECT_NE(*ranks()[9]->head, nullptr);
    EXPECT_TRUE(ranks()[9]->hasPortrait);
    EXPECT_EQ(*ranks()[10]->head, nullptr);
    EXPECT_FALSE(ranks()[10]->hasPortrait);
    const auto headers = view().moduleLayout.rowsOf<HeaderBarLayout>();
    ASSERT_THAT(headers, SizeIs(10));
    EXPECT_EQ(headers[2]->titleLbl, "Tertius Palus - The Third Sword");
    EXPECT_EQ(headers[3]->titleLbl, "Veterani");
}

TEST_F(Arena, AnEmptyRankingAsksForABatchAtOnce)
{
    net.replyOnce("getRanksAll", rankingRows(0));
    open<ArenaDuelsView>();
    finger().frame();
    settle();
    ASSERT_THAT(ranks(), SizeIs(25));
    // This row tops the list but came in a batch, and only rows of the first reply are honoured.
    EXPECT_EQ(*ranks()[0]->head, nullptr);
    EXPECT_THAT(view().moduleLayout.rowsOf<RewardsBarLayout>(), SizeIs(1));
}

TEST_F(Arena, ABatchAndADuelEachGoOnceAndGetTheirOwnReply)
{
    open<ArenaDuelsView>();
    // Replies are held back, so the second round of calls meets requests that are still open. Two
    // pending instead of four shows that each repeat was ignored.
    net.holding = true;
    for (int twice = 0; twice < 2; ++twice) {
        view().rankings.chkScroll(100);
        view().initDuel("---");
    }
    EXPECT_THAT(net.pending, SizeIs(2));
    net.holding = false;
    settle();
    // The first 100 and one batch of 25: the batch's reply went to the ranking and the duel's to
    // the card.
    EXPECT_THAT(ranks(), SizeIs(125));
    EXPECT_EQ(card()->result, "VICTORY");
}

TEST_F(Arena, TheSeasonBarCountsDownToLocalMidnight)
{
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(clock.now().count());
    const QDate end = now.date().addDays(120);
    // Moves the clock to 26 h 3 min 5 s before the local midnight that ends the season. The first
    // tick comes a second later and so reads 1 day, 2 hours, 3 minutes and 4 seconds.
    clock.start += Clock::Duration(now.msecsTo(end.startOfDay())) - (26h + 3min + 5s);
    ModelStage::set(&Model::seasonData, end.toString("0:yyyy:M:d").split(':'));
    RewardsBarLayout bar(nullptr);
    // Changed after the first bar was built, which keeps counting to its own date. The second bar
    // gets a date that cannot be read and must stay at its dashes.
    ModelStage::set(&Model::seasonData, {"0", "soon"});
    RewardsBarLayout dateless(nullptr);
    const auto texts = [](const RewardsBarLayout &shown) {
        return QStringList{shown.daysText, shown.hoursText, shown.minsText, shown.secsText};
    };

    pass(999ms);
    EXPECT_THAT(texts(bar), testing::Each("--")) << "no tick yet";
    pass(1ms);
    EXPECT_THAT(texts(bar), ElementsAre("01", "02", "03", "04"));
    // Jumps past the end of the season. The next tick must leave the last figures standing and not
    // show negative ones.
    clock.start += 48h;
    pass(1s);
    EXPECT_THAT(texts(bar), ElementsAre("01", "02", "03", "04"));
    EXPECT_THAT(texts(dateless), testing::Each("--"));
}

TEST_F(Arena, TheSeasonBarShowsThePlayersRankAndThePrizes)
{
    RewardsBarLayout bar(nullptr);
    // The bar already exists, so its text has to follow the model. Zero means no rank and is shown
    // as a dash.
    ModelStage::set(&Model::currentRank, 0);
    EXPECT_EQ(bar.rankText, "Your rank: -");
    ModelStage::set(&Model::currentRank, 1200);
    EXPECT_EQ(bar.rankText, "Your rank: 1,200");
    const QVariantMap last = bar.prizes->last().toMap();
    EXPECT_EQ(last["places"], "Ranks 4-10");
    EXPECT_EQ(last["tokens"], "50 tokens");
    EXPECT_EQ(last["chests"], "2 chests");
}

TEST_F(Arena, ASearchHandsItsRecordToTheProfile)
{
    // Set before the screen is opened, as the search bar is wanted from the start.
    ModelStage::set(&Model::useArenaSearch, true);
    open<ArenaDuelsView>();
    // A blank name must not reach the server; the requests listed below hold only the two real
    // names.
    fillIn("Gladiator's name", " ");
    tap("Search");
    fillIn("Gladiator's name", "Nobody");
    tap("Search");
    EXPECT_EQ(alertTitle(), "Gladiator Not Found");

    overlay<AlertLayout>().close();
    fillIn("Gladiator's name", "Tyr");
    tap("Search");
    EXPECT_TRUE(overlay<ViewEnemyLayout>().isFilled);
    EXPECT_THAT(net.sent("getGladiatorData_forge2"),
                ElementsAre(ElementsAre("Nobody"), ElementsAre("Tyr")));
    // The hold must not outlast the search once the profile has been filled.
    EXPECT_FALSE(model().holdViewEnemy);
}

} // namespace
