/*
 * Plays at random against a faulty network or spoilt replies, and checks that the player neither
 * gets stuck nor loses anything. The two random suites put their own carry in net.route: it asks
 * the server, does its damage and queues the delivery in net.pending. One stops the faults at
 * intervals and compares the game with the server; the other checks the stored gladiator after
 * each action and reloads at intervals. A scripted test at the end checks that the driver credits
 * a second tap with its own calls only.
 */
#include "com/views/hud/AlertLayout.h"
#include "game/Garbler.h"
#include "shell/TapGuard.h"
#include "shell/ZEVA.h"
#include "support/Replies.h"

#include <QScopeGuard>
#include <QSet>
#include <QTemporaryDir>

namespace {

// Checks fall on the multiples of this number: after action 250, 500, 750 and so on.
constexpr int actionsBetweenChecks = 250;

// A base class and not a member, because bases are built in order: the folder must exist before
// Monkey gets a path inside it, and must outlast Monkey on the way down.
struct SaveFolder
{
    QTemporaryDir folder;
};

using Manner = server::Game::Manner;

const auto bothManners = testing::Values(Manner::Kind, Manner::Strict);

std::string mannerName(const testing::TestParamInfo<Manner> &info)
{
    return info.param == Manner::Kind ? "Kind" : "Strict";
}

/// Counts the requests that come again with a nonce that the server has seen.
class Resends
{
public:
    /// Notes the request, and tells whether it is one of them.
    bool isResend(const amf::Request &request)
    {
        const QString last =
            request.arguments.empty() ? "" : CallResult(request.arguments.back()).text();
        // A nonce is known by its shape: ten characters that make a number of at least 1e9.
        // "1712345678" passes, while "0000000042" has the length but not the size.
        const bool hasNonce = last.size() == 10 && toNumber(last) >= 1e9
                              && request.operation != u"getGladiatorInit_forge2";
        // Looked up before the insertion below, or every nonce would count as seen the first time.
        const bool isSeen = hasNonce && m_nonces.contains(last);
        m_nonces.insert(last);
        count += isSeen;
        return isSeen;
    }

    int count = 0;

private:
    // Also takes in last arguments that are no nonces. They do no harm, as the shape is tested
    // again on each lookup.
    QSet<QString> m_nonces;
};

/// Plays while the network drops, delays, repeats and so reorders, and the server restarts.
class BadNetwork : SaveFolder, public Monkey, public testing::WithParamInterface<Manner>
{
public:
    BadNetwork()
        : Monkey(folder.filePath("world.db"), GetParam())
    {
    }

    void carry(const amf::Request &request, FakeNetwork::Delivery delivery)
    {
        // Lost on the way out: the server never sees the request and no reply is queued.
        if (stormy && chance(0.04))
            return;
        // During an outage the request gets a transport fault and does not reach the server
        // either, so it is not noted as seen.
        const bool isDown = stormy && clock.elapsed() < downUntil;
        delivery.reply =
            isDown ? amf::Reply{.fault = amf::Fault{"Client.Transport", "down"}} : serve(request);
        // Mostly one copy. In 12% of cases the draw of 0 or 1 is doubled: 0 loses the reply after
        // the server has acted, which invites a resend, and 2 delivers it twice.
        const int copies = stormy && chance(0.12) ? dice.bounded(2) * 2 : 1;
        for (int copy = 0; copy < copies; ++copy) {
            // Drawn for each copy, so a reply can arrive after its own double or after replies to
            // later requests.
            const auto delay = stormy && chance(0.15) ? Clock::Duration(dice.bounded(25'000)) : 0ms;
            clock.after(delay, &app(), [this, delivery] { net.pending.push_back(delivery); });
        }
    }

    /// The server's reply. A request that ends in a nonce must change nothing when it comes again.
    amf::Reply serve(const amf::Request &request)
    {
        if (!resends.isResend(request)) {
            // A pack counts as credited only if the saved balance rose during the call, whatever
            // the reply says.
            const double tokens = savedPlayer()["tokens"].toDouble();
            amf::Reply reply = net.ask(request);
            packsCredited +=
                request.operation == u"buyTokens_2" && savedPlayer()["tokens"].toDouble() > tokens;
            return reply;
        }
        const auto before = savedPlayer();
        amf::Reply reply = net.ask(request);
        // Not an ASSERT, which would need a function that returns void.
        EXPECT_TRUE(savedPlayer() == before)
            << request.operation.toStdString() << " was applied twice";
        return reply;
    }

    QJsonValue savedPlayer() const
    {
        // An unknown gladiator gives a null value, whose tokens read as 0.
        const server::Gladiator *gladiator = server.world().gladiators.find(model().gladiatorName);
        return gladiator ? server::json::write(*gladiator) : QJsonValue();
    }

    void calmDownAndCheck()
    {
        stormy = false;
        // Longer than the longest delay, just under 25 s, and the longest outage, just under 30 s.
        // Whatever was under way has time to arrive before the comparison.
        pass(40s);
        if (!breakFree()) {
            shoot("stuck");
            FAIL() << "stuck on " << screenName().toStdString() << "; see build/shots/stuck.png";
        }

        app().updateAllStats();
        pass(1ms);
        const Model &m = model();
        const server::Gladiator &truth = server.gladiator(m.gladiatorName);
        // The server's record is the measure: after fresh stats, the game must show the same
        // values.
        EXPECT_EQ(std::tuple(*m.currentCoin, *m.currentTokens, *m.currentXP, *m.currentWillpower,
                             *m.currentEndurance, *m.ludus),
                  std::tuple(truth.coins, truth.tokens, truth.experience, truth.willpower.value,
                             truth.endurance.value, truth.ludus));
        EXPECT_EQ(store.values["zevacharacter"], truth.name);

        // Fewer credited than paid means a purchase was lost; more means one was applied twice.
        EXPECT_EQ(packsCredited, packsPaid);
    }

    bool stormy = false;
    Clock::Duration downUntil{};
    int packsPaid = 0;
    int packsCredited = 0;
    Resends resends;
};

TEST_P(BadNetwork, LosesNothingRepeatsNothingAndLeavesNobodyStuck)
{
    // Comes before the route is set, so the preparations do not pass through carry.
    startRich();
    net.route = std::bind_front(&BadNetwork::carry, this);
    QObject::connect(world.androidBilling.get(), &AndroidBilling::purchaseSucceeded,
                     [this] { ++packsPaid; });
    QObject::connect(world.iosStore.get(), &IosStore::purchaseSucceeded, [this] { ++packsPaid; });

    // A guard prints the tally even when a fatal assertion leaves the test early.
    const auto report = qScopeGuard([this] {
        std::printf("%s, %d credited; %d resends\n", qPrintable(tally()), packsCredited,
                    resends.count);
    });
    for (int action = 1; action <= actions && !HasFailure(); ++action) {
        // Set anew for each action, because the check turns it off.
        stormy = true;
        if (chance(0.004)) {
            restartServer();
            downUntil = clock.elapsed() + Clock::Duration(dice.bounded(30'000));
        }
        act();
        if (action % actionsBetweenChecks == 0) {
            calmDownAndCheck();
            // Only after the check, so that the refill cannot cover up a difference.
            replenish();
            net.requests.clear();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, BadNetwork, bothManners, mannerName);

/// Plays while replies come spoilt.
class BadReplies : public Garbler, public testing::WithParamInterface<Manner>
{
public:
    BadReplies()
        : Garbler(GetParam())
    {
    }

    void carry(const amf::Request &request, FakeNetwork::Delivery delivery)
    {
        // Called for its count alone; this suite does not check what a resend changes.
        resends.isResend(request);
        // The server gets the request whole and acts on it. Only the reply is damaged, so the two
        // sides can drift apart.
        delivery.reply = net.ask(request);
        if (hostile && !delivery.reply.fault && chance(0.4))
            delivery.reply.result = spoil(delivery.reply.result);
        net.pending.push_back(delivery);
    }

    bool hostile = true;
    Resends resends;
};

TEST_P(BadReplies, NeverCrashHangOrCostThePlayerTheGladiator)
{
    startRich();
    taboo = QStringList{"REBIRTH"};
    net.route = std::bind_front(&BadReplies::carry, this);

    const auto report = qScopeGuard(
        [this] { std::printf("%s; %d resends\n", qPrintable(tally()), resends.count); });
    constexpr int actionsBetweenLoads = 50;
    for (int action = 1; action <= actions && !HasFailure(); ++action) {
        act();
        // Checked after each action, so the message names the one that lost the gladiator.
        ASSERT_EQ(store.values["zevacharacter"], player) << "after action " << action;
        if (action % actionsBetweenLoads != 0)
            continue;
        // Loads twice: first with spoiling on, then with it on in only 30% of cases, so play
        // mostly goes on from a sound load.
        for (const bool spoils : {true, chance(0.3)}) {
            hostile = spoils;
            model().setGladiatorName(player);
            replenish();
            overlay<AlertLayout>().close();
            app().loadGladiator();
            settle();
            finger().frame();
        }
        // The second load may have left it off.
        hostile = true;
        net.requests.clear();
    }
}

INSTANTIATE_TEST_SUITE_P(, BadReplies, bothManners, mannerName);

/// How the drivers read the second tap of a double tap.
struct SecondTap : Garbler
{
    SecondTap()
    {
        startRich();
        settle();
    }

    // Gives only what tapAgain puts down to the second tap, which can be less than net.requests
    // holds.
    QStringList calledByTappingAgain()
    {
        QStringList procedures;
        for (const amf::Request &request : tapAgain())
            procedures.append(request.operation);
        return procedures;
    }
};

TEST_F(SecondTap, IsBlamedForItsOwnCallsAndNotForThoseThatTheFirstTapsReplySetOff)
{
    // A top list shorter than the view asks for the next rows once it is laid out, whether a
    // tap comes or not. Its reply comes in between two frames.
    net.replyOnce("getRanksAll", rankingRows(3));
    store.values["zeva_arena"] = "0";
    shell().showEnemy("Tyr");
    settle();
    net.holding = true;
    tap("ATTACK");
    ASSERT_EQ(screenName(), "ArenaDuelsView");
    ASSERT_THAT(net.pending, testing::Contains(testing::Field(&FakeNetwork::Delivery::procedure,
                                                              QString("getRanksAll"))));
    // Hands over all held replies before the next frame, so the request for more rows is still to
    // come when the second tap is made.
    while (net.deliverNext()) {
    }
    net.holding = false;
    net.requests.clear();
    EXPECT_EQ(calledByTappingAgain(), QStringList());
    // The request did go out, from row 3 after the three rows given, yet the line above did not
    // count it as the tap's.
    EXPECT_THAT(net.sent("getRanksLazy"), testing::ElementsAre(testing::ElementsAre("3")));

    // Taps a moment apart are two acts.
    ASSERT_TRUE(breakFree());
    open("FollowersView");
    pass(300ms);
    ASSERT_EQ(screenName(), "FollowersView");
    tap("Attract Slaves");
    // As soon as the guard lets another tap act.
    pass(window().taps().wait(Finger::centreOf(*finger().find("Attract Slaves"))));
    EXPECT_EQ(calledByTappingAgain(), QStringList{"recruitFollower"});
}

} // namespace
