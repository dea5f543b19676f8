/*
 * Drives the running app through its screens, overlays, pauses and settings, and checks where it
 * ends up. The tests act through taps, direct calls on app() and signals emitted from the faked
 * phone, then read the result from the visible screen, the stored values and the recorded calls to
 * phone and server. Stored values and a phone type that a start depends on are set before startAs,
 * because the app reads them while it starts.
 */
#include "com/views/hud/AlertLayout.h"
#include "com/views/hud/FaqLayout.h"
#include "com/views/hud/FaqView.h"
#include "com/views/hud/Notices.h"
#include "com/views/ludus/MaterialViewLayout.h"
#include "shell/Overlays.h"
#include "shell/ZEVA.h"
#include "support/GameTest.h"

using amf::Value;

namespace {

using Navigation = GameTest;

TEST_F(Navigation, WaitsForTheLoadingOverlayWhichIsAFlagAndNotACount)
{
    startAs(3);
    app().activateLoading();
    app().activateLoading();
    app().goTo(ScreenId::TaskView);
    EXPECT_EQ(screenName(), "HomeView");
    // One release undoes both activations. With a count, 2 - 1 would leave the overlay up and the
    // next goTo would be held back like the first.
    app().deactivateLoading();
    app().goTo(ScreenId::TaskView);
    EXPECT_EQ(model().currentScreen, "[class TaskView]");
}

TEST_F(Navigation, TheBarsComeBackWithTheLastWatchedOverlay)
{
    startAs(3);
    app().showAlert("Halt", "");
    app().showMat("iron");
    overlay<MaterialViewLayout>().close();
    // The dimming layer goes with the first overlay that closes, while the bars stay disabled
    // because the alert is still open.
    EXPECT_FALSE(app().stack.tutBG);
    EXPECT_FALSE(app().navbar.enabled);
    EXPECT_FALSE(app().vn.enabled);
    overlay<AlertLayout>().close();
    EXPECT_TRUE(app().navbar.enabled && app().vn.enabled);

    // The level-up panel shows no dimming layer, yet takes it away with it.
    app().showChat();
    app().showLevelUp("4");
    EXPECT_TRUE(app().stack.tutBG);
    overlay<LevelUpLayout>().close();
    EXPECT_FALSE(app().stack.tutBG);
    // The chat is still open under the closed panel, so the bars must wait for it.
    EXPECT_FALSE(app().navbar.enabled);
}

TEST_F(Navigation, EveryPlaceOfTheCapitalOpensItsScreen)
{
    startAs(3);
    const std::pair<const char *, const char *> places[] = {
        {"Theatre", "TheatreView"}, {"Ludus", "LudusView"},         {"Temple", "PrayView"},
        {"Tribune", "TribuneView"}, {"Followers", "FollowersView"}, {"Pits", "PitsView"},
        {"Coffers", "CoffersView"}, {"Wanted", "WantedView"},       {"Gladiator", "GladiatorView"}};
    for (const auto &[place, view] : places) {
        // The loop returns to the capital first, since the previous round ended on another screen.
        tap("CAPITAL");
        tap(place);
        EXPECT_EQ(screenName(), view);
    }
}

TEST_F(Navigation, TheGladiatorPlaceLeavesNoLoadingOverlayBehindARefusal)
{
    startAs(0);
    open("HomeView");
    tap("Gladiator");
    EXPECT_EQ(alertTitle(), "You Have More Pressing Concerns...");
    tap("OK");
    EXPECT_FALSE(app().overlays().loading.visible);
    // A second tap that brings the same alert shows that the screen still takes input after the
    // refusal.
    tap("Gladiator");
    EXPECT_EQ(alertTitle(), "You Have More Pressing Concerns...");
}

TEST_F(Navigation, AReturnFromTheBackgroundIsHandledOnceByItsPauseFlag)
{
    phone.install(FakePhone::Android);
    startAs(3);
    // The flag found in the store on return decides the screen: "purchasepause" leads from the
    // tasks to PrayView, while "theatrepause" leaves the player on the tasks.
    const std::pair<QString, const char *> cases[] = {{"nopause", "HomeView"},
                                                      {"purchasepause", "PrayView"},
                                                      {"theatrepause", "TaskView"},
                                                      {"rewardspause", "TaskView"},
                                                      {"facebookpause", "TaskView"}};
    for (const auto &[flag, view] : cases) {
        open("TaskView");
        store.values[flag] = "1";
        // Cleared in each round, so that the count below covers this one return.
        net.requests.clear();
        // Both the runtime and the notifications report the same pause and the same return. The
        // app must treat each pair as one event, hence a single stats request.
        emit world.runtime->deactivated();
        emit world.notifications->appMinimized();
        emit world.runtime->activated();
        emit world.notifications->appMaximized();
        settle();
        EXPECT_EQ(screenName(), view);
        EXPECT_EQ(net.sent("checkGladiatorStats_forge").size(), 1);
        // A pause flag is good for one return and is set back to "0". "nopause" keeps its value.
        EXPECT_EQ(store.values[flag], flag == u"nopause" ? "1" : "0");
    }

    app().disableListeners();
    emit world.runtime->deactivated();
    // One exit request per case, although two signals told of each pause. The signal sent after
    // disableListeners adds none.
    EXPECT_EQ(phone.count("runtime.requestExit"), std::size(cases));
}

TEST_F(Navigation, HelpIsFetchedOnceAndOpensOnlyWebLinks)
{
    phone.install(FakePhone::Android);
    startAs(3);
    const auto faq = [](const char *answer, const char *url) {
        return Value::object({{"title", "Why?"}, {"desc", answer}, {"url", url}});
    };
    // Only the entry "B" has both an answer and a web address. The others have a file address, no
    // answer or no address, and must open nothing.
    net.replyOnce("loadFAQs", Value::array({faq("A", "file:///etc/passwd"),
                                            faq("", "https://example.org/hidden"),
                                            faq("B", "https://example.org/"), faq("C", "")}));
    open<FaqView>();
    // The view is opened a second time here, which must reuse the questions already fetched.
    for (FaqLayout *row : open<FaqView>().moduleLayout.rowsOf<FaqLayout>())
        row->openLink();
    EXPECT_THAT(phone.calls.filter("runtime.open"),
                testing::ElementsAre("runtime.open https://example.org/"));
    EXPECT_EQ(net.sent("loadFAQs").size(), 1);
}

TEST_F(Navigation, AStoredSoundSettingStartsTheTuneAndTheSwitchStopsIt)
{
    phone.install(FakePhone::Android);
    store.values["zevasettingssound"] = "1";
    startAs(3);
    tap("Help and settings");
    tap("Music");
    // The first call comes from the stored "1" during the start, the second from the tap. The
    // exact list also rules out a second play.
    EXPECT_THAT(phone.calls.filter("sound"), testing::ElementsAre("sound.play", "sound.stop"));
    EXPECT_EQ(store.values["zevasettingssound"], "0");
}

} // namespace
