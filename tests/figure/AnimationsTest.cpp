/*
 * Drives three animated figures tick by tick or by elapsed time and reads back the frames, labels,
 * child clips and signals that result. Each figure is shown in the fixture's host first, because
 * showing is what starts its state.
 */
#include "figure/PitBoss.h"
#include "figure/SwordFight.h"
#include "figure/UnearthAnim.h"
#include "support/Clips.h"
#include "support/GameTest.h"
#include "ui/clip/ClipHost.h"

#include <QSignalSpy>

namespace {

struct AnimationsTest : GameTest
{
    ClipHost host;
};

} // namespace

TEST_F(AnimationsTest, APitFighterEntersUnhurtAndThenShowsItsDamage)
{
    auto early = std::make_unique<PitBoss>("5");
    // Damage set before the boss is shown does not last: it enters on picture 1.
    early->setDmg(PitBoss::DAMAGE_2);
    PitBoss &boss = host.show(std::move(early));
    EXPECT_EQ(boss.frame().picture, "PitBoss5_1");

    // The limits belong to the healthier frame: 0.9 is still frame 1 and 0.89 is frame 2. The 7
    // set afterwards is out of range and must leave the frame alone.
    const std::pair<double, int> frames[] = {{0.9, 1}, {0.89, 2}, {0.5, 3}, {0.3, 4}, {0.29, 5}};
    for (const auto &[ratio, frame] : frames) {
        boss.setDmg(PitBoss::damageAt(ratio));
        boss.setDmg(7);
        EXPECT_EQ(boss.currentFrame(), frame) << ratio;
    }
}

TEST_F(AnimationsTest, DustFliesOnlyDuringTheScuffleAndSettles)
{
    SwordFight &fight = host.show<SwordFight>();
    const Clip &arm = part(fight, "left_arm");
    const QList<Clip *> &puffs = part(fight, "dust").clips();
    int thrown = 0;
    for (int tick = 0; tick < 10 * arm.totalFrames(); ++tick) {
        fight.tick();
        EXPECT_LE(puffs.size(), 3);
        // Full opacity marks a puff on the tick that throws it, so older, fading puffs are not
        // counted again.
        if (!puffs.isEmpty() && puffs.last()->pose().opacity == 1) {
            ++thrown;
            EXPECT_THAT(arm.currentFrame(), testing::AllOf(testing::Ge(15), testing::Le(40)));
        }
    }
    EXPECT_NEAR(thrown, 34, 3) << "26 frames of scuffle, ten times, at four puffs a second";
}

TEST_F(AnimationsTest, DiggingFollowsThePercentageAndTheRevealEndsOnce)
{
    UnearthAnim &dig = host.show<UnearthAnim>();
    const Clip &anim = part(dig, "anim");
    const QSignalSpy completed(&dig, &UnearthAnim::animComplete);

    // Five percent make a frame, rounded down and held within 1 to 20: 99 / 5 = 19.8 gives 19, and
    // 3 gives 1.
    const std::pair<double, int> frames[] = {{50, 10}, {3, 1},    {99, 19},
                                             {-5, 1},  {150, 20}, {0, 20}};
    for (const auto &[percentage, frame] : frames) {
        dig.setPercentage(percentage);
        EXPECT_EQ(anim.currentFrame(), frame) << percentage;
    }
    pass(10 * displayFrame);
    EXPECT_EQ(anim.frame().label, UnearthAnim::beginopen);
    EXPECT_EQ(completed.size(), 0);
    pass(5s);
    EXPECT_EQ(anim.currentFrame(), anim.totalFrames());
    EXPECT_EQ(completed.size(), 1);
}
