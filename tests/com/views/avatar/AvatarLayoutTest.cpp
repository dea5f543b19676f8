/*
 * Tests the face editor from stored look to saved look. A look is a list of name:value pairs; the
 * editor reads it, applies changes to the shared CharData that the preview is drawn from, and
 * sends the pairs on DONE, while closing puts the old values back. Choosing a gender leads to the
 * areas of the face, which go round in a circle, and some of them have a colour and a strength.
 * Because CharData is shared state, tests check it beside the editor's own fields.
 */
#include "com/views/avatar/AvatarLayout.h"

#include "figure/CharData.h"
#include "support/Clips.h"
#include "support/GameTest.h"

namespace {

// The pairs stand in the order in which the editor sends them, so a saved look can be compared as
// a whole string. A tint of 0 means untinted.
const QString storedLook =
    "hair:3,hairTint:16711680,hairTintMultiplier:0.4,faceshape:2,skinTint:0,skinTintMultiplier:0.5,"
    "facialhair:4,beardTint:65280,beardTintMultiplier:1,brows:5,eyeshape:6,nose:2,mouth:3,"
    "skinmods:4,ears:5";

class AvatarLayoutTest : public GameTest
{
protected:
    AvatarLayout &openEditor(const QString &look)
    {
        startAs(5, {}, "Mercatores");
        ModelStage::set(&Model::avatar, look);
        model().chkAvatar();
        shell().showCustomize("avatar");
        return overlay<AvatarLayout>();
    }

    // The call's arguments are player, look and gender. A save must have been sent already, as
    // last() needs a call to return.
    QString savedLook() const { return net.sent("updateAvatar").last().at(1); }
};

} // namespace

TEST_F(AvatarLayoutTest, APlayerEditsAndSavesAFace)
{
    const AvatarLayout &editor = openEditor(storedLook);
    // Editing starts at the face shape. One area on is the hair, where the choice goes from 3 to
    // 4, the colour becomes 3368652 (0x3366CC) and the strength 0.5. Two areas back, past the face
    // and round the end, lies the last area, whose skinmods drop from 4 to 3.
    for (const char *button : {"Female", "Next area", "Next choice", "Color", "#3366cc", "Strength",
                               "Previous area", "Previous area", "Previous choice", "DONE"})
        tap(button);

    const QString edited = QString(storedLook)
                               .replace("hair:3,hairTint:16711680,hairTintMultiplier:0.4",
                                        "hair:4,hairTint:3368652,hairTintMultiplier:0.5")
                               .replace("skinmods:4", "skinmods:3");
    EXPECT_EQ(net.sent("updateAvatar"), QList<QStringList>({{player, edited, "f"}}));
    EXPECT_EQ(*model().avatar, edited);
    EXPECT_EQ(*model().gender, "f");
    EXPECT_EQ(CharData::hairTint(), 0x3366CCu);
    EXPECT_FALSE(*editor.visible);
}

TEST_F(AvatarLayoutTest, AStoredLookGoesOutInOrderWithoutWhatIsUnknown)
{
    // The pairs arrive reversed, with 0.4 written as 0.40, an unknown key, a hair entry without a
    // value and a trailing comma. The saved look must have the usual order and spelling, and the
    // bare hair entry must not displace hair:3.
    QStringList pairs = QString(storedLook).replace("0.4", "0.40").split(',');
    std::ranges::reverse(pairs);
    AvatarLayout &editor = openEditor(pairs.join(',') + ",gender:f,hair,");
    editor.selectGender("m");
    editor.doneBttn.tap();
    EXPECT_EQ(savedLook(), storedLook);
}

TEST_F(AvatarLayoutTest, WithNoStoredLookItSavesWhatThePreviewShows)
{
    AvatarLayout &editor = openEditor("");
    editor.selectGender("m");
    // The picture of the untouched figure serves as the reference. It must come back after an
    // abandoned change, and once more after saving, which proves that the values sent are the ones
    // that were drawn.
    const QImage ofTheClass = drawn(*editor.uic.clip());
    editor.nextChoice();
    editor.closeMe();
    shell().showCustomize("avatar");
    EXPECT_EQ(drawn(*editor.uic.clip()), ofTheClass);

    editor.doneBttn.tap();
    settle();
    EXPECT_EQ(savedLook(),
              "hair:5,hairTint:65793,hairTintMultiplier:0.7,faceshape:5,skinTint:0,"
              "skinTintMultiplier:0.5,facialhair:5,beardTint:65793,beardTintMultiplier:0.7,brows:3,"
              "eyeshape:3,nose:3,mouth:4,skinmods:1,ears:1");
    EXPECT_EQ(drawn(*editor.uic.clip()), ofTheClass);
}

TEST_F(AvatarLayoutTest, AreasGoRoundAndAWomanSkipsTheBeard)
{
    AvatarLayout &editor = openEditor(storedLook);
    // Steps through the areas and notes each label, adding the strength where the colour picker is
    // visible. Strengths read in tenths: 0.4 gives hair:4 and a multiplier of 1 gives facial:10.
    const auto walk = [&](void (AvatarLayout::*step)(), int count) {
        QStringList seen;
        while (count-- > 0) {
            (editor.*step)();
            seen.append(*editor.areaLbl
                        + (editor.cp.visible ? ':' + toText(editor.mys) : QString()));
        }
        return seen.join(' ');
    };
    editor.selectGender("m");
    // Nine steps are a full round for a man, so the walk ends on the head, where it began.
    EXPECT_EQ(walk(&AvatarLayout::nextArea, 9),
              "hair:4 facial:10 mouth nose eyes brows ears misc head:5");
    editor.selectGender("f");
    // The beard lies between hair and mouth and is skipped in both directions for a woman.
    EXPECT_EQ(walk(&AvatarLayout::nextArea, 2), "hair:4 mouth");
    EXPECT_EQ(walk(&AvatarLayout::prevArea, 3), "hair:4 head:5 misc");
    EXPECT_EQ(editor.titleText, "Shape Your Face");
    editor.goback();
    EXPECT_EQ(editor.titleText, "Choose Your Gender");
}

TEST_F(AvatarLayoutTest, ARefusedSaveKeepsTheChangesAndClosingUndoesThem)
{
    AvatarLayout &editor = openEditor(storedLook);
    editor.selectGender("m");
    editor.nextChoice();
    net.replyOnce("updateAvatar", serverError());
    editor.doneBttn.tap();
    settle();
    // The refused save leaves the editor open with the new face shape 3, ready for another try.
    // Closing then restores the stored 2 in CharData.
    EXPECT_TRUE(*editor.visible);
    EXPECT_EQ(editor.faceshape, "3");

    editor.closeMe();
    EXPECT_EQ(CharData::faceshape(), 2);
    EXPECT_FALSE(*editor.visible);
}

TEST_F(AvatarLayoutTest, TheCalloutHoldsTheButtonsUntilItCloses)
{
    AvatarLayout &editor = openEditor(storedLook);
    editor.selectGender("m");
    editor.cp.tap();
    editor.cp.callout.preview(0x0033FF);
    // The code is written without leading zeros, so 0x0033FF reads "33ff".
    EXPECT_EQ(*editor.cp.callout.ti.text, "33ff");
    EXPECT_FALSE(editor.doneBttn.enabled || editor.backBttn.enabled);

    editor.cp.callout.dismiss();
    EXPECT_TRUE(editor.doneBttn.enabled && editor.backBttn.enabled);
    // The preview alone changes nothing in the editor: dismissing the callout leaves the area
    // untinted.
    EXPECT_EQ(editor.skinTint, 0);
}

TEST_F(AvatarLayoutTest, ATypedColourIsReadAsHexadecimal)
{
    const AvatarLayout &editor = openEditor(storedLook);
    tap("Male");
    // Either case is accepted, and of too many digits the last six count, so 9876543210 gives
    // 0x543210. Text that isn't plain hexadecimal, by a leading # or a stray letter, gives 0, and
    // the picker then shows the untinted tone instead of black.
    const std::pair<QString, uint> colours[] = {
        {"Ff0000", 0xFF0000}, {"#ff0000", 0}, {"9876543210", 0x543210}, {"ffg", 0}};
    for (const auto &[typed, colour] : colours) {
        tap("Color");
        fillIn("Color code", typed);
        finger().pressKey(Qt::Key_Return);
        EXPECT_EQ(editor.skinTint, colour) << qPrintable(typed);
        EXPECT_EQ(CharData::skinTint(), colour) << qPrintable(typed);
        EXPECT_EQ(editor.cp.faceColor, QColor::fromRgb(colour ? colour : uint(editor.untintedTone)))
            << qPrintable(typed);
    }
}

TEST_F(AvatarLayoutTest, StrengthsThatThePlayerLeavesAloneGoOutAsTheyCameIn)
{
    // Tenths that don't survive arithmetic: as doubles, 7 * 0.1 is not equal to 0.7, nor 3 * 0.1
    // to 0.3. A strength worked out again from its step could therefore go out with different
    // digits.
    const QString look = QString(storedLook)
                             .replace("hairTintMultiplier:0.4", "hairTintMultiplier:0.7")
                             .replace("skinTintMultiplier:0.5", "skinTintMultiplier:0.3");
    AvatarLayout &editor = openEditor(look);
    editor.selectGender("m");
    for (int visit = 0; visit < 2; ++visit) {
        // Nine steps visit each area once and come back to the face, so merely passing through an
        // area must not rewrite its strength.
        for (int area = 0; area < 9; ++area)
            editor.nextArea();
        // Back at the face, the knob pressed on the step that it stands at.
        editor.slide(3);
        editor.doneBttn.tap();
        settle();
        EXPECT_EQ(savedLook(), look) << "visit " << visit;
        shell().showCustomize("avatar");
    }
    editor.nextArea();
    // An exact comparison of doubles, meant to catch a value rebuilt from the step.
    EXPECT_EQ(CharData::hairTintMultiplier(), 0.7);
}

TEST_F(AvatarLayoutTest, EnterCommitsThePreviewAsSoonAsTheCalloutOpens)
{
    const AvatarLayout &editor = openEditor(storedLook);
    tap("Male");
    tap("Color");
    // The colour is only previewed, yet the callout offers it again on reopening, and Enter alone
    // must then commit it.
    overlay<AvatarLayout>().cp.callout.preview(0x663300);
    overlay<AvatarLayout>().cp.callout.dismiss();
    tap("Color");
    finger().pressKey(Qt::Key_Return);
    EXPECT_EQ(editor.skinTint, 0x663300);
    EXPECT_FALSE(editor.cp.callout.visible);
    EXPECT_TRUE(editor.doneBttn.enabled);

    tap("Color");
    // No field is picked first, so this works only if the callout takes the typing as soon as it
    // opens.
    finger().type("ff0000");
    finger().pressKey(Qt::Key_Return);
    EXPECT_EQ(editor.skinTint, 0xFF0000);
}

TEST_F(AvatarLayoutTest, TheGridMarksTheColourThatTheAreaHasEachTimeItOpens)
{
    AvatarLayout &editor = openEditor(storedLook);
    tap("Male");
    const QList<int> palette = ColorPickerCallout::dataGroup();
    // Turns the marked index into its colour. An index outside the palette, as when nothing is
    // marked, gives -1.
    const auto markedColour = [&] { return palette.value(editor.cp.marked, -1); };
    EXPECT_EQ(markedColour(), -1) << "an untinted area";
    tap("Color");
    tap("#3366cc");
    tap("Color");
    EXPECT_EQ(markedColour(), 0x3366cc);
    editor.cp.callout.preview(0x663300);
    editor.cp.callout.dismiss();
    tap("Color");
    // The mark follows the committed colour; the preview of 0x663300 was dismissed and must not
    // move it.
    EXPECT_EQ(markedColour(), 0x3366cc) << "not the colour previewed last";
    editor.cp.callout.dismiss();
    editor.nextArea();
    EXPECT_EQ(markedColour(), 0xFF0000) << "the hair's";
}

TEST_F(AvatarLayoutTest, ThePaletteHoldsEachWebSafeColourOnce)
{
    const QList<int> palette = ColorPickerCallout::dataGroup();
    const QSet<int> distinct(palette.begin(), palette.end());
    // Each channel has six multiples of 0x33 from 0 to 0xFF, and 6 * 6 * 6 is 216. So 216 distinct
    // colours that all pass the check below are the complete set.
    EXPECT_EQ(palette.size(), 216);
    EXPECT_EQ(distinct.size(), 216);
    for (const int colour : palette) {
        for (const int shift : {0, 8, 16})
            EXPECT_EQ((colour >> shift & 0xFF) % 0x33, 0) << Qt::hex << colour;
    }
}
