#include "com/utils/CallNode.h"

#include "com/views/TaskView.h"
#include "com/views/modules/hud/LoadingLayout.h"
#include "com/views/modules/hud/StatusBar.h"
#include "com/views/modules/progress/TaskLayout.h"
#include "shell/ZEVA.h"
#include "support/GameTest.h"

using amf::Value;

namespace {

struct Calls : GameTest
{
    Calls()
    {
        startAs(3);
        QObject::connect(&node, &CallNode::result, [this] { ++results; });
    }
    bool isLoading() const { return overlay<LoadingLayout>().visible; }

    CallNode node{nullptr};
    int results = 0;
};

Value block(const char *key, const char *text)
{
    return Value::object({{key, text}});
}

TEST_F(Calls, RepliesAreCheckedInOrder)
{
    const Value failedHash = block("status", "failed");
    const struct
    {
        const char *what;
        CallResult reply;
        bool delivered;
        bool stillLoading;
    } cases[] = {
        {"null", {}, false, true},
        {"the empty text", Value(""), false, true},
        {"a bare word", Value("SWEAR"), true, false},
        {"an empty list", Value::array({}), true, false},
        {"another call's", {{"CALL", block("name", "forgeEquipItem")}}, false, true},
        {"a repeated nonce", {{"HASH", failedHash}}, false, false},
        {"ours, though repeated",
         {{"CALL", block("name", "equipItem")}, {"HASH", failedHash}},
         true,
         false},
    };
    for (const auto &expected : cases) {
        SCOPED_TRACE(expected.what);
        results = 0;
        net.replyOnce("forgeEquipItem", expected.reply);
        node.sendCall(remote::forgeEquipItem, player, "1", "head");
        settle();
        EXPECT_EQ(results, expected.delivered);
        EXPECT_EQ(node.busy(), !expected.delivered);
        EXPECT_EQ(isLoading(), expected.stillLoading);
    }
}

TEST_F(Calls, AServerErrorEndsInTheCapitalWithAnAlert)
{
    open("FaqView");
    net.replyOnce("getBounty", serverError("Begone").with("CALL", block("name", "getBounty")));
    node.sendCall(remote::getBounty);
    pass(30s);
    EXPECT_EQ(screenName(), "HomeView");
    EXPECT_EQ(alertTitle(), "Begone");
    EXPECT_EQ(results, 0);
    EXPECT_EQ(net.sent("getBounty").size(), 1);
}

TEST_F(Calls, FourFaultsRaiseTheAlertAndTheCallGoesOnUntilTheServerIsBack)
{
    net.down = true;
    node.sendCall(remote::getBounty);
    settle();
    EXPECT_EQ(net.sent("getBounty").size(), 4);
    EXPECT_EQ(alertTitle(), "We seem to have a problem...");
    EXPECT_FALSE(isLoading());
    pass(10s);
    EXPECT_EQ(net.sent("getBounty").size(), 8);

    net.down = false;
    pass(60s);
    EXPECT_EQ(net.sent("getBounty").size(), 9);
    EXPECT_EQ(results, 1);
}

TEST_F(Calls, ALateFaultOfAnOvertakenRequestDoesNotRepeatTheCall)
{
    net.holding = true;
    node.sendCall(remote::chatUpdate, player, "Hail", "0");
    FakeNetwork::Delivery overtaken = net.pending.back();
    net.pending.pop_back();
    net.holding = false;
    pass(10s);

    overtaken.onReply({.fault = amf::Fault{"Client.Transport", "timed out"}});
    pass(30s);
    EXPECT_EQ(net.sent("chatUpdate").size(), 2);
}

TEST_F(Calls, ArgumentsAreTypedForTheWireAndSecretsKeptFromTheLog)
{
    net.holding = true;
    node.sendCall(remote::checkGladiatorStats, "", 12, "all", 1234567890.0);
    EXPECT_TRUE(net.requests.last().arguments[3].number());
    EXPECT_FALSE(isLoading());
    EXPECT_EQ(logged("CALL TO BACKEND: checkGladiatorStats | 12, all, 1234567890"), 1);

    node.sendCall(remote::combatArena, player, "Tyr", 9999999999.0, true, false);
    EXPECT_EQ(net.sent("combatArenaDuelsForge").last(), QStringList({player, "Tyr", "9999999999"}));
    EXPECT_TRUE(net.requests.last().arguments[2].text());
    EXPECT_EQ(logged("combatArena | Maximus, Tyr, 9999999999, true, false"), 1);

    node.sendCall(remote::getEquipment, 4);
    EXPECT_EQ(net.sent("getEquipment_3").last(), QStringList({"4", ""}));

    node.sendCall(remote::usePromo, player, "HUSH", 1);
    node.sendCall(remote::buyTokens, player, "pack", "HUSH", 1);
    node.sendCall(remote::sendLog, player, QString(100, '~') + "HUSH");
    EXPECT_EQ(net.sent("usePromo").last()[1], "HUSH");
    EXPECT_EQ(logged("HUSH"), 0);
}

TEST_F(Calls, AReplacedScreenLivesUntilItsCallIsAnswered)
{
    const QPointer<TaskView> tasks = &open<TaskView>();
    const double experience = model().currentXP;
    net.loseOnce("completeTask_2");
    tasks->moduleLayout.rowsOf<TaskLayout>().first()->taskButton.tap();
    app().deactivateLoading();
    open("HomeView");
    EXPECT_TRUE(tasks);

    pass(10s);
    EXPECT_GT(model().currentXP, experience);
    EXPECT_FALSE(tasks);
}

TEST_F(Calls, TheHeartbeatSkipsAWaitingNodeAndSurvivesAnEmptyList)
{
    QList<FakeNetwork::Delivery> beats;
    net.route = [&](const amf::Request &, const FakeNetwork::Delivery &delivery) {
        if (delivery.context == &node)
            beats.append(delivery);
    };
    node.setChatTimer([] { return true; });
    node.sendCall(remote::chatMessages, "0");
    pass(8s);
    ASSERT_EQ(beats.size(), 1);
    beats.takeLast().onReply({Value::array({})});

    pass(6s);
    ASSERT_EQ(beats.size(), 1);
    beats.takeLast().onReply({Value::array({})});
    pass(7s);
    ASSERT_EQ(beats.size(), 1);
    beats.takeLast().onReply(
        {Value::array({Value::object({{"character_id", "Tyr"}, {"desc", "Hail"}})})});
    EXPECT_EQ(app().statusbar.chatPlayer, "Tyr");
    EXPECT_EQ(app().statusbar.chatDesc, "Hail");
}

TEST(CallResult, ReadsRowsAlikeFromEveryShapeAndNothingElseWrongly)
{
    const Value first = block("name", "a");
    const Value second = block("name", "b");
    for (const CallResult reply :
         {Value::array({first, second}), Value::array({first}, {{"1", second}, {"UPDATED", "x"}}),
          Value::object({{"1", second}, {"0", first}})}) {
        EXPECT_EQ(reply.row(0)["name"].text(), "a");
        ASSERT_EQ(reply.rows().size(), 2);
        EXPECT_EQ(reply.rows()[1]["name"].text(), "b");
        EXPECT_EQ(reply.row(9)["no"]["such"].number(), 0);
    }
    EXPECT_EQ(CallResult(Value(3e9)).text(), "3000000000");
    EXPECT_TRUE(qIsNaN(CallResult(Value("7abc")).number()));
    EXPECT_TRUE(CallResult(Value("")).list().isEmpty());
}

} // namespace
