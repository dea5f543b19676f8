/*
 * Times a task's round trip through the practice server, the founding of a world and the start and
 * stop of a server on an existing save, and measures how fast the save file grows. The benchmarks
 * that need a save each make their own temporary folder and fill it with prepareSave, so none sees
 * what another wrote. The Game in prepareSave is gone when it returns, before anything else opens
 * the file.
 */
#include "platform/amf/Messages.h"
#include "server/Game.h"
#include "server/PracticeServer.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

/// A gladiator of level 10 who has the willpower for any number of tasks.
void prepareSave(const QTemporaryDir &folder)
{
    // The name must be the one that PracticeServer looks for in its data folder, or it would found
    // a new world without Marcus.
    server::Game game(folder.filePath(server::PracticeServer::saveFileName),
                      QDateTime::currentSecsSinceEpoch, 1);
    game.create("Marcus", "Slave", 10);
    game.edit("Marcus", [](server::Gladiator &marcus) {
        marcus.willpower = {1'000'000, 1'000'000};
    });
}

/// From encoding the request to the decoded reply, over HTTP and through the save file.
void taskRoundTrip(benchmark::State &state)
{
    const QTemporaryDir folder;
    prepareSave(folder);
    const server::PracticeServer practice({.dataFolder = folder.path()});
    QNetworkAccessManager network;
    network.setProxy(QNetworkProxy::NoProxy);
    QNetworkRequest request(practice.url());
    request.setHeader(QNetworkRequest::ContentTypeHeader, amf::contentType);

    // Rises with each call, because Game answers a nonce that it has seen before without carrying
    // out the task again.
    qint64 nonce = 1'000'000'000;
    std::vector<double> milliseconds;
    for ([[maybe_unused]] auto iteration : state) {
        QElapsedTimer timer;
        timer.start();
        const std::unique_ptr<QNetworkReply> reply(
            network.post(request, amf::encodeRequest({"amfphp",
                                                      "ZEVAService",
                                                      "completeTask_2",
                                                      {"Marcus", "1", QString::number(++nonce)}})));
        QEventLoop loop;
        QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
        // Leaves at the first failure, so that a quick refusal is not counted as a quick task.
        if (amf::decodeReply(reply->readAll()).result["TASK"].isNull())
            return state.SkipWithError("The task was not done.");
        milliseconds.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::ranges::sort(milliseconds);
    // With 1000 iterations these are the values at index 500 and index 990 of the sorted times.
    state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
    state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
}
BENCHMARK(taskRoundTrip)->Iterations(1000)->UseRealTime()->Unit(benchmark::kMillisecond);

void foundWorld(benchmark::State &state)
{
    // A database in memory starts out empty, so each Game has to found its world. Its destruction
    // is timed too.
    for ([[maybe_unused]] auto iteration : state)
        const server::Game game(":memory:", QDateTime::currentSecsSinceEpoch, 1);
}
BENCHMARK(foundWorld)->Unit(benchmark::kMillisecond);

void startAndStopOnASave(benchmark::State &state)
{
    const QTemporaryDir folder;
    prepareSave(folder);
    // The save already holds a world, so no founding is counted. The server is destroyed within
    // the iteration, which puts its stop into the time.
    for ([[maybe_unused]] auto iteration : state)
        const server::PracticeServer practice({.dataFolder = folder.path()});
}
BENCHMARK(startAndStopOnASave)->UseRealTime()->Unit(benchmark::kMillisecond);

/// What the save file grows by for each call that carries a nonce, long after the first calls.
void saveGrowthPerCall(benchmark::State &state)
{
    const QTemporaryDir folder;
    prepareSave(folder);
    const QString path = folder.filePath(server::PracticeServer::saveFileName);
    qint64 nonce = 1'000'000'000;
    // The file as it stands once the server that wrote it has stopped.
    const auto sizeAfter = [&](int calls) {
        {
            server::Game game(path, QDateTime::currentSecsSinceEpoch, 1);
            for (int call = 0; call < calls; ++call)
                game.call("completeTask_2", {"Marcus", "1", QString::number(++nonce)});
        }
        return double(QFileInfo(path).size());
    };
    constexpr int calls = 5000;
    for ([[maybe_unused]] auto iteration : state) {
        // Past the replies that are kept for resends.
        const double settled = sizeAfter(2000);
        // Both calls work on the same file with nonces that go on rising. If it grows from
        // 1,000,000 to 1,500,000 bytes over the 5000 calls, the result is 100.
        state.counters["save_bytes_per_call"] = (sizeAfter(calls) - settled) / calls;
    }
}
BENCHMARK(saveGrowthPerCall)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char *argv[])
{
    benchmark::Initialize(&argc, argv);
    // The event loop, the network classes and Game need this object before the first benchmark
    // runs.
    const QCoreApplication application(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
}
