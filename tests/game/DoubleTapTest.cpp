// An impatient player taps again while the first reply is lost, and the loading overlay has gone
// down meanwhile, as a heartbeat's reply or the connection alert may have it do.

#include "com/views/hud/LoadingLayout.h"
#include "game/Costs.h"
#include "game/Errands.h"
#include "server/wire/Values.h"

#include <QSet>

namespace {

using Manner = server::Game::Manner;

double endurance(const server::Game &game)
{
    return double(game.gladiator(GameTest::player).endurance.value);
}
double iron(const server::Game &game)
{
    return double(game.gladiator(GameTest::player).materials.value("iron"));
}
double followers(const server::Game &game)
{
    double owned = 0;
    for (const server::Amount count : game.gladiator(GameTest::player).followers)
        owned += double(count);
    return owned;
}
double ludusStock(const server::Game &game)
{
    double stock = 0;
    for (const server::Amount amount : game.world().ludi.find("Monkeys")->stock)
        stock += double(amount);
    return stock;
}

struct Spend
{
    const char *name;
    const char *procedure;
    /// Errand steps to where the action is.
    QStringList before;
    /// The taps of the action, which the player takes twice. Where the first hides the button,
    /// they open its panel again.
    QStringList taps;
    /// What the action spends, as the server holds it.
    Cost cost;
    /// The steps that lead to the action once more, from where its result leaves the player.
    /// ">Screen" opens the screen anew unless the action is in sight.
    QStringList setUpAgain = {};
    /// The taps of the action then, where they differ.
    QStringList tapsAgain = {};
};

const Spend spends[] = {
    {"task", "completeTask_2", {"@TaskView"}, {"DO TASK"}, willpower},
    {"attract", "recruitFollower", {"@FollowersView"}, {"Attract Slaves"}, coins},
    {"disown",
     "disbandFollower",
     {"@FollowersView", "Attract Slaves", "Attract Slaves"},
     {"Disown Slaves", "CONFIRM"},
     followers},
    {"cleanse",
     "cleanseGladiator",
     {"!wounded", "@BathsView"},
     {"CLEANSE"},
     coins,
     {"!wounded", ">BathsView"}},
    {"duel", "combatArenaDuelsForge", {"@ArenaDuelsView"}, {"Attack"}, endurance, {"?Close"}},
    {"classicDuel", "combatArenaDuelsForge", {"@ArenaView"}, {"Attack"}, endurance},
    {"pitFight", "combatPitsDuelForge", {"@PitsView"}, {"Attack"}, coins},
    {"bounty",
     "addBounty",
     {"!Tyr", "MARK", "More coins"},
     {"PLACE BOUNTY"},
     coins,
     {"!Brutus", "MARK", "More coins"}},
    {"forge", "forgeItem", {"@ArmoryCardView", "Wooden Gladius"}, {"Forge Damage"}, coins},
    {"foundLudus",
     "ludusCreate",
     {"!alone", "@LudusView", "Create", "Name your ludus=Red Sand",
      "Tell Rome what it stands for=We bleed"},
     {"FOUND LUDUS"},
     tokens,
     {"!leave", ">LudusView", "Create", "Name your ludus=Blue Sand",
      "Tell Rome what it stands for=We bleed"}},
    {"build", "ludusBuild", {"@LudusView", "Main Hall"}, {"BUILD"}, ludusStock, {"Main Hall"}},
    {"donate", "ludusDonate", {}, {"!iron", "plus", "DONATE"}, iron},
    {"bundle", "forgeBuyOffer2", {"@PrayView"}, {"BUNDLE"}, tokens},
    {"refill",
     "forgeBuyOffer2",
     {"!tired", "!willpowerOffer"},
     {"REFILL"},
     tokens,
     {"!tired", "!willpowerOffer"}},
    {"conscript",
     "conscript",
     {"!maps", "@PrayView"},
     {"red map", "CONSCRIPT"},
     coins,
     {"!uncover", "!maps", ">PrayView"}},
    {"resetSkills", "resetSkills", {"@PrayView"}, {"RESET", "CONFIRM"}, tokens, {">PrayView"}},
    {"deposit", "changeCoffers", {"@CoffersView"}, {"DEPOSIT"}, coins, {"!coins", ">CoffersView"}},
    {"buyItem",
     "buyItem",
     {"@ArmoryView"},
     {"Buy Light Leather Bracers"},
     coins,
     {},
     {"Buy Light Leather Gloves"}},
};

class DoubleTap : public Errands, public testing::WithParamInterface<std::tuple<int, Manner>>
{
public:
    DoubleTap()
        : Errands(std::get<1>(GetParam()))
    {
    }

    /// Besides the errands' steps, "?name" taps only what is there.
    void step(const QString &step)
    {
        if (const auto own = m_arrangements.find(step); own != m_arrangements.end()) {
            own->second();
            pass(300ms);
        } else if (step.startsWith('?')) {
            if (finger().find(step.mid(1)))
                take(step.mid(1));
        } else {
            take(step);
        }
    }

    /// What the call costs when the server gets it once, from a copy of the world.
    double costOfOne(const Spend &spend, const server::World &world, const amf::Request &request)
    {
        server::Game twin(
            ":memory:", [this] { return qint64(clock.seconds()); }, 1);
        twin.editWorld([&world](server::World &copy) { copy = world; });
        const double before = spend.cost(twin);
        twin.call(request.operation, server::argumentsFromWire(request.arguments));
        return before - spend.cost(twin);
    }

private:
    const std::map<QString, std::function<void()>> m_arrangements{
        {"!tired",
         [this] { arrange([](server::Gladiator &gladiator) { gladiator.willpower.value = 0; }); }},
        {"!willpowerOffer", [] { shell().showCustomize("willpower"); }},
        {"!Brutus", [] { shell().showEnemy("Brutus2"); }},
        {"!coins",
         [this] { arrange([](server::Gladiator &gladiator) { gladiator.coins = 5000; }); }},
        {"!leave",
         [this] {
             server.call("ludusQuit", {player, "Red Sand"});
             app().updateAllStats();
         }},
        {"!maps",
         [this] {
             arrange([](server::Gladiator &gladiator) {
                 gladiator.coins = 20'000;
                 gladiator.fragments = {"red_1", "red_2", "red_3", "red_4", "red_5"};
             });
         }},
    };
};

TEST_P(DoubleTap, SendsOneCallAndChargesOnce)
{
    const Spend &spend = spends[std::get<0>(GetParam())];
    startRich();
    settle();
    uncover();
    ASSERT_TRUE(breakFree());
    for (const QString &before : spend.before)
        step(before);
    const server::World world = server.world();
    const double before = spend.cost(server);
    net.requests.clear();

    net.loseOnce(spend.procedure);
    for (const QString &tap : spend.taps)
        step(tap);
    ASSERT_EQ(net.sent(spend.procedure).size(), 1) << "the taps did not lead to the call";
    const amf::Request first =
        *std::ranges::find(net.requests, QString(spend.procedure), &amf::Request::operation);
    app().deactivateLoading();
    for (const QString &tap : spend.taps)
        step(tap);
    pass(40s);

    QSet<QString> nonces;
    for (const QStringList &arguments : net.sent(spend.procedure))
        nonces.insert(arguments.last());
    EXPECT_EQ(nonces.size(), 1);
    EXPECT_GE(net.sent(spend.procedure).size(), 2) << "the lost call was not sent again";
    const double charge = before - spend.cost(server);
    EXPECT_NE(charge, 0);
    EXPECT_EQ(charge, costOfOne(spend, world, first));
    EXPECT_FALSE(overlay<LoadingLayout>().visible);

    // Once more, after the recovery: a new action, with a nonce of its own, and one more charge.
    ASSERT_TRUE(breakFree()) << "stuck on " << screenName().toStdString();
    // The screen is opened anew only where the result has taken the action out of sight, so that
    // elsewhere the node that ended the first action takes the second.
    const QStringList &tapsAgain = spend.tapsAgain.isEmpty() ? spend.taps : spend.tapsAgain;
    for (const QString &before : spend.setUpAgain) {
        if (!before.startsWith('>'))
            step(before);
        else if (!finger().find(tapsAgain.first()))
            step('@' + before.mid(1));
    }
    const server::World worldAgain = server.world();
    const double beforeAgain = spend.cost(server);
    const qsizetype sentBefore = net.sent(spend.procedure).size();
    for (const QString &tap : tapsAgain)
        step(tap);
    ASSERT_EQ(net.sent(spend.procedure).size(), sentBefore + 1) << "the action was not taken again";
    const amf::Request again = *std::find_if(
        net.requests.crbegin(), net.requests.crend(),
        [&spend](const amf::Request &request) { return request.operation == spend.procedure; });
    EXPECT_FALSE(nonces.contains(net.sent(spend.procedure).last().last()));
    const double chargeAgain = beforeAgain - spend.cost(server);
    EXPECT_NE(chargeAgain, 0);
    EXPECT_EQ(chargeAgain, costOfOne(spend, worldAgain, again));
    EXPECT_TRUE(breakFree()) << "stuck on " << screenName().toStdString();
}

INSTANTIATE_TEST_SUITE_P(, DoubleTap,
                         testing::Combine(testing::Range(0, int(std::size(spends))),
                                          testing::Values(Manner::Kind, Manner::Strict)),
                         [](const testing::TestParamInfo<std::tuple<int, Manner>> &info) {
                             return spends[std::get<0>(info.param)].name
                                    + std::string(std::get<1>(info.param) == Manner::Kind
                                                      ? "_kind"
                                                      : "_strict");
                         });

} // namespace
