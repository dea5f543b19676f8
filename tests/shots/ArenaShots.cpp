/*
 * Brings the arena screens and their overlays into chosen states and takes a named picture of
 * each. The server's data, a rewritten reply or a direct call on shell() sets the state, and shoot
 * then captures what is visible. Overlays are closed before the next step, so that they do not
 * cover the following picture or catch its taps.
 */
#include "com/views/arena/BountyLayout.h"
#include "com/views/arena/BountyResultsLayout.h"
#include "com/views/arena/PitsAlertLayout.h"
#include "com/views/arena/ViewEnemyLayout.h"
#include "com/views/store/RewardsChestLayout.h"
#include "support/GameTest.h"
#include "support/Replies.h"

namespace {

using ArenaShots = GameTest;

// Strong enough to win the fights, with coins to spend.
void mighty(server::Gladiator &gladiator)
{
    gladiator.stats = {5000, 200, 5000};
    gladiator.coins = 12'500;
}

TEST_F(ArenaShots, Duels)
{
    startAs(8);
    open("ArenaDuelsView");
    pass(1s);
    shoot("ArenaDuelsView");
    tap("Season rewards");
    shoot("RewardsBarLayout");
    tap("Attack");
    // The reward chest opens over the results and has to go before they are shot.
    overlay<RewardsChestLayout>().close();
    shoot("ArenaDuelResultsLayout");
    tap("Close");
    // Scrolls on until the list no longer moves, settling after each step so that rows still
    // arriving can extend it.
    while (finger().scroll(300))
        settle();
    shoot("ArenaDuelsView_end");
}

TEST_F(ArenaShots, Profiles)
{
    startAs(8, [](server::Gladiator &gladiator) {
        mighty(gladiator);
        gladiator.followers[22] = 1;
    });
    open("ArenaDuelsView");
    tap("View");
    shoot("ViewEnemyLayout");
    tap("MARK");
    tap("More coins");
    tap("Hide my name");
    shoot("BountyLayout");
    overlay<BountyLayout>().close();
    shell().showEnemy("Nobody");
    settle();
    shoot("ViewEnemyLayout_unknown");
    overlay<ViewEnemyLayout>().close();
    shell().showArenaRewards(model().arenaSeason());
    shoot("ArenaRewardsLayout");
}

TEST_F(ArenaShots, Pits)
{
    startAs(4, [](server::Gladiator &gladiator) { gladiator.coins = 300; });
    open("PitsView");
    shoot("PitsView");
    tap("Attack");
    pass(2s);
    shoot("DuelResultsLayout");
    open("PitsView");
    // The fight begun above is not decided yet, so the same screen now looks different.
    shoot("PitsView_underWay");
    shell().showPitsAlert("DEFEAT", "You have failed to defeat them...");
    shoot("PitsAlertLayout");
    shell().showPitsAlert("win", "You have slain the pit fighter!", "2", "1", "1", "15");
    shoot("PitsAlertLayout_win");
    overlay<PitsAlertLayout>().close();
    // Strengthens the gladiator in mid-fight, so that the next attack ends it with a win.
    arrange(mighty);
    tap("Attack");
    overlay<RewardsChestLayout>().close();
    shoot("DuelResultsLayout_slain");
}

TEST_F(ArenaShots, Wanted)
{
    startAs(8);
    open("WantedView");
    shoot("WantedView");
    shell().showBountyResults(5, 12'000);
    shoot("BountyResultsLayout");
    overlay<BountyResultsLayout>().close();
    // Emptied before the view is opened again, which then finds no bounties.
    server.editWorld([](server::World &realm) { realm.editRealm().bounties.clear(); });
    open("WantedView");
    shoot("WantedView_empty");
}

TEST_F(ArenaShots, Tabs)
{
    startAs(8, mighty);
    open("ArenaView");
    pass(1s);
    shoot("ArenaView");
    for (const QString tab : {"Challenges", "Rankings", "Tribute"}) {
        tap(tab);
        pass(1s);
        shoot("ArenaView_" + tab.toLower());
    }
    tap("Arena");
    // Fixes the outcome that the fight would otherwise decide. It holds for one reply, so it is
    // set again before the second attack.
    net.rewriteOnce("combatArenaDuelsForge",
                    withCombat({{"attacker_results", "MISSIO"}, {"reward", ""}}));
    tap("Attack");
    overlay<BountyResultsLayout>().close();
    shoot("CombatResultsLayout_mercy");
    tap("SHOW MERCY");
    net.rewriteOnce("combatArenaDuelsForge",
                    withCombat({{"attacker_results", "NONE"}, {"reward", ""}}));
    tap("Attack");
    overlay<BountyResultsLayout>().close();
    shoot("CombatResultsLayout");
}

} // namespace
