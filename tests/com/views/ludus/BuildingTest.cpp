/*
 * Checks the panels for raising a building and for giving material to the ludus. shell() opens a
 * panel with a building's costs and level, or with the name of a material; the panel then compares
 * this with the stock in the model and enables its buttons. The later tests go through the server
 * as well, so a change has to be seen both in the panel and in the reply's effect on the model.
 */
#include "com/views/hud/AlertLayout.h"
#include "com/views/ludus/LudusBuildingViewLayout.h"
#include "com/views/ludus/MaterialViewLayout.h"
#include "support/LudusFixture.h"

namespace {

struct Building : LudusFixture
{
    LudusBuildingViewLayout &building() const { return overlay<LudusBuildingViewLayout>(); }
    MaterialViewLayout &material() const { return overlay<MaterialViewLayout>(); }

    /// Opens a building of which the first level costs ten stone.
    void showBuilding(const char *id, double level) const
    {
        const auto costs = amf::Value::array({amf::Value::object({{"name", id}, {"stone", "10"}})});
        shell().showBuilding(id, costs, false, level);
    }
};

TEST_F(Building, SetsTheNextLevelsNeedsAgainstTheStock)
{
    startAs(5);
    // A stock equal to the need is enough, as with 240 of 240, while 999 of 1000 is not. The gym
    // at level 5 has plenty of stone in both of its rows, and only the hall makes the difference.
    const struct
    {
        const char *id;
        double level, hall, stock, need;
        bool canBuild;
    } cases[] = {
        {"ludus", 5, 0, 240, 240, true},  {"ludus", 9, 9, 999, 1000, false},
        {"gym", 29, 0, 1200, 1200, true}, {"gym", 4, 0, 50, 50, true},
        {"gym", 5, 0, 1000, 60, false},   {"gym", 5, 1, 1000, 60, true},
    };
    for (const auto &step : cases) {
        SCOPED_TRACE(step.need);
        ModelStage::set(&Model::ludusLvl, step.hall);
        ModelStage::set(&Model::l_stone, step.stock);
        showBuilding(step.id, step.level);
        const auto needs = building().needs.rowsOf<MaterialNeed>();
        ASSERT_EQ(needs.size(), step.id == buildings::mainHall ? 12 : 1);
        EXPECT_EQ(needs[0]->qty, step.need);
        // The colour speaks of the stock alone: a need can be green while the button stays
        // disabled because of the hall.
        EXPECT_EQ(needs[0]->_fontColor, step.need > step.stock ? Theme::red : Theme::green);
        EXPECT_EQ(building().bttn2.enabled, step.canBuild);
        EXPECT_TRUE(building().hasNeeds);
    }
}

TEST_F(Building, NothingIsBuiltWithoutACostOrAboveTheHighestHall)
{
    startAs(5);
    // More than enough stone, so a lack of it cannot be what disables the button.
    ModelStage::set(&Model::l_stone, 1e6);
    showBuilding("gym", 1);
    // The gym before it has filled the list, so empty costs must also clear what was there.
    shell().showBuilding("track", {}, false, 1);
    EXPECT_EQ(building().needs.count(), 0);
    EXPECT_FALSE(building().hasNeeds);
    EXPECT_FALSE(building().bttn2.enabled);

    showBuilding("ludus", 10);
    EXPECT_EQ(building().desc, "Your Ludus is at it's max level.");
    EXPECT_EQ(building().needs.count(), 0);
    EXPECT_FALSE(building().bttn2.enabled);
}

TEST_F(Building, RisesOnceADonationCoversItsNeeds)
{
    startInLudus(
        [](server::Ludus &ludus) {
            lead(ludus);
            ludus.buildings["gym"] = 0;
            ludus.stock = {{"stone", 10}, {"iron", 3}, {"wood", 8}, {"leather", 4}};
        },
        [](server::Gladiator &gladiator) { gladiator.materials["iron"] = 3; });
    shell().showMat("iron");
    // One tap more than the three pieces he has. The amount stops at three, and the donation
    // leaves him with none.
    for (int taps = 0; taps < 4; ++taps)
        tap("plus");
    tap("DONATE");
    EXPECT_EQ(model().g_iron, 0);

    tap("My Ludus");
    tap("Gym");
    // Only the next ludusBuild gets this refusal, although the panel found the stock sufficient.
    // The second BUILD reaches the test server and raises the gym from 0 to 1.
    net.replyOnce(
        "ludusBuild",
        {{"UPDATED", amf::Value::object({{"status", "FAILED"}, {"reason", "SHORTONMATS"}})}});
    tap("BUILD");
    EXPECT_EQ(alertTitle(), "More Materials Needed...");
    overlay<AlertLayout>().close();
    tap("BUILD");

    EXPECT_FALSE(building().visible);
    EXPECT_EQ(view().ludusView.card.buildingTiles.rowsOf<BuildingTile>()[2]->lvl, 1);
}

TEST_F(Building, ADonationNeedsALudusAndAMaterialThatItTakes)
{
    startAs(5, [](server::Gladiator &gladiator) { gladiator.materials = {{"iron", 100}}; });
    shell().showMat("iron");
    EXPECT_FALSE(material().plus.enabled);
    // Set in the model only, so the panel allows a donation that the server will turn down.
    ModelStage::set(&Model::ludus, wolves);
    material().plus.setPressed(true);
    // 25 frames less the ten before repeating make 15 steps, and one tap on minus leaves 14.
    pass(25 * displayFrame);
    material().plus.setPressed(false);
    material().minus.tap();
    EXPECT_EQ(material().tempPts, 14);

    // The server knows of no ludus, and refuses.
    tap("DONATE");
    EXPECT_FALSE(material().visible);
    EXPECT_EQ(alertTitle(), "");
    EXPECT_EQ(model().g_iron, 100);

    shell().showMat("bronze");
    EXPECT_FALSE(material().isDonatable);
    tap("CLOSE");
    // Still the single call from before: bronze was never offered to the server.
    EXPECT_EQ(net.sent("ludusDonate").size(), 1);
}

} // namespace
