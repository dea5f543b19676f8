/*
 * Checks the size, tint, layers and animation of clips. The first tests set up a Clip and look at
 * its size or at the image it draws. The animation tests show a clip in a ClipHost, tie the host
 * to a ClipView inside a plain item, and move the fake clock with pass(), so the number of ticks
 * is exact.
 */
#include "support/Clips.h"
#include "support/GameTest.h"
#include "ui/Attention.h"
#include "ui/clip/ClipView.h"

using ClipTest = GameTest;

TEST_F(ClipTest, KeepsItsProportionsInsideTheSizeItIsGiven)
{
    Clip clip;
    clip.setCanvas({0, 0, 100, 200});
    clip.setWidth(260);
    EXPECT_EQ(clip.width(), 100) << "one side alone does not make it grow";
    clip.setHeight(280);
    // The smaller scale wins: 260 / 100 is 2.6 and 280 / 200 is 1.4, so the width is 100 * 1.4. A
    // width of 50 then gives 0.5, and a height of 100.
    EXPECT_DOUBLE_EQ(clip.width(), 140);
    clip.setWidth(50);
    EXPECT_DOUBLE_EQ(clip.height(), 100);
}

TEST_F(ClipTest, ATintChangesSkinAndHairButNotTheOutline)
{
    const ColorTransform halfBlue{0.5, 0, 0, 128};
    // Red of the first fill is 227 * 0.5, rounded to 114 or 72 in hex; blue is 114 * 0.5 + 128 =
    // 185, or b9.
    EXPECT_EQ(halfBlue.recolour(R"(fill="#e3a672" stroke="#2b1708" fill="#422911")"),
              R"(fill="#7253b9" stroke="#2b1708" fill="#211589")");

    // At full strength, nothing of the palette's own tones may be left in the art.
    for (const QString picture : {"head_m_faceshape_1", "head_m_hair_5", "skin_slave_torso"}) {
        Clip clip(picture);
        clip.setCanvas({0, 0, 400, 480});
        clip.setColorTransform({0, 0, 0, 255});
        const QImage image = drawn(clip);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                // The skin tone e3a672 has 113 more red than blue and would fail, while the
                // outline 2b1708 has only 35 more and may stay.
                ASSERT_LT(qRed(pixel) - qBlue(pixel), 45) << picture.toStdString();
            }
        }
    }
}

TEST_F(ClipTest, LayersThatLookAlikeAreDrawnOnce)
{
    Clip first("crown");
    Clip second("crown");
    for (Clip *clip : {&first, &second}) {
        clip->setCanvas({0, 0, 184, 116});
        clip->setLayered();
    }
    second.setY(20);
    // The same cache key means the very same image, so a clip's own position is no part of what
    // its layer holds.
    EXPECT_EQ(drawn(first).cacheKey(), drawn(second).cacheKey());
    second.add("mark", QString("dust1"));
    EXPECT_NE(drawn(first), drawn(second));
}

TEST_F(ClipTest, AnimatesOnlyWhileItsViewIsVisible)
{
    struct Counter : Clip
    {
        Counter() { setCanvas({0, 0, 1, 1}); }
        Clock::Duration pace() const override { return 100ms; }
        void tick() override { setY(++ticks); }
        int ticks = 0;
    };
    ClipHost host;
    host.show<Counter>();
    QQuickItem panel;
    ClipView view(&panel);
    view.setHost(&host);
    const Counter &counter = host.show<Counter>();

    pass(1s);
    EXPECT_EQ(counter.ticks, 10);
    panel.setVisible(false);
    pass(1s);
    EXPECT_EQ(counter.ticks, 10);
    // Ends visible after several changes; ticks that ran twice as fast afterwards would show a
    // second timer left running.
    for (const bool visible : {true, false, true})
        panel.setVisible(visible);
    pass(1s);
    EXPECT_EQ(counter.ticks, 20);
}

TEST_F(ClipTest, AnAmbientLoopRestsWhileThePlayerIsAway)
{
    // A clip that can be ambient or not, and whose y tells whether it last ticked or was put to
    // rest.
    struct Loop : Clip
    {
        explicit Loop(bool isAmbient)
            : isAmbient(isAmbient)
        {
            setCanvas({0, 0, 1, 1});
        }
        Clock::Duration pace() const override { return 1s; }
        void tick() override { setY(++ticks); }
        bool ambient() const override { return isAmbient; }
        void rest() override { setY(0); }
        bool isAmbient;
        int ticks = 0;
    };
    QQuickItem panel;
    ClipHost blinkHost;
    ClipHost loadingHost;
    ClipView blinkView(&panel);
    ClipView loadingView(&panel);
    blinkView.setHost(&blinkHost);
    loadingView.setHost(&loadingHost);
    const Loop &blink = blinkHost.show<Loop>(true);
    const Loop &loading = loadingHost.show<Loop>(false);
    const auto press = [&panel] {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
        QCoreApplication::sendEvent(&panel, &key);
    };
    const int ticksInSpan = int(Attention::span / 1s);

    press();
    pass(Attention::span + 1min);
    // The span ends just as its last tick is due, and the rest comes first, so that tick is
    // missing.
    EXPECT_EQ(blink.ticks, ticksInSpan - 1);
    EXPECT_EQ(blink.pose().y, 0);
    // The loop that is not ambient also ticks through the extra minute, 60 times.
    EXPECT_EQ(loading.ticks, ticksInSpan + 60);

    press();
    pass(1s);
    EXPECT_EQ(blink.ticks, ticksInSpan);
}
