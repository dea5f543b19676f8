/*
 * Runs the built program as a child process inside a temporary folder and judges it by its exit
 * code, its two output streams and the files it leaves there. The fixture first takes the display
 * variables out of the environment, so a test that opens a window chooses the offscreen platform
 * itself before it starts the program. The last test runs the sound class in the test process
 * instead.
 */
#include "platform/LocalStore.h"
#include "platform/desktop/DesktopSound.h"
#include "support/Printers.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;

/// The real program, run without a display in a data folder of its own.
class Program : public testing::Test
{
protected:
    Program()
    {
        // The child inherits this environment, so the loop also clears a QT_QPA_PLATFORM that an
        // earlier test has set.
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            qunsetenv(name);
        process.setWorkingDirectory(folder.path());
    }

    void start(const QStringList &flags)
    {
        // The dot is the working directory, hence the temporary folder. The test's flags come
        // last, so a second --data-dir among them is the one that counts.
        process.start(GAME_PROGRAM, QStringList{"--data-dir", "."} + flags);
    }

    int run(const QStringList &flags)
    {
        start(flags);
        EXPECT_TRUE(process.waitForFinished());
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        output = process.readAllStandardOutput().toStdString();
        errors = process.readAllStandardError().toStdString();
        return process.exitCode();
    }

    void write(const QString &name, const QByteArray &text)
    {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    std::string output;
    std::string errors;
    QTemporaryDir folder;
    QProcess process;
};

TEST_F(Program, HelpAndVersionNeedNoDisplay)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_DATA_HOME", folder.path());
    process.setProcessEnvironment(environment);
    EXPECT_EQ(run({"--help"}), 0);
    for (const char *word : {"--server", "--config", "--platform", "--debug-keys", "HomeView"})
        EXPECT_THAT(output, HasSubstr(word));
    // The default data folder, which the help's lines may break before.
    EXPECT_THAT(output, HasSubstr((folder.filePath("zeva") + '.').toStdString()));
    EXPECT_EQ(run({"-v"}), 0);
    EXPECT_EQ(output, "zeva 2.17.0\n");
}

TEST_F(Program, AMistakeIsNamedAndFails)
{
    // The file serves two cases: as a config with an unknown key, and as a plain file where a
    // parent folder would be needed.
    write("typo.ini", "sever=https://example.org\n");
    const std::pair<QStringList, const char *> cases[] = {
        {{"--bogus"}, "Unknown option 'bogus'"},
        {{"--server"}, "Missing value after '--server'"},
        {{"stray"}, "Unexpected argument stray"},
        {{"--platform", "toaster"}, "android, ios or none, not toaster"},
        {{"--screen", "NoView"}, "There is no screen NoView"},
        {{"--server", "example.org"}, "https:// URL, not example.org"},
        {{"--server", "ftp://example.org"}, "https:// URL, not ftp://example.org"},
        {{"--config", "missing.ini"}, "missing.ini cannot be read"},
        {{"--config", "typo.ini"}, "unknown key sever"},
        {{"--data-dir", "typo.ini/below"}, "typo.ini/below cannot be made"},
    };
    for (const auto &[flags, message] : cases) {
        EXPECT_EQ(run(flags), EXIT_FAILURE) << message;
        EXPECT_THAT(errors, HasSubstr(message));
    }
}

TEST_F(Program, TheDataFoldersConfigIsReadAndFlagsHoldOverIt)
{
    write("zeva.ini", "platform=toaster\nserver=nowhere\n");
    EXPECT_EQ(run({}), EXIT_FAILURE);
    EXPECT_THAT(errors, HasSubstr("not toaster"));
    // With the platform now valid, the complaint moves on to the server line, which shows that the
    // flag replaced only its own key.
    EXPECT_EQ(run({"--platform", "ios"}), EXIT_FAILURE);
    EXPECT_THAT(errors, HasSubstr("not nowhere"));
}

TEST_F(Program, ItRunsAsThePhoneThatIsNamed)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    start({"--platform", "ios"});
    const auto hasLoggedIn = [this] {
        return !FileStore(folder.filePath("store.ini")).read("practice/player").isEmpty();
    };
    constexpr int patience = 60'000;
    EXPECT_TRUE(QTest::qWaitFor(hasLoggedIn, patience));
    // Logging in does not end the program, so the test has to.
    process.kill();
    process.waitForFinished();
}

TEST_F(Program, ASaveFileThatCannotBeUsedIsNamedBeforeTheWindowShows)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // With this log on, a drawn frame would put "Frame rendered" among the errors, so its absence
    // below shows that nothing was drawn.
    qputenv("QT_LOGGING_RULES", "qt.scenegraph.time.renderloop.debug=true");
    write("practice.sqlite", QByteArray(4096, 'x'));
    EXPECT_EQ(run({}), EXIT_FAILURE);
    EXPECT_THAT(errors, HasSubstr("practice.sqlite cannot be used"));
    EXPECT_THAT(errors, testing::Not(HasSubstr("Frame rendered")));
}

TEST_F(Program, TheTuneComesFromAPluginBesideItAndOnlyWhenPlayed)
{
    DesktopSound sound;
    EXPECT_THROW(sound.play(1), PlatformError);

    QCoreApplication::addLibraryPath(QFileInfo(GAME_PROGRAM).path());
    // Stopping before anything has played must not load the plugin, so this comes before the first
    // look for its resource.
    sound.stop();
    EXPECT_FALSE(QFile::exists(":/sound/tune.wav"));
    sound.play(1);
    EXPECT_TRUE(QFile::exists(":/sound/tune.wav"));
}

} // namespace
