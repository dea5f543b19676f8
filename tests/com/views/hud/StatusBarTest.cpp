#include "com/views/hud/StatusBar.h"

#include "com/views/hud/AlertCustomLayout.h"
#include "com/views/hud/BugLayout.h"
#include "shell/ZEVA.h"
#include "support/GameTest.h"

namespace {

struct GameClock : GameTest
{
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
    phone.install(FakePhone::Android);
    startAs(3, [](server::Gladiator &gladiator) { gladiator.endurance.value = 1; });
    const StatusBar &bar = app().statusbar;
    EXPECT_EQ(bar.enduranceLbl, "5:00") << "before the first tick";

    pass(290s);
    EXPECT_EQ(bar.enduranceLbl, "0:10");
    EXPECT_EQ(phone.reminders[Reminders::REFRESH_ENDURANCE].delay, 310s);
    pass(10s);
    EXPECT_EQ(bar.enduranceLbl, "0:00");
    EXPECT_TRUE(confirmed().isEmpty());
    pass(1s);
    EXPECT_EQ(bar.enduranceLbl, "5:00");
    EXPECT_EQ(stored().endurance.value, 2);

    pass(1h);
    EXPECT_EQ(bar.enduranceLbl, "Endurance");
    EXPECT_EQ(model().currentEndurance, 3);
    EXPECT_THAT(confirmed(), testing::ElementsAre("endurance", "endurance"));
    EXPECT_FALSE(phone.reminders.contains(Reminders::REFRESH_ENDURANCE));
}

TEST_F(GameClock, IncomeIsPaidAtOnceAndThenAgreesWithTheServer)
{
    startAs(3, [](server::Gladiator &gladiator) { gladiator.followers[1] = 10; });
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
    const auto beginFight = [] {
        model().remainingPitTime = 3;
        model().updateGladiator(
            {{"upd_name", player}, {"upd_pits", "1:2:x"}, {"upd_experience", "110"}});
    };
    beginFight();
    EXPECT_EQ(model().currPitTime, "0:03");
    pass(1s);
    EXPECT_EQ(model().currPitTime, "0:02");
    arrange([](server::Gladiator &) {});
    pass(10s);
    EXPECT_FALSE(confirmed().contains("pits"));

    beginFight();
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
    model().allowNotifications = true; // As it is at the next start, before the settings arrive.
    app().statusbar.reminders.checkLocalNotifications();
    EXPECT_TRUE(phone.reminders.isEmpty());
}

TEST_F(GameClock, TheEnduranceOfferOpensBelowThreeWhateverTheMaximum)
{
    startAs(3, [](server::Gladiator &gladiator) { gladiator.endurance.max = 5; });
    tap("Endurance");
    EXPECT_FALSE(overlay<AlertCustomLayout>().visible);
    model().currentEndurance = 2;
    tap("Endurance");
    EXPECT_TRUE(overlay<AlertCustomLayout>().visible);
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
    EXPECT_THAT(net.sent("sendLog")[0][1].toStdString(),
                testing::MatchesRegex("It broke~~12:00:00 \\| .*~12:00:0. \\| FIRST"));
    EXPECT_EQ(alertTitle(), "Success!");

    auto &log = overlay<BugLayout>();
    log.sendLog();
    EXPECT_FALSE(net.sent("sendLog")[1][1].contains("FIRST"));
    EXPECT_EQ(logged("FIRST"), 1);
    for (int line = 0; line < BugLayout::keptLines; ++line)
        app().log("NOISE");
    EXPECT_EQ(log.moduleLayout.count(), BugLayout::keptLines);
    EXPECT_EQ(logged("FIRST"), 0);
}

} // namespace
