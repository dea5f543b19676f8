/*
 * Checks that the world outlives its process and that a save file is packed, refused or rolled
 * back when it should be. Game objects opened one after another on the same path stand for
 * restarts, so the scopes matter: a Game must be destroyed before the next one opens the file or
 * its size is measured. Some tests change the file through SQL in between; others run
 * PracticeServer in this process or as a separate one to cover locking, ports and a kill.
 */
#include "ServerTest.h"
#include "server/PracticeServer.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QProcess>
#include <QSqlDatabase>
#include <QTcpSocket>
#include <QTemporaryDir>

namespace server {
namespace {

class Saving : public testing::Test
{
protected:
    // Each call is a new start on the same file. The clock lambda refers to the fixture, so later
    // changes to `now` reach games that are already open.
    Game open()
    {
        return {path, [this] { return now; }, 7};
    }

    QByteArray fileBytes() const
    {
        // A file that cannot be opened counts as empty.
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    /// On one connection, one after another.
    void runSql(const QStringList &statements) const
    {
        {
            // The handle and its queries must be gone before removeDatabase, hence the inner
            // block.
            QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", "tamper");
            database.setDatabaseName(path);
            ASSERT_TRUE(database.open());
            for (const QString &statement : statements)
                ASSERT_TRUE(QSqlQuery(database).exec(statement)) << statement.toStdString();
        }
        QSqlDatabase::removeDatabase("tamper");
    }
    void runSql(const QString &statement) const { runSql(QStringList{statement}); }

    static Answer post(const QUrl &url, const QString &procedure, const amf::Value::List &arguments)
    {
        QNetworkAccessManager network;
        // A proxy set up on the machine must not come between the test and the local server.
        network.setProxy(QNetworkProxy::NoProxy);
        QNetworkRequest request(url);
        request.setHeader(QNetworkRequest::ContentTypeHeader, amf::contentType);
        QNetworkReply *reply = network.post(request, requestFor(procedure, arguments));
        QEventLoop loop;
        // Connected before the loop starts, so the finished signal cannot be missed.
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
        return amf::decodeReply(reply->readAll()).result;
    }

    QTemporaryDir folder;
    // Initialised from `folder`, which must therefore be declared first.
    QString path = folder.filePath(PracticeServer::saveFileName);
    Seconds now = 1'800'000'000;
};

TEST_F(Saving, TheWorldComesBackWholeAndTimeHasPassed)
{
    QJsonValue stored;
    {
        Game game = open();
        game.create("Marcus", "Slave", 9);
        game.edit("Marcus", [](Gladiator &g) {
            g.willpower.value = 0;
            // Just below 2^53, so a double still holds it exactly, but a number written with 15
            // digits would lose the final 1.
            g.coins = 9'000'000'000'000'001;
            g.satchelsOwed = 1;
            g.cards[82].forged["dmg"] = 2;
        });
        game.call("ludusJoin", {"Marcus", "Iron Tortoise"});
        game.call("forgeChestRewards", {"Marcus", 8, "", "1000000001"});
        game.call("combatPitsDuelForge", {"Marcus", "2:1", "1000000002"});
        // Taken after the last call and before the block closes the game, so it is the state that
        // the file must hold.
        stored = json::write(game.gladiator("Marcus"));
    }
    now += 600;
    Game game = open();
    // Compared before any call is made: opening the save changes nothing, even though 600 seconds
    // have passed. Only the load below credits them, as 5 willpower.
    EXPECT_TRUE(json::write(game.gladiator("Marcus")) == stored);
    EXPECT_EQ(game.world().gladiators.all().size(), 151);
    EXPECT_TRUE(game.world().ludi.find("Iron Tortoise")->members.contains("Marcus"));
    game.call("getGladiatorInit_forge2", {"Marcus", "-", 0});
    EXPECT_EQ(game.gladiator("Marcus").willpower.value, 5);
}

TEST_F(Saving, AnEarlierSaveOpensPackedAndKeepsItsNoncesAndReplies)
{
    const auto task = [](int nonce) {
        return requestFor("completeTask_2",
                          {"Marcus", "1", QString::number(1'000'000'000 + nonce)});
    };
    QByteArray lastReply;
    {
        Game game = open();
        game.create("Marcus");
        // Enough willpower for all 1800 tasks, since the clock stands still and none returns.
        game.edit("Marcus", [](Gladiator &marcus) { marcus.willpower = {100'000, 100'000}; });
        for (int call = 1; call <= 800; ++call)
            lastReply = game.answer(task(call));
    }
    // As the earlier server left it: no auto-vacuum, and each old receipt alone on the page that
    // its reply had filled.
    runSql({"PRAGMA auto_vacuum = NONE", "VACUUM",
            "UPDATE receipts SET request = randomblob(20), reply = zeroblob(3000)"
            " WHERE reply IS NULL",
            "UPDATE receipts SET reply = NULL WHERE length(reply) = 3000"});
    const qint64 earlier = QFileInfo(path).size();
    // Opening does the packing, and the temporary game is closed by the end of the statement, so
    // the next line measures the finished file.
    const qint64 experience = open().gladiator("Marcus").experience;
    const qint64 packed = QFileInfo(path).size();
    // The 300 receipts past the 500 replies kept each left a page mostly empty.
    EXPECT_LT(packed, earlier - 300 * 3000);

    {
        Game game = open();
        EXPECT_EQ(game.gladiator("Marcus").experience, experience);
        // Reply 1 is no longer kept but its nonce is, so the repeat is refused instead of being
        // carried out again. Reply 800 is among the last 500 and comes back byte for byte.
        EXPECT_EQ(Answer(amf::decodeReply(game.answer(task(1))).result).text("HASH/status"),
                  "failed");
        EXPECT_EQ(game.answer(task(800)), lastReply);
        for (int call = 801; call <= 1800; ++call)
            game.answer(task(call));
        // After call 1800 the replies from 1301 on are kept, so 1200 has lost its reply.
        EXPECT_EQ(Answer(amf::decodeReply(game.answer(task(1200))).result).text("HASH/status"),
                  "failed");
    }
    // Of a receipt that is forgotten, little more than its nonce is left.
    EXPECT_LT(QFileInfo(path).size() - packed, 1000 * 200);
}

TEST_F(Saving, EachStartGivesBackTheRoomThatTheSaveNoLongerUses)
{
    open().create("Marcus");
    // A save of this version frees pages as it goes, as a forgotten reply frees them.
    runSql({"CREATE TABLE filler (bytes BLOB)", "INSERT INTO filler VALUES (zeroblob(2000000))",
            "DROP TABLE filler"});
    const qint64 before = QFileInfo(path).size();
    // Makes sure that the dropped table really left its pages in the file; otherwise the next
    // check would prove nothing.
    ASSERT_GT(before, 2'000'000);
    EXPECT_EQ(open().gladiator("Marcus").name, "Marcus");
    EXPECT_LT(QFileInfo(path).size(), before - 1'900'000);
}

TEST_F(Saving, AFileThatCannotBeUsedIsNamedAndLeftAlone)
{
    // Makes a valid save first, so that the statement is the only thing wrong with it.
    const auto afterAGame = [&](const char *statement) {
        return [this, statement] {
            open();
            runSql(statement);
        };
    };
    const std::pair<const char *, std::function<void()>> damages[] = {
        {"not a database",
         [&] {
             QFile file(path);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             file.write(QByteArray(4096, 'x'));
         }},
        {"another program", [&] { runSql("CREATE TABLE recipes (name)"); }},
        {"newer version", afterAGame("PRAGMA user_version = 99")},
        {"\"tyr\" is damaged", afterAGame("UPDATE state SET json = '{' WHERE key = 'tyr'")},
        {"realm is missing", afterAGame("DELETE FROM state WHERE kind = 'realm'")},
    };
    for (const auto &[reason, damage] : damages) {
        // Each damage starts without a file, so no case inherits the one before.
        QFile::remove(path);
        damage();
        const QByteArray before = fileBytes();
        const PracticeServer practice({.dataFolder = folder.path()});
        EXPECT_TRUE(practice.error().contains(path) && practice.error().contains(reason))
            << qPrintable(practice.error());
        QTcpSocket caller;
        caller.connectToHost(practice.url().host(), quint16(practice.url().port()));
        EXPECT_FALSE(caller.waitForConnected()) << "It still listens.";
        // A refused file must not be repaired, converted or overwritten, not even in part.
        EXPECT_TRUE(fileBytes() == before) << reason;
    }
}

TEST_F(Saving, ACallThatCannotBeSavedIsAFaultAndIsUndone)
{
    open().create("Marcus");
    // RAISE(FAIL) stops the insert but does not roll back what the transaction did before it, so
    // undoing the task is left to the game.
    runSql("CREATE TRIGGER full BEFORE INSERT ON receipts BEGIN SELECT RAISE(FAIL, 'full'); END");
    {
        Game game = open();
        const QByteArray task = requestFor("completeTask_2", {"Marcus", "1", "1234567890"});
        EXPECT_TRUE(amf::decodeReply(game.answer(task)).fault);
        EXPECT_EQ(game.gladiator("Marcus").experience, 0);
        // A query that stores no receipt still works after the failed call.
        EXPECT_FALSE(amf::decodeReply(game.answer(requestFor("getSkills", {}))).fault);
    }
    // Read from a new start, to show that the file was spared as well as the memory.
    EXPECT_EQ(open().gladiator("Marcus").experience, 0);
}

TEST_F(Saving, ASecondServerGetsNeitherTheFileNorThePort)
{
    const PracticeServer first({.dataFolder = folder.path()});
    EXPECT_EQ(first.url().host(), "127.0.0.1");
    EXPECT_EQ(first.error(), "");
    EXPECT_TRUE(PracticeServer({.dataFolder = folder.path()}).error().contains("locked"));
    // Another folder, so that the file lock cannot be the cause and only the port is contested.
    const PracticeServer samePort(
        {.dataFolder = folder.filePath("other"), .port = quint16(first.url().port())});
    EXPECT_TRUE(samePort.error().contains("cannot listen"));
    EXPECT_EQ(post(first.url(), "getSkills", {}).rows().size(), 36);
}

TEST_F(Saving, ProgressAndNoncesSurviveAKill)
{
    QProcess process;
    const auto start = [&] {
        // Port 0 lets the system choose a free one; the address is the last word of the line that
        // the program prints.
        process.start(SERVER_PROGRAM, {"--port", "0", "--data-dir", folder.path()});
        EXPECT_TRUE(process.waitForReadyRead());
        return QUrl(process.readLine().trimmed().split(' ').last());
    };
    const auto kill = [&] {
        process.kill();
        // Waits for the process to end, so that its lock is released and the QProcess can be
        // started again.
        process.waitForFinished();
    };
    QUrl url = start();
    post(url, "createGladiator_2", {"Marcus", "Slave", ""});
    post(url, "completeTask_2", {"Marcus", "1", "1234567890"});
    kill();

    url = start();
    // The same nonce after the restart still reports 8, so the task was saved before the kill and
    // is not counted twice. A new nonce then brings 16.
    EXPECT_EQ(
        post(url, "completeTask_2", {"Marcus", "1", "1234567890"}).text("GLADIATOR/upd_experience"),
        "8");
    EXPECT_EQ(
        post(url, "completeTask_2", {"Marcus", "1", "1234567891"}).text("GLADIATOR/upd_experience"),
        "16");
    kill();
}

} // namespace
} // namespace server
