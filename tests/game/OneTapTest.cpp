// A player taps twice, as fast as a double click or a little slower, and the server answers the
// first tap at once: what the reply puts under the finger takes no tap, and the action is one act.

#include "com/views/hud/AlertLayout.h"
#include "com/views/ludus/LudusBuildingViewLayout.h"
#include "com/views/ludus/MaterialViewLayout.h"
#include "com/views/progress/SkillViewLayout2.h"
#include "com/views/store/CoffersView.h"
#include "game/Costs.h"
#include "game/Errands.h"
#include "server/wire/Values.h"
#include "shell/TapGuard.h"

#include <QGuiApplication>
#include <QStyleHints>

namespace {

using Manner = server::Game::Manner;
/// What the first reply must not have led to; empty when it did not.
using SecondOrder = QString (*)(GameTest &);

const QString member = "Brutus2";
const int gladius = 82;

/// Less the points that the skills hold, so that spending them costs.
double skillPoints(const server::Game &game)
{
    double held = 0;
    for (const auto points : game.gladiator(GameTest::player).skills)
        held += double(points);
    return -held;
}

const server::Ludus &monkeys(const GameTest &test)
{
    return *test.server.world().ludi.find("Monkeys");
}

struct Action
{
    const char *name;
    /// The call of the act; null for one that calls nothing.
    const char *procedure;
    /// Errand steps to where the action is.
    QStringList before;
    QString tap;
    /// What the action spends, as the server holds it; null when it spends nothing.
    Cost cost;
    SecondOrder secondOrder;
};

const Action acts[] = {
    {"promote",
     "ludusUpdateMember",
     {"@LudusView", "View " + member},
     "PROMOTE",
     nullptr,
     [](GameTest &test) -> QString {
         return monkeys(test).lanista != GameTest::player ? "the member took the ludus" : "";
     }},
    {"demote",
     "ludusUpdateMember",
     {"!elder", "@LudusView", "View " + member},
     "DEMOTE",
     nullptr,
     [](GameTest &test) -> QString {
         return monkeys(test).members.contains(member) ? "" : "the elder was thrown out";
     }},
    {"refill",
     "forgeBuyOffer2",
     {"!tired", "@PrayView"},
     "Refill willpower",
     tokens,
     [](GameTest &test) -> QString {
         return test.finger().find("Refill willpower") ? "" : "a token pack's purchase opened";
     }},
    {"forge",
     "forgeItem",
     {"!forged", "@ArmoryCardView", "Wooden Gladius"},
     "Forge Damage",
     coins,
     [](GameTest &test) -> QString {
         return test.server.gladiator(GameTest::player).cards[gladius].rank == 1 ? ""
                                                                                 : "it ranked up";
     }},
    {"attract", "recruitFollower", {"@FollowersView"}, "Attract Slaves", coins, nullptr},
    {"exchange", "changeCoffers", {"@CoffersView"}, "EXCHANGE", tokens, nullptr},
    {"deposit",
     "changeCoffers",
     {"@CoffersView", "Amount to deposit=1000"},
     "DEPOSIT",
     coins,
     nullptr},
    {"doAgain", "completeTask_2", {"@TaskView", "DO TASK"}, "DO AGAIN", willpower, nullptr},
    {"collect",
     nullptr,
     {"@TheatreView", "!satchels", "Satchel 1", "Satchel 2"},
     "COLLECT",
     nullptr,
     [](GameTest &test) -> QString {
         return test.finger().find("WATCH A SHOW") ? "" : "another show began";
     }},
    {"joinLudus",
     "ludusJoin",
     {"!alone", "@LudusView"},
     "JOIN LUDUS",
     nullptr,
     [](GameTest &test) -> QString {
         return test.overlay<LudusBuildingViewLayout>().visible ? "a building's panel opened" : "";
     }},
    {"skillConfirm",
     "updateSkillPts",
     {"@GladiatorView", "Skill Tree", "Heavy Hand", "Add a point"},
     "CONFIRM",
     skillPoints,
     [](GameTest &test) -> QString {
         return test.overlay<SkillViewLayout2>().visible ? "another skill's popup opened" : "";
     }},
};

constexpr Clock::Duration gaps[] = {0ms, 250ms, 400ms};
/// A tenth of a second past the double click.
constexpr Clock::Duration slowGap = 500ms;

class OneTap : public Errands,
               public testing::WithParamInterface<std::tuple<int, Clock::Duration, Manner>>
{
public:
    OneTap()
        : Errands(std::get<2>(GetParam()))
    {
    }

    /// Starts and goes where the action is.
    void goTo(const Action &action);

    void step(const QString &step)
    {
        if (const auto own = m_arrangements.find(step); own != m_arrangements.end()) {
            own->second();
            pass(300ms);
        } else {
            take(step);
        }
    }

    /// What the call costs when the server gets it once, from a copy of the world.
    double costOfOne(Cost cost, const server::World &world, const amf::Request &request)
    {
        server::Game twin(
            ":memory:", [this] { return qint64(clock.seconds()); }, 1);
        twin.editWorld([&world](server::World &copy) { copy = world; });
        const double before = cost(twin);
        twin.call(request.operation, server::argumentsFromWire(request.arguments));
        return before - cost(twin);
    }

private:
    const std::map<QString, std::function<void()>> m_arrangements{
        {"!tired",
         [this] { arrange([](server::Gladiator &gladiator) { gladiator.willpower.value = 0; }); }},
        {"!forged",
         [this] {
             // The last forge of its rank, after which RANK UP takes the forge's place.
             arrange([](server::Gladiator &gladiator) {
                 gladiator.cards[gladius].forges = 2;
                 gladiator.cards[gladius].forged = {{"dmg", 2}};
             });
         }},
        {"!alert", [] { shell().showAlert("Sold out", "Come back tomorrow."); }},
        {"!elder",
         [this] {
             server.editWorld(
                 [](server::World &world) { world.ludi.edit("Monkeys").elders.append(member); });
             app().updateAllStats();
         }},
    };
};

void OneTap::goTo(const Action &action)
{
    startRich();
    settle();
    uncover();
    ASSERT_TRUE(breakFree());
    for (const QString &before : action.before)
        step(before);
}

TEST_P(OneTap, IsOneActWhateverTheReplyPutUnderTheFinger)
{
    const Action &action = acts[std::get<0>(GetParam())];
    const Clock::Duration gap = std::get<1>(GetParam());
    goTo(action);
    const server::World world = server.world();
    const double before = action.cost ? action.cost(server) : 0;
    net.requests.clear();

    doubleTap(action.tap, gap);
    pass(1s);

    if (action.procedure) {
        ASSERT_EQ(net.sent(action.procedure).size(), 1);
    }
    if (action.cost) {
        const amf::Request first =
            *std::ranges::find(net.requests, QString(action.procedure), &amf::Request::operation);
        const double charge = before - action.cost(server);
        EXPECT_NE(charge, 0);
        EXPECT_EQ(charge, costOfOne(action.cost, world, first));
    }
    if (action.secondOrder) {
        EXPECT_EQ(action.secondOrder(*this), "");
    }
    EXPECT_TRUE(breakFree()) << "stuck on " << screenName().toStdString();
}

std::string nameOf(const testing::TestParamInfo<OneTap::ParamType> &info)
{
    return acts[std::get<0>(info.param)].name + std::string("_")
           + std::to_string(std::get<1>(info.param).count())
           + (std::get<2>(info.param) == Manner::Kind ? "ms_kind" : "ms_strict");
}

INSTANTIATE_TEST_SUITE_P(, OneTap,
                         testing::Combine(testing::Range(0, int(std::size(acts))),
                                          testing::ValuesIn(gaps),
                                          testing::Values(Manner::Kind, Manner::Strict)),
                         nameOf);

// A slow double tap, as a desktop's double click may be, comes a little after the double click's
// time: the button may take both taps, but what the reply put in its place takes none.
class SlowDoubleTap : public OneTap
{
};

TEST_P(SlowDoubleTap, GivesNoSecondOrder)
{
    const Action &action = acts[std::get<0>(GetParam())];
    goTo(action);

    doubleTap(action.tap, std::get<1>(GetParam()));
    pass(1s);

    EXPECT_EQ(action.secondOrder(*this), "");
    EXPECT_TRUE(breakFree()) << "stuck on " << screenName().toStdString();
}

std::vector<int> actsWithASecondOrder()
{
    std::vector<int> found;
    for (int index = 0; index < int(std::size(acts)); ++index) {
        if (acts[index].secondOrder)
            found.push_back(index);
    }
    return found;
}

INSTANTIATE_TEST_SUITE_P(, SlowDoubleTap,
                         testing::Combine(testing::ValuesIn(actsWithASecondOrder()),
                                          testing::Values(slowGap),
                                          testing::Values(Manner::Kind, Manner::Strict)),
                         nameOf);

// A player taps one button and then, a moment later, another: the second tap is meant, and acts
// at once however soon it follows.
struct TwoButtons
{
    const char *name;
    QStringList before;
    QString first;
    QString second;
    /// The call that the taps make, and how often; or the screen that the second opens.
    const char *procedure;
    int calls = 1;
    const char *screen = nullptr;
};

const TwoButtons twoButtons[] = {
    {"statThenConfirm",
     {"@GladiatorView", "Stats"},
     "Increase Strength",
     "CONFIRM",
     "updateSkills"},
    {"tasksTabThenDoTask", {}, "TASKS", "DO TASK", "completeTask_2"},
    {"duelCloseThenFight",
     {"@ArenaDuelsView", "Attack"},
     "Close",
     "Attack",
     "combatArenaDuelsForge"},
    {"alertOkThenTab", {"!alert"}, "OK", "TASKS", nullptr, 0, "TaskView"},
    {"doAgainThenAnotherTask",
     {"@TaskView", "DO TASK"},
     "DO AGAIN",
     "DO TASK",
     "completeTask_2",
     2},
    {"donatePlusThenDonate", {"!iron"}, "plus", "DONATE", "ludusDonate"},
};

constexpr Clock::Duration movedGaps[] = {150ms, 300ms};

class MovedTap : public OneTap
{
};

TEST_P(MovedTap, ActsOnTheOtherButtonAtOnce)
{
    const TwoButtons &taps = twoButtons[std::get<0>(GetParam())];
    startRich();
    settle();
    uncover();
    ASSERT_TRUE(breakFree());
    for (const QString &before : taps.before)
        step(before);
    net.requests.clear();

    tapThenTap(taps.first, std::get<1>(GetParam()), taps.second);
    pass(1s);

    if (taps.procedure) {
        EXPECT_EQ(net.sent(taps.procedure).size(), taps.calls);
    }
    if (taps.screen) {
        EXPECT_EQ(screenName(), taps.screen);
    }
    EXPECT_TRUE(breakFree()) << "stuck on " << screenName().toStdString();
}

INSTANTIATE_TEST_SUITE_P(, MovedTap,
                         testing::Combine(testing::Range(0, int(std::size(twoButtons))),
                                          testing::ValuesIn(movedGaps),
                                          testing::Values(Manner::Kind, Manner::Strict)),
                         [](const testing::TestParamInfo<MovedTap::ParamType> &info) {
                             return twoButtons[std::get<0>(info.param)].name + std::string("_")
                                    + std::to_string(std::get<1>(info.param).count())
                                    + (std::get<2>(info.param) == Manner::Kind ? "ms_kind"
                                                                               : "ms_strict");
                         });

// A button that comes under a pointer at rest, with no tap before it, takes no tap until it has
// been there for a double click's time: the player has not yet seen it.
struct Appearing
{
    const char *name;
    QString button;
    void (*bring)(GameTest &);
    void (*takeAway)(GameTest &);
    bool (*taken)(GameTest &);
};

const Appearing appearing[] = {
    {"alertOk", "OK", [](GameTest &) { shell().showAlert("Sold out", "Come back tomorrow."); },
     [](GameTest &test) { shell().hide(test.overlay<AlertLayout>()); },
     [](GameTest &test) { return !test.overlay<AlertLayout>().visible; }},
    // A stepper too, though it takes quick taps on itself.
    {"donatePlus", "plus", [](GameTest &) { shell().showMat("iron"); },
     [](GameTest &test) { shell().hide(test.overlay<MaterialViewLayout>()); },
     [](GameTest &test) { return test.overlay<MaterialViewLayout>().tempPts > 0; }},
};

class RestingPointer : public Errands,
                       public testing::WithParamInterface<std::tuple<int, Clock::Duration>>
{
};

TEST_P(RestingPointer, TakesNoTapOnAButtonThatHasJustComeUnderIt)
{
    const Appearing &button = appearing[std::get<0>(GetParam())];
    startRich();
    settle();
    uncover();
    finger().frame();
    button.bring(*this);
    const QQuickItem *target = finger().find(button.button);
    ASSERT_TRUE(target);
    const QPoint place = Finger::centreOf(*target);
    button.takeAway(*this);
    finger().moveTo(place);
    pass(2s);
    net.requests.clear();

    button.bring(*this);
    finger().frame();
    pass(std::get<1>(GetParam()));
    finger().again();
    pass(50ms);
    EXPECT_FALSE(button.taken(*this));

    pass(TapGuard::interval());
    finger().again();
    pass(50ms);
    EXPECT_TRUE(button.taken(*this));
}

INSTANTIATE_TEST_SUITE_P(, RestingPointer,
                         testing::Combine(testing::Range(0, int(std::size(appearing))),
                                          testing::Values(0ms, 150ms, 300ms)),
                         [](const testing::TestParamInfo<RestingPointer::ParamType> &info) {
                             return appearing[std::get<0>(info.param)].name + std::string("_")
                                    + std::to_string(std::get<1>(info.param).count()) + "ms";
                         });

struct Deliberate : Errands
{
    Deliberate()
    {
        startRich();
        settle();
        uncover();
    }
};

TEST_F(Deliberate, TapsAMomentApartAreTwoActsAndAStepperTakesEachTap)
{
    ASSERT_TRUE(breakFree());
    take("@FollowersView");
    net.requests.clear();
    doubleTap("Attract Slaves", TapGuard::interval() + 1ms);
    EXPECT_EQ(net.sent("recruitFollower").size(), 2);

    // The same button again, waiting out its call meanwhile.
    take("@TaskView");
    take("DO TASK");
    net.requests.clear();
    doubleTap("DO AGAIN", slowGap);
    EXPECT_EQ(net.sent("completeTask_2").size(), 2);

    take("@CoffersView");
    const double exchange = screen<CoffersView>().exchange;
    doubleTap("plus", 100ms);
    EXPECT_EQ(screen<CoffersView>().exchange, exchange + 2);
}

/// Taps once, and again on the same spot each `gap` until there have been so many taps.
void tapOnAndOn(Errands &test, const QString &name, Clock::Duration gap, int taps)
{
    test.press(name);
    test.finger().release();
    for (int tap = 1; tap < taps; ++tap) {
        test.settle();
        test.finger().frame();
        test.pass(gap);
        test.finger().again();
    }
    test.pass(1s);
}

TEST_F(Deliberate, ARunOfQuickTapsOnOneButtonActsOnceForEachDoubleClick)
{
    ASSERT_TRUE(breakFree());
    take("@TaskView");
    take("DO TASK");
    net.requests.clear();
    // Each tap that acts rebuilds DO AGAIN as it was; the two between them come too soon after.
    tapOnAndOn(*this, "DO AGAIN", 350ms, 5);
    EXPECT_EQ(net.sent("completeTask_2").size(), 3);

    // What came in place of the button tapped takes none of the run's taps, only one after a pause.
    take("@LudusView");
    take("View " + member);
    tapOnAndOn(*this, "PROMOTE", 150ms, 12);
    EXPECT_EQ(monkeys(*this).lanista, GameTest::player) << "the member took the ludus";
    EXPECT_EQ(net.sent("ludusUpdateMember").size(), 1);
}

TEST_F(Deliberate, ASecondTapThatLandsAFewPointsOffIsStillPartOfTheDoubleTap)
{
    // Farther than a double click may stray, but where the pointer still rests.
    const int off = QGuiApplication::styleHints()->mouseDoubleClickDistance() + 2;
    ASSERT_LE(off, QGuiApplication::styleHints()->startDragDistance());
    ASSERT_TRUE(breakFree());
    take("@LudusView");
    take("View " + member);
    net.requests.clear();

    press("PROMOTE");
    const QPoint at = Finger::centreOf(*finger().find("PROMOTE"));
    finger().release();
    settle();
    finger().frame();
    pass(150ms);
    finger().moveTo(at + QPoint(off, 0));
    finger().again();
    pass(1s);

    EXPECT_EQ(monkeys(*this).lanista, GameTest::player) << "the member took the ludus";
    EXPECT_EQ(net.sent("ludusUpdateMember").size(), 1);
}

} // namespace
