/*
 * Follows a bounty from the stake to the reward: the profile's mark button opens the panel, the
 * panel places the bounty, the wanted list shows it, and winning the fight started from its row
 * pays it out. The other tests take the list's wording and taps, the limits of the stakes, and the
 * server's refusals one at a time. They all rest on the fixture's purse of 2000 coins and 10
 * tokens.
 */
#include "com/views/arena/WantedView.h"

#include "com/views/arena/BountyLayout.h"
#include "com/views/arena/BountyList.h"
#include "com/views/arena/ViewEnemyLayout.h"
#include "com/views/hud/AlertLayout.h"
#include "com/views/ludus/LudusResultsPlayerLayout.h"
#include "support/GameTest.h"
#include "support/Replies.h"

using testing::ElementsAre;

namespace {

struct Bounties : GameTest
{
    Bounties()
    {
        startAs(1, [](server::Gladiator &gladiator) {
            // Strong enough to win the duel that collects the bounty.
            gladiator.stats = {5000, 200, 5000};
            gladiator.coins = 2000;
            gladiator.tokens = 10;
        });
        // The world's own bounties are removed so that the list starts empty and the first row is
        // the one placed here.
        server.editWorld([](server::World &saved) { saved.editRealm().bounties.clear(); });
    }
    BountyLayout &panel() const { return overlay<BountyLayout>(); }
};

TEST_F(Bounties, ABountyIsPlacedListedAndCollected)
{
    open<WantedView>();
    EXPECT_TRUE(shows("NO BOUNTIES"));
    shell().showEnemy("Tyr");
    settle();
    tap("MARK");
    // Nothing is staked yet, so there is nothing to confirm.
    EXPECT_FALSE(panel().confirmBttn.enabled);
    tap("More coins");
    tap("More tokens");
    tap("Hide my name");
    tap("PLACE BOUNTY");
    EXPECT_EQ(overlay<AlertLayout>().desc, "The criers are calling for the head of Tyr");
    EXPECT_FALSE(panel().visible);
    // Of 10 tokens, 5 are staked and 1 pays for hiding the name, which leaves 4. Winning the
    // bounty later returns the 5, hence 9 at the end.
    EXPECT_EQ(model().currentTokens, 4);
    EXPECT_EQ(overlay<ViewEnemyLayout>().bttnMark._bttnLabel, "UNMARK");

    overlay<AlertLayout>().close();
    overlay<ViewEnemyLayout>().close();
    open<WantedView>();
    pass(1s);
    // The hidden name reads "Someone". One tap on each button staked 1000 coins and 5 tokens.
    EXPECT_TRUE(shows("Someone placed a bounty for:") && shows("1000 coins & 5 tokens"));
    tap("Attack");
    EXPECT_EQ(screenName(), "ArenaDuelsView");
    EXPECT_TRUE(shows("+5"));
    EXPECT_EQ(model().currentTokens, 9);
}

TEST_F(Bounties, RowsWordTheirRecordsAndOpenTheProfileOrTheLudus)
{
    // The title "null" counts as none and the zero coins are left out of the wording, so the row
    // reads just "5 tokens". The player can't attack their own row.
    const auto own = amf::Value::object(
        {{"name", player}, {"title", "null"}, {"payee", "Tyr"}, {"coins", "0"}, {"tokens", "5"}});
    const auto other = amf::Value::object({{"name", "Tyr"},
                                           {"title", "the Old"},
                                           {"ludus", "Wolves of Capua"},
                                           {"ludus_banner", "woodpanel|sack-o-gold"}});
    net.replyOnce("getBounty", amf::Value::array({own, other}));
    QStringList shown;
    for (const auto *row : open<WantedView>().moduleLayout.rowsOf<BountyPlayerLayout>())
        shown << row->gladiatorname << row->bounty << (row->canAttack ? "attack" : "-");
    EXPECT_THAT(shown, ElementsAre(player, "5 tokens", "-", "Tyr, the Old", "", "attack"));
    EXPECT_TRUE(shows("Tyr placed a bounty for:"));

    tap("Wolves of Capua");
    EXPECT_THAT(net.sent("ludusGet_2"), ElementsAre(ElementsAre("Wolves of Capua")));
    // The ludus name lies within a row that opens the profile, and a tap on it must open the ludus
    // alone.
    EXPECT_FALSE(overlay<ViewEnemyLayout>().visible);
    overlay<LudusResultsPlayerLayout>().close();
    tap("Tyr");
    EXPECT_EQ(overlay<ViewEnemyLayout>().enemyGladiator, "Tyr");
}

TEST_F(Bounties, StakesStayWithinThePurseAndLeaveRoomForTheFee)
{
    // Three presses ask for 3000 coins and 15 tokens, more than the purse holds, so the stakes
    // stop at 2000 and 10.
    const auto press = [](DynamicSQ &button) {
        for (int i = 0; i < 3; ++i)
            button.tap();
    };
    press(panel().increase_coin);
    press(panel().increase_tokens);
    EXPECT_EQ(panel().coinsBetCnt, 2000);
    EXPECT_EQ(panel().tokensBetCnt, 10);
    // Hiding costs a token, and all ten are staked, so the toggle is refused.
    panel().notiTggl();
    EXPECT_FALSE(panel().hideBounty);

    press(panel().decrease_tokens);
    // Coins alone make a valid bounty. With both stakes at zero the button is disabled.
    EXPECT_TRUE(panel().confirmBttn.enabled);
    press(panel().decrease_coin);
    EXPECT_FALSE(panel().confirmBttn.enabled);

    // With no tokens staked the toggle now works. The fee then has to stay in the purse: a stake
    // of 10 would need 11, so the presses stop at 5.
    panel().notiTggl();
    press(panel().increase_tokens);
    EXPECT_EQ(panel().tokensBetCnt, 5);
}

TEST_F(Bounties, EveryFailureIsARefusalThatLeavesThePanelOpen)
{
    // The locale holds only the end of the sentence, and the panel puts the target's name before
    // it.
    model().takeLocale({{"alert_alreadybounty_msg", "is hunted."}});
    shell().showBounty("Tyr");
    // A stake is needed first, or the confirm button would stay disabled.
    panel().increase_coin.tap();
    // The first two reasons have words of their own, and an unknown one gets the general refusal.
    for (const auto &[reason, text] : {std::pair("NOFUNDS", "You cannot pay for this bounty."),
                                       std::pair("ALREADYBOUNTY", "Tyr is hunted."),
                                       std::pair("OTHER", "The bounty was not placed.")}) {
        net.replyOnce("addBounty", failure(reason));
        panel().confirmBttn.tap();
        settle();
        EXPECT_EQ(overlay<AlertLayout>().desc, text);
        EXPECT_TRUE(panel().visible);
    }
}

} // namespace
