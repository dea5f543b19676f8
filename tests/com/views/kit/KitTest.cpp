/*
 * Checks the small parts that the screens are built from: number formats, buttons, map pieces, the
 * text field, delayed loading, plain texts and the stage. Many tests make a part with no parent
 * and read its properties straight after setting them. The others start the game, because they
 * depend on what is drawn, covered or laid out in the real window. Frame timing goes through
 * pass(), and finger().frame() brings the scene up to date before it is measured.
 */
#include "com/views/kit/BannerButton.h"
#include "com/views/kit/DynamicMAP.h"
#include "com/views/kit/DynamicSQ.h"
#include "com/views/kit/Format.h"
#include "com/views/kit/MaterialLayout.h"
#include "com/views/kit/TextField.h"
#include "shell/GameWindow.h"
#include "shell/ZEVA.h"
#include "support/GameTest.h"
#include "ui/TextItem.h"

#include <QQmlComponent>
#include <QQmlIncubationController>

namespace {

using Kit = GameTest;

TEST_F(Kit, QuantitiesAreAbbreviated)
{
    MaterialLayout chip(nullptr);
    // The limits belong to the lower step: 10,000 is written out and 10,001 becomes 10k+, and
    // 1,000,000 is still 500k+. Fractions are cut, so 2.5 reads 2. The last quantity would wrap
    // round to 5 in 32 bits.
    const std::pair<double, const char *> cases[] = {
        {-3, "-3"},     {2.5, "2"},         {10'000, "10000"},    {10'001, "10k+"},
        {1e6, "500k+"}, {1e6 + 1, "1mil+"}, {0x1p32 + 5, "1mil+"}};
    for (const auto &[quantity, text] : cases) {
        chip.qty = quantity;
        EXPECT_EQ(chip.qtyLbl, text);
    }
    EXPECT_EQ(Format::amount(9'999'999), "9,999,999");
    // Cut and not rounded, as 12.59 would otherwise read 12.6.
    EXPECT_EQ(Format::amount(-12'590'000), "-12.5M");
    EXPECT_EQ(Format::amount(qQNaN()), "-");
    EXPECT_EQ(Format::brief(99'999), "99,999");
    EXPECT_EQ(Format::brief(123'456), "123K");
    EXPECT_EQ(Format::brief(-1'234'567), "-1.2M");
    EXPECT_EQ(Format::brief(qInf()), "-");
    // Takes text: small numbers keep their decimals, larger ones are shortened, and what is no
    // number comes back unchanged.
    EXPECT_EQ(Format::value("19.6"), "19.6");
    EXPECT_EQ(Format::value("999.9"), "999.9");
    EXPECT_EQ(Format::value("308655.8"), "308K");
    EXPECT_EQ(Format::value("10000010.5"), "10M");
    EXPECT_EQ(Format::value("-"), "-");
}

TEST_F(Kit, BannerButtonsAreOneGroup)
{
    BannerButton first(nullptr, "A", true);
    BannerButton second(nullptr, "B");
    EXPECT_TRUE(first.isSelected);
    second.tap();
    // The second tap shows that a chosen button stays chosen; it does not switch itself off.
    second.tap();
    EXPECT_FALSE(first.isSelected);
    EXPECT_TRUE(second.isSelected);
}

TEST_F(Kit, AHeldStepButtonRepeatsAfterTenFrames)
{
    StepButton plus(nullptr, "plus");
    int steps = 0;
    QObject::connect(&plus, &DynamicSQ::tapped, [&steps] { ++steps; });
    plus.setPressed(true);
    // Ten frames pass before the repeating begins, then one step comes with each frame: 30 - 10 =
    // 20. The second after the release must add none.
    pass(30 * displayFrame);
    plus.setPressed(false);
    pass(1s);
    EXPECT_EQ(steps, 20);
}

TEST_F(Kit, AButtonShowsItsPriceInTokensBeforeCoinsAndItsMarkBeforeItsType)
{
    // The first six fields are set on the button and the last four are expected. Tokens win over
    // coins, and coins over the second label: with 5 tokens, 300 coins and "x" the button shows 5
    // and the token icon. A type without a picture leaves the icon empty.
    const struct
    {
        const char *mark, *type, *label, *tokens, *coins, *label2;
        const char *icon, *name, *subText, *subIcon;
    } cases[] = {
        {"", "", "GO", "", "", "", "", "GO", "", ""},
        {"plus", "video", "", "", "", "", "assets/images/plusIconB.png", "plus", "", ""},
        {"", "video", "WATCH", "", "", "free", "assets/images/video_arrow2.png", "WATCH", "free",
         ""},
        {"", "unknown", "BUY", "5", "300", "x", "", "BUY", "5", "icon_token"},
        {"", "", "BUY", "", "300", "x", "", "BUY", "300", "icon_gold"},
    };
    for (const auto &step : cases) {
        SCOPED_TRACE(step.name);
        DynamicSQ button(nullptr, step.label);
        button.plusOrMinus = step.mark;
        button._bttnType = step.type;
        button._tkns = step.tokens;
        button._coins = step.coins;
        button._bttnLabel2 = step.label2;
        EXPECT_EQ(button.icon, step.icon);
        EXPECT_EQ(button.accessibleName, step.name);
        EXPECT_EQ(button.subText, step.subText);
        EXPECT_EQ(button.subIcon, step.subIcon);
    }
}

TEST_F(Kit, AMapShowsItsOwnPiecesAsTheyWereWhenItsColourWasSet)
{
    // The first entry names the colour, and each later one stands for the piece at its position.
    // Zero means not owned; the "1" at position 2 and the "3" at position 4 give green_2 and
    // green_4. The number itself does not choose the picture.
    ModelStage::set(&Model::map_green, QStringList{"green", "0", "1", "0", "3"});
    DynamicMAP map(nullptr, "green");
    // Emptied after the map was made, so the pieces below can come only from what it read at that
    // time.
    ModelStage::set(&Model::map_green, QStringList());
    EXPECT_THAT(*map.pieces, testing::ElementsAre("assets/images/qd/maps/green_2.png",
                                                  "assets/images/qd/maps/green_4.png"));
}

TEST_F(Kit, AnOverlayTakesTheTapsMeantForWhatLiesUnderIt)
{
    startAs(3);
    app().showCustomize("willpower");
    // find() gives null for a control that is covered, though the tab itself is still there.
    EXPECT_EQ(finger().find("TASKS"), nullptr);
    tap("Close");
    tap("TASKS");
    EXPECT_EQ(screenName(), "TaskView");
}

TEST_F(Kit, AFieldsPromptGivesWayToThePlayersTextAndComesBackWhenTheyLeaveItEmpty)
{
    struct Step
    {
        // No value means that nothing is typed in this step, which differs from typing an empty
        // text.
        std::optional<QString> typed;
        bool focused;
        QString text;
    };
    TextField field(nullptr);
    field.promptWith("Enter Promo");
    EXPECT_EQ(field.text, "Enter Promo");
    for (const Step &step :
         {Step{{}, false, "Enter Promo"}, Step{{}, true, ""}, Step{{}, false, "Enter Promo"},
          Step{{}, true, ""}, Step{"Rufus", false, "Rufus"}, Step{{}, true, "Rufus"},
          Step{"", true, ""}, Step{{}, false, "Enter Promo"}}) {
        // The text is edited before the change of focus is announced. So "Rufus" is already there
        // when the field is left, and the prompt must not replace it.
        if (step.typed)
            field.edit(*step.typed);
        emit field.focusChanged(step.focused);
        EXPECT_EQ(field.text, step.text) << step.typed.value_or("-").toStdString() << step.focused;
    }
}

TEST_F(Kit, WhatIsMadeLaterStaysOutOfSightUntilItIsWhole)
{
    QQmlEngine engine;
    // Creates the delayed content only while incubateWhile() runs, which lets the test stop
    // halfway.
    QQmlIncubationController incubation;
    engine.setIncubationController(&incubation);
    // Made before the screen, as the screen's end changes the loader's children once more.
    std::atomic<bool> goOn = true;
    QQmlComponent layout(&engine);
    layout.setData(R"(
        import QtQuick
        import Zeva

        Item {
            id: root
            property bool open
            width: 320
            height: 370

            Later {
                sourceComponent: Backdrop {
                    visible: root.open
                }
            }
        })",
                   // Beside the layouts, to find them as theirs do.
                   QUrl("qrc:/Zeva/Opening.qml"));
    const std::unique_ptr<QQuickItem> screen(qobject_cast<QQuickItem *>(layout.create()));
    ASSERT_TRUE(screen) << layout.errorString().toStdString();
    QQuickItem &later = *screen->childItems().value(0);

    // Stops as soon as the dialog is put in its place, before its bindings have been evaluated.
    QObject::connect(&later, &QQuickItem::childrenChanged, [&goOn] { goOn = false; });
    incubation.incubateWhile(&goOn);
    ASSERT_EQ(later.childItems().size(), 1);
    const QQuickItem &dialog = *later.childItems().first();
    // An item is visible by default until its binding to root.open has been evaluated. Unless it
    // is kept hidden, the dialog would flash up here for a moment.
    EXPECT_FALSE(dialog.isVisible());

    goOn = true;
    incubation.incubateWhile(&goOn);
    // Now complete, the dialog is handed out as the item and follows its own binding: hidden while
    // open is false, shown once it is true.
    EXPECT_EQ(later.property("item").value<QQuickItem *>(), &dialog);
    EXPECT_FALSE(dialog.isVisible());
    screen->setProperty("open", true);
    EXPECT_TRUE(dialog.isVisible());
}

/// The visible texts under the item that read so.
QList<const TextItem *> textsReading(const QQuickItem &item, const QString &text)
{
    QList<const TextItem *> found;
    for (const QQuickItem *child : item.childItems()) {
        // A hidden child is skipped together with everything below it. The starting item itself is
        // not compared.
        if (!child->isVisible())
            continue;
        if (const auto *shown = qobject_cast<const TextItem *>(child);
            shown && shown->shownText() == text)
            found.append(shown);
        found += textsReading(*child, text);
    }
    return found;
}

TEST_F(Kit, ABadgeShowsItsWholeCountHoweverLarge)
{
    startAs(3);
    // Unusual numbers, so that just one text on the screen reads the same. QString::number()
    // writes a double with six significant digits, so a count of seven digits would come out in
    // exponent form and match nothing.
    for (const double count : {777, 4321, 98765}) {
        ModelStage::set(&Model::unreadTribunePosts, count);
        finger().frame();
        const auto badges = textsReading(*window().contentItem(), QString::number(count));
        ASSERT_EQ(badges.size(), 1) << count;
        EXPECT_TRUE(badges.first()->fits()) << count;
    }
}

TEST_F(Kit, MarkupInAPlainTextIsShownAsItStands)
{
    startAs(3);
    app().showAlert("<b>Hail</b>", "<img src='http://localhost:1/x.png'>");
    EXPECT_TRUE(shows("<b>Hail</b>"));
    EXPECT_TRUE(shows("<img src="));
}

TEST_F(Kit, TheStageKeepsItsProportionsBetweenBlackBars)
{
    startAs(3);
    window().resize(1000, 780);
    finger().frame();
    // The stage keeps 8 to 13: a height of 780 allows a width of 480, and the remaining 520 are
    // split into two bars of 260. The pixels at 250 and 270 lie on either side of the left edge.
    EXPECT_EQ(window().stage()->mapRectToScene(window().stage()->boundingRect()),
              QRectF(260, 0, 480, 780));
    const QImage picture = window().grabWindow();
    EXPECT_EQ(picture.pixelColor(250, 400), QColor(Qt::black));
    EXPECT_NE(picture.pixelColor(270, 400), QColor(Qt::black));
}

} // namespace
