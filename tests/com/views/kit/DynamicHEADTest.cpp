/*
 * Checks how a head is drawn from a name, class, look, gender and vigor. With a look, show()
 * builds an avatar reached through av(); without one, av() is null and a plain class picture in
 * basic takes its place. Both kinds have to show the same wounds, and the same head object is
 * reused, so several tests depend on what the previous show() left behind.
 */
#include "com/views/kit/DynamicHEAD.h"

#include "figure/CharData.h"
#include "support/Clips.h"
#include "support/GameTest.h"

namespace {

struct DynamicHEADTest : GameTest
{
    DynamicHEAD head;
};

} // namespace

TEST_F(DynamicHEADTest, WithoutALookItShowsTheLastKnownClass)
{
    head.show({"Livia", "Freeman", "hair:2", "f"});
    // The order matters: AMAZON sets the picture, and Gladiator, which brings none of its own, has
    // to keep it.
    for (const char *gladiatorClass : {"AMAZON", "Gladiator"}) {
        head.show({"Livia", gladiatorClass, "", "f"});
        EXPECT_EQ(head.av(), nullptr);
        EXPECT_EQ(*head.classImage, "assets/images/qd/head/amazon_head_base.png");
    }
    const QImage awake = drawn(*head.basic.clip());
    head.basic.clip()->tick();
    EXPECT_NE(drawn(*head.basic.clip()), awake);
}

TEST_F(DynamicHEADTest, WoundsAddUpAsVigorFalls)
{
    // Vigor, maximum and the number of marks. Marks add up, so 50 of 100 shows the first two and
    // 29 all three. A maximum of zero or vigor above the maximum counts as unhurt.
    const std::tuple<double, double, int> wounds[] = {{99, 100, 0}, {98, 100, 1}, {50, 100, 2},
                                                      {29, 100, 3}, {0, 0, 0},    {120, 100, 0}};
    for (const auto &[vigor, vigorMax, marks] : wounds) {
        head.show({"Titus", "Slave", "hair:2", "m", vigor, vigorMax});
        EXPECT_EQ(part(*head.av(), "bloodylipMc").visible(), marks >= 1) << vigor;
        EXPECT_EQ(part(*head.av(), "bruisingMc").visible(), marks >= 2) << vigor;
        EXPECT_EQ(part(*head.av(), "blackeyeMc").visible(), marks >= 3) << vigor;

        head.show({"Titus", "Slave", "", "m", vigor, vigorMax});
        EXPECT_EQ(part(*head.basic.clip(), "damage_1").visible(), marks >= 1) << vigor;
        EXPECT_EQ(part(*head.basic.clip(), "damage_2").visible(), marks >= 2) << vigor;
        EXPECT_EQ(part(*head.basic.clip(), "grimace").visible(), marks >= 3) << vigor;
    }
}

TEST_F(DynamicHEADTest, AnUnknownGenderKeepsTheKindOfHeadInUse)
{
    head.show({"Titus", "Slave", "hair:2", ""});
    EXPECT_TRUE(head.av()->clips().isEmpty());
    EXPECT_EQ(head.basic.clip(), nullptr);

    head.show({"Titus", "Slave", "hair:2", "f"});
    // "x" is no known gender, so the female head stays, but the new hair is still taken:
    // head_f_hair_3.
    head.show({"Titus", "Slave", "hair:3", "x"});
    EXPECT_EQ(part(*head.av(), "hairMc").frame().picture, "head_f_hair_3");
}

TEST_F(DynamicHEADTest, ThePlayersOwnFollowsTheLiveLookAndOnlyTheChampionIsCrowned)
{
    head.show({"", "Slave"});
    EXPECT_FALSE(*head.crown);

    model().setGladiatorName(player);
    ModelStage::set(&Model::primus, player);
    ModelStage::set(&Model::avatar, "hair:2");
    ModelStage::set(&Model::gender, "m");
    head.showPlayer();
    // No second showPlayer() follows; the head has to pick up the change by itself.
    CharData::setHair(5);
    EXPECT_EQ(part(*head.av(), "hairMc").currentFrame(), 5);
    EXPECT_TRUE(*head.crown);

    head.show({"Titus", "Slave", "hair:2", "m"});
    EXPECT_FALSE(*head.crown);
}
