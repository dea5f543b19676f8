#include "platform/LocalStore.h"

#include "support/Printers.h"

#include <QLockFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <future>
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
