/*
 * Exercises the satchel picker from the offer, through the picks and extra purchases, to the
 * report that pays them out. Picks are kept on the client and sent as one request on closing, so
 * most tests compare the sacks' state with the last report. Others break the sequence by losing a
 * reply, restarting the game or offering too little to open, and check that nothing is lost or
 * paid twice.
 */
#include "com/views/store/RewardsChestLayout.h"

#include "com/views/hud/AlertLayout.h"
#include "com/views/store/SackLayout2.h"
#include "support/GameTest.h"

using testing::IsEmpty;

namespace {

struct Satchels : GameTest
{
    // The server owes two satchels in each test, so an opening can be offered twice.
    void enter(int tokens)
    {
        startAs(3, [tokens](server::Gladiator &gladiator) {
            gladiator.tokens = tokens;
            gladiator.satchelsOwed = 2;
        });
    }
    void offer()
    {
        shell().showRewards();
        settle();
    }
    RewardsChestLayout &picker() const { return overlay<RewardsChestLayout>(); }
    // Satchels are numbered from 1, as in the server's reply, while rows count from 0.
    SackLayout2 &sack(int number) const
    {
        return *picker().sacks.rowsOf<SackLayout2>()[number - 1];
    }
    // Emits the signal directly, so a pick also reaches a satchel that should refuse it.
    void pick(const QList<int> &numbers)
    {
        for (const int number : numbers)
            emit sack(number).tapped();
    }
    /// What a satchel can add to.
    static double wealth(const server::Gladiator &gladiator)
    {
        double sum =
            double(gladiator.coins + gladiator.tokens) + double(gladiator.fragments.size());
        for (const auto amount : gladiator.materials)
            sum += double(amount);
        return sum;
    }
    // The last report lists its entries separated by bars, each as an item and an amount.
    QStringList taken() const { return net.sent("forgeRewardsUpdate").last()[1].split('|'); }
};

TEST_F(Satchels, TwoAreOpenedAndReportedOnlyOnClosing)
{
    enter(2);
    net.replyOnce("forgeChestRewards",
                  {{"REWARDS", amf::Value::object({{"CHEST_1", "k:red_3,a:7,r:rare"},
                                                   {"CHEST_2", "k:bronze,a:4,r:epic"},
                                                   {"CHEST_3", "k:iron,a:5,r:unco"}})}});
    offer();
    // The repeated 2 counts once, and 8 has no content in this reply. One pick is thus made of the
    // two allowed, and the hint stays.
    pick({2, 2, 8});
    EXPECT_FALSE(picker().bttnShow.enabled || picker().moreSatchels);
    EXPECT_EQ(picker().hint, "Tap a satchel to open it.");
    // Satchel 1 uses up the second pick, so 3 must stay closed.
    pick({1, 3});
    EXPECT_EQ(picker().hint, "");
    EXPECT_FALSE(sack(3).used);
    EXPECT_EQ(sack(1).glow, QColor(0xE77A32));
    EXPECT_FALSE(sack(2).glow->isValid());
    EXPECT_EQ(sack(2).rewardsItem, "assets/images/qd/rewards/reward_bronze.png");
    ASSERT_TRUE(picker().bttnSack.enabled);
    picker().bttnSack.tap();
    pick({3});
    EXPECT_FALSE(sack(3).used) << "two tokens buy no picks at three";
    EXPECT_EQ(store.values["rewardspause"], "1");
    EXPECT_THAT(net.sent("forgeRewardsUpdate"), IsEmpty());

    tap("COLLECT");
    // Entries follow the order of picking, 2 before 1. For a map piece the number in the report is
    // the piece's own, 3, not the amount of 7 in the reply.
    EXPECT_EQ(taken(), (QStringList{"bronze,4", "red,3"}));
    EXPECT_EQ(store.values["rewardspause"], "0");
}

TEST_F(Satchels, AnOpeningLeftWhenTheGameEndedComesBackAtTheNextStartAndIsPaidOnce)
{
    // One opening is interrupted after its reply came, the other after its reply was lost. The
    // first is charged to the theatre shows and the second to the satchels owed.
    const std::pair<const char *, bool> cases[] = {{"theatre", false}, {"", true}};
    enter(0);
    for (const auto &[kind, replyLost] : cases) {
        // A copy, taken before the opening, to compare with the account afterwards.
        const server::Gladiator before = stored();
        if (replyLost)
            net.loseOnce("forgeChestRewards");
        shell().showRewards({}, kind);
        settle();
        pick({1});
        restart(); // With the picker open.
        ASSERT_TRUE(picker().visible) << kind;
        pick({1, 2});
        tap("COLLECT");
        // An empty kind begins with the terminating zero, so these two comparisons take one from
        // the right account and none from the other.
        EXPECT_EQ(stored().account.theatreShows, before.account.theatreShows - (*kind != 0));
        EXPECT_EQ(stored().satchelsOwed, before.satchelsOwed - (*kind == 0));
        EXPECT_THAT(stored().satchelsOffered, IsEmpty()) << "both picks were paid";
        EXPECT_GT(wealth(stored()), wealth(before));
        // A second start must not bring back an opening that has been paid.
        restart();
        EXPECT_FALSE(picker().visible) << kind;
    }
}

TEST_F(Satchels, ThreePurchasesOpenAllEightAndTheServerAcceptsThem)
{
    enter(10);
    offer();
    for (int first = 1; first < 8; first += 2) {
        pick({first, first + 1});
        picker().bttnSack.tap();
        // The second tap comes with no picks made in between and must not buy again.
        picker().bttnSack.tap();
    }
    EXPECT_FALSE(picker().moreSatchels);
    tap("COLLECT");
    // Eight satchels and three purchases make eleven entries. The purchases cost 9 of the 10
    // tokens, and the first stands right after the two free picks.
    EXPECT_EQ(taken().size(), 11);
    EXPECT_EQ(taken().count("token,-3"), 3);
    EXPECT_EQ(taken()[2], "token,-3");
    EXPECT_EQ(alertTitle(), "");
    EXPECT_EQ(model().currentTokens, double(stored().tokens));
}

TEST_F(Satchels, ALostReportIsResentThoughThePickerHasOpenedAgain)
{
    enter(0);
    offer();
    pick({1, 2});
    net.loseOnce("forgeRewardsUpdate");
    picker().bttnShow.tap();
    // The picker starts on a new opening while the first report is unanswered. The resent report
    // must still carry the old picks, unchanged.
    offer();
    pass(25s);
    const auto reports = net.sent("forgeRewardsUpdate");
    ASSERT_EQ(reports.size(), 2);
    EXPECT_EQ(reports[0], reports[1]);
}

TEST_F(Satchels, AnOpeningWithNothingToOpenClosesAndOneWithLessCanBeClosed)
{
    enter(0);
    // The replies have no rewards entry, an empty one, and an error. Each closes the picker and
    // clears the pause flag, so the game does not take an opening to be still under way.
    for (const CallResult &reply :
         {CallResult{{"OTHER", "1"}}, CallResult{{"REWARDS", amf::Value::object({})}},
          serverError()}) {
        net.replyOnce("forgeChestRewards", reply);
        offer();
        EXPECT_FALSE(picker().visible);
        EXPECT_EQ(store.values["rewardspause"], "0");
        overlay<AlertLayout>().close();
    }
    EXPECT_THAT(net.sent("forgeRewardsUpdate"), IsEmpty()) << "nothing was taken";

    net.replyOnce("forgeChestRewards",
                  {{"REWARDS", amf::Value::object({{"CHEST_5", "k:iron,a:5,r:comm"}})}});
    offer();
    // With one satchel on offer the second pick cannot be made, yet collecting must work and
    // report the one.
    pick({5});
    tap("COLLECT");
    EXPECT_FALSE(picker().visible);
    EXPECT_EQ(taken(), QStringList{"iron,5"});
}

TEST_F(Satchels, TheServerMayForbidASecondVideoAtTheTheatre)
{
    enter(0);
    ModelStage::set(&Model::allowExtraVideo, "0");
    shell().showRewards({}, "theatre");
    EXPECT_FALSE(picker().bttnVideo.enabled);
    // The same setting leaves the video button enabled when the opening is not from the theatre.
    offer();
    EXPECT_TRUE(picker().bttnVideo.enabled);
}

} // namespace
