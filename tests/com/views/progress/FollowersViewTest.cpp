/*
 * Checks the followers screen from its list of kinds through prices and buttons to the calls that
 * recruit and disband. Tests either play on the simulated server's own data or put a single record
 * into the model's cache and open the screen over it. Funds, owned counts and influence are set in
 * the model before the screen opens, because the rows are filled from them.
 */
#include "com/views/progress/FollowersView.h"

#include "com/views/hud/AlertLayout.h"
#include "com/views/progress/FollowerActiveLayout.h"
#include "support/GameTest.h"

using testing::ElementsAre;

namespace {

// The id is fixed at 2, so in an owned list such as "1:9,2:2" only the second pair counts for this
// record, which gives 2 owned.
amf::Value kind(const char *name, const char *level, const char *cost = "100",
                const char *costType = "coin", const char *unique = "0")
{
    return amf::Value::object({{"id", "2"},
                               {"name", name},
                               {"align_lvl", level},
                               {"cost", cost},
                               {"cost_type", costType},
                               {"unique", unique}});
}

struct Followers : GameTest
{
    QList<FollowerActiveLayout *> rows() const
    {
        return screen<FollowersView>().moduleLayout.rowsOf<FollowerActiveLayout>();
    }
    FollowerActiveLayout &openWith(const amf::Value &record)
    {
        // The record must be in the cache before the screen opens, and it must be a kind that the
        // view lists, since first() needs a list that is not empty.
        model().cache(Model::Block::Followers, amf::Value::array({record}));
        open<FollowersView>();
        return *rows().first();
    }
};

TEST_F(Followers, AreAttractedAndDisownedOnlyAfterAConfirmation)
{
    // Exactly enough for two: the first costs 50, and the second costs ten percent more for the
    // one already owned, 55.
    startAs(5, [](server::Gladiator &gladiator) { gladiator.coins = 105; });
    auto &view = open<FollowersView>();
    const auto before = view.moduleLayout.rows();
    tap("Attract Slaves");
    tap("Attract Slaves");
    EXPECT_TRUE(shows("Owned: 2"));
    EXPECT_EQ(model().currentCoin, 0);
    EXPECT_FALSE(rows().first()->bttnRecruit.enabled);

    tap("Disown Slaves");
    EXPECT_EQ(finger().find("Disown Slaves"), nullptr) << "the question covers the list";
    tap("CANCEL");
    EXPECT_EQ(net.sent("disbandFollower").size(), 0);
    tap("Disown Slaves");
    tap("CONFIRM");
    EXPECT_EQ(stored().followers[1], 1);
    EXPECT_TRUE(shows("Owned: 1"));
    EXPECT_FALSE(view.confirm.visible);
    // The rows are compared with those taken before the first purchase, so buying and disowning
    // must update the list without rebuilding it.
    EXPECT_EQ(view.moduleLayout.rows(), before);
}

TEST_F(Followers, ThePriceAndTheFundsDecideTheButtons)
{
    // A coin price grows by a tenth of the base for each one owned, and two points of influence
    // take a tenth of the base off again: 45 with three owned is 58.5, and 54 with influence.
    // Token prices ignore both, and "gems" counts as tokens too. A unique kind cannot be bought
    // twice, even with the funds for it.
    const struct
    {
        amf::Value record;
        const char *owned;
        const char *influence;
        const char *price;
        bool recruit;
        bool disband;
        const char *ownedLbl = "Owned: 3";
    } cases[] = {
        {kind("Actors", "0"), "", "0", "100", true, false, "Owned: 0"},
        {kind("Actors", "0"), "1:9,2:2", "0", "120", true, true, "Owned: 2"},
        {kind("Actors", "0"), "1:0,2:3", "0", "130", false, true},
        {kind("Actors", "0"), "1:0,2:3", "2", "120", true, true},
        {kind("Actors", "0", "45"), "1:0,2:3", "2", "54", true, true},
        {kind("Actors", "0", "12000"), "1:0,2:1500", "0", "1812000", false, true, "Owned: 1500"},
        {kind("Mother", "0", "24", "gems"), "1:0,2:3", "2", "24 tokens", true, true},
        {kind("Mother", "0", "25", "token"), "", "2", "25 tokens", false, false, "Owned: 0"},
        {kind("Mother", "0", "20.0", "token"), "", "0", "20.0 tokens", true, false, "Owned: 0"},
        {kind("Mother", "0", "1", "token", "1"), "1:0,2:1", "0", "1 tokens", false, true,
         "Owned: 1"},
    };
    startAs(5);
    ModelStage::set(&Model::currentCoin, 120);
    ModelStage::set(&Model::currentTokens, 24);
    for (const auto &expected : cases) {
        SCOPED_TRACE(expected.price);
        ModelStage::set(&Model::followersList, expected.owned);
        ModelStage::setSkillPoints("sk_influence", expected.influence);
        const FollowerActiveLayout &row = openWith(expected.record);
        EXPECT_EQ(row.costLabel, expected.price);
        EXPECT_EQ(row.ownedLbl, expected.ownedLbl);
        EXPECT_EQ(row.bttnRecruit.enabled, expected.recruit);
        EXPECT_EQ(row.bttnDisband.enabled, expected.disband);
    }
}

TEST_F(Followers, OnlyKnownKindsOfTheGladiatorsLevelAreListed)
{
    startAs(5);
    model().cache(Model::Block::Followers, {});
    ModelStage::markStale(Model::Block::Followers);
    // Level 5 is the limit, so Clergy passes and Actors at 6 does not. An unknown name and an
    // entry that is no object are skipped without ending the list, as Slaves comes after both.
    open<FollowersView>().onNode(
        amf::Value::array({kind("Clergy", "5"), kind("Actors", "6"), kind("Augurs", "300"),
                           kind("Pirates", "0"), "junk", kind("Slaves", "0")}));
    QStringList names;
    for (const FollowerActiveLayout *row : rows())
        names.append(row->followerName);
    EXPECT_THAT(names, ElementsAre("Slaves", "Clergy"));
    EXPECT_FALSE(model().updateFollowers());
}

TEST_F(Followers, FundsThatShrankSinceTheFillEndInAnAlert)
{
    startAs(5);
    for (const auto &[currency, title] :
         {std::pair{"coin", "You Lack The Coin..."}, {"token", "You Lack The Tokens..."}}) {
        ModelStage::set(&Model::currentTokens, 10);
        ModelStage::set(&Model::currentCoin, 10);
        FollowerActiveLayout &row = openWith(kind("Actors", "0", "10", currency));
        // The row was filled while 10 still covered the price. The funds drop only afterwards, so
        // the tap itself has to compare them again.
        ModelStage::set(&Model::currentTokens, 9);
        ModelStage::set(&Model::currentCoin, 9);
        row.bttnRecruit.tap();
        EXPECT_EQ(alertTitle(), title);
        // Closed so that the second currency is checked against its own alert.
        overlay<AlertLayout>().close();
    }
    EXPECT_EQ(net.sent("recruitFollower").size(), 0);
}

} // namespace
