/*
 * Paints fighters' heads, bodies and a sword fight onto contact sheets, and shoots the avatar
 * editor. The looks are held in CharData, which is shared by all figures: a test sets it first and
 * then paints a clip with paintClip. What one picture sets therefore stays for the next, until it
 * is set again. Faces and gear are picked with world.random from the pictures that Art lists.
 */
#include "Sheet.h"
#include "com/views/avatar/AvatarLayout.h"
#include "figure/AvatarHead.h"
#include "figure/CharBase.h"
#include "figure/CharData.h"
#include "figure/SwordFight.h"
#include "support/GameTest.h"
#include "ui/Art.h"
#include "ui/clip/ClipPainter.h"

namespace {

class FigureShots : public GameTest
{
protected:
    // Picks an index from 0 to size - 1, so the list must not be empty. Callers that pass a braced
    // list name the type themselves, since it cannot be deduced from the braces.
    template <class Choice>
    Choice oneOf(const QList<Choice> &choices)
    {
        return choices[world.random.bounded(choices.size())];
    }

    /// The end of the name of some picture that begins so.
    QString anyAfter(const QString &prefix) { return oneOf(Art::names(prefix)).mid(prefix.size()); }

    // Gives each feature a random picture number and picks the tints. The frames are counted among
    // the head_m_ pictures, whichever head is painted afterwards.
    void pickFace()
    {
        using V = CharData::Values;
        // Pairs the key found in the picture names with the field that holds the chosen number.
        const std::pair<QString, int V::*> features[] = {
            {CharData::PROP_BROWS, &V::brows},
            {CharData::PROP_NOSE, &V::nose},
            {CharData::PROP_EYESHAPE, &V::eyeshape},
            {CharData::PROP_EYECOLOR, &V::eyecolor},
            {CharData::PROP_FACIALHAIR, &V::facialhair},
            {CharData::PROP_MOUTH, &V::mouth},
            {CharData::PROP_HAIR, &V::hair},
            {CharData::PROP_SKINMODS, &V::skin_mods},
            {CharData::PROP_FACESHAPE, &V::faceshape},
            {CharData::PROP_EARS, &V::ears},
        };
        for (const auto &[key, feature] : features) {
            const int choices = int(numberedFrames("head_m_" + key + '_').size());
            // Frames are numbered from 1: with 12 choices, bounded gives 0 to 11 and the feature
            // gets 1 to 12.
            CharData::set(feature, 1 + world.random.bounded(choices));
        }
        CharData::setSkinTint(oneOf<uint>({0, 0x330000, 0x663300, 0xFFFFCC, 0x996633}));
        CharData::setHairTint(oneOf<uint>({0, 0x000033, 0xFFCC66, 0xCC3300, 0xFFFFFF}));
        // The beard copies the hair, so the hair tint has to be set first.
        CharData::setBeardTint(CharData::hairTint());
        CharData::setSkinTintMultiplier(0.4);
        CharData::setHairTintMultiplier(0.6);
        CharData::setBeardTintMultiplier(0.6);
    }

    // Each setter wants only the end of a picture's name, so the prefix here must match the part
    // of the body that is set. The rarity is picked apart from the weapon.
    void pickGear()
    {
        CharData::setHelmet(anyAfter("worn_m_head_"));
        CharData::setTorso(anyAfter("worn_m_chest_"));
        CharData::setArm(anyAfter("worn_m_arms_"));
        CharData::setLeg(anyAfter("worn_m_legs_"));
        CharData::setFeet(anyAfter("worn_m_feet_"));
        CharData::setGloves(anyAfter("worn_m_main_open_"));
        CharData::setMainHand(anyAfter("held_main_front_"));
        CharData::setOffHand(anyAfter("held_off_front_"));
        CharData::setMainHand_rarity(
            oneOf<QString>({CharData::RARITY_COMMON, CharData::RARITY_UNCOMMON,
                            CharData::RARITY_RARE, CharData::RARITY_EPIC}));
    }

    ClipHost host;
};

} // namespace

TEST_F(FigureShots, Editor)
{
    startAs(5, {}, "Freeman");
    shell().showCustomize("avatar");
    shoot("AvatarLayout");
    tap("Male");
    shoot("AvatarLayout_male");
    tap("Next area");
    shoot("AvatarLayout_hair");
    tap("Previous area");
    tap("Color");
    // The colour previewed here is the one whose label is tapped after the shot.
    overlay<AvatarLayout>().cp.callout.preview(0x663300);
    shoot("ColorPickerCallout");
    tap("#663300");
    tap("Color");
    // This preview is dropped without a choice, and the callout is opened again to show what it
    // looks like after that.
    overlay<AvatarLayout>().cp.callout.preview(0x33ff);
    overlay<AvatarLayout>().cp.callout.dismiss();
    tap("Color");
    shoot("ColorPickerCallout_again");
    overlay<AvatarLayout>().cp.callout.dismiss();
    tap("BACK");
    tap("Female");
    tap("Previous area");
    tap("Next choice");
    shoot("AvatarLayout_female");
}

TEST_F(FigureShots, Faces)
{
    Sheet sheet({200, 240}, 8);
    for (int face = 0; face < 40; ++face) {
        pickFace();
        // The injuries add up along a row of eight: columns 0 to 4 have none, column 5 a bloody
        // lip, column 6 bruising as well, and column 7 also a black eye.
        CharData::setBloodylip(face % 8 >= 5);
        CharData::setBruising(face % 8 >= 6);
        CharData::setBlackeye(face % 8 >= 7);
        // Faces 0 to 23 fill three rows with the first head, and 24 to 39 fill two rows with the
        // second.
        const Clip &head = host.show(AvatarHead::forGender(face < 24 ? "m" : "f"));
        sheet.add({}, paintClip(head, {200, 240}, 1));
    }
    sheet.save("sheets/faces");
}

TEST_F(FigureShots, DressedFigures)
{
    // Shown once and painted again after each change to CharData.
    const Clip &figure = host.show<char_body>();
    Sheet sheet({390, 420}, 4);
    for (int outfit = 0; outfit < 16; ++outfit) {
        // Runs through the bodies from 1 to AMAZON and then starts again.
        CharData::setBody(outfit % CharData::AMAZON + 1);
        pickFace();
        // The first round of bodies gets no gear picked for it.
        if (outfit >= CharData::AMAZON)
            pickGear();
        sheet.add(CharData::helmet(), paintClip(figure, {390, 420}, 1.5));
    }
    sheet.save("sheets/figures");
    CharData::setBody(CharData::FREEMAN);
    // Both sizes frame the same 260 by 280 area: 390 / 1.5 and 1040 / 4 are each 260. Only the
    // body is set anew, so the face and gear are those of the last outfit.
    saveShot("char_body", paintClip(figure, {1040, 1120}, 4));
}

TEST_F(FigureShots, HairUnderHelmets)
{
    const Clip &head = *host.show<char_body>().findChild<Clip *>("head");
    const QString prefix = "worn_m_head_";
    // The 16 columns match the 16 styles below, so each helmet has a row of its own. Change both
    // together.
    Sheet sheet({125, 150}, 16);
    for (const QString &helmet : Art::names(prefix)) {
        CharData::setHelmet(helmet.mid(prefix.size()));
        for (int style = 0; style < 16; ++style) {
            // The left half of a row is the Freeman and the right half the Amazon, each with hair
            // 1 to 8. Style 10, for example, is the Amazon with hair 3.
            CharData::setBody(style < 8 ? CharData::FREEMAN : CharData::AMAZON);
            CharData::setHair(style % 8 + 1);
            CharData::setFacialhair(style % 8 + 1);
            sheet.add(CharData::helmet(), paintClip(head, {125, 150}, 1));
        }
    }
    sheet.save("sheets/helmets");
}

TEST_F(FigureShots, SwordFightWithDust)
{
    Clip &fight = host.show<SwordFight>();
    Sheet sheet({200, 200}, 8);
    // The fight is ticked after it is painted, so frame 1 is the state before any tick.
    for (int frame = 1; frame <= 48; ++frame, fight.tick())
        sheet.add(QString::number(frame), paintClip(fight, {200, 200}, 1));
    sheet.save("sheets/sword_fight");
}
