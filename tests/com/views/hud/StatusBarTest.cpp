/*
 * Runs the game on a test clock, phone and network and checks what the top of the screen and its
 * overlays make of it. The GameClock tests move time with pass() and then compare up to three
 * views of one event: the label or model value, the record behind stored(), and the confirmations
 * sent to the server. The Hud and DebugLog tests change a model field or use a control and read
 * the text or colour that follows. startAs() comes before the checks, since it begins the game
 * that app(), model() and the overlays belong to.
 */
#include "com/views/hud/StatusBar.h"

#include "com/views/hud/AlertCustomLayout.h"
#include "com/views/hud/AlertLayout.h"
#include "com/views/hud/BugLayout.h"
#include "com/views/hud/Notices.h"
#include "com/views/kit/Theme.h"
#include "shell/GameWindow.h"
#include "shell/ZEVA.h"
#include "support/GameTest.h"

namespace {

struct GameClock : GameTest
{
    // The third argument of a checkGladiatorStats_forge call names what ran out, such as
    // "endurance", "income" or "pits". Sending order and repeats are kept, so two regained points
    // give two entries.
    QStringList confirmed() const
    {
        QStringList kinds;
        for (const QStringList &call : net.sent("checkGladiatorStats_forge"))
            kinds.append(call[2]);
        return kinds;
    }
};

TEST_F(GameClock, AnEnergyCountsDownAndEachPointIsConfirmed)
{
    // The phone goes in before the start, so that it is there when the game sets its first
    // reminders.
    phone.install(FakePhone::Android);
    startAs(3, [](server::Gladiator &gladiator) { gladiator.endurance.value = 1; });
    const StatusBar &bar = app().statusbar;
    EXPECT_EQ(bar.enduranceLbl, "5:00") << "before the first tick";

    pass(290s);
    EXPECT_EQ(bar.enduranceLbl, "0:10");
    // Ten seconds remain for the second point and a full 300 for the third: 10 + 300 = 310.
    EXPECT_EQ(phone.reminders[Reminders::REFRESH_ENDURANCE].delay, 310s);
    pass(10s);
    EXPECT_EQ(bar.enduranceLbl, "0:00");
    // 0:00 stays on show for one second. The request and the next countdown come with the tick
    // after it, 301 seconds from the start.
    EXPECT_TRUE(confirmed().isEmpty());
    pass(1s);
    EXPECT_EQ(bar.enduranceLbl, "5:00");
    EXPECT_EQ(stored().endurance.value, 2);

    pass(1h);
    EXPECT_EQ(bar.enduranceLbl, "Endurance");
    EXPECT_EQ(model().currentEndurance, 3);
    // One entry for each point regained, from 1 to 2 and from 2 to 3. The rest of the hour adds
    // none, as nothing counts down at the maximum.
    EXPECT_THAT(confirmed(), testing::ElementsAre("endurance", "endurance"));
    EXPECT_FALSE(phone.reminders.contains(Reminders::REFRESH_ENDURANCE));
}

TEST_F(GameClock, IncomeIsPaidAtOnceAndThenAgreesWithTheServer)
{
    startAs(3, [](server::Gladiator &gladiator) { gladiator.followers[1] = 10; });
    // Worked out before time moves, because the payment changes currentCoin itself.
    const double expected = model().currentCoin + model().currentIncome;
    ASSERT_GT(model().currentIncome, 0);
    pass(1h);
    net.holding = true;
    pass(1s);
    EXPECT_EQ(model().currentCoin, expected);
    EXPECT_EQ(stored().coins, expected);
    EXPECT_THAT(confirmed(), testing::ElementsAre("income"));
}

TEST_F(GameClock, APitFightRunsOutUnlessARecordHasEndedIt)
{
    startAs(3);
    // Used twice, so that both halves begin with the same countdown and record and differ only in
    // what happens before the time is up.
    const auto beginFight = [] {
        model().startPitCountdown(3);
        model().updateGladiator(GladiatorRecord(
            {{"upd_name", player}, {"upd_pits", "1:2:x"}, {"upd_experience", "110"}}));
    };
    beginFight();
    EXPECT_EQ(model().currPitTime, "0:03");
    pass(1s);
    EXPECT_EQ(model().currPitTime, "0:02");
    // The gladiator's data is left as it is; what matters is that the update comes with two
    // seconds to go. The ten seconds after it would be more than enough for a countdown still
    // running.
    arrange([](server::Gladiator &) {});
    pass(10s);
    EXPECT_FALSE(confirmed().contains("pits"));

    beginFight();
    // Three seconds bring the count to 0:00, and the fourth confirms the fight and empties the
    // label.
    pass(4s);
    EXPECT_TRUE(confirmed().contains("pits"));
    EXPECT_EQ(model().currPitTime, "");
}

TEST_F(GameClock, ReturnRemindersAreSetOnlyForAPlayerWhoWantsThem)
{
    phone.install(FakePhone::Android);
    startAs(3);
    EXPECT_EQ(phone.reminders[Reminders::DAILY_RETURN].delay, 24h);
    EXPECT_EQ(phone.reminders[Reminders::WEEKLY_RETURN].delay, 7 * 24h);

    tap("Help and settings");
    tap("Reminders");
    model().setAllowNotifications(true); // As it is at the next start, before the settings arrive.
    app().statusbar.reminders.checkLocalNotifications();
    // The model's flag is true again at this point, so an empty list shows that the check does not
    // go by that flag alone.
    EXPECT_TRUE(phone.reminders.isEmpty());
}

TEST_F(GameClock, TheEnduranceOfferOpensBelowThreeWhateverTheMaximum)
{
    // With a maximum of 5, a limit tied to the maximum would move. The tap that opens nothing and
    // the one at 2 hold it at three.
    startAs(3, [](server::Gladiator &gladiator) { gladiator.endurance.max = 5; });
    tap("Endurance");
    EXPECT_FALSE(overlay<AlertCustomLayout>().visible);
    ModelStage::set(&Model::currentEndurance, 2);
    tap("Endurance");
    EXPECT_TRUE(overlay<AlertCustomLayout>().visible);
}

using Hud = GameTest;

TEST_F(Hud, TheStatusBarWritesTheStateAsItChanges)
{
    startAs(3);
    const StatusBar &bar = app().statusbar;
    ModelStage::set(&Model::currentLevel, 12);
    ModelStage::set(&Model::currentVigor, 1234);
    ModelStage::set(&Model::currentMaxVigor, 20000);
    EXPECT_EQ(bar.levelText, "Level 12");
    EXPECT_EQ(bar.vigorAmount, "1,234 / 20,000");

    // Without a speaker the colon goes too, and without a message a fixed sentence stands in, in
    // the muted colour.
    app().statusbar.chatPlayer = "";
    app().statusbar.chatDesc = "";
    EXPECT_EQ(bar.chatSpeaker, "");
    EXPECT_EQ(bar.chatLine, "The crowd is quiet...");
    EXPECT_EQ(bar.chatColor, Theme::muted);
    app().statusbar.chatPlayer = "Crixus";
    app().statusbar.chatDesc = "Hail";
    EXPECT_EQ(bar.chatSpeaker, "Crixus:");
    EXPECT_EQ(bar.chatLine, "Hail");
    EXPECT_EQ(bar.chatColor, Theme::cream);
}

TEST_F(Hud, TheWordFromTheLudusDimsTheScreenBehindItAsAProfileDoes)
{
    startAs(3);
    ModelStage::set(&Model::dailyMsg, "Bring wood and stone.");
    // The left edge, which every panel leaves uncovered.
    const auto brightness = [this] {
        // A frame is drawn first, or the grab could miss the latest change. The mean covers eight
        // columns and every fourth row of the middle third: a shot 780 high gives 65 rows and 520
        // samples.
        finger().frame();
        const QImage shot = window().grabWindow();
        double sum = 0;
        int pixels = 0;
        for (int y = shot.height() / 3; y < 2 * shot.height() / 3; y += 4) {
            for (int x = 0; x < 8; ++x, ++pixels)
                sum += qGray(shot.pixel(x, y));
        }
        return sum / pixels;
    };
    const double bare = brightness();
    app().showDaily();
    const double word = brightness();
    // Closed before the profile opens, as two dimming layers at once would spoil the comparison.
    overlay<DailyMsgLayout>().close();
    shell().showEnemy("Tyr");
    settle();
    const double profile = brightness();
    EXPECT_LT(word, 0.5 * bare);
    EXPECT_NEAR(word, profile, 0.1 * bare);
}

TEST_F(Hud, OnlyTheTabOfTheScreenOnShowIsLit)
{
    startAs(3);
    const tabNavigationBar &bar = app().navbar;
    // Checks the colour of every tab on each call, so the callers need to compare only the
    // captions.
    const auto lit = [&bar] {
        QStringList names;
        for (const NavTab *tab : bar.tabs.rowsOf<NavTab>()) {
            EXPECT_EQ(tab->captionColor, tab->selected ? Theme::brightGold : Theme::muted);
            if (tab->selected)
                names.append(tab->caption);
        }
        return names;
    };
    EXPECT_THAT(lit(), testing::ElementsAre("CAPITAL"));
    EXPECT_TRUE(bar.onCapital);
    tap("TASKS");
    EXPECT_THAT(lit(), testing::ElementsAre("TASKS"));
    EXPECT_FALSE(bar.onCapital);
    tap("Help and settings");
    // The settings have no tab of their own, so the one lit before must go dark.
    EXPECT_THAT(lit(), testing::IsEmpty());
}

TEST_F(Hud, AnAlertWithALinkOffersAnUpdate)
{
    startAs(3);
    shell().showAlert("New version", "Get it", "https://example.com/update");
    EXPECT_EQ(overlay<AlertLayout>().buttonText, "UPDATE");
    // Both alerts use the same overlay, so the one without a link has to put the button back to
    // OK.
    shell().showAlert("Hail", "Welcome");
    EXPECT_EQ(overlay<AlertLayout>().buttonText, "OK");
    EXPECT_TRUE(shows("OK"));
}

using DebugLog = GameTest;

TEST_F(DebugLog, OpensOnTheThirdTapAndSendsEachLineOnce)
{
    startAs(3);
    for (int taps = 0; taps < 3; ++taps)
        tap("Version");
    app().log("FIRST");
    fillIn("Bug details", "It broke");
    tap("SEND");
    // The report holds the typed text, two tildes, then the log lines joined by single tildes. The
    // open last digit lets FIRST carry any time from 12:00:00 to 12:00:09.
    EXPECT_THAT(net.sent("sendLog")[0][1].toStdString(),
                testing::MatchesRegex("It broke~~12:00:00 \\| .*~12:00:0. \\| FIRST"));
    EXPECT_EQ(alertTitle(), "Success!");

    auto &log = overlay<BugLayout>();
    log.sendLog();
    // The second report leaves out what the first one carried, yet the line is still on show:
    // sending does not take it off the list.
    EXPECT_FALSE(net.sent("sendLog")[1][1].contains("FIRST"));
    EXPECT_EQ(logged("FIRST"), 1);
    // Exactly keptLines new entries are enough to push FIRST out, while the count stays at the
    // limit.
    for (int line = 0; line < BugLayout::keptLines; ++line)
        app().log("NOISE");
    EXPECT_EQ(log.moduleLayout.count(), BugLayout::keptLines);
    EXPECT_EQ(logged("FIRST"), 0);
}

} // namespace
