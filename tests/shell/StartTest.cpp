/*
 * Follows the app from its launch to the first screen, for new, returning, reborn and locked-out
 * players. A test prepares the stored values, the fake server's replies or the phone, starts the
 * app and reads the screen, the alert and what was sent. Rewritten, replaced and lost replies
 * apply once, so they must be set up before the start or reload that is to meet them. Later loads
 * in the same test go through reload.
 */
#include "com/views/hud/AlertLayout.h"
#include "com/views/hud/ClassSelectionView.h"
#include "com/views/hud/NameSelectionView.h"
#include "com/views/kit/Theme.h"
#include "shell/Overlays.h"
#include "shell/ZEVA.h"
#include "support/GameTest.h"

using amf::Value;

namespace {

const QString problem = "We seem to have a problem...";
const QString load = "getGladiatorInit_forge2";

// Adds to the common game fixture what these tests repeat: altering the settings for one load, and
// loading again in a running app.
struct Start : GameTest
{
    /// Changes the settings record in the next settings reply.
    void setting(const Value::Members &fields)
    {
        // The fields are captured by value because the function runs only when the reply arrives,
        // after the caller's argument is gone.
        net.rewriteOnce("getZevaData", [fields](const CallResult &reply) {
            CallResult record = reply.row(0);
            for (const auto &[key, value] : fields)
                record = record.with(key, value);
            // The reply is rebuilt from the changed record and the old UPDATED block. Other keys
            // of the original are not carried over.
            return CallResult{{"0", record.value()}, {"UPDATED", reply["UPDATED"].value()}};
        });
    }
    // Clears the alert and the greetings first, so that what shows afterwards comes from the new
    // load. It may be called with no alert open.
    void reload()
    {
        overlay<AlertLayout>().close();
        closeGreetings();
        app().loadGladiator();
        settle();
    }
};

TEST_F(Start, ANewPlayerGoesThroughClassAndNameToTheTasks)
{
    start();
    EXPECT_FALSE(app().statusbar.visible);
    tap("BEGIN");
    tap("Continue");
    tap("Amazon");
    tap("Freeman");
    EXPECT_TRUE(shows("Gain +3 Strength Every Level"));
    // Collects name, icon and colour of each choice marked as chosen. The expected list has one
    // such triple, which also proves that "Freeman" replaced the earlier tap on "Amazon".
    QStringList chosen;
    for (const ClassChoice *choice : screen<ClassSelectionView>().choices.rowsOf<ClassChoice>()) {
        if (choice->chosen)
            chosen << choice->className << choice->icon << choice->labelColor->name();
    }
    EXPECT_EQ(chosen, QStringList({"Freeman", "assets/images/qd/select/charselect_freeman_icon.png",
                                   Theme::gold.name()}));
    EXPECT_EQ(screen<ClassSelectionView>().strengthText, "4 Strength");
    tap("CONTINUE");

    fillIn("Your name", "ab");
    finger().pressKey(Qt::Key_Return);
    // Two letters are too few, so the Return key sends nothing to the server.
    EXPECT_TRUE(net.sent("createGladiator_2").isEmpty());
    fillIn("Your name", "tYR");
    tap("CONTINUE");
    // "tYR" stands for Tyr, a name already taken.
    EXPECT_EQ(alertTitle(), "Not Your Name");
    tap("OK");
    fillIn("Your name", "mARCUS");
    finger().pressKey(Qt::Key_Return);
    settle();

    // The name goes out with its case put right, "mARCUS" as "Marcus". The last argument is empty
    // because no former gladiator is being replaced.
    EXPECT_EQ(net.sent("createGladiator_2").last(), QStringList({"Marcus", "Freeman", ""}));
    EXPECT_EQ(store.values["zevacharacter"], "Marcus");
    EXPECT_EQ(screenName(), "TaskView");
    tap("Continue");
    EXPECT_EQ(store.values["zeva_task"], "1");
    tap("CAPITAL");
    // The first task has been accepted but not done, so the capital is still closed.
    EXPECT_EQ(alertTitle(), "Hasty you are...");
    EXPECT_EQ(screenName(), "TaskView");
}

TEST_F(Start, TheNameFieldTakesOnlyWhatTheServerAccepts)
{
    start();
    tap("BEGIN");
    tap("Continue");
    tap("CONTINUE");
    // Keys typed and text kept: a leading space is dropped, two spaces become one, punctuation
    // goes, and 23 letters are cut to 20.
    const std::pair<const char *, const char *> typed[] = {
        {" Longinus' iron", "Longinus' iron"},
        {"Mar  cus", "Mar cus"},
        {"A,b:c<i>", "Abci"},
        {"Abcdefghijklmnopqrstuvw", "Abcdefghijklmnopqrst"}};
    for (const auto &[keys, kept] : typed) {
        fillIn("Your name", keys);
        EXPECT_EQ(screen<NameSelectionView>().gladiatorName.text, kept) << keys;
    }
    // The field still holds the 20-letter name from the last row, and the server must accept it at
    // full length.
    tap("CONTINUE");
    EXPECT_EQ(screenName(), "TaskView");
}

TEST_F(Start, ARebirthThatARestartBrokeOffGoesOnWithTheOldGladiator)
{
    enrol(5, [](server::Gladiator &g) { g.tokens = 77; });
    const QString wolves = "Wolves of Capua";
    server.call("ludusJoin", {player, wolves});
    // The old gladiator is made lanista so that the rebirth also has to hand on the lead of a
    // ludus.
    server.editWorld([&](server::World &world) { world.ludi.edit(wolves).lanista = player; });
    // What the temple's rebirth leaves in the store when the game is closed before a name.
    store.values.insert({{"zevacharacter", ""}, {"zevarebirth", player}});

    start();
    EXPECT_EQ(screenName(), "WelcomeView");
    tap("BEGIN");
    tap("Continue");
    tap("CONTINUE");
    fillIn("Your name", "Secundus");
    tap("CONTINUE");

    // No class was tapped, so the preselected "Slave" is sent. The third argument names the
    // gladiator to be replaced.
    EXPECT_EQ(net.sent("createGladiator_2").last(), QStringList({"Secundus", "Slave", player}));
    EXPECT_EQ(model().currentTokens, 77);
    // The tokens have moved over, so the old gladiator must be gone. The ludus itself has to
    // remain, since the next line reads its lanista.
    EXPECT_EQ(server.world().gladiators.find(player), nullptr);
    EXPECT_NE(server.world().ludi.find(wolves)->lanista, player);
    EXPECT_EQ(store.values["zevacharacter"], "Secundus");
    // Cleared, or the next start would take up the rebirth again.
    EXPECT_EQ(store.values["zevarebirth"], "");
}

TEST_F(Start, AReturningPlayerGetsTheCapitalOnceTheTaskTutorialIsSeen)
{
    enrol(3);
    store.values.insert({{"zevacharacter", "mAXIMUS"}, {"zeva_task", "0"}});
    start();
    // The stored "mAXIMUS" is sent in the server's spelling.
    EXPECT_EQ(net.sent(load).first()[0], player);
    EXPECT_EQ(screenName(), "TaskView");
    EXPECT_EQ(model().offensiveStyleArr()[10].size(), 6);
    EXPECT_NE(model().defensiveStyleArr()[5][2].description,
              model().defensiveStyleArr()[0][2].description);

    // Closing the tutorial marks it as seen, and the next load then goes to the capital instead of
    // the tasks.
    app().overlays().tuts.closeMe();
    reload();
    EXPECT_EQ(screenName(), "HomeView");
}

TEST_F(Start, ALoadWithoutANameStaysOnTheWelcomeScreen)
{
    phone.install(FakePhone::Ios);
    start();
    EXPECT_EQ(net.sent(load).first().mid(0, 2), QStringList({"", "G:1"}));
    EXPECT_EQ(screenName(), "WelcomeView");
    EXPECT_FALSE(app().navbar.visible);
}

TEST_F(Start, NoFailingServiceStopsIt)
{
    phone.install(FakePhone::Ios);
    phone.failing =
        QStringList{"gameCenter.loadPlayers", "notifications.register", "interstitials.init",
                    "altInterstitials.start", "offers.connect",         "placement.requestContent",
                    "rating.create",          "sharing.initFacebook",   "sound.stop"};
    // Must come before startAs, whose settings request uses up the rewrite.
    setting({{"offer_tokens", "1"}});
    startAs(3);
    EXPECT_EQ(screenName(), "HomeView");
    EXPECT_EQ(model().myPlayerID, "");
    // A failed start of the service must not be recorded as done.
    EXPECT_FALSE(model().interstitialInitiated);
    EXPECT_EQ(net.sent("updateDevice").first()[1], "OS 1:Apple:Slab:Mine (NO) 2.17.0");
}

TEST_F(Start, AnUnreachableServerGivesTheAlertAndIsPickedUpAgain)
{
    net.down = true;
    startAs(3);
    EXPECT_EQ(alertTitle(), problem);
    net.down = false;
    // Nothing is tapped: within ten seconds the app tries again by itself, removes the alert and
    // goes on.
    pass(10s);
    EXPECT_EQ(alertTitle(), "");
    EXPECT_EQ(screenName(), "HomeView");
}

TEST_F(Start, AnAlertOnlyDelaysTheFirstScreen)
{
    net.holding = true;
    startAs(3);
    // Opened while the replies are held back, so the load finishes behind the alert. The first
    // screen must then appear once the alert closes.
    app().showAlert("In the way", "");
    net.holding = false;
    settle();
    overlay<AlertLayout>().close();
    EXPECT_EQ(screenName(), "HomeView");
}

TEST_F(Start, AReplyThatLacksABlockEndsInAnAlert)
{
    startAs(3);
    for (const char *block : {"ACCESS", "TIMER", "GLADIATOR", "DAILY", "GAMEUPDATES"}) {
        // Empties one block of the next load reply only, so the blocks are tested one at a time
        // with the others whole.
        net.rewriteOnce(load, [block](const CallResult &reply) { return reply.with(block, {}); });
        reload();
        EXPECT_EQ(alertTitle(), problem) << block;
    }
    // This settings reply has a status but no record "0".
    net.replyOnce("getZevaData", {{"UPDATED", Value::object({{"status", "OK"}})}});
    reload();
    EXPECT_EQ(alertTitle(), problem);
    // The loaded gladiator's bars stand around the alert.
    EXPECT_TRUE(app().statusbar.visible && app().navbar.visible);
    EXPECT_FALSE(app().vn.visible);

    net.replyOnce(load, {{"ACCESS", Value::object({{"msg", "Banned"}})}});
    reload();
    EXPECT_EQ(app().overlays().alert.desc, "Banned");
    EXPECT_FALSE(app().statusbar.visible || app().navbar.visible);
    // A refused player's name stays in the store. The refusal must not turn the next start into
    // that of a new player.
    EXPECT_EQ(store.values["zevacharacter"], player);
}

TEST_F(Start, VersionsAreOrderedByTheirComponents)
{
    phone.install(FakePhone::Android);
    startAs(3);
    // The parts compare as numbers: "2.9" does not lock out an app that meets "2.17", because 9 is
    // less than 17, though as text it would sort after it. An empty requirement locks nobody out.
    for (const auto &[required, locksOut] : {std::pair{"", false},
                                             {"2.17", false},
                                             {"2.9", false},
                                             {"2.18.0", false},
                                             {"2.18", true},
                                             {"3.0", true}}) {
        setting({{"required_app_version", required}, {"android_update_url", "market://zeva"}});
        reload();
        EXPECT_EQ(alertTitle() == u"The Arena Has Been Upgraded", locksOut) << required;
    }
    // Answers the alert left by the last row, "3.0". The alert stays up after the store is opened,
    // so the old app cannot be played on.
    tap("UPDATE");
    EXPECT_TRUE(phone.calls.contains("runtime.open market://zeva"));
    EXPECT_NE(alertTitle(), "");
    // One start and six reloads have run by now, yet the rating service is created once.
    EXPECT_EQ(phone.count("rating.create"), 1);
}

TEST_F(Start, NewsIsShownUntilItIsReadButNotForALaterVersion)
{
    startAs(3);
    // Only this load carries news for 3.0.0. The reload after it gets the server's own news again,
    // which is shown until closed.
    net.rewriteOnce(load, [](const CallResult &reply) {
        return reply.with("GAMEUPDATES",
                          Value::array({Value::object({{"id", "9"}, {"version", "3.0.0"}})}));
    });
    reload();
    EXPECT_FALSE(app().overlays().updates.visible);
    reload();
    ASSERT_TRUE(app().overlays().updates.visible);
    app().overlays().updates.close();
    reload();
    EXPECT_FALSE(app().overlays().updates.visible);
}

TEST_F(Start, TheSaleShowsAtEveryFourthStart)
{
    startAs(3);
    QString shown;
    for (int starts = 0; starts < 6; ++starts) {
        // Set anew in each round because the rewrite lasts for one reply. The sale shows in rounds
        // 0 and 4, with three rounds between.
        setting({{"show_sale", "1"}});
        reload();
        shown += app().overlays().sales.visible ? 'x' : '-';
    }
    EXPECT_EQ(shown, "x---x-");
}

TEST_F(Start, AnOwnedPackIsReportedOnceLoadedAndConsumedOnlyAfterTheReply)
{
    phone.install(FakePhone::Android);
    // Holding the replies lets the shop report its inventory before the gladiator is loaded. The
    // packs must wait, as there is nobody to credit yet.
    net.holding = true;
    startAs(3);
    const auto tokens = stored().tokens;
    emit world.androidBilling->serviceReady();
    emit world.androidBilling->inventoryLoaded(
        {{"zeva_tokens_10", "A"}, {"zeva_tokens_75", "B"}, {"hat", "C"}});
    EXPECT_TRUE(net.sent("buyTokens_2").isEmpty());

    // The first report is lost, so no pack may be consumed: a pack consumed without an answer
    // could not be reported again.
    net.loseOnce("buyTokens_2");
    net.holding = false;
    settle();
    EXPECT_EQ(screenName(), "HomeView");
    EXPECT_EQ(phone.count("billing.consume"), 0);

    pass(10s);
    EXPECT_EQ(phone.count("billing.consume zeva_tokens_75"), 1);
    emit world.androidBilling->consumeSucceeded();
    // A finished consumption makes the app read the inventory again, which is how the next pack
    // gets its turn.
    EXPECT_EQ(phone.count("billing.loadInventory"), 2);
    emit world.androidBilling->inventoryLoaded({{"zeva_tokens_10", "A"}, {"hat", "C"}});
    settle();
    // 75 and 10 tokens, each credited once in spite of the repeated report. The "hat" is no token
    // pack and adds nothing.
    EXPECT_EQ(model().currentTokens, tokens + 85);
}

} // namespace
