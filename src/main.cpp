#include "platform/HttpRemoting.h"
#include "platform/Platform.h"
#include "platform/desktop/Desktop.h"
#include "shell/GameWindow.h"
#include "shell/ZEVA.h"
#include "ui/ArtAhead.h"

#ifdef ZEVA_PRACTICE_SERVER
#include "server/PracticeServer.h"
#endif

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QStandardPaths>

#include <functional>
#include <iostream>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

struct Launch
{
    Config config;
    QDir dataDir;
    std::optional<ScreenId> screen;
};

constexpr char artAheadFile[] = "first-screen-art.txt";

/// Long enough for a call to a server on this machine; one far away is not waited for.
constexpr std::chrono::milliseconds firstCallsWait(30);

[[noreturn]] void refuse(const QString &message)
{
    throw PlatformError(message.toStdString());
}

QString screenNames()
{
    QStringList names;
    for (const ScreenEntry &screen : screens())
        names.append(screen.type->className());
    return names.join(", ");
}

Launch readCommandLine(int argc, char *argv[])
{
    // Help, and the message for a mistake, must not need a display.
    const QCoreApplication application(argc, argv);
    const QString savedIn = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QCommandLineParser parser;
    parser.setApplicationDescription("ZEVA, a gladiator-management game.");
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOptions({
        {"server",
         "The address of the game server's gateway. Without one, the game runs its own practice "
         "server.",
         "URL"},
        {"config",
         "The settings file. By default zeva.ini in the data folder, if it is there. Flags hold "
         "over it.",
         "FILE"},
        {"data-dir", "The folder for what the game stores; by default " + savedIn + '.', "DIR",
         savedIn},
        {"platform",
         "The phone whose services are stood in for: android, ios or none. By default android with "
         "the practice server, and none with any other.",
         "NAME"},
        {"screen", "The screen to open once the gladiator is loaded: " + screenNames() + '.',
         "CLASS"},
        {"debug-keys", "Let the keys change the figure, to try out its art."},
    });
    parser.process(application);
    if (!parser.positionalArguments().isEmpty())
        refuse("Unexpected argument " + parser.positionalArguments().first() + ". See --help.");

    Launch launch{.dataDir = parser.value("data-dir")};
    Config &config = launch.config;
    if (parser.isSet("config"))
        config = Config::fromFile(parser.value("config"));
    else if (launch.dataDir.exists("zeva.ini"))
        config = Config::fromFile(launch.dataDir.filePath("zeva.ini"));
    if (parser.isSet("server"))
        config.server = parser.value("server");
    if (parser.isSet("platform"))
        config.platform = parser.value("platform");
    config.debugKeys = parser.isSet("debug-keys");

    // No made-up receipt may reach a real server unless that is asked for.
    if (config.platform.isEmpty())
        config.platform = config.server.isEmpty() ? "android" : "none";
    if (!QStringList{"android", "ios", "none"}.contains(config.platform))
        refuse("The platform must be android, ios or none, not " + config.platform + '.');

    const QUrl server(config.server);
    if (!config.server.isEmpty()
        && (server.host().isEmpty() || !QStringList{"http", "https"}.contains(server.scheme())))
        refuse("The server's address must be an http:// or https:// URL, not " + config.server
               + '.');

    launch.screen = screenNamed(parser.value("screen"));
    if (parser.isSet("screen") && !launch.screen)
        refuse("There is no screen " + parser.value("screen") + ". These exist: " + screenNames()
               + '.');
    if (!launch.dataDir.mkpath("."))
        refuse("The data folder " + launch.dataDir.path() + " cannot be made.");
    return launch;
}

/// A store for each server, since one that does not know the stored gladiator has it forgotten.
QString storeFile(const Launch &launch)
{
    return storeFileFor(launch.dataDir, QUrl(launch.config.server));
}

/// `check` may refuse, just before the window shows.
int play(const Launch &launch, const QUrl &gateway, const std::function<void()> &check)
{
    ArtAhead ahead(launch.dataDir.filePath(artAheadFile));
    Platform world;
    world.config = launch.config;
    world.store = std::make_unique<FileStore>(storeFile(launch));
    auto remoting = std::make_unique<HttpRemoting>(gateway);
    HttpRemoting &calls = *remoting;
    world.remoting = std::move(remoting);
    Desktop &desktop = Desktop::install();

    ZEVA game;
    game.start(launch.screen);
    // The server answers the first calls while the window is made.
    calls.letCallsOut(firstCallsWait);
    GameWindow window(game);
    window.whenFirstScreenDrawn([&ahead] { ahead.keep(); });
    desktop.attach(*window.stage());
    window.fitScreen();
    check();
    window.show();
    return QGuiApplication::exec();
}

int practise([[maybe_unused]] const Launch &launch)
{
#ifdef ZEVA_PRACTICE_SERVER
    const server::PracticeServer practice({.dataFolder = launch.dataDir.path()});
    if (practice.url().isEmpty())
        refuse(practice.error());
    // The save file opens while the game gets ready.
    return play(launch, practice.url(), [&] {
        if (!practice.error().isEmpty())
            refuse(practice.error());
    });
#else
    refuse("This build has no practice server. Name a server with --server.");
#endif
}

} // namespace

int main(int argc, char *argv[])
try {
#ifdef __GLIBC__
    // Freed images go back to the system at once.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    // A heap grows in large steps: each step stops every other thread's page faults, and the
    // threads that draw the art grow theirs many times over in the first frames.
    mallopt(M_TOP_PAD, 16 << 20);
#endif
    QCoreApplication::setApplicationName("zeva");
    QCoreApplication::setApplicationVersion(ZEVA::appVersion);
    const Launch launch = readCommandLine(argc, argv);

    // Everything is drawn into images anyway, and this renderer needs no graphics driver.
    if (!qEnvironmentVariableIsSet("QT_QUICK_BACKEND"))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    // Given the flags, Qt would take --platform for the name of one of its own plugins.
    int programOnly = 1;
    const QGuiApplication application(programOnly, argv);
    return launch.config.server.isEmpty() ? practise(launch)
                                          : play(launch, launch.config.server, [] {});
} catch (const PlatformError &error) {
    std::cerr << "zeva: " << error.what() << '\n';
    return EXIT_FAILURE;
}
