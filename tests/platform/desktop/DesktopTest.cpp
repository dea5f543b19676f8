/*
 * Drives the game in a desktop window with no phone stood in for. The tests move window states and
 * the test clock, then read the screen name, the log and the signals of the notification service.
 * Window changes need a settle before they can be checked, and timed ones need a pass.
 */
#include "support/DesktopTest.h"

#include "shell/ZEVA.h"

#include <QSignalSpy>

namespace {

TEST_F(DesktopTest, WithoutAPhoneNothingIsStoodInFor)
{
    startOn("none", 3);
    for (const Service *service : std::initializer_list<Service *>{
             world.androidBilling.get(), world.iosStore.get(), world.interstitials.get(),
             world.altInterstitials.get(), world.offerNetwork.get(), world.sharing.get(),
             world.ratingPrompt.get(), world.gameCenter.get()})
        EXPECT_FALSE(service->isSupported());
    EXPECT_EQ(screenName(), "HomeView");
}

TEST_F(DesktopTest, MinimisingIsTheBackgroundAndLosingFocusIsNot)
{
    startOn("none", 3);
    open("TaskView");

    QWindow other;
    other.show();
    other.requestActivate();
    settle();
    // Unless the other window really took the focus, the check for TaskView below would prove
    // nothing.
    ASSERT_FALSE(window().isActive());
    window().requestActivate();
    // Maximised first, so that the restored window can be seen to keep this state.
    window().setWindowStates(Qt::WindowMaximized);
    settle();
    EXPECT_EQ(screenName(), "TaskView");

    window().setWindowStates(Qt::WindowMaximized | Qt::WindowMinimized);
    settle();
    EXPECT_EQ(logged("DEACTIVATE APP CALLED"), 1);
    EXPECT_EQ(logged("APP MIN"), 1);

    emit world.notifications->openedFromNotification();
    settle();
    EXPECT_EQ(window().windowStates(), Qt::WindowMaximized);
    EXPECT_EQ(screenName(), "HomeView");
    EXPECT_EQ(logged("APP MAX"), 1);
    EXPECT_EQ(logged("UPDATE ALL STATS"), 1);
}

TEST_F(DesktopTest, AReminderComesOnceAtItsLatestTime)
{
    standIn("none");
    Notifications &service = *world.notifications;
    QSignalSpy arrived(&service, &Notifications::arrived);

    // Thirty days are 2,592,000,000 ms, more than a signed 32-bit count can hold.
    service.schedule({.id = 1, .delay = 30 * 24h});
    service.schedule({.id = 2, .delay = 5s});
    service.schedule({.id = 3, .delay = 5s});
    // Scheduling id 2 again replaces its first time, and id 3 is cancelled, so nothing may arrive
    // after 5 s.
    service.schedule({.id = 2, .delay = 60s});
    service.cancel(3);
    pass(59s);
    EXPECT_EQ(arrived.size(), 0);
    pass(2s);
    EXPECT_EQ(arrived.size(), 1);
    // Id 1 arrives now and makes the second signal.
    pass(30 * 24h);
    EXPECT_EQ(arrived.size(), 2);

    service.schedule({.id = 1, .delay = 5s});
    service.cancelAll();
    pass(1h);
    EXPECT_EQ(arrived.size(), 2);
}

TEST_F(DesktopTest, ARefillThatIsCountedDownRemindsOnce)
{
    startOn("none", 3, [](server::Gladiator &gladiator) { --gladiator.endurance.value; });
    QSignalSpy arrived(world.notifications.get(), &Notifications::arrived);
    // The extra 30 s leave room for a second reminder of the same refill, which would make the
    // count 2.
    pass(std::chrono::seconds(toInt(model().recoverEndurance)) + 30s);
    EXPECT_EQ(arrived.size(), 1);
}

} // namespace
