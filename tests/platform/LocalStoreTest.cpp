#include "platform/LocalStore.h"

#include "support/Printers.h"

#include <QFileInfo>
#include <QLockFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <fcntl.h>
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

/// A copy of the game that was killed, or stopped, as it had just made the lock file, before it
/// could write who it was into it.
class LockTaker
{
public:
    explicit LockTaker(const QString &lockPath, bool killed)
    {
        int ready[2];
        EXPECT_EQ(pipe(ready), 0);
        EXPECT_EQ(pipe(m_release), 0);
        const QByteArray name = QFile::encodeName(lockPath);
        m_pid = fork();
        if (m_pid == 0) {
            close(m_release[1]);
            const int file = open(name.constData(), O_RDWR | O_CREAT | O_EXCL, 0666);
            if (killed)
                raise(SIGKILL);
            flock(file, LOCK_EX | LOCK_NB);
            char byte = 0;
            (void)!write(ready[1], &byte, 1);
            (void)!read(m_release[0], &byte, 1);
            unlink(name.constData());
            _exit(0);
        }
        close(ready[1]);
        if (killed) {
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
    /// Lets a live one go on, and give the lock up.
    void release()
    {
        if (m_release[1] >= 0)
            close(std::exchange(m_release[1], -1));
    }

private:
    pid_t m_pid = -1;
    int m_release[2] = {-1, -1};
};

TEST(FileStore, AnEmptyLockHoldsUpAWriteOnlyWhileItsWriterRuns)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("store.ini");
    FileStore store(path);
    for (const bool killed : {true, false}) {
        SCOPED_TRACE(killed ? "killed" : "running");
        const QString value = killed ? "after a kill" : "after a release";
        LockTaker taker(path + ".lock", killed);
        ASSERT_TRUE(QFileInfo::exists(path + ".lock"));
        auto write = std::async(std::launch::async, [&] { store.write({{"value", value}}); });
        if (!killed) {
            EXPECT_EQ(write.wait_for(std::chrono::seconds(2)), std::future_status::timeout);
            taker.release();
        }
        // Qt would wait for half a minute before it took the lock for a dead one.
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

} // namespace
