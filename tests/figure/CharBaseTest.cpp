/*
 * Checks that a body figure follows CharData: writes to body code, gear, rarity and hand state
 * must show in its clips without any call to the figure itself. Ticks drive the bobbing, and debug
 * keys write back through CharData. Named clips tell which part changed, while whole rendered
 * images tell whether anything changed at all.
 */
#include "figure/CharBase.h"

#include "figure/CharData.h"
#include "figure/PitBoss.h"
#include "support/Clips.h"
#include "support/GameTest.h"
#include "ui/Art.h"
#include "ui/clip/ClipHost.h"

namespace {

class CharBaseTest : public GameTest
{
protected:
    /// Those of these clips that are visible.
    QStringList visibleOf(const QStringList &names)
    {
        QStringList visible = names;
        visible.removeIf([this](const QString &name) { return !part(figure, name).visible(); });
        return visible;
    }

    // Must stay above figure, whose initialiser already uses it.
    ClipHost host;
    CharBase &figure = host.show<char_body>();
};

} // namespace

TEST_F(CharBaseTest, ShowsThePartsOfItsBodyCode)
{
    const QStringList names{"body/gfx2", "torso/gfx4",    "legMc",  "leg_amazonMc",
                            "avatar",    "avatar_amazon", "helmet", "helmet_amazon"};
    CharData::setBody(CharData::AMAZON);
    EXPECT_EQ(visibleOf(names),
              QStringList({"torso/gfx4", "leg_amazonMc", "avatar_amazon", "helmet_amazon"}));
    CharData::setBody(CharData::MERCATORES);
    EXPECT_EQ(visibleOf(names), QStringList({"body/gfx2", "legMc", "avatar", "helmet"}));
    EXPECT_EQ(part(figure, "torso_rear").currentFrame(), 2);
    // A code without a torso of its own shows neither torso picture, but keeps the legs, avatar
    // and helmet of the non-Amazon bodies.
    CharData::setBody(5);
    EXPECT_EQ(visibleOf(names), QStringList({"legMc", "avatar", "helmet"}));
}

TEST_F(CharBaseTest, EveryPieceOfGearShowsOnBothSexes)
{
    using V = CharData::Values;
    // Each row holds the slot to write, the prefix of its pictures and the value that empties it.
    // The rest of a picture's name after the prefix is the item to wear.
    const std::tuple<QString V::*, QString, QString> equipment[] = {
        {&V::helmet, "worn_m_head_", CharData::NO_ARMOR},
        {&V::torso, "worn_m_chest_", CharData::NO_ARMOR},
        {&V::arm, "worn_m_arms_", CharData::NO_ARMOR},
        {&V::leg, "worn_m_legs_", CharData::NO_ARMOR},
        {&V::feet, "worn_m_feet_", CharData::NO_ARMOR},
        {&V::gloves, "worn_m_main_open_", CharData::NO_ARMOR},
        {&V::mainHand, "held_main_front_", CharData::OPEN_HAND},
        {&V::offHand, "held_off_front_", CharData::OPEN_HAND},
    };
    for (const int body : {CharData::FREEMAN, CharData::AMAZON}) {
        CharData::setBody(body);
        // Taken anew for each body, while all slots are empty, as the reference for both checks
        // below.
        const QImage bare = drawn(figure);
        for (const auto &[slot, prefix, empty] : equipment) {
            // Without a picture the loop below would pass without having checked anything.
            ASSERT_FALSE(Art::names(prefix).isEmpty());
            for (const QString &picture : Art::names(prefix)) {
                CharData::set(slot, picture.mid(prefix.size()));
                EXPECT_NE(drawn(figure), bare) << qPrintable(picture);
                CharData::set(slot, empty);
            }
            // Emptying a slot must leave no trace, or the leftovers would make every later piece
            // look different from bare.
            EXPECT_EQ(drawn(figure), bare) << qPrintable(prefix);
        }
    }
}

TEST_F(CharBaseTest, TheGloveMovesToTheHandThatCloses)
{
    const QStringList hands{"hand_leftMc/hand_open", "hand_leftMc/hand_closed"};
    CharData::setGloves("ironChainGloves_C");
    // The first round sees the open hand; the sword taken at its end closes the hand for the
    // second. Exactly one of the two clips may show, and the glove must be on it.
    for (const QString &hand : hands) {
        EXPECT_EQ(visibleOf(hands), QStringList{hand});
        EXPECT_EQ(part(figure, hand).frame().label, "ironChainGloves_C");
        CharData::setMainHand("gladius_C");
    }
}

TEST_F(CharBaseTest, AHelmetCoversTheHairAndAnUnknownOneChangesNothing)
{
    CharData::setHelmet("copperGreathelm_C");
    // An unknown name keeps the previous helmet's frame, and with it the hair stays hidden.
    CharData::setHelmet("bucket");
    EXPECT_EQ(part(figure, "helmet").frame().label, "copperGreathelm_C");
    EXPECT_FALSE(part(figure, "avatar/hairClip").visible());
    CharData::setHelmet(CharData::NO_ARMOR);
    EXPECT_TRUE(part(figure, "avatar/hairClip").visible());
}

TEST_F(CharBaseTest, RareGearGlowsButNotTheHelmet)
{
    CharData::setMainHand("gladius_C");
    CharData::setHelmet("copperGreathelm_C");
    // Holds both pieces without a glow. The epic helmet must still match it, so later differences
    // come from the weapon alone.
    const QImage plain = drawn(figure);
    CharData::setHelmet_rarity(CharData::RARITY_EPIC);
    EXPECT_EQ(drawn(figure), plain);

    // An invalid colour stands for no glow. The common rarity comes after the epic one to prove
    // that a glow is taken away again, and a name that is not known gives none.
    const std::pair<QString, QColor> glows[] = {{"RARITY_UNCOMMON", 0x79E942},
                                                {"RARITY_RARE", 0xFF8D40},
                                                {"RARITY_EPIC", 0xFF73BC},
                                                {"RARITY_COMMON", {}},
                                                {"epic", {}}};
    for (const auto &[rarity, colour] : glows) {
        CharData::setMainHand_rarity(rarity);
        EXPECT_EQ(part(figure, "hand_leftMc").glow(), colour) << qPrintable(rarity);
        EXPECT_EQ(part(figure, "hand_left_rear").glow(), colour) << qPrintable(rarity);
        EXPECT_EQ(drawn(figure) != plain, colour.isValid()) << qPrintable(rarity);
    }
}

TEST_F(CharBaseTest, BobsWithoutDrawingAgainAndIsEmptiedWhenItLeaves)
{
    const Clip &torso = part(figure, "torso");
    const Clip &head = part(figure, "head");
    const double headAtRest = head.pose().y;
    // A QImage gets a new cache key when it is altered, so an equal key later shows that the torso
    // moved without being drawn again.
    const qint64 layer = drawn(torso).cacheKey();
    const auto ticks = [this](int count) {
        while (count-- > 0)
            figure.tick();
    };

    // The counts add up to ticks 7, 15, 23 and 30. The torso is highest at 15 and back at 30; the
    // head rests through 7 and is 5 up at 23, so it trails by eight ticks and moves half as far.
    ticks(7);
    EXPECT_EQ(head.pose().y, headAtRest);
    ticks(8);
    EXPECT_NEAR(torso.pose().y, -10, 0.1);
    EXPECT_EQ(part(figure, "torso_rear").pose().y, torso.pose().y);
    EXPECT_EQ(drawn(torso).cacheKey(), layer);
    ticks(8);
    EXPECT_NEAR(head.pose().y, headAtRest - 5, 0.1);
    ticks(7);
    EXPECT_NEAR(torso.pose().y, 0, 0.5);

    host.clear();
    EXPECT_TRUE(figure.clips().isEmpty());
}

TEST_F(CharBaseTest, DebugKeysWorkOnlyUnderTheirFlag)
{
    startAs(1);
    const int nose = CharData::nose();
    finger().pressKey(Qt::Key_1);
    EXPECT_EQ(CharData::nose(), nose);

    world.config.debugKeys = true;
    const PitBoss &boss = host.show<PitBoss>("1");
    finger().pressKey(Qt::Key_1);
    finger().pressKey(Qt::Key_Q);
    EXPECT_EQ(CharData::nose(), nose + 1);
    EXPECT_EQ(CharData::helmet(), "copperGreathelm_C");
    EXPECT_EQ(boss.currentFrame(), 2);
    // With the press above this makes five, which takes the boss through frames 2, 3, 4 and 5 and
    // back to 1.
    for (int press = 0; press < 4; ++press)
        finger().pressKey(Qt::Key_1);
    EXPECT_EQ(boss.currentFrame(), 1);
}
