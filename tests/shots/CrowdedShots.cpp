// Screens under the longest names and the largest numbers that a server is likely to send.

#include "com/views/arena/BountyLayout.h"
#include "com/views/store/RewardsChestLayout.h"
#include "support/GameTest.h"

using amf::Value;

namespace {

const QString longName = "Wolfram Maximilianus";

// Fills the server before start(), so that the game loads the long names and large numbers from
// the outset. The order matters: the rival is created before he is edited, and both he and the
// ludus exist before he joins it.
struct CrowdedShots : GameTest
{
    CrowdedShots()
    {
        enrol(20, [](server::Gladiator &gladiator) {
            gladiator.coins = 98'765'432;
            gladiator.tokens = 123'456;
            gladiator.stats = {5000, 200, 5000};
            gladiator.cards[120] = {.rank = 4, .duplicates = 12'345, .forged = {{"dmg", 4321}}};
        });
        server.create(longName, "Mercatores", 30);
        server.edit(longName, [](server::Gladiator &gladiator) {
            gladiator.title = "the Unconquered Terror of the Seven Hills";
            gladiator.fame = 9'876'543;
            gladiator.tally = {.wins = 1'234'567, .losses = 765'432, .kills = 123'456};
        });
        const QString ludus = "Wwwwwwwwwwwwwwwwwwwwwwww";
        server.call("ludusCreate",
                    {player, ludus, "", 0, 0, 0, 0, 0, "stag", "fabric-red", "0", "1234567890"});
        server.call("ludusJoin", {longName, ludus});
        server.editWorld([](server::World &realm) {
            // The whole list is replaced, so this is the only bounty.
            realm.editRealm().bounties = {
                {longName, player, 999'999'999, 999'999, false, 1'803'902'400}};
        });
        start();
        closeGreetings();
    }
};

TEST_F(CrowdedShots, Arena)
{
    open("ArenaDuelsView");
    shoot("ArenaDuelsView_crowded");
    open("WantedView");
    shoot("WantedView_crowded");
    shell().showEnemy(longName);
    shoot("ViewEnemyLayout_crowded");
    tap("MARK");
    shoot("BountyLayout_crowded");
    // The bounty panel lies over the profile and has to go before ATTACK can be tapped. The chest
    // below is closed for the same reason, to uncover the results.
    overlay<BountyLayout>().close();
    tap("ATTACK");
    overlay<RewardsChestLayout>().close();
    shoot("ArenaDuelResultsLayout_crowded");
}

TEST_F(CrowdedShots, GearAndLudus)
{
    // A real card with only its name changed, so the other fields keep the values that the armory
    // loaded.
    const CallResult card = model().armoryObj().rows().last().with(
        "name", "Ceremonial Warhammer of the Thrice-Crowned");
    // The changed card becomes the whole cached armory, so the view opened next has it alone to
    // show. Only the game's model is touched, not the server.
    model().cache(Model::Block::Armory, Value::array({card.value()}));
    open("ArmoryCardView");
    shoot("ArmoryCardView_crowded");
    tap(card["name"].text());
    shoot("ArmoryBuyLayout_crowded");
    open("LudusView");
    shoot("LudusView_crowded");
    open("CoffersView");
    shoot("CoffersView_crowded");
}

} // namespace
