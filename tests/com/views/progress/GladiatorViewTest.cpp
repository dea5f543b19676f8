/*
 * Covers the gladiator screen with its information, stat and skill tabs, mostly by tapping as a
 * player would and then comparing the view, the model and the calls sent. Stat steps and skill
 * points stay pending in the view until a confirm sends them in one call, so many tests look at
 * both sides of that confirm. Two fixtures open the stat tab and the skill tree, and the table for
 * the skill pips needs no game at all.
 */
#include "com/views/progress/GladiatorView.h"

#include "com/views/hud/LoadingLayout.h"
#include "com/views/hud/Notices.h"
#include "com/views/kit/Format.h"
#include "com/views/ludus/MaterialViewLayout.h"
#include "com/views/progress/SkillPips.h"
#include "com/views/progress/SkillViewLayout2.h"
#include "support/GameTest.h"

using testing::ElementsAre;

namespace {

using GladiatorScreen = GameTest;

TEST_F(GladiatorScreen, TheSkillListLowersTheOverlayThatTheCapitalRaised)
{
    startAs(3, {}, "Amazon");
    // Replies are held back so that the loading overlay can be seen while the screen waits.
    // Without this the reply could arrive before the check.
    net.holding = true;
    tap("Gladiator");
    EXPECT_TRUE(overlay<LoadingLayout>().visible);
    net.holding = false;
    settle();
    EXPECT_FALSE(overlay<LoadingLayout>().visible);
    EXPECT_TRUE(shows("The Amazon"));
    EXPECT_EQ(screen<GladiatorView>().infoView._qck, "4");

    tap("spikes");
    EXPECT_TRUE(overlay<MaterialViewLayout>().visible) << "also with none of it held";
}

TEST_F(GladiatorScreen, TheBypassOpensTheStatTabOnceAndUnderTheTutorial)
{
    startAs(3);
    // The value "skills" leads to the stat tab and not to the skill tree. The first open uses it
    // up, so the second one shows the information tab again.
    model().setGoToBypass("skills");
    model().saveGameData("zeva_gladiator", "0");
    auto &view = open<GladiatorView>();
    EXPECT_TRUE(overlay<TutorialLayout>().visible);
    EXPECT_TRUE(view.statsView.visible && view.bttnStats.isSelected);
    EXPECT_FALSE(view.infoView.visible || view.bttnInfo.isSelected);
    overlay<TutorialLayout>().close();
    EXPECT_TRUE(open<GladiatorView>().infoView.visible);
}

TEST_F(GladiatorScreen, NoLayoutOutlivesTheScreen)
{
    startAs(3);
    open<GladiatorView>();
    tap("Stats");
    tap("Skill Tree");
    // A QPointer turns null when its item is destroyed, which lets the test ask later whether the
    // node is still there.
    const QPointer<QQuickItem> node = finger().find("Heavy Hand");
    ASSERT_TRUE(node);
    bool outlived = false;
    // QObject emits destroyed from its own destructor, after the members of the view are gone but
    // before its remaining children are deleted. A node still alive at that moment would have
    // outlived the view's members.
    QObject::connect(&screen<GladiatorView>(), &QObject::destroyed, [&] { outlived = node; });
    tap("CAPITAL");
    EXPECT_EQ(screenName(), "HomeView");
    EXPECT_FALSE(outlived);
}

TEST_F(GladiatorScreen, TheExperienceBarShowsTheShareOfTheLevel)
{
    startAs(1);
    // Level 1 starts at 22 experience and spans 33, so 54 gives (54 - 22) / 33 = 32/33, one point
    // short of a full bar.
    for (const auto &[experience, share] : {std::pair{22, 0.0}, {54, 32.0 / 33}}) {
        ModelStage::set(&Model::currentXP, experience);
        EXPECT_DOUBLE_EQ(open<GladiatorView>().infoView.xpBar, share);
    }
}

struct StatPoints : GameTest
{
    GladiatorSkillsLayout &openWith(int points)
    {
        startAs(10, [points](server::Gladiator &gladiator) {
            gladiator.statPoints = points;
            // Five below the cap of 50, so a test reaches the cap with five steps and still has
            // points left.
            gladiator.willpower.max = 45;
        });
        open<GladiatorView>().bttnStats.tap();
        return screen<GladiatorView>().statsView;
    }
    static void repeat(int times, DynamicSQ &button)
    {
        // The button is tapped even after it has run out, which the tests use to push past a limit
        // on purpose.
        for (int i = 0; i < times; ++i)
            button.tap();
    }
};

TEST_F(StatPoints, OneConfirmSendsAllPendingStepsOnce)
{
    auto &tab = openWith(10);
    const double vigor = model().currentMaxVigor;
    EXPECT_FALSE(tab.bttnConfirm.enabled);
    // Two steps of vigor cost two points, the one of endurance two and the one of quickness one,
    // so 5 of the 10 points go and 5 stay.
    for (const char *stat : {"Vigor", "Vigor", "Endurance", "Quickness"})
        tap(QString("Increase ") + stat);
    // Pending steps have to survive a change of tab, so the colour is checked only after leaving
    // and coming back.
    tap("Information");
    tap("Stats");
    EXPECT_EQ(*tab.vigor.fontColor, Theme::green);
    // The second tap comes before the reply has settled and must not send the steps again.
    repeat(2, tab.bttnConfirm);
    settle();

    ASSERT_EQ(net.sent("updateSkills").size(), 1);
    EXPECT_THAT(net.sent("updateSkills")[0].mid(0, 8),
                ElementsAre(player, "5", "2", "0", "1", "0", "0", "1"));
    EXPECT_EQ(tab.vigor.total, vigor + 20);
    EXPECT_EQ(*tab.vigor.fontColor, Theme::deepOrange);
    EXPECT_EQ(tab.vigor.changeNote, "");
    EXPECT_TRUE(shows("5 stat points to spend"));
    EXPECT_FALSE(tab.bttnConfirm.enabled);
}

TEST_F(StatPoints, StepsStayWithinThePointsAndTheWillpowerCap)
{
    auto &tab = openWith(8);
    // Only five of the six taps count, because 45 + 5 reaches the cap. That leaves 3 of the 8
    // points, and lowering strength, which has no pending step, gives nothing back.
    repeat(6, tab.willpower.increase);
    tab.strength.decrease.tap();
    EXPECT_EQ(tab.tempTrainingPoints, 3);
    repeat(2, tab.endurance.increase);
    EXPECT_EQ(tab.tempTrainingPoints, 1) << "a step of endurance takes two";
    repeat(2, tab.strength.increase);
    EXPECT_EQ(tab.tempTrainingPoints, 0);
    // Just one step of endurance was taken, so the first tap returns its two points and the second
    // does nothing.
    repeat(2, tab.endurance.decrease);
    EXPECT_EQ(tab.tempTrainingPoints, 2);

    tab.bttnConfirm.tap();
    settle();
    // Two points are left after the confirm, so it is the cap of 50 that refuses this step and not
    // a lack of points.
    tab.willpower.increase.tap();
    EXPECT_EQ(tab.willpower.total, 50);
}

TEST_F(StatPoints, TheNotesTellWhatTheStepsBuy)
{
    auto &tab = openWith(10);
    // One step is worth 10 vigor, 0.25 damage, 0.5 maximum mitigation or 0.2 percent, so seven
    // steps of quickness read +1.4%. Vigor mentions mitigation only once the steps gain some: 20
    // more brings none, 30 brings one.
    const std::tuple<StatStepper *, int, const char *> cases[] = {
        {&tab.vigor, 2, "+20\nVigor"},
        {&tab.vigor, 3, "+30 Vigor\n+1 Mitigation"},
        {&tab.vigor, 8, "+80 Vigor\n+3 Mitigation"},
        {&tab.willpower, 2, "+2\nWillpower"},
        {&tab.endurance, 2, "+2\nEndurance"},
        {&tab.strength, 1, "+0.25\nDamage"},
        {&tab.fortitude, 3, "+1.5\nMax Mitigation"},
        {&tab.quickness, 7, "+1.4%\nParry/Dodge/Crit"},
    };
    for (const auto &[row, steps, note] : cases) {
        repeat(steps, row->increase);
        EXPECT_EQ(row->changeNote, note);
        // Taking the steps back gives each case the full ten points, and eight steps of vigor need
        // most of them.
        repeat(steps, row->decrease);
    }
}

TEST_F(StatPoints, AHeldButtonRepeatsUntilItIsReleasedOrThePointsRunOut)
{
    auto &tab = openWith(30);
    const auto hold = [this](const QString &name, int frames) {
        finger().press(*finger().find(name));
        pass(frames * displayFrame);
        finger().release();
        // Time runs on after the release, so a button that kept repeating would show up in the
        // counts.
        pass(1s);
    };
    hold("Increase Strength", 30);
    EXPECT_EQ(tab.strength.steps, 21);
    // Strength took 21 of the 30 points, so this hold runs out of points after nine steps while
    // the button is still down.
    hold("Increase Fortitude", 60);
    EXPECT_EQ(tab.fortitude.steps, 9);
    hold("Decrease Strength", 60);
    EXPECT_EQ(tab.strength.steps, 0);
    // Lowering strength frees 21 points. If the fortitude button had merely stalled at zero
    // points, it would start to spend them here.
    EXPECT_EQ(tab.tempTrainingPoints, 21) << "no button that ran out is still repeating";
}

TEST(SkillPips, APipForEachPointThatASkillHoldsUpToTenLitForThoseSpent)
{
    const QList<bool> none;
    // The number of pips is rounded down and cut at ten, while a part of a spent point lights a
    // whole pip: 2.5 spent of 4 lights three. Zero, a negative number and NaN give no pips, and
    // 1e18 must be cut to ten like any other large number.
    const struct
    {
        double most, spent;
        QList<bool> pips;
    } cases[] = {
        {0, 0, none},
        {-2, 1, none},
        {qQNaN(), 1, none},
        {3, 1, {true, false, false}},
        {2.9, 2, {true, true}},
        {4, 2.5, {true, true, true, false}},
        {12, 11, QList<bool>(10, true)},
        {1e18, 0, QList<bool>(10, false)},
    };
    for (const auto &step : cases) {
        SCOPED_TRACE(testing::Message() << step.most << " " << step.spent);
        EXPECT_EQ(SkillPips::of(step.most, step.spent), step.pips);
    }
}

struct SkillTree : GameTest
{
    GladiatorSkillTreeLayout &openTree()
    {
        open<GladiatorView>().bttnSkills.tap();
        return screen<GladiatorView>().skillsView;
    }
    SkillViewLayout2 &popup() const { return overlay<SkillViewLayout2>(); }
};

TEST_F(SkillTree, PointsSpentInOneSkillUnlockOthers)
{
    startAs(3);
    auto &tree = openTree();
    const auto tiers = tree.tiers.rows();
    tap("Keen Edge");
    EXPECT_EQ(popup().skimg, "assets/dynskills/sk_crit_dis.png");
    // A locked skill still opens its popup, but without a button to add points.
    EXPECT_EQ(finger().find("Add a point"), nullptr);
    tap("CLOSE");

    tap("Heavy Hand");
    // Holding the button repeats the step, so three points gather from one press and then go out
    // in a single call.
    press("Add a point");
    pass(1s);
    finger().release();
    tap("CONFIRM");

    ASSERT_EQ(net.sent("updateSkillPts").size(), 1);
    EXPECT_EQ(stored().skills["sk_dmg"], 3);
    EXPECT_EQ(tree.node("sk_dmg")->spentPts, 3);
    EXPECT_TRUE(tree.node("sk_crit")->unlocked);
    EXPECT_FALSE(tree.node("sk_str")->unlocked);
    EXPECT_TRUE(shows("Unlocked at 2 points"));
    EXPECT_EQ(tree.tiers.rows(), tiers) << "the list keeps its place";
}

TEST_F(SkillTree, ASkillWithPointsGlowsAndPointsToSpendAreGreen)
{
    startAs(9, [](server::Gladiator &gladiator) { gladiator.skills["sk_dmg"] = 3; });
    auto &tree = openTree();
    EXPECT_FALSE(tree.nothingToTeach);
    EXPECT_EQ(tree.node("sk_dmg")->glow, Theme::gold);
    EXPECT_EQ(tree.node("sk_crit")->glow, QColor(Qt::transparent));
    ModelStage::set(&Model::currentSkillPoints, 0);
    EXPECT_EQ(tree.statPtsColor, Theme::white);
    ModelStage::set(&Model::currentSkillPoints, 2);
    EXPECT_EQ(tree.statPtsColor, Theme::green);

    // The signal is emitted directly, so the test does not depend on finding the node by its name
    // on the screen.
    emit tree.node("sk_dmg")->tapped();
    EXPECT_EQ(popup().pointsColor, Theme::white);
    popup().inc.tap();
    EXPECT_EQ(popup().pointsColor, Theme::green);
    EXPECT_EQ(popup().pointsTxt, "4 / " + Format::amount(popup().posPts));
    EXPECT_EQ(popup().pips, SkillPips::of(popup().posPts, 4));
}

TEST_F(SkillTree, ThePopupKeepsWithinTheSkillAndSendsNothingWhenAllIsTakenBack)
{
    startAs(9, [](server::Gladiator &gladiator) { gladiator.skills["sk_dmg"] = 3; });
    emit openTree().node("sk_dmg")->tapped();
    // From 3 points the popup stops at 5, so the third tap adds nothing. On the way down it stops
    // at the 3 already stored, because spent points cannot be taken back here.
    for (int i = 0; i < 3; ++i)
        popup().inc.tap();
    EXPECT_EQ(popup().spentPts, 5);
    for (int i = 0; i < 3; ++i)
        popup().dec.tap();
    EXPECT_EQ(popup().spentPts, 3);
    tap("CLOSE");
    EXPECT_FALSE(popup().visible);
    EXPECT_EQ(net.sent("updateSkillPts").size(), 0);
}

TEST_F(SkillTree, ARefusedSpendChangesNothing)
{
    startAs(3);
    emit openTree().node("sk_dmg")->tapped();
    net.replyOnce("updateSkillPts", {{"UPDATED", amf::Value::object({{"status", "failed"}})}});
    tap("Add a point");
    tap("CONFIRM");
    EXPECT_EQ(net.sent("getSkills").size(), 1);
    EXPECT_EQ(alertTitle(), "");
    EXPECT_FALSE(popup().visible);
}

TEST_F(SkillTree, UnknownSkillsAreIgnoredAndAnEmptyEntryEndsTheList)
{
    const auto skill = [](const char *uid, const char *needed) {
        return amf::Value::object(
            {{"uid", uid}, {"name", uid}, {"pts", "1e18"}, {"req_pts", needed}});
    };
    startAs(3);
    // The unknown sk_flight does not count towards the points spent, which is why the total is 1
    // and not 8.
    ModelStage::set(&Model::currentSkillsSpent, {"sk_flight:7", "sk_dmg:1", ""});
    // The empty array ends the list, so sk_crit behind it is never shown. A needed count that is
    // no number, "many", keeps its skill locked and must not pass for zero.
    net.replyOnce("getSkills", amf::Value::array({skill("sk_flight", "0"), skill("sk_dmg", "0"),
                                                  skill("sk_str", "many"), amf::Value::array({}),
                                                  skill("sk_crit", "0")}));
    auto &tree = openTree();
    EXPECT_EQ(tree.ptsSpent, 1);
    EXPECT_TRUE(shows("sk_str"));
    EXPECT_FALSE(tree.node("sk_str")->unlocked);
    EXPECT_FALSE(shows("sk_flight") || shows("sk_crit"));
}

} // namespace
