/*
 * Checks how a head picks its look, from the player's CharData or from a proxy string, by
 * comparing rendered images, clip frames and colour transforms. Changes to CharData reach a plain
 * head that is already shown, while a proxied head reads its string and takes only some missing
 * values from the player. Stepping through the choices shows which maximum a head has published.
 */
#include "figure/AvatarHead.h"

#include "figure/CharData.h"
#include "support/Clips.h"
#include "support/GameTest.h"
#include "ui/clip/ClipHost.h"

namespace {

class AvatarHeadTest : public GameTest
{
protected:
    // The string is applied before the head is shown, so the head enters with its proxied look. It
    // is a male head whatever the string says.
    AvatarHead &proxied(const QString &avatar, bool bloodyLip = false)
    {
        auto head = std::make_unique<AvatarHeadMale>();
        head->proxyString(avatar, bloodyLip);
        return host.show(std::move(head));
    }

    ClipHost host;
};

} // namespace

TEST_F(AvatarHeadTest, EveryChoiceMarkAndTintGivesAnotherFace)
{
    for (const QString gender : {"m", "f"}) {
        AvatarHead &head = host.show(AvatarHead::forGender(gender));
        // Starts with the untouched face. Each change is compared with every face seen so far for
        // this gender and then undone, so two choices that draw alike fail, even across features.
        QList<QImage> seen{drawn(head)};
        const auto expectNewFace = [&](const QString &change, const QString &undo) {
            CharData::parseData(change);
            EXPECT_FALSE(seen.contains(drawn(head)))
                << qPrintable(gender) << ' ' << qPrintable(change);
            seen.append(drawn(head));
            CharData::parseData(undo);
        };

        for (const QString key : {"brows", "nose", "eyeshape", "eyecolor", "eyeballcolor", "mouth",
                                  "hair", "skinmods", "faceshape", "ears", "facialhair"}) {
            if (gender == "f" && key == "facialhair")
                continue;
            // The male pictures give the number of choices for both genders. Choice 1 is the
            // default and already in the list, so the loop starts at 2.
            const auto choices = numberedFrames("head_m_" + key + '_').size();
            EXPECT_GE(choices, 6) << qPrintable(key);
            for (int choice = 2; choice <= choices; ++choice)
                expectNewFace(key + ':' + QString::number(choice), key + ":1");
        }
        for (const QString mark : {"bloodylip", "bruising", "blackeye"})
            expectNewFace(mark + ":true", mark + ":false");
        expectNewFace("skintint:65280", "skintint:0");
        expectNewFace("hairtint:65280", "hairtint:0");
        if (gender == "m")
            expectNewFace("facialhair:3,beardtint:65280", "facialhair:1,beardtint:0");
    }
}

TEST_F(AvatarHeadTest, AProxiedFeatureFallsBackToThePlayersWhereItHasNoValue)
{
    CharData::setHair(3);
    // The player's hair is 3, so a 3 means the fallback: zero, an empty value, text or no hair key
    // at all. Keys ignore case, the last of two entries wins and what follows a second colon is
    // dropped. Numbers out of range are held to the ends, 99 to 8 and -2 to 1.
    const std::pair<QString, int> frames[] = {
        {"HAIR:2", 2}, {"hair:2,hair:4:9", 4}, {"hair:99", 8}, {"hair:1e300", 8},
        {"hair:0", 3}, {"hair:", 3},           {"hair", 3},    {"hair:x", 3},
        {"nose:2", 3}, {"hair:-2", 1},
    };
    for (const auto &[avatar, frame] : frames)
        EXPECT_EQ(part(proxied(avatar), "hairMc").currentFrame(), frame) << qPrintable(avatar);
}

TEST_F(AvatarHeadTest, AProxiedHeadKeepsItsOwnLookUntilThatIsTakenAway)
{
    // The argument outweighs the string: the lip bleeds in spite of bloodylip:0. A blackeye of 1
    // does not count as set.
    AvatarHead &head = proxied("hair:2,blackeye:1,bloodylip:0", true);
    EXPECT_TRUE(part(head, "bloodylipMc").visible());
    EXPECT_FALSE(part(head, "blackeyeMc").visible());

    const QImage before = drawn(head);
    CharData::parseData("hair:5,blackeye:true,skintint:65280,hairtint:65280");
    EXPECT_EQ(drawn(head), before);

    // Without its own data the head takes the player's look, including the changes it ignored
    // above, so it must match a fresh head.
    head.setDataObj({});
    ClipHost other;
    EXPECT_EQ(drawn(head), drawn(other.show<AvatarHeadMale>()));
}

TEST_F(AvatarHeadTest, TintsBlendTowardsTheirColour)
{
    CharData::parseData("skintint:65280,beardtint:65280,beardtintmultiplier:0.4");
    // A transform holds the share of the original colour that stays, then the red, green and blue
    // added. For red at the default strength, 0.8 stays and 255 * 0.2 = 51 is added; for 0x808080
    // at 0.5, 128 * 0.5 = 64. A tint of 255, a NaN strength or a colour that is no number gives no
    // tint. The player's skin tint does not reach a proxied head, but the beard tint does: 255 *
    // 0.4 = 102.
    const std::tuple<QString, QString, ColorTransform> tints[] = {
        {"skinTint:16711680", "cheekbonesClip", {0.8, 51, 0, 0}},
        {"skinTint:8421504,skinTintMultiplier:0.5", "cheekbonesClip", {0.5, 64, 64, 64}},
        {"hairTint:65793,hairTintMultiplier:0.5", "hairClip", {0.5, 1, 1, 1}},
        {"hairTint:254,hairTintMultiplier:1", "hairClip", {0, 0, 0, 254}},
        {"hairTint:254,hairTintMultiplier:1e300", "hairClip", {0, 0, 0, 254}},
        {"hairTint:255,hairTintMultiplier:1", "hairClip", {}},
        {"hairTint:254,hairTintMultiplier:NaN", "hairClip", {}},
        {"hairTint:red,hairTintMultiplier:1", "hairClip", {}},
        {"hair:1", "cheekbonesClip", {}},
        {"hair:1", "beardClip", {0.6, 0, 102, 0}},
        {"beardTintMultiplier:1", "beardClip", {0, 0, 255, 0}},
    };
    for (const auto &[avatar, clip, transform] : tints)
        EXPECT_EQ(part(proxied(avatar), clip).colorTransform(), transform)
            << qPrintable(avatar) << ' ' << qPrintable(clip);
}

TEST_F(AvatarHeadTest, OnlyThePlayersOwnHeadPublishesHowManyChoicesThereAre)
{
    proxied("hair:2");
    // A step back from 1 lands on the published maximum. It stays at 1 here, since the proxied
    // head has published none.
    CharData::prevHair();
    EXPECT_EQ(CharData::hair(), 1);

    host.show<AvatarHeadFemale>();
    CharData::prevHair();
    CharData::prevSkinMods();
    CharData::prevFacialHair();
    EXPECT_EQ(CharData::hair(), 8);
    EXPECT_EQ(CharData::skin_mods(), 9);
    // The female head offers a single choice of facial hair, so the step stays at 1 until a male
    // head publishes 8.
    EXPECT_EQ(CharData::facialhair(), 1);

    host.show<AvatarHeadMale>();
    CharData::prevFacialHair();
    EXPECT_EQ(CharData::facialhair(), 8);
}

TEST_F(AvatarHeadTest, AWoundThatHealsUnderAClassLookLeavesTheFace)
{
    AvatarHead &head = host.show<AvatarHeadMale>();
    CharData::setBloodylip(true);
    ASSERT_TRUE(part(head, "bloodylipMc").visible());

    // The look of a class comes without announcements; the wounds that follow it announce even
    // the value that it left.
    CharData::loadSlaveDefault();
    EXPECT_TRUE(part(head, "bloodylipMc").visible());
    CharData::setBloodylip(false);
    EXPECT_FALSE(part(head, "bloodylipMc").visible());
}
