// Measures the screens inside one running game, drawn by the software renderer at 640 by 1040.

#include "shell/GameWindow.h"
#include "shell/ZEVA.h"
#include "support/GameTest.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <benchmark/benchmark.h>

namespace {

// The ids run from 1 to this number without a gap.
constexpr int allCards = 152;
constexpr int manyRankings = 1000;

/// A veteran with every card, on the Capital. The server's own time is never counted.
class Player : public GameTest
{
public:
    Player()
    {
        QLoggingCategory::setFilterRules({});
        startAs(25, [](server::Gladiator &gladiator) {
            for (int id = 1; id <= allCards; ++id)
                gladiator.cards[id] = {};
        });
        server.call("ludusJoin", {player, "Wolves of Capua"});
        arrange([](server::Gladiator &) {});
        finger().frame();
    }

    /// The longest wait for a frame, after the tap and after each round of replies.
    double visit(ScreenId screen)
    {
        // While the route is set, requests are only collected here. The server's work is done by
        // net.ask, between the calls of untilFrame, and so stays out of the result.
        QList<std::pair<amf::Request, FakeNetwork::Delivery>> asked;
        net.route = [&asked](const amf::Request &request, const FakeNetwork::Delivery &delivery) {
            asked.append({request, delivery});
        };
        double longest = untilFrame([&] { app().goTo(screen, true); });
        if (!Model::instance().currentScreen->contains(screenEntry(screen).type->className()))
            qFatal("%s did not open", screenEntry(screen).type->className());
        while (!asked.isEmpty()) {
            // Replies can lead to new requests. The exchange empties the list first, so those land
            // in the next round instead of changing the list being walked.
            for (auto &[request, delivery] : std::exchange(asked, {})) {
                delivery.reply = net.ask(request);
                net.pending.push_back(delivery);
            }
            longest = std::max(longest, untilFrame([this] { settle(); }));
        }
        // The route refers to a local list, so it must be gone before this returns.
        net.route = {};
        net.requests.clear();
        // This wait and its frame lie outside untilFrame, so what is still going on from this
        // visit is not charged to the next one.
        pass(300ms);
        finger().frame();
        return longest;
    }

    // Gives the milliseconds that the action and the frame after it take together.
    double untilFrame(const std::function<void()> &action)
    {
        QElapsedTimer timer;
        timer.start();
        action();
        finger().frame();
        return double(timer.nsecsElapsed()) / 1e6;
    }

private:
    // GoogleTest demands a body, but this object is made directly in main and never run as a test.
    void TestBody() override {}
};

// Set in main before the benchmarks run. They share this one game, so each starts from the state
// that the last one left.
Player *game = nullptr;

QList<ScreenEntry> playedScreens()
{
    QList<ScreenEntry> played = screens();
    played.removeIf(
        [](const ScreenEntry &screen) { return screen.bars != ScreenEntry::Bars::Shown; });
    return played;
}

// Needs at least one value. The position is rounded down: of 9 values, a share of 0.5 gives index
// 4, the middle one, and 0.99 gives index 7, not the largest.
double percentile(std::vector<double> values, double share)
{
    std::ranges::sort(values);
    return values.at(size_t(double(values.size() - 1) * share));
}

// The count of iterations is fixed in main, so the library does not call this again with a larger
// count, by which time the screen would no longer be new for first_ms.
void openScreen(benchmark::State &state, ScreenId screen)
{
    state.counters["first_ms"] = game->visit(screen);
    std::vector<double> later;
    for ([[maybe_unused]] auto iteration : state) {
        game->visit(ScreenId::HomeView);
        later.push_back(game->visit(screen));
        // The library wants seconds, while visit gives milliseconds. The way back to HomeView is
        // not part of the time.
        state.SetIterationTime(later.back() / 1000);
    }
    state.counters["again_ms"] = percentile(later, 0.5);
}

/// Scrolls the screen's list to its end at a brisk 20 points a frame.
void scroll(benchmark::State &state)
{
    std::vector<double> frames;
    QQuickItem *list = game->finger().list();
    if (!list)
        qFatal("there is no list to scroll");
    for ([[maybe_unused]] auto iteration : state) {
        // One iteration scrolls the whole list. The frame in which Finger::scroll first reports no
        // movement is counted as well.
        for (bool moved = true; moved;) {
            frames.push_back(game->untilFrame([&] {
                game->settle();
                moved = Finger::scroll(*list, 20);
            }));
        }
    }
    state.counters["rows"] = list->property("count").toDouble();
    state.counters["frames"] = double(frames.size());
    state.counters["median_ms"] = percentile(frames, 0.5);
    state.counters["p99_ms"] = percentile(frames, 0.99);
}

void scrollCards(benchmark::State &state)
{
    game->visit(ScreenId::ArmoryCardView);
    scroll(state);
}

void scrollRankings(benchmark::State &state)
{
    game->server.editWorld([](server::World &world) {
        const server::Gladiator model = *world.gladiators.find("Tyr");
        // The copies are named Tyr0, Tyr1 and so on, and the gladiators already in the world count
        // towards the 1000.
        for (int number = 0; world.gladiators.all().size() < manyRankings; ++number) {
            server::Gladiator copy = model;
            copy.name += QString::number(number);
            copy.fame = number;
            // A face of its own, so that the portraits are not all one cached picture.
            copy.avatar +=
                QString(",skinTint:%1,skinTintMultiplier:0.2").arg(0x400000 + number * 97);
            world.gladiators.put(copy);
        }
    });
    game->visit(ScreenId::ArenaDuelsView);
    scroll(state);
}

double residentMiB()
{
    QFile file("/proc/self/statm");
    file.open(QFile::ReadOnly);
    // The second field of statm counts resident pages. At 4 KiB a page, 25600 pages make 100 MiB.
    constexpr double pagesPerMiB = 256;
    return file.readAll().split(' ').value(1).toDouble() / pagesPerMiB;
}

// Needs at least 500 iterations, since the growth is measured against the memory after the 500th
// change, when early caches have had time to fill. A rise from 200 to 210 MiB gives 5 percent.
void changeScreens(benchmark::State &state)
{
    const QList<ScreenEntry> played = playedScreens();
    double after500 = 0;
    int changes = 0;
    for ([[maybe_unused]] auto iteration : state) {
        // The remainder starts the round again after the last screen.
        game->visit(played[changes % played.size()].id);
        if (++changes == 500)
            after500 = residentMiB();
    }
    state.counters["MiB_after_500"] = after500;
    state.counters["MiB_at_end"] = residentMiB();
    state.counters["growth_percent"] = (residentMiB() / after500 - 1) * 100;
}

} // namespace

int main(int argc, char *argv[])
{
    // Qt reads both variables as the application and its first window are made, so they must be
    // set before.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    const QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);

    for (const ScreenEntry &screen : playedScreens()) {
        const std::string name = std::string("open/") + screen.type->className();
        benchmark::RegisterBenchmark(name.c_str(), openScreen, screen.id)
            ->Iterations(9)
            ->UseManualTime();
    }
    benchmark::RegisterBenchmark("changeScreens", changeScreens)->Iterations(5000);
    benchmark::RegisterBenchmark("scrollCards", scrollCards)->Iterations(1);
    benchmark::RegisterBenchmark("scrollRankings", scrollRankings)->Iterations(1);

    // Made after the application, and so destroyed before it, as its windows require.
    Player player;
    game = &player;
    benchmark::RunSpecifiedBenchmarks();
}
