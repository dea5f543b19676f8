#include "platform/LocalStore.h"

#include "support/Printers.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <csignal>
#include <fcntl.h>
#include <functional>
#include <future>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

TEST(FileStore, KeepsAnyTextAndSaysWhenItCannotWrite)
{
    const QTemporaryDir folder;
    const QString odd = " De la Cruz, \"剣\"\n@Invalid() ";
    FileStore(folder.filePath("store.ini")).write({{"name", odd}});
    EXPECT_EQ(FileStore(folder.filePath("store.ini")).read("name"), odd);
    EXPECT_EQ(FileStore(folder.filePath("store.ini")).read("missing"), "");
    EXPECT_THROW(FileStore(folder.filePath("store.ini/below")).write({{"name", "x"}}),
                 PlatformError);
}

TEST(FileStore, AWriteThatChangesNothingWaitsForNoLock)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("store.ini");
    FileStore store(path);
    store.write({{"a", "1"}, {"b", ""}});
    // Held as by another copy of the game, or left by one that was killed.
    QLockFile held(path + ".lock");
    ASSERT_TRUE(held.tryLock());
    auto write = std::async(std::launch::async, [&store] {
        store.write({{"a", "1"}, {"b", ""}});
        store.write({{"b", ""}});
    });
    EXPECT_EQ(write.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    held.unlock();
}

/// Another copy of the game as it writes the store: it makes the lock file, and may be killed
/// before it takes the lock's flock, or stay stopped with or without it.
class LockTaker
{
public:
    enum Fate { KilledBeforeTheFlock, StoppedWithoutTheFlock, StoppedWithTheFlock };

    LockTaker(const QString &lockPath, Fate fate)
    {
        int ready[2];
        EXPECT_EQ(pipe(ready), 0);
        EXPECT_EQ(pipe(m_release), 0);
        const QByteArray name = QFile::encodeName(lockPath);
        m_pid = fork();
        if (m_pid == 0) {
            close(m_release[1]);
            const int file = open(name.constData(), O_RDWR | O_CREAT | O_EXCL, 0666);
            if (fate == KilledBeforeTheFlock)
                raise(SIGKILL);
            if (fate == StoppedWithTheFlock)
                flock(file, LOCK_EX | LOCK_NB);
            char byte = 0;
            (void)!write(ready[1], &byte, 1);
            (void)!read(m_release[0], &byte, 1);
            unlink(name.constData());
            _exit(0);
        }
        close(ready[1]);
        if (fate == KilledBeforeTheFlock) {
            waitpid(m_pid, nullptr, 0);
        } else {
            char byte = 0;
            EXPECT_EQ(read(ready[0], &byte, 1), 1);
        }
        close(ready[0]);
    }
    ~LockTaker()
    {
        release();
        close(m_release[0]);
        waitpid(m_pid, nullptr, 0);
    }
    /// Lets a stopped one go on, and give the lock up.
    void release()
    {
        if (m_release[1] >= 0)
            close(std::exchange(m_release[1], -1));
    }
    pid_t pid() const { return m_pid; }

private:
    pid_t m_pid = -1;
    int m_release[2] = {-1, -1};
};

/// Writes into a lock file who holds it, as Qt does once it has the flock: `pid` in place of this
/// process's own.
void sayWhoHolds(const QString &lockPath, qint64 pid)
{
    const QTemporaryDir scratch;
    QLockFile own(scratch.filePath("own.lock"));
    ASSERT_TRUE(own.tryLock());
    QFile ownFile(scratch.filePath("own.lock"));
    ASSERT_TRUE(ownFile.open(QIODevice::ReadOnly));
    QByteArray who = ownFile.readAll();
    who.replace(0, who.indexOf('\n'), QByteArray::number(pid));
    QFile lock(lockPath);
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly | QIODevice::Append));
    lock.write(who);
}

TEST(FileStore, ALockHoldsUpAWriteOnlyWhileAWriterHoldsItsFlock)
{
    enum Named { Nobody, TheTaker, ThisProcess };
    const struct
    {
        const char *what;
        LockTaker::Fate fate;
        Named named;
        bool holdsUp;
    } cases[] = {
        {"left empty by a kill", LockTaker::KilledBeforeTheFlock, Nobody, false},
        {"being taken", LockTaker::StoppedWithTheFlock, Nobody, true},
        {"held", LockTaker::StoppedWithTheFlock, TheTaker, true},
        {"naming a copy that runs and does not hold it", LockTaker::StoppedWithoutTheFlock,
         TheTaker, false},
        // Under a PID namespace, the copy that was killed had the pid that this one has now.
        {"naming this process", LockTaker::KilledBeforeTheFlock, ThisProcess, false},
    };
    const QTemporaryDir folder;
    const QString path = folder.filePath("store.ini");
    FileStore store(path);
    for (const auto &[what, fate, named, holdsUp] : cases) {
        SCOPED_TRACE(what);
        LockTaker taker(path + ".lock", fate);
        ASSERT_TRUE(QFileInfo::exists(path + ".lock"));
        if (named != Nobody)
            sayWhoHolds(path + ".lock", named == ThisProcess ? getpid() : taker.pid());
        const QString value = what;
        auto write = std::async(std::launch::async, [&] { store.write({{"value", value}}); });
        if (holdsUp) {
            EXPECT_EQ(write.wait_for(std::chrono::seconds(2)), std::future_status::timeout);
            taker.release();
        }
        // Qt would wait until the lock was half a minute old.
        ASSERT_EQ(write.wait_for(std::chrono::seconds(10)), std::future_status::ready);
        write.get();
        EXPECT_EQ(store.read("value"), value);
    }
}

TEST(FileStore, AKillLeavesTheOldValuesOrTheNew)
{
    const QTemporaryDir folder;
    FileStore store(folder.filePath("store.ini"));
    const auto write = [&store](int round) {
        const QString value = QString::number(round).repeated(2000);
        store.write({{"first", value}, {"last", value}});
    };
    write(0);
    for (int delay = 1; delay <= 15; ++delay) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            for (int round = 1;; ++round)
                write(round);
        }
        QTest::qSleep(delay);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        ASSERT_GE(store.read("first").size(), 2000);
        ASSERT_EQ(store.read("first"), store.read("last"));
    }
}

/// Runs `work` in another copy of the test at the same time as in this one.
void inTwoCopies(const std::function<void(bool isOther)> &work)
{
    const pid_t other = fork();
    ASSERT_GE(other, 0);
    if (other == 0) {
        work(true);
        _exit(0);
    }
    work(false);
    int status = 0;
    waitpid(other, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

/// Adds one to the number that `key` holds.
void raise(LocalStore &store, const QString &key)
{
    store.update({key}, [&key](const LocalStore::Values &stored) {
        return LocalStore::Values{{key, QString::number(stored[key].toInt() + 1)}};
    });
}

constexpr int steps = 150;

// Most steps write a value of the size of the one before, and many fall in one millisecond.
TEST(FileStore, TwoCopiesThatRaiseACountTogetherLoseNoStep)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("store.ini");
    inTwoCopies([&path](bool) {
        FileStore store(path);
        for (int step = 0; step < steps; ++step)
            raise(store, "count");
    });
    EXPECT_EQ(FileStore(path).read("count"), QString::number(2 * steps));
}

// A copy that wrote its key from an old view of the file would carry back the other's old values.
TEST(FileStore, ACopyThatChangesItsOwnKeysKeepsTheOthersChanges)
{
    const struct
    {
        const char *what;
        bool setsAFlag;
    } cases[] = {
        {"a count of its own", false},
        // As the game sets its flags: a plain write, of a value of the same size.
        {"and a flag between the steps", true},
    };
    for (const auto &each : cases) {
        SCOPED_TRACE(each.what);
        const bool setsAFlag = each.setsAFlag;
        const QTemporaryDir folder;
        const QString path = folder.filePath("store.ini");
        inTwoCopies([&path, setsAFlag](bool isOther) {
            FileStore store(path);
            for (int step = 0; step < steps; ++step) {
                raise(store, isOther ? "other" : "count");
                if (isOther && setsAFlag)
                    store.write({{"flag", QString::number(step % 2)}});
            }
        });
        FileStore store(path);
        EXPECT_EQ(store.read("count"), QString::number(steps));
        EXPECT_EQ(store.read("other"), QString::number(steps));
        EXPECT_EQ(store.read("flag"), setsAFlag ? QString::number((steps - 1) % 2) : "");
    }
}

TEST(StoreFile, IsOneForEachServerWithThePortWrittenOut)
{
    const std::pair<const char *, const char *> cases[] = {
        {"", "store.ini"},
        {"https://example.org/gateway", "store-example.org-443.ini"},
        {"https://example.org:443/gateway", "store-example.org-443.ini"},
        {"HTTPS://Example.ORG/other", "store-example.org-443.ini"},
        {"http://example.org/gateway", "store-example.org-80.ini"},
        {"https://example.org:8443/gateway", "store-example.org-8443.ini"},
        {"http://127.0.0.1:18100/gateway", "store-127.0.0.1-18100.ini"},
        {"http://[::1]:8080/gateway", "store-%3A%3A1-8080.ini"},
    };
    const QTemporaryDir folder;
    for (const auto &[server, name] : cases)
        EXPECT_EQ(storeFileFor(QDir(folder.path()), QUrl(server)), folder.filePath(name)) << server;
}

TEST(StoreFile, TheStoreOfAnAddressWithoutAPortIsFoundUnderItsEarlierName)
{
    const QTemporaryDir folder;
    const QDir dir(folder.path());
    const QString earlier = folder.filePath("store-example.org-0.ini");
    FileStore(earlier).write({{"zevacharacter", "Spiculus"}});

    const QString path = storeFileFor(dir, QUrl("https://example.org/gateway"));
    EXPECT_EQ(path, folder.filePath("store-example.org-443.ini"));
    EXPECT_EQ(FileStore(path).read("zevacharacter"), "Spiculus");
    EXPECT_FALSE(QFileInfo::exists(earlier));

    // A store under the new name is the one kept, and the earlier one is left as it is.
    FileStore(earlier).write({{"zevacharacter", "Priscus"}});
    EXPECT_EQ(storeFileFor(dir, QUrl("https://example.org:443/gateway")), path);
    EXPECT_EQ(FileStore(path).read("zevacharacter"), "Spiculus");
    EXPECT_EQ(FileStore(earlier).read("zevacharacter"), "Priscus");
}

} // namespace
