/*
 * Plays a short session for each gladiator class straight through Game::call and checks how far it
 * gets. Each send moves a private clock on by 20 seconds, and act uses that same clock as its
 * nonce and claims a level as soon as the experience allows, so time, nonces and levels advance
 * together.
 */
#include "ServerTest.h"
#include "server/features/Growth.h"

namespace server {
namespace {

/// Plays as a newcomer would: one action every twenty seconds, and nothing bought with tokens.
class Newcomer
{
public:
    Newcomer(const QString &gladiatorClass, quint32 seed)
        : m_game(
            ":memory:", [this] { return m_now; }, seed)
    {
        m_game.call("createGladiator_2", {"Livia", gladiatorClass, ""});
    }

    const Gladiator &me() const { return m_game.gladiator("Livia"); }
    Seconds played() const { return m_now - start; }

    Record act(const QString &procedure, QVariantList arguments)
    {
        // Read before send moves the clock, so successive calls carry rising, distinct nonces.
        arguments.append(QString::number(m_now));
        Record reply = send(procedure, arguments);
        // The nested call repeats this check and ends once the stored level has caught up.
        if (levelOf(me()) > me().level)
            act("forgeLevelUp", {levelOf(me()), me().experience});
        return reply;
    }

    Record send(const QString &procedure, QVariantList arguments)
    {
        m_now += 20;
        arguments.prepend("Livia");
        return m_game.call(procedure, arguments).toMap();
    }

    void doNewestTask()
    {
        // Asking costs no time, as it bypasses send. The last row is the newest because tasks are
        // kept sorted by level.
        const QVariant task = m_game.call("getTasks_2", {me().level}).toList().last();
        act("completeTask_2", {task.toMap()["id"].toString()});
    }

private:
    static constexpr Seconds start = 1'800'000'000;
    // Declared before m_game so that it has its value whenever the clock lambda runs.
    Seconds m_now = start;
    Game m_game;
};

TEST(Pace, AFirstSittingReachesEveryPleasure)
{
    quint32 seed = 0;
    for (const QString &gladiatorClass : gladiatorClasses) {
        SCOPED_TRACE(qPrintable(gladiatorClass));
        Newcomer player(gladiatorClass, ++seed);
        for (int task = 0; task < 3; ++task)
            player.doNewestTask();
        EXPECT_EQ(player.me().level, 1);

        EXPECT_TRUE(player.act("forgeItem", {"82", "dmg"}).contains("ITEM"));
        EXPECT_TRUE(player.send("forgeEquipItem", {"1", "chest"}).contains("GLADIATOR"));
        EXPECT_TRUE(player.act("recruitFollower", {"1"}).contains("GLADIATOR"));
        EXPECT_TRUE(player.act("forgeBuyOffer2", {"chest"}).contains("ITEM"));
        // Either branch takes at least 20 seconds, so at most 60 rounds fit into 20 minutes.
        while (player.played() < 20 * minute) {
            if (player.me().endurance.value > 0)
                player.act("combatArenaDuelsForge", {"---"});
            else
                player.doNewestTask();
        }
        EXPECT_GE(player.me().tally.duelsWon, 3);
        EXPECT_GE(player.me().level, 4);
        EXPECT_TRUE(player.act("forgeChestRewards", {8, ""}).contains("REWARDS"));
    }
}

} // namespace
} // namespace server
