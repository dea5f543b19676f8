/*
 * Runs the game in the test's process against a fake clock, store and network and a practice
 * server, and drives it by moving that clock. A test enrols a player, calls start and then acts;
 * settle delivers what is pending, and pass also runs the timers that fall due. The window and its
 * Finger are made on first use and refer to the app, so they are torn down before it.
 */
#include "support/GameTest.h"

#include "com/views/arena/ArenaRewardsLayout.h"
#include "com/views/hud/AlertLayout.h"
#include "com/views/hud/BugLayout.h"
#include "com/views/hud/Notices.h"
#include "com/views/store/SalesLayout.h"
#include "shell/GameWindow.h"
#include "shell/ZEVA.h"

#include <QDir>
#include <QLoggingCategory>
#include <QTest>

namespace {

constexpr quint32 seed = 7;
constexpr auto animationTime = 250ms;

template <class Fake, class Service, class... Arguments>
Fake &install(std::unique_ptr<Service> &slot, Arguments &...arguments)
{
    slot = std::make_unique<Fake>(arguments...);
    return static_cast<Fake &>(*slot);
}

// A message about missing art fails the test at any level, even debug, unless allowMissingArt is
// set. Then it is judged like the others, which fail unless they are debug or info.
void failOnWarning(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    const bool lacksArt = message.startsWith("No art for") && !GameTest::allowMissingArt;
    if (lacksArt || (type != QtDebugMsg && type != QtInfoMsg))
        ADD_FAILURE() << message.toStdString();
}

} // namespace

GameTest::GameTest(QString saveFile, server::Game::Manner manner)
    : clock(install<FakeClock>(world.clock))
    , store(install<MemoryStore>(world.store))
    , server(
          saveFile, [this] { return qint64(clock.seconds()); }, seed, manner)
    , net(install<FakeNetwork>(world.remoting, server))
    , m_saveFile(std::move(saveFile))
    , m_manner(manner)
{
    static bool isFirst = true;
    if (!std::exchange(isFirst, false))
        qFatal("The Model cannot be reset, so each test needs a process of its own: use ctest.");
    world.random.seed(seed);
    QLoggingCategory::setFilterRules("zeva.trace.debug=true");
    qInstallMessageHandler(failOnWarning);
}

GameTest::~GameTest()
{
    m_window.reset();
    m_app.reset();
    // Removed only after the window and the app are gone, so that warnings logged while they are
    // torn down still fail the test.
    qInstallMessageHandler(nullptr);
    QLoggingCategory::setFilterRules({});
}

void GameTest::start()
{
    m_app = std::make_unique<ZEVA>();
    m_app->start();
    settle();
}

void GameTest::restart()
{
    // The finger refers to the window and the window to the app, hence this order. Clock, store,
    // server and network live on, so the new app meets what the old one left there.
    m_finger.reset();
    m_window.reset();
    m_app.reset();
    start();
}

void GameTest::enrol(int level, const Arrangement &arrange, const QString &gladiatorClass)
{
    server.create(player, gladiatorClass, level);
    if (arrange)
        server.edit(player, arrange);
    store.values.insert({{"zevacharacter", player}, {"zevanotifications", "1"}});
    for (const char *screen :
         {"task", "arena", "arsenal", "armory", "gladiator", "followers", "wanted", "pits"})
        store.values.insert(QString("zeva_") + screen, "1");
}

void GameTest::startAs(int level, const Arrangement &arrange, const QString &gladiatorClass)
{
    enrol(level, arrange, gladiatorClass);
    start();
    closeGreetings();
}

void GameTest::closeGreetings()
{
    overlay<DailyResultsLayout>().close();
    overlay<DailyMsgLayout>().close();
    overlay<SalesLayout>().close();
    overlay<ArenaRewardsLayout>().close();
    m_app->stack.hide(overlay<UpdatesLayout>());
    settle();
}

void GameTest::arrange(const Arrangement &change)
{
    server.edit(player, change);
    // The edit goes straight to the server and not through net, so the app has to be told to
    // update.
    m_app->updateAllStats();
    settle();
}

void GameTest::restartServer()
{
    // Rebuilt in the same place, so the reference that FakeNetwork holds still leads to it. The
    // new server gets the same save file and a fresh seed.
    std::destroy_at(&server);
    std::construct_at(
        &server, m_saveFile, [this] { return qint64(clock.seconds()); }, world.random.generate(),
        m_manner);
}

// Delivers one reply a round, since its handler may post events or send more calls, and ends when
// a round finds none waiting. Deferred deletes are sent by hand, as processEvents leaves them out
// when no event loop runs. With net.holding set there is one round, and the replies stay queued.
void GameTest::settle()
{
    do {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    } while (!net.holding && net.deliverNext());
}

// Settles first, so that timers set by waiting replies exist before the clock moves, and again
// after each action, so that its replies are in before the next. Only tick at the end may draw a
// frame, once window has made the finger.
void GameTest::pass(Clock::Duration time)
{
    settle();
    clock.advance(time, [this] { settle(); });
    settle();
    if (m_finger)
        m_finger->tick();
}

void GameTest::open(const QString &screenClass)
{
    m_app->goTo(screenNamed(screenClass).value(), true);
    settle();
}

QString GameTest::screenName() const
{
    return m_app->activeScreen() ? m_app->activeScreen()->metaObject()->className() : "";
}

QString GameTest::alertTitle() const
{
    const auto &alert = overlay<AlertLayout>();
    return alert.visible ? *alert.title : QString();
}

qsizetype GameTest::logged(const QString &text) const
{
    return std::ranges::count_if(
        overlay<BugLayout>().moduleLayout.rowsOf<BugItemLayout>(),
        [&text](const BugItemLayout *line) { return line->details->contains(text); });
}

GameWindow &GameTest::window()
{
    if (!m_window) {
        m_window = std::make_unique<GameWindow>(*m_app);
        m_window->show();
        m_window->requestActivate();
        EXPECT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
        m_finger.emplace(*m_window, clock);
        pass(animationTime);
    }
    return *m_window;
}

Finger &GameTest::finger()
{
    window();
    return *m_finger;
}

const QQuickItem &GameTest::reach(const QString &name, int index)
{
    // A test's taps are deliberate: each waits, as a player does, until the window takes it.
    constexpr int mostWaits = 5;
    for (int waits = 0;; ++waits) {
        const QQuickItem *target = finger().find(name, index);
        if (!target) {
            QStringList names;
            for (const QQuickItem *other : finger().targets())
                names.append(Finger::nameOf(*other));
            throw std::runtime_error(
                ("Nothing to tap is named " + name + ", only: " + names.join(", ")).toStdString());
        }
        const Clock::Duration wait = window().taps().wait(Finger::centreOf(*target));
        // The target is looked up afresh after each wait, as it may have moved or gone. After five
        // waits it is returned even if the window would still have the tap wait.
        if (wait == 0ms || waits == mostWaits)
            return *target;
        pass(wait);
    }
}

void GameTest::tap(const QString &name, int index)
{
    finger().press(reach(name, index));
    finger().release();
    pass(animationTime);
}

void GameTest::press(const QString &name)
{
    finger().press(reach(name, 0));
}

void GameTest::doubleTap(const QString &name, Clock::Duration gap)
{
    finger().press(reach(name, 0));
    finger().release();
    // A window draws the reply as soon as it has it.
    settle();
    finger().frame();
    pass(gap);
    // Presses the same point, not the same item: whatever the first tap brought up there gets the
    // second.
    finger().again();
    pass(animationTime);
}

void GameTest::tapThenTap(const QString &first, Clock::Duration gap, const QString &second,
                          int secondIndex)
{
    finger().press(reach(first, 0));
    finger().release();
    settle();
    finger().frame();
    pass(gap);
    // Uses find and not reach, since reach may let time pass and so stretch the gap.
    const QQuickItem *target = finger().find(second, secondIndex);
    if (!target)
        throw std::runtime_error(("Nothing to tap is named " + second).toStdString());
    finger().moveTo(Finger::centreOf(*target));
    finger().again();
    pass(animationTime);
}

void GameTest::fillIn(const QString &name, const QString &text)
{
    tap(name);
    // Selects and deletes what the field holds, so that the text replaces it.
    finger().pressKey(Qt::Key_A, Qt::ControlModifier);
    finger().pressKey(Qt::Key_Delete);
    finger().type(text);
}

bool GameTest::shows(const QString &text)
{
    // Matches parts of a text, and case counts: "Win" is found in "Winner" but not in "win".
    return !finger().texts().filter(text).isEmpty();
}

void GameTest::shoot(const QString &name)
{
    // Twice, since an animation in a row that the frame has only just built starts late.
    for (int round = 0; round < 2; ++round) {
        finger().frame();
        pass(animationTime);
    }
    const QDir folder(SOURCE_DIR "build/shots");
    EXPECT_TRUE(folder.mkpath(".") && window().grabWindow().save(folder.filePath(name + ".png")));
}

// Has the form of a server's reply with the title and text under ERROR_RESULT, so it can be handed
// to replyOnce.
CallResult serverError(const QString &title, const QString &text)
{
    return {{"ERROR_RESULT", amf::Value::object({{"title", title}, {"desc", text}})}};
}
