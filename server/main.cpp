/*
 * Starts the practice server from the command line and runs it until the event loop ends. The
 * options are parsed first, then checked, and only then is the server built from them. Any problem
 * ends the program with a message on the error stream and a failing exit code. The server is a
 * local of main, so it lives as long as the loop runs.
 */
#include "server/PracticeServer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStandardPaths>
#include <QTextStream>

namespace {

// Returns the exit code so that main can report and leave in one statement.
int fail(const QString &message)
{
    QTextStream(stderr) << message << Qt::endl;
    return EXIT_FAILURE;
}

} // namespace

int main(int argc, char *argv[])
{
    const QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName("zeva-server");

    const QCommandLineOption port("port", "The port to listen on, 8080 by default; 0 for any.",
                                  "number", "8080");
    const QCommandLineOption listen("listen",
                                    "The IP address to listen on, not a host name: 127.0.0.1 by "
                                    "default, 0.0.0.0 or :: for every network. There is no login: "
                                    "open it only to people you trust.",
                                    "address", "127.0.0.1");
    // Asked for only after the application name is set, because Qt makes that name part of this
    // path.
    const QString savedIn = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const QCommandLineOption dataDir(
        "data-dir",
        "The folder of the world's save file, " + QString(server::PracticeServer::saveFileName)
            + ", which is locked while the server runs; by default " + savedIn + '.',
        "folder", savedIn);
    const QCommandLineOption strict(
        "strict", "Answer a repeated request only with HASH \"failed\", and a call whose reply the "
                  "game ignores with nothing, as a plain game server may.");
    QCommandLineParser parser;
    parser.setApplicationDescription("The practice server, for several players to share.");
    parser.addHelpOption();
    parser.addOptions({port, listen, dataDir, strict});
    // Prints the help or reports an unknown option and exits by itself in those cases, so the code
    // below sees only well-formed options.
    parser.process(application);

    // toUShort sets this to false for text that is no number and for numbers beyond 65535, such as
    // 70000. The port would then be 0, which is a valid choice of its own, so the flag has to be
    // tested.
    bool isPort = false;
    const server::PracticeServer::Options options{.dataFolder = parser.value(dataDir),
                                                  .address = QHostAddress(parser.value(listen)),
                                                  .port = parser.value(port).toUShort(&isPort),
                                                  .strict = parser.isSet(strict)};
    if (!isPort)
        return fail(parser.value(port) + " is not a port.");
    if (options.address.isNull())
        return fail(parser.value(listen) + " is not an IP address, such as 127.0.0.1 or 0.0.0.0.");

    const server::PracticeServer practice(options);
    if (!practice.error().isEmpty())
        return fail(practice.error());
    // Shows the server's own URL, not the option, since port 0 does not say which port was chosen.
    QTextStream(stdout) << "Listening at " << practice.url().toString() << Qt::endl;
    return QCoreApplication::exec();
}
