/*
 * Shoots the shop and the arsenal in their list views, with the panels for equipping and selling.
 */
#include "support/GameTest.h"

namespace {

using GearListShots = GameTest;

TEST_F(GearListShots, Shop)
{
    startAs(12, [](server::Gladiator &gladiator) { gladiator.coins = 600; });
    open("ArmoryView");
    shoot("ArmoryView");
    tap("Weapons");
    finger().scroll(1700);
    shoot("ArmoryView_weapons");
}

TEST_F(GearListShots, Arsenal)
{
    startAs(12, [](server::Gladiator &gladiator) {
        // The three cards equipped below are among these six, and the other three are spares.
        for (const int id : {37, 39, 72, 90, 101, 130})
            gladiator.cards[id] = {};
        gladiator.equipped = {{"chest", 37}, {"mainhand", 101}, {"offhand", 90}};
    });
    open("ArsenalView");
    shoot("ArsenalView");
    tap("Chest");
    shoot("ArsenalView_equip");
    tap("Sell Nemean Hide");
    shoot("ArsenalView_sale");
    // Sale and change are both called off, so the arsenal is unchanged when the last slot is
    // opened.
    tap("CANCEL");
    tap("KEEP EQUIPED");
    // Nothing is equipped on the arms.
    tap("Arms");
    shoot("ArsenalView_empty");
}

} // namespace
