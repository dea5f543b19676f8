/*
 * Plays the game from the welcome screen onwards against a practice server over HTTP, then runs
 * the test program again to see what a restart brings back. The game's calls queue up through
 * net.route; awaitReplies() posts them one at a time and hands each reply to the fake network. The
 * steps share one running game and one save and depend on their order: enlist() makes the
 * gladiator, and findAPatron() gives it the level, coins and materials for the rest. The second
 * process takes a short path, chosen by an environment variable, and compares its state with a
 * text from the first.
 */
#include "platform/HttpRemoting.h"
#include "server/PracticeServer.h"
#include "server/features/Growth.h"
#include "shell/ZEVA.h"
#include "support/DesktopTest.h"

#include <QDateTime>
#include <QProcess>
#include <QTemporaryDir>

namespace {

const QString hero = "Valerius";
/// Set for the second start, which is a process of its own: what the first one left.
constexpr char folderVariable[] = "ZEVA_PLAYED_FOLDER";
constexpr char keepsakesVariable[] = "ZEVA_PLAYED_KEEPSAKES";

/// The game as it is installed: a practice server over HTTP, and both sides' files in one folder.
/// That server rolls its own dice, so no step may depend on what they show.
class PlayThrough : public DesktopTest
{
protected:
    void launch(const QString &folder)
    {
        m_folder = folder;
        clock.start = Clock::Duration(QDateTime::currentMSecsSinceEpoch());
        world.store = std::make_unique<FileStore>(m_folder.filePath("store.ini"));
        // Set before start(), so that the calls made while the game starts are queued as well.
        // Nothing is sent from here; awaitReplies() does that.
        net.route = [this](const amf::Request &request, FakeNetwork::Delivery delivery) {
            m_calls.append({request, std::move(delivery)});
        };
        startServer();
        standIn("android");
        start();
        attach();
        awaitReplies();
        // play() notes a screen only after a tap, and no tap leads to this one.
        m_visited.insert(screenName());
    }

    void startServer()
    {
        m_practice.emplace(server::PracticeServer::Options{.dataFolder = m_folder.path()});
        if (m_practice->url().isEmpty())
            throw std::runtime_error(m_practice->error().toStdString());
        // Made after the server, whose address it needs, and so made anew at each start of the
        // server.
        m_http.emplace(m_practice->url(), 5min);
    }
    /// Stops the server, and opens what it saved.
    server::Game stopServer()
    {
        // The client goes before the server it talks to, and the server before its save is opened,
        // so that no running server writes to the file meanwhile.
        m_http.reset();
        m_practice.reset();
        return {m_folder.filePath(server::PracticeServer::saveFileName),
                QDateTime::currentSecsSinceEpoch, 0};
    }

    /// One call at a time while the game's clock stands still, so that speed plays no part.
    void awaitReplies()
    {
        // A reply may set off further calls in settle(). They join the end of the queue, and the
        // loop goes on until none are left.
        while (!m_calls.isEmpty()) {
            auto call = m_calls.takeFirst();
            QEventLoop loop;
            // The lambda may refer to the locals, since exec() returns only after a reply has
            // called quit().
            m_http->call(call.first, &loop, [&](const amf::Reply &reply) {
                call.second.reply = reply;
                loop.quit();
            });
            loop.exec();
            EXPECT_FALSE(call.second.reply.fault) << qPrintable(call.first.operation);
            net.pending.push_back(std::move(call.second));
            settle();
        }
    }
    void wait(Clock::Duration time)
    {
        awaitReplies();
        // Goes in whole seconds, with the replies fetched after each: 1500 ms would pass two
        // seconds, and zero only empties the queue.
        for (; time > 0s; time -= 1s) {
            finger().frame();
            pass(1s);
            awaitReplies();
        }
    }
    /// Taps each in turn, and waits for what it sets off.
    void play(const QStringList &buttons)
    {
        for (const QString &button : buttons) {
            tap(button);
            wait(1s);
            m_visited.insert(screenName());
        }
    }
    bool offers(const QString &button)
    {
        return std::ranges::any_of(finger().targets(), [&button](const QQuickItem *target) {
            return Finger::nameOf(*target) == button;
        });
    }

    /// Gets past whatever luck has put on top: satchels, a plea for mercy, a level, a bounty.
    void moveOn()
    {
        // The order decides when several are on offer: with "Satchel 1" and "CLOSE" both there,
        // the satchel is tapped.
        static const QStringList waysOn{"Satchel 1", "Satchel 2", "COLLECT", "SHOW MERCY",
                                        "LATER",     "CLOSE",     "OK"};
        // The limit ends the loop even if a button stays after its tap. What is on offer is looked
        // up anew each time, as a tap may change it.
        for (int taps = 0; taps < 20; ++taps) {
            const auto way =
                std::ranges::find_if(waysOn, std::bind_front(&PlayThrough::offers, this));
            if (way == waysOn.end())
                break;
            play({*way});
        }
    }

    void enlist();
    void findAPatron();
    void grow();
    void fight();
    void spend();
    void socialise();
    void comeBack(const QString &folder);

    /// What a second start must show again, as one text.
    static QString keepsakes()
    {
        const Model &m = model();
        return QStringList{
            m.gladiatorName, toText(m.currentLevel), toText(m.currentTokens), m.ludus, m.ludusLogo,
            m.tasksList}
            .join('/');
    }

    // Class names of the screens seen at launch and a second after each tap, held against the
    // whole list at the end.
    QSet<QString> m_visited;

private:
    QDir m_folder;
    std::optional<server::PracticeServer> m_practice;
    std::optional<HttpRemoting> m_http;
    // Requests in the order the game made them, each with the delivery that takes its reply back.
    QList<std::pair<amf::Request, FakeNetwork::Delivery>> m_calls;
};

void PlayThrough::enlist()
{
    play({"BEGIN", "Continue", "Freeman", "CONTINUE"});
    fillIn("Your name", hero);
    // Three tasks bring the level and two more master the rank. These are the five that
    // findAPatron() expects in the save.
    play({"CONTINUE", "Continue", "DO TASK", "DO AGAIN", "DO AGAIN"});
    EXPECT_TRUE(shows("LEVEL UP!"));
    play({"LATER", "DO AGAIN", "DO AGAIN"});
    EXPECT_TRUE(shows("RANK MASTERED"));
    play({"Satchel 3", "Satchel 8", "COLLECT"});
    moveOn();
}

// Saves the hours of play that open the remaining doors. The game stays up meanwhile.
void PlayThrough::findAPatron()
{
    // The opened save is a temporary that is gone at the end of this statement, before
    // startServer() uses the same file again.
    stopServer().edit(hero, [](server::Gladiator &gladiator) {
        EXPECT_EQ(gladiator.tally.tasks, 5);
        server::raiseToLevel(gladiator, 12);
        gladiator.coins = 50'000;
        gladiator.stats = {5000, 200, 5000};
        for (const QString &material : RuleTables::materialIds)
            gladiator.materials[material] = 500;
    });
    startServer();
    // The running game still shows its old level; a task makes it call the restarted server, and
    // only then is level 12 expected.
    play({"DO TASK"});
    moveOn();
    EXPECT_EQ(model().currentLevel, 12);
}

void PlayThrough::grow()
{
    // Each row of taps here leaves a mark that the test looks for in the save at the end:
    // strength, a skill, a follower, a forged weapon, chest armour and an avatar.
    play({"CAPITAL", "Gladiator", "Continue", "Stats", "Increase Strength", "CONFIRM"});
    play({"Skill Tree", "Heavy Hand", "Add a point", "CONFIRM"});
    moveOn();
    play({"CAPITAL", "Followers", "Continue", "Attract Slaves"});
    play({"ARMORY", "Continue", "Wooden Gladius", "Forge Damage", "Close"});
    play({"ARSENAL", "Continue", "Chest", "Light Leather Armor"});
    play({"Change your look", "Male", "Next choice", "DONE"});
}

void PlayThrough::fight()
{
    // One Attack each for Wanted, the arena and the pits makes the 3 fights expected in the save.
    // What a fight puts on top depends on the dice, so moveOn() follows each.
    play({"ARENA", "Continue", "CAPITAL", "Wanted", "Continue", "Attack"});
    moveOn();
    play({"ARENA", "Attack"});
    moveOn();
    play({"CAPITAL", "Pits", "Continue", "Attack"});
    moveOn();
}

void PlayThrough::spend()
{
    play({"CAPITAL", "Temple"});
    // Only the difference is checked, as the balance so far may depend on luck.
    const double tokens = model().currentTokens;
    play({"75 tokens", "Buy"});
    EXPECT_EQ(model().currentTokens, tokens + 75);
    moveOn();
    play({"OPEN", "OPEN ALL", "COLLECT"});

    play({"CAPITAL", "Theatre", "WATCH A SHOW"});
    // play() waits one second after a tap; the show gets ten more before its Close button is
    // tapped.
    wait(10s);
    play({"Close", "Satchel 4", "Satchel 5", "COLLECT"});

    play({"CAPITAL", "Coffers"});
    fillIn("Amount to deposit", "500");
    play({"DEPOSIT"});
}

void PlayThrough::socialise()
{
    play({"CAPITAL", "Tribune"});
    EXPECT_TRUE(shows("Welcome to the sands!"));

    play({"CAPITAL", "Ludus", "Create"});
    fillIn("Name your ludus", "Red Sand");
    play({"FOUND LUDUS", "Tribune"});
    fillIn("Write to your ludus", "We train at dawn");
    play({"POST"});
    EXPECT_TRUE(offers("Post from " + hero));

    play({"CHAT"});
    fillIn("Say something to all of Rome", "Hail, Rome");
    play({"POST", "Close"});
    EXPECT_TRUE(shows("Hail, Rome"));
    play({"Help and settings"});
}

void PlayThrough::comeBack(const QString &folder)
{
    // Nobody enlists here: the name and the progress can only come from the folder that the first
    // process filled.
    launch(folder);
    EXPECT_EQ(screenName(), "HomeView");
    EXPECT_TRUE(shows(hero));
    EXPECT_EQ(keepsakes(), qEnvironmentVariable(keepsakesVariable));
}

TEST_F(PlayThrough, FromTheWelcomeThroughEveryScreenAndBackAfterARestart)
{
    // The second process runs this same test. Without this return it would play from the start and
    // launch yet another process.
    if (qEnvironmentVariableIsSet(folderVariable))
        return comeBack(qEnvironmentVariable(folderVariable));

    const QTemporaryDir folder;
    launch(folder.path());
    enlist();
    findAPatron();
    grow();
    fight();
    spend();
    socialise();

    QStringList unvisited;
    for (const ScreenEntry &screen : screens()) {
        if (!m_visited.contains(screen.type->className()))
            unvisited.append(screen.type->className());
    }
    // The list must match exactly, so a screen that becomes reachable fails this too, until its
    // name is taken out.
    EXPECT_THAT(unvisited, testing::UnorderedElementsAre("ArenaView", "ArmoryView", "ArsenalView",
                                                         "BathsView", "LoadingView"))
        << "no navigation leads to these";

    // The server stays stopped from here on, which leaves the folder to the second process.
    const server::Gladiator saved = stopServer().gladiator(hero);
    EXPECT_EQ(saved.training.value("strength"), 1);
    EXPECT_EQ(saved.skills.size(), 1);
    EXPECT_EQ(saved.followers.value(1), 1);
    EXPECT_EQ(saved.cards.value(saved.equipped.value("mainhand")).forges, 1);
    EXPECT_TRUE(saved.equipped.contains("chest"));
    EXPECT_NE(saved.avatar, "");
    EXPECT_EQ(saved.tally.fights, 3);
    EXPECT_EQ(saved.chests.value(server::Rarity::Rare), 0);
    EXPECT_GT(saved.coffers, 0);
    EXPECT_EQ(saved.ludus, "Red Sand");

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(folderVariable, folder.path());
    environment.insert(keepsakesVariable, keepsakes());
    QProcess secondStart;
    secondStart.setProcessEnvironment(environment);
    secondStart.setProcessChannelMode(QProcess::MergedChannels);
    secondStart.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=PlayThrough.*"});
    // Without the -1, QProcess would stop waiting after 30 seconds.
    secondStart.waitForFinished(-1);
    // The exit code alone would not do: a filter that matches no test also ends with 0.
    EXPECT_THAT(secondStart.readAll().toStdString(), testing::HasSubstr("[  PASSED  ] 1 test"));
    EXPECT_EQ(secondStart.exitCode(), 0);
}

} // namespace
