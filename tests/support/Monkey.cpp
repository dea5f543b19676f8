#include "support/Monkey.h"

#include "com/views/hud/AlertLayout.h"
#include "shell/GameWindow.h"
#include "shell/ZEVA.h"

#include <cstdio>

namespace {

constexpr int shortRound = 1500;

const QStringList phrases{"1",
                          "25",
                          "999999999999",
                          "Valerius",
                          "Tyr",
                          "ARENA",
                          "Hail, friend!",
                          "<b>x<img src='a'>",
                          "a,b:c|d",
                          QString(120, 'W'),
                          "剣闘士",
                          " "};

int fromEnvironment(const char *name, int fallback)
{
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : fallback;
}

} // namespace

Monkey::Monkey(const QString &saveFile, server::Game::Manner manner)
    : DesktopTest(saveFile, manner)
    , seed(fromEnvironment("ZEVA_SEED", 1))
    , actions(fromEnvironment("ZEVA_ACTIONS", shortRound))
    , m_howToReplay(__FILE__, __LINE__,
                    QString("ZEVA_SEED=%1 ZEVA_ACTIONS=%2").arg(seed).arg(actions).toStdString())
{
    // Printed at once too, since a crash prints no trace.
    std::printf("ZEVA_SEED=%u ZEVA_ACTIONS=%d\n", seed, actions);
    std::fflush(stdout);
    world.random.seed(seed);
}

void Monkey::startRich()
{
    enrol(12, [](server::Gladiator &gladiator) {
        gladiator.tokens = 1000;
        for (int id = 1; id <= 152; id += 3)
            gladiator.cards[id] = {.duplicates = 9};
    });
    server.call("ludusCreate",
                {player, "Monkeys", "Ook", 1, 0, 0, 0, 0, "stag", "fabric-red", "0", "1234567890"});
    server.create("Brutus2", "Freeman", 10);
    server.create("Cassius2", "Amazon", 10);
    server.call("ludusJoinRequest", {"Cassius2", "Monkeys"});
    server.editWorld([](server::World &realm) {
        server::Ludus &ludus = realm.ludi.edit("Monkeys");
        for (const QString &material : RuleTables::materialIds)
            ludus.stock[material] = 5000;
        ludus.members.append("Brutus2");
        realm.gladiators.edit("Brutus2").ludus = ludus.name;
    });
    standIn(seed % 2 ? "android" : "ios");
    start();
    attach();
    replenish();

    const auto charged = [this] { ++m_charges; };
    if (world.androidBilling)
        QObject::connect(world.androidBilling.get(), &AndroidBilling::purchaseSucceeded, charged);
    if (world.iosStore)
        QObject::connect(world.iosStore.get(), &IosStore::purchaseSucceeded, charged);
    auto &alert = overlay<AlertLayout>();
    m_alertShown = alert.visible.addNotifier([this, &alert] { m_alerts += alert.visible; });
}

void Monkey::replenish()
{
    if (!server.world().gladiators.find(model().gladiatorName))
        return;
    server.edit(model().gladiatorName, [](server::Gladiator &gladiator) {
        gladiator.coins = 200'000;
        gladiator.tokens = 1000;
        gladiator.statPoints = 10;
        gladiator.chests[server::Rarity::Common] = 2;
        gladiator.fragments = {"red_1", "red_2", "blue_3"};
        for (const QString &material : RuleTables::materialIds)
            gladiator.materials[material] = 500;
        for (server::Pool *energy : {&gladiator.vigor, &gladiator.willpower, &gladiator.endurance})
            energy->fill();
    });
    app().updateAllStats();
}

void Monkey::act()
{
    if (chance(0.06)) {
        ++m_done["waits"];
        pass(oneOf(std::array<Clock::Duration, 5>{1s, 4s, 11s, 45s, 200s}));
    } else if (chance(0.01)) {
        ++m_done["spells in the background"];
        window().setWindowStates(Qt::WindowMinimized);
        pass(5s);
        window().setWindowStates(Qt::WindowNoState);
        settle();
    } else if (chance(0.1)) {
        ++m_done["scrolls"];
        finger().scroll(chance(0.7) ? 280 : -280);
    } else if (chance(0.02)) {
        wander();
    } else if (tapSomething()) {
        ++m_done["taps"];
    } else {
        ++m_done["waits with nothing to tap"];
        pass(2s);
    }
}

QString Monkey::tally() const
{
    QStringList kinds;
    int actions = 0;
    for (const auto &[kind, count] : m_done.asKeyValueRange()) {
        kinds.append(QString("%1 %2").arg(count).arg(kind));
        actions += count;
    }
    return QString("%1 actions (%2), %3 alerts, %4 packs charged")
        .arg(actions)
        .arg(kinds.join(", "))
        .arg(m_alerts)
        .arg(m_charges);
}

// To any screen, those that no navigation opens included.
void Monkey::wander()
{
    const ScreenEntry screen = oneOf(screens());
    const bool goes = screen.bars == ScreenEntry::Bars::Shown && isFree();
    ++m_done[goes ? "jumps to a screen" : "jumps that found no way"];
    if (goes)
        app().goTo(screen.id);
    settle();
}

bool Monkey::tapSomething()
{
    QList<QQuickItem *> targets = finger().targets();
    targets.removeIf(
        [this](const QQuickItem *target) { return taboo.contains(Finger::nameOf(*target)); });
    if (targets.isEmpty())
        return false;

    // Of a few picks, the one tapped least so far: that digs deeper than plain chance does. The
    // bars are the same on every screen.
    const auto tapsOf = [this](const QQuickItem *target) -> int & {
        const qreal y = target->mapToItem(window().stage(), {0, target->height() / 2}).y();
        return m_taps[(y > 90 && y < 460 ? screenName() : QString()) + Finger::nameOf(*target)];
    };
    QQuickItem *target = oneOf(targets);
    for (int picks = dice.bounded(6); picks > 0; --picks) {
        QQuickItem *other = oneOf(targets);
        if (const int taps = tapsOf(other); taps < tapsOf(target))
            target = other;
    }
    ++tapsOf(target);

    const bool isField = target->inherits("QQuickTextInput");
    // Mostly as a player who has looked first; else before the window would take it.
    const QString name = Finger::nameOf(*target);
    if (chance(0.8)) {
        const QPointer<QQuickItem> looked = target;
        pass(window().taps().wait(Finger::centreOf(*target)));
        if (!looked)
            return true;
    }
    // A run of quick taps on a button acts once each double click, so a second tap is no act only
    // if the first one acted.
    const bool acts = window().taps().wait(Finger::centreOf(*target)) == Clock::Duration::zero();
    finger().press(*target);
    if (chance(0.05))
        pass(600ms);
    finger().release();
    if (!isField && chance(0.25)) {
        // A double tap, with the first reply in at once or not.
        if (chance(0.5))
            settle();
        pass(Clock::Duration(dice.bounded(401)));
        const QList<amf::Request> calls = tapAgain();
        if (acts) {
            ++m_done["second taps of a double tap"];
            EXPECT_TRUE(calls.isEmpty())
                << "a double tap on " << name.toStdString() << " called "
                << (calls.isEmpty() ? "" : calls.front().operation.toStdString());
        } else {
            ++m_done["taps in a run of quick taps"];
        }
    }
    if (isField) {
        finger().pressKey(Qt::Key_A, Qt::ControlModifier);
        finger().type(oneOf(phrases));
        if (chance(0.5))
            finger().pressKey(Qt::Key_Return);
    }
    // Now and then the next tap comes before anything else can happen.
    if (chance(0.9))
        pass(250ms);
    return true;
}

QList<amf::Request> Monkey::tapAgain()
{
    // The window draws between the two taps, and what a frame sets off is done by then, such as a
    // list that asks for its next rows once it is laid out. Drawing takes no time on the fake
    // clock, so pairs of frames are drawn until one calls nothing.
    const auto drawUntilQuiet = [this] {
        constexpr int mostFrames = 10;
        for (int frames = 0; frames < mostFrames; ++frames) {
            const qsizetype calls = net.requests.size();
            finger().frame();
            finger().frame();
            if (net.requests.size() == calls)
                return;
        }
    };
    drawUntilQuiet();
    const qsizetype calls = net.requests.size();
    finger().again();
    // What the tap leaves for a later frame is its doing too.
    drawUntilQuiet();
    return net.requests.mid(calls);
}

bool Monkey::isFree()
{
    return std::ranges::any_of(finger().targets(), [](const QQuickItem *target) {
        return Finger::nameOf(*target) == u"TASKS";
    });
}

bool Monkey::breakFree()
{
    static const QStringList waysOut{"close", "ok", "collect", "cancel", "later"};
    const auto isWayOut = [](const QQuickItem *target) {
        return waysOut.contains(Finger::nameOf(*target).toLower());
    };
    constexpr int patience = 400;
    for (int tries = 0; tries < patience && !isFree(); ++tries) {
        const QList<QQuickItem *> targets = finger().targets();
        if (const auto way = std::ranges::find_if(targets, isWayOut); way != targets.end())
            tap(Finger::nameOf(**way));
        else if (!tapSomething())
            pass(2s);
    }
    return isFree();
}
