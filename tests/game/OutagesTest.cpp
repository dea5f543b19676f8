// A server that fails one procedure on every try, for ten minutes, while the player moves between
// screens: what goes out, what the player is told, and what is left at the end.

#include "com/views/arena/ArenaDuelsView.h"
#include "com/views/hud/AlertLayout.h"
#include "com/views/hud/LoadingLayout.h"
#include "com/views/progress/TaskLayout.h"
#include "com/views/progress/TaskView.h"
#include "shell/ZEVA.h"
#include "support/GameTest.h"

namespace {

using namespace std::chrono;

const QString serverProblem = "We seem to have a problem...";

enum class Caller {
    /// The device report, whose reply is never read, sent as the game starts.
    Unread,
    /// The Arena's rankings, which the player leaves and visits again.
    ScreenRead,
    /// A task done, which spends willpower.
    Spend,
};

const char *const callerNames[] = {"unread", "screenRead", "spend"};

struct Failure
{
    const char *name;
    amf::Reply reply;
};

const Failure failures[] = {
    {"remotingFault", {.fault = amf::Fault{"Server.Processing", "Method not found."}}},
    // As the HTTP client reports a status 500.
    {"http500",
     {.fault = amf::Fault{"Client.Transport", "Error transferring http://127.0.0.1/gateway - "
                                              "server replied: Internal Server Error"}}},
    {"emptyReply", {}},
};

class Outage : public GameTest, public testing::WithParamInterface<std::tuple<Caller, int>>
{
public:
    Caller caller() const { return std::get<0>(GetParam()); }
    const Failure &failure() const { return failures[std::get<1>(GetParam())]; }

    void SetUp() override
    {
        // A phone that can tell what it is, so that the game reports it.
        phone.install(FakePhone::Ios);
        enrol(3);
        if (caller() == Caller::Unread)
            net.broken.insert("updateDevice", failure().reply);
        start();
        closeGreetings();
        m_countAlerts = overlay<AlertLayout>().visible.addNotifier([this] {
            if (overlay<AlertLayout>().visible && *overlay<AlertLayout>().title == serverProblem)
                ++alerts;
        });
    }

    /// Stays on the screen for the time, closing each alert as a player would.
    void stay(seconds time)
    {
        for (seconds passed{}; passed < time; ++passed) {
            pass(1s);
            if (!alertTitle().isEmpty())
                overlay<AlertLayout>().close();
        }
    }

    /// Goes to the screen, as the player would once the alert is closed.
    void visit(const QString &screen, seconds time)
    {
        open(screen);
        ASSERT_EQ(screenName(), screen);
        stay(time);
    }

    qsizetype sent(const QString &procedure) const { return net.sent(procedure).size(); }

    int alerts = 0;

private:
    QPropertyNotifier m_countAlerts;
};

const QStringList tour = {"HomeView", "FollowersView", "GladiatorView", "HomeView"};

TEST_P(Outage, TellsThePlayerOnceAndStopsWhatNobodyNeeds)
{
    switch (caller()) {
    case Caller::Unread: {
        for (int round = 0; round < 10; ++round)
            visit(tour[round % tour.size()], 60s);
        const bool faults = failure().reply.fault.has_value();
        // An empty reply tells that the report has arrived; a fault is tried again at once.
        EXPECT_EQ(sent("updateDevice"), faults ? 4 : 1);
        EXPECT_EQ(alerts, 0);
        EXPECT_EQ(logged("CALL TO BACKEND GIVEN UP: updateDevice"), int(faults));
        EXPECT_FALSE(overlay<LoadingLayout>().visible);
        break;
    }
    case Caller::ScreenRead: {
        net.broken.insert("getRanksAll", failure().reply);
        QList<QPointer<ArenaDuelsView>> arenas;
        QList<qsizetype> sentPerVisit;
        QList<int> alertsPerVisit;
        for (int visit = 0; visit < 2; ++visit) {
            const qsizetype before = sent("getRanksAll");
            const int alertsBefore = alerts;
            arenas.append(&open<ArenaDuelsView>());
            stay(45s);
            sentPerVisit.append(sent("getRanksAll") - before);
            alertsPerVisit.append(alerts - alertsBefore);
            for (const QString &screen : tour)
                this->visit(screen, 60s);
        }
        const qsizetype afterVisits = sent("getRanksAll");
        const int alertsAfterVisits = alerts;
        for (const QString &screen : tour)
            visit(screen, 30s);

        // While the player looks at the Arena, it asks in rounds at 0, 10 and 30 s, and tells once.
        EXPECT_EQ(sentPerVisit[0], 12);
        EXPECT_EQ(alertsPerVisit[0], 1);
        EXPECT_EQ(sentPerVisit[1], sentPerVisit[0]) << "the first visit still asks";
        EXPECT_EQ(alertsPerVisit[1], alertsPerVisit[0]);
        // Once it has gone, nothing more.
        EXPECT_EQ(afterVisits, sentPerVisit[0] + sentPerVisit[1]);
        EXPECT_EQ(sent("getRanksAll"), afterVisits);
        EXPECT_EQ(alertsAfterVisits, alertsPerVisit[0] + alertsPerVisit[1]);
        EXPECT_EQ(alerts, alertsAfterVisits);
        EXPECT_EQ(logged("CALL TO BACKEND GIVEN UP: getRanksAll"), 2);
        for (const QPointer<ArenaDuelsView> &arena : arenas)
            EXPECT_FALSE(arena) << "a left Arena lives on";
        break;
    }
    case Caller::Spend: {
        net.broken.insert("completeTask_2", failure().reply);
        const double willpower = stored().willpower.value;
        const QPointer<TaskView> tasks = &open<TaskView>();
        tasks->moduleLayout.rowsOf<TaskLayout>().first()->taskButton.tap();
        stay(20s);
        for (int round = 0; round < 10 && !HasFatalFailure(); ++round)
            visit(tour[round % tour.size()], round < 9 ? 60s : 40s);

        // Rounds of four at 0, 10, 30, 70, 150 and 310 s: each waits twice as long, up to five
        // minutes, and the player is told once.
        EXPECT_EQ(sent("completeTask_2"), 24);
        EXPECT_EQ(alerts, 1);
        EXPECT_GT(sent("chatHeartbeat"), 60) << "the heartbeat, answered, wakes nothing";
        EXPECT_EQ(stored().willpower.value, willpower);
        ASSERT_TRUE(tasks) << "the task was dropped";

        // The server takes it at the next round: the task is done once.
        net.broken.remove("completeTask_2");
        stay(5min);
        EXPECT_EQ(sent("completeTask_2"), 25);
        QSet<QString> nonces;
        for (const QStringList &arguments : net.sent("completeTask_2"))
            nonces.insert(arguments.last());
        EXPECT_EQ(nonces.size(), 1);
        EXPECT_LT(stored().willpower.value, willpower);
        EXPECT_EQ(model().currentWillpower, stored().willpower.value);
        EXPECT_EQ(alerts, 1);
        EXPECT_FALSE(tasks) << "the left screen lives on after its call";
        break;
    }
    }
}

INSTANTIATE_TEST_SUITE_P(, Outage,
                         testing::Combine(testing::Values(Caller::Unread, Caller::ScreenRead,
                                                          Caller::Spend),
                                          testing::Range(0, int(std::size(failures)))),
                         [](const testing::TestParamInfo<std::tuple<Caller, int>> &info) {
                             return callerNames[int(std::get<0>(info.param))] + std::string("_")
                                    + failures[std::get<1>(info.param)].name;
                         });

} // namespace
