#include "shell/ZEVA.h"
#include "support/Monkey.h"

#include <QSet>
#include <QTemporaryDir>

using amf::Value;

namespace {

constexpr int actionsBetweenChecks = 250;

struct SaveFolder
{
    QTemporaryDir folder;
};

/// Plays while the network drops, delays, repeats and so reorders, and the server restarts.
class BadNetwork : SaveFolder, public Monkey
{
public:
    BadNetwork()
        : Monkey(folder.filePath("world.db"))
    {
    }

    void carry(const amf::Request &request, FakeNetwork::Delivery delivery)
    {
        if (stormy && chance(0.04))
            return;
        const bool isDown = stormy && clock.elapsed() < downUntil;
        delivery.reply =
            isDown ? amf::Reply{.fault = amf::Fault{"Client.Transport", "down"}} : serve(request);
        const int copies = stormy && chance(0.12) ? dice.bounded(2) * 2 : 1;
        for (int copy = 0; copy < copies; ++copy) {
            const auto delay = stormy && chance(0.15) ? Clock::Duration(dice.bounded(25'000)) : 0ms;
            clock.after(delay, &app(), [this, delivery] { net.pending.push_back(delivery); });
        }
    }

    /// The server's reply. A request that ends in a nonce must change nothing when it comes again.
    amf::Reply serve(const amf::Request &request)
    {
        const QString last =
            request.arguments.empty() ? "" : CallResult(request.arguments.back()).text();
        const bool hasNonce = last.size() == 10 && toNumber(last) >= 1e9
                              && request.operation != u"getGladiatorInit_forge2";
        if (!hasNonce || !m_nonces.contains(last)) {
            m_nonces.insert(last);
            const double tokens = savedPlayer()["tokens"].toDouble();
            amf::Reply reply = net.ask(request);
            packsCredited +=
                request.operation == u"buyTokens_2" && savedPlayer()["tokens"].toDouble() > tokens;
            return reply;
        }
        ++resends;
        const auto before = savedPlayer();
        amf::Reply reply = net.ask(request);
        EXPECT_TRUE(savedPlayer() == before)
            << request.operation.toStdString() << " was applied twice";
        return reply;
    }

    QJsonValue savedPlayer() const
    {
        const server::Gladiator *gladiator = server.world().gladiators.find(model().gladiatorName);
        return gladiator ? server::json::write(*gladiator) : QJsonValue();
    }

    void calmDownAndCheck()
    {
        stormy = false;
        pass(40s);
        if (!breakFree()) {
            shoot("stuck");
            FAIL() << "stuck on " << screenName().toStdString() << "; see build/shots/stuck.png";
        }

        app().updateAllStats();
        pass(1ms);
        const Model &m = model();
        const server::Gladiator &truth = server.gladiator(m.gladiatorName);
        EXPECT_EQ(std::tuple(*m.currentCoin, *m.currentTokens, *m.currentXP, *m.currentWillpower,
                             *m.currentEndurance, *m.ludus),
                  std::tuple(truth.coins, truth.tokens, truth.experience, truth.willpower.value,
                             truth.endurance.value, truth.ludus));
        EXPECT_EQ(store.values["zevacharacter"], truth.name);

        EXPECT_EQ(packsCredited, packsPaid);
    }

    bool stormy = false;
    Clock::Duration downUntil{};
    int packsPaid = 0;
    int packsCredited = 0;
    int resends = 0;

private:
    QSet<QString> m_nonces;
};

TEST_F(BadNetwork, LosesNothingRepeatsNothingAndLeavesNobodyStuck)
{
    startRich();
    net.route = std::bind_front(&BadNetwork::carry, this);
    QObject::connect(world.androidBilling.get(), &AndroidBilling::purchaseSucceeded,
                     [this] { ++packsPaid; });
    QObject::connect(world.iosStore.get(), &IosStore::purchaseSucceeded, [this] { ++packsPaid; });

    for (int action = 1; action <= actions && !HasFailure(); ++action) {
        stormy = true;
        if (chance(0.004)) {
            restartServer();
            downUntil = clock.elapsed() + Clock::Duration(dice.bounded(30'000));
        }
        act();
        if (action % actionsBetweenChecks == 0) {
            calmDownAndCheck();
            replenish();
            net.requests.clear();
        }
    }
    std::printf("%d resends, %d packs paid for\n", resends, packsPaid);
}

/// Plays while replies come with blocks and fields missing, empty, mistyped, huge or hostile.
class BadReplies : public Monkey
{
public:
    Value garbage()
    {
        const Value kinds[] = {
            {},
            "",
            " ",
            "-1",
            "0",
            "0.5",
            "NaN",
            "Infinity",
            "1e308",
            "-1e308",
            "99999999999",
            "2000000000",
            1e300,
            qQNaN(),
            true,
            "FAILED",
            "OK",
            "../../etc/passwd",
            ":::,,,|||___ > ",
            "1:2,3",
            "<img src='http://localhost:1/'><font color=",
            QString(20'000, 'W'),
            QString("1:1:1,").repeated(3000),
            Value::array({}),
            Value::array({{}, "x", Value::array({})}),
            Value::object({{"7", Value::object({})}}),
        };
        return oneOf(kinds);
    }

    Value garbled(const Value &value, double rate)
    {
        if (!value.table())
            return garbage();
        amf::Table table = *value.table();
        const auto spoil = [&](Value &entry) {
            if (chance(rate))
                entry = garbage();
            else if (entry.table())
                entry = garbled(entry, rate);
        };
        for (Value &entry : table.numbered)
            spoil(entry);
        for (auto &[name, entry] : table.named) {
            const Value before = entry;
            spoil(entry);
            // A record without a name is the one reply that may make the game forget its gladiator.
            if (name == u"GLADIATOR" && entry.table() && entry["upd_name"].isNull())
                entry = before;
        }
        return table;
    }

    void carry(amf::Request request, FakeNetwork::Delivery delivery)
    {
        delivery.reply = net.ask(request);
        // Every kind of reply is spoilt the first time that it comes, and often after that.
        if (hostile && !delivery.reply.fault
            && (!spoilt.contains(request.operation) || chance(0.4))) {
            spoilt.insert(request.operation);
            delivery.reply.result =
                chance(0.1) ? garbage()
                            : garbled(delivery.reply.result, oneOf(std::array{0.02, 0.1, 0.4}));
        }
        net.pending.push_back(delivery);
    }

    bool hostile = true;
    QSet<QString> spoilt;
};

TEST_F(BadReplies, NeverCrashHangOrCostThePlayerTheGladiator)
{
    allowMissingArt = true;
    startRich();
    taboo = QStringList{"Rebirth"};
    net.route = std::bind_front(&BadReplies::carry, this);

    constexpr int actionsBetweenLoads = 50;
    for (int action = 1; action <= actions && !HasFailure(); ++action) {
        act();
        ASSERT_EQ(store.values["zevacharacter"], player) << "after action " << action;
        if (action % actionsBetweenLoads != 0)
            continue;
        for (const bool spoils : {true, chance(0.3)}) {
            hostile = spoils;
            model().gladiatorName = player;
            replenish();
            app().hideAlert();
            app().loadGladiator();
            settle();
            finger().frame();
        }
        hostile = true;
        net.requests.clear();
    }
    QStringList kinds = spoilt.values();
    kinds.sort();
    std::printf("%d kinds of reply spoilt: %s\n", int(kinds.size()), qPrintable(kinds.join(' ')));
}

} // namespace
