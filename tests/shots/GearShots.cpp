/*
 * Shoots the card views of the armory and the arsenal. A shared helper fills the gladiator's
 * collection, either before the game starts or, for the new Amazon, in the middle of it.
 */
#include "support/GameTest.h"

namespace {

using GearShots = GameTest;

// Gives cards 1 to 152 varied states, one card in each of the eight slots, and coins and
// materials. Rank runs from 1 to 4, duplicates from 0 to 12, and forges is always one less than
// rank. Card 118, for example, gets rank 3, 1 duplicate and 2 forges.
void collectEverything(server::Gladiator &gladiator)
{
    for (int id = 1; id <= 152; ++id)
        gladiator.cards[id] = {.rank = 1 + id % 4, .duplicates = id % 13, .forges = id % 4};
    gladiator.coins = 25000;
    gladiator.materials = {{"iron", 40}, {"wood", 40}, {"leather", 1}};
    gladiator.equipped = {{"head", 38}, {"chest", 80}, {"legs", 45},      {"feet", 67},
                          {"arms", 24}, {"hands", 34}, {"mainhand", 118}, {"offhand", 76}};
}

TEST_F(GearShots, Armory)
{
    startAs(20, collectEverything);
    open("ArmoryCardView");
    shoot("ArmoryCardView");
    tap("Light Leather Sandals");
    shoot("ArmoryBuyLayout_rank");
    tap("Close");
    tap("Filters");
    tap("Marksman");
    tap("Equipped");
    shoot("ArmoryCardView_filters");
    tap("Bow of Diana");
    shoot("ArmoryBuyLayout");
    tap("Close");
    // The filters chosen above are still set here, and it takes both taps to reach the empty list.
    tap("All");
    tap("All");
    shoot("ArmoryCardView_empty");
}

TEST_F(GearShots, Arsenal)
{
    startAs(20, collectEverything, "Freeman");
    open("ArsenalCardView");
    shoot("ArsenalCardView");
    tap("Main Hand");
    shoot("ArsenalCardView_picker");
}

TEST_F(GearShots, NewAmazon)
{
    startAs(1, {}, "Amazon");
    open("ArsenalCardView");
    shoot("ArsenalCardView_new");
    tap("Legs");
    shoot("ArsenalCardView_empty");
    // The collection arrives while the game is running, so the view is opened again before it is
    // shot.
    arrange(collectEverything);
    open("ArsenalCardView");
    shoot("ArsenalCardView_amazon");
}

} // namespace
