/*
 * Shoots what surrounds the views: loading, the tutorial, alerts, greetings, the status bar and
 * panels called up by the app. Some states come from the server's data, while others are set
 * directly on the model or asked of app(). Replies can be held back or replaced in net, which has
 * to happen before the call they concern.
 */
#include "com/views/arena/ArenaRewardsLayout.h"
#include "com/views/hud/AlertCustomLayout.h"
#include "com/views/store/SalesLayout.h"
#include "shell/ZEVA.h"
#include "support/GameTest.h"

namespace {

using ShellShots = GameTest;

TEST_F(ShellShots, NewPlayer)
{
    // Held before the start, so that the game is caught while it waits for its first replies.
    // Releasing them below lets the welcome appear.
    net.holding = true;
    start();
    shoot("LoadingTextLayout");
    net.holding = false;
    shoot("WelcomeView");
    tap("BEGIN");
    shoot("TutorialLayout");
    tap("Continue");
    // Shot before any class is tapped, to show the page without a choice.
    shoot("ClassSelectionView_unchosen");
    tap("Amazon");
    shoot("ClassSelectionView");
    tap("Mercatores");
    shoot("ClassSelectionView_mercatores");
    tap("CONTINUE");
    fillIn("Your name", "Valerius");
    shoot("NameSelectionView");
}

TEST_F(ShellShots, ASettingsCallThatFails)
{
    enrol(3);
    // Queued before start(), as the game asks for its settings while starting.
    net.replyOnce("getZevaData", {{"UPDATED", amf::Value::object({{"status", "FAILED"}})}});
    start();
    shoot("AlertLayout_start");
}

TEST_F(ShellShots, Capital)
{
    startAs(8, [](server::Gladiator &gladiator) {
        gladiator.vigor.value -= 30;
        gladiator.willpower.value -= 5;
    });
    pass(10s);
    shoot("HomeView");
    tap("Help and settings");
    shoot("FaqView");
    // It takes three taps to bring up the bug panel.
    tap("Version");
    tap("Version");
    tap("Version");
    shoot("BugLayout");
}

TEST_F(ShellShots, LongNamesAndLargeNumbers)
{
    startAs(30, [](server::Gladiator &gladiator) {
        gladiator.title = "the Unconquered Terror of the Seven Hills";
        gladiator.coins = 9'876'543;
        gladiator.tokens = 123'456;
        gladiator.fame = 987'654;
        // The whole gauge is replaced, so its time has to be carried over or it would be reset.
        gladiator.vigor = {.value = 1200, .max = 2400, .since = gladiator.vigor.since};
        gladiator.followers[1] = 10;
    });
    app().updateLogo("fabric-red|stag");
    // The name is one unbroken word, and the text has bold markup and an escaped ampersand.
    app().setChatBubble("Wwwwwwwwwwwwwwwwwwww",
                        "<b>Ave</b> &amp; "
                            + QString("Are you not yet weary of losing? ").repeated(4));
    ModelStage::set(&Model::unreadTribunePosts, 12'345);
    ModelStage::set(&Model::theatreShows, 150);
    pass(2s);
    shoot("StatusBar_crowded");
}

TEST_F(ShellShots, Greetings)
{
    // Moves the last visit back by a day, so that this start counts as the first visit of a new
    // day.
    enrol(3, [](server::Gladiator &gladiator) { --gladiator.account.lastVisitDay; });
    start();
    // The greetings lie one upon another and are closed from the top down. The order here is the
    // order in which they are stacked.
    overlay<SalesLayout>().close();
    overlay<ArenaRewardsLayout>().close();
    shoot("UpdatesLayout");
    tap("CLOSE");
    shoot("DailyResultsLayout");
    tap("COLLECT");
    // The message has to be in the model before showDaily() is called.
    ModelStage::set(&Model::dailyMsg,
                    "Bring wood and stone, brothers: the gym needs a roof before the rains.");
    app().updateLogo("fabric-red|stag");
    app().showDaily();
    shoot("DailyMsgLayout");
}

TEST_F(ShellShots, Panels)
{
    startAs(3);
    for (const QString section : {"endurance", "willpower", "funds", "mama"}) {
        app().showCustomize(section);
        // The first panel is saved under the bare name and the others with a suffix, such as
        // AlertCustomLayout_funds.
        shoot("AlertCustomLayout" + (section == u"endurance" ? "" : '_' + section));
    }
    overlay<AlertCustomLayout>().close();
    app().showLevelUp("4");
    shoot("LevelUpLayout");
    tap("LATER");
    app().showServerProblem();
    shoot("AlertLayout");
    tap("OK");
    app().activateLoading();
    pass(500ms);
    pass(500ms);
    shoot("LoadingLayout");
}

} // namespace
