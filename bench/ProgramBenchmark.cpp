// Measures the real program from outside, by its traces and by /proc, beside an empty window.

#include "server/Game.h"
#include "server/PracticeServer.h"
#include "ui/Attention.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr char frameLine[] = "Frame rendered";
constexpr int starts = 15;
constexpr std::chrono::seconds idleSeconds{30};

/// A data folder with a returning player, whose willpower is counting down.
class Home
{
public:
    Home()
    {
        server::Game game(m_folder.filePath(server::PracticeServer::saveFileName),
                          QDateTime::currentSecsSinceEpoch, 1);
        game.create("Maximus", "Slave", 10);
        game.edit("Maximus", [](server::Gladiator &gladiator) {
            gladiator.account.newsRead = {"1"};
            gladiator.willpower.value = 1;
        });
        QSettings store(m_folder.filePath("store.ini"), QSettings::IniFormat);
        store.setValue("zevacharacter", "Maximus");
        store.setValue("zevanotifications", 1);
        store.setValue("zeva_task", 1);
        store.setValue("zeva_season_rewards", 1000);

        QFile screen(m_folder.filePath("screen.json"));
        screen.open(QFile::WriteOnly);
        screen.write(R"({"screens": [{"name": "desk", "width": 1920, "height": 1088}]})");
    }

    QString path() const { return m_folder.path(); }

private:
    QTemporaryDir m_folder;
};

/// The game, or the empty window, from its launch to its first frame that counts.
class Run
{
public:
    Run(bool isGame, const Home &home)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM",
                           "offscreen:configfile=" + home.path() + "/screen.json");
        environment.insert("QT_QUICK_BACKEND", "software");
        environment.insert("QT_LOGGING_RULES",
                           "zeva.trace.debug=true;qt.scenegraph.time.renderloop.debug=true");
        m_process.setProcessEnvironment(environment);
        m_process.setReadChannel(QProcess::StandardError);

        QElapsedTimer timer;
        timer.start();
        m_process.start(isGame ? GAME : EMPTY_WINDOW, {"--data-dir", home.path()});
        if (isGame)
            await("Showing HomeView");
        await(frameLine);
        startSeconds = double(timer.nsecsElapsed()) / 1e9;
    }
    ~Run()
    {
        m_process.kill();
        m_process.waitForFinished();
    }

    /// Lets it run, and gives the frames that it drew meanwhile.
    double framesIn(std::chrono::milliseconds time)
    {
        m_process.waitForFinished(int(time.count()));
        return double(m_process.readAll().count(frameLine));
    }
    void awaitFrame() { await(frameLine); }
    double residentMiB() const { return field("status", "VmRSS:") / 1024; }
    /// Of its main thread, which does all the work of an idle game.
    double cpuSeconds() const { return field("schedstat", "") / 1e9; }

    double startSeconds = 0;

private:
    void await(const char *text)
    {
        while (m_process.canReadLine() || m_process.waitForReadyRead(10'000)) {
            if (m_process.canReadLine() && m_process.readLine().contains(text))
                return;
        }
        qFatal("the program never wrote \"%s\"", text);
    }

    double field(const char *fileName, const QByteArray &label) const
    {
        QFile file(QString("/proc/%1/%2").arg(m_process.processId()).arg(fileName));
        file.open(QFile::ReadOnly);
        const QByteArray text = file.readAll();
        return text.mid(text.indexOf(label) + label.size())
            .simplified()
            .split(' ')
            .first()
            .toDouble();
    }

    QProcess m_process;
};

double median(std::vector<double> values)
{
    std::ranges::sort(values);
    return values[values.size() / 2];
}

void startToCapital(benchmark::State &state)
{
    const Home home;
    std::vector<double> game;
    std::vector<double> empty;
    for ([[maybe_unused]] auto iteration : state) {
        empty.push_back(Run(false, home).startSeconds);
        game.push_back(Run(true, home).startSeconds);
        state.SetIterationTime(game.back());
    }
    state.counters["game_ms"] = median(game) * 1000;
    state.counters["empty_ms"] = median(empty) * 1000;
    state.counters["times_empty"] = median(game) / median(empty);
}
BENCHMARK(startToCapital)->Iterations(starts)->UseManualTime()->Unit(benchmark::kMillisecond);

void idleOnCapital(benchmark::State &state)
{
    const Home home;
    Run empty(false, home);
    Run game(true, home);
    // By then the player has been away for long enough, and the replies of the start are in.
    game.framesIn(Attention::span + 2s);
    // The clock ticks each whole second, so a count that starts half a second after a frame
    // takes in as many ticks as seconds.
    game.awaitFrame();
    game.framesIn(500ms);
    const double cpuBefore = game.cpuSeconds();
    for ([[maybe_unused]] auto iteration : state)
        state.counters["frames_a_second"] = game.framesIn(idleSeconds) / idleSeconds.count();
    state.counters["cpu_percent"] = (game.cpuSeconds() - cpuBefore) / idleSeconds.count() * 100;
    state.counters["game_MiB"] = game.residentMiB();
    state.counters["empty_MiB"] = empty.residentMiB();
    state.counters["times_empty"] = game.residentMiB() / empty.residentMiB();
}
BENCHMARK(idleOnCapital)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char *argv[])
{
    const QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
}
