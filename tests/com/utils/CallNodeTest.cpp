/*
 * Drives CallNode, which sends one call at a time to the server and hands on its reply, against a
 * fake network, a game server and a clock that the tests move by hand. A call that gets no reply
 * goes again after 10 s under the same nonce, and most tests are about what may then go wrong:
 * lost, late, empty, foreign and repeated replies, and long outages. They hold back or replace a
 * reply, let time pass, and compare the requests sent, the log, the alert and the player's figures
 * in the client with those stored on the server. The order of steps and the exact seconds matter,
 * because they decide which request is still waiting when a reply comes in.
 */
#include "com/utils/CallNode.h"

#include "com/views/hud/AlertLayout.h"
#include "com/views/hud/LoadingLayout.h"
#include "com/views/hud/StatusBar.h"
#include "com/views/kit/Theme.h"
#include "com/views/progress/TaskLayout.h"
#include "com/views/progress/TaskView.h"
#include "shell/ZEVA.h"
#include "support/GameTest.h"

using amf::Value;

namespace {

// Starts a game at level 3 with a node of its own, and counts the results that the node hands on.
// The manner says how the server treats a repeated nonce: Kind answers with the reply it kept,
// Strict turns the request away.
struct Calls : GameTest
{
    explicit Calls(server::Game::Manner manner = server::Game::Manner::Kind)
        : GameTest(":memory:", manner)
    {
        startAs(3);
        QObject::connect(&node, &CallNode::result, [this] { ++results; });
    }
    bool isLoading() const { return overlay<LoadingLayout>().visible; }

    CallNode node{nullptr};
    int results = 0;
};

// The same game with a server that refuses a resend it has already carried out, so the client has
// to fetch the figures anew.
struct StrictCalls : Calls
{
    StrictCalls()
        : Calls(server::Game::Manner::Strict)
    {
    }
};

/// Counts the replies that reach it through `once`.
struct Listener : QObject
{
    void take(const CallResult &) { ++taken; }
    int taken = 0;
};

Value block(const char *key, const char *text)
{
    return Value::object({{key, text}});
}

TEST_F(Calls, RepliesAreCheckedInOrder)
{
    const Value failedHash = block("status", "failed");
    const Call bounties = remote::getBounty.with();
    // The reply to this call names it "equipItem" in its CALL block. A block that says
    // "forgeEquipItem" is therefore taken for the reply to another call and leaves this one
    // waiting.
    const Call equip = remote::forgeEquipItem.with(player, "1", "head");
    // The last four fields are what must hold once everything has settled: whether a result came,
    // whether the node still waits, whether the loading overlay is up, and how many requests went
    // out.
    const struct
    {
        const char *what;
        const Call &call;
        CallResult reply;
        bool delivered;
        bool waiting;
        bool stillLoading;
        qsizetype sends;
    } cases[] = {
        // An empty reply counts as a fault: the call goes again at once, and the server answers.
        {"null", bounties, {}, true, false, false, 2},
        {"the empty text", bounties, Value(""), true, false, false, 2},
        {"a bare word", bounties, Value("SWEAR"), true, false, false, 1},
        {"an empty list", bounties, Value::array({}), true, false, false, 1},
        {"another call's",
         equip,
         {{"CALL", block("name", "forgeEquipItem")}},
         false,
         true,
         true,
         1},
        // The server has the call already: the wait ends without a result.
        {"a repeated nonce", bounties, {{"HASH", failedHash}}, false, false, false, 1},
        {"ours, though repeated",
         equip,
         {{"CALL", block("name", "equipItem")}, {"HASH", failedHash}},
         true,
         false,
         false,
         1},
    };
    for (const auto &expected : cases) {
        SCOPED_TRACE(expected.what);
        results = 0;
        net.requests.clear();
        // A new node for each case, because the foreign reply leaves its node waiting and that
        // node would ignore the next call.
        CallNode caseNode{nullptr};
        QObject::connect(&caseNode, &CallNode::result, [this] { ++results; });
        // Just the first request gets this reply. Where the node sends again, the game server
        // answers, which is how an empty reply still ends in a result after 2 sends.
        net.replyOnce(expected.call.procedure.wireName, expected.reply);
        caseNode.sendCall(expected.call);
        settle();
        EXPECT_EQ(results, int(expected.delivered));
        EXPECT_EQ(caseNode.busy(), expected.waiting);
        EXPECT_EQ(isLoading(), expected.stillLoading);
        EXPECT_EQ(net.sent(expected.call.procedure.wireName).size(), expected.sends);
        // The overlay outlives a case that ends in waiting, so it is taken down before the next
        // case looks at it.
        app().deactivateLoading();
    }
}

TEST_F(Calls, EmptyRepliesRaiseTheAlertAsFaultsDoButEndACallWhoseReplyIsIgnored)
{
    // Four empty replies use up a whole round of sends, which is what raises the alert. The fifth
    // request, 10 s later, reaches the server and is answered, and that also takes the alert away.
    for (int reply = 0; reply < 4; ++reply)
        net.replyOnce("getBounty", {});
    node.sendCall(remote::getBounty);
    settle();
    EXPECT_EQ(net.sent("getBounty").size(), 4);
    EXPECT_FALSE(isLoading());
    EXPECT_EQ(alertTitle(), "We seem to have a problem...");
    EXPECT_TRUE(node.busy());
    pass(10s);
    EXPECT_FALSE(node.busy());
    EXPECT_EQ(alertTitle(), "");

    net.requests.clear();
    // Nobody reads the replies to these calls, so an empty one is as good as any: it must give a
    // result after a single send, where getBounty above was sent again.
    for (const Call &call :
         {remote::sendLog.with(player, "~"), remote::updateDevice.with(player, "phone"),
          remote::updateReadUpdates.with(player, "7"),
          remote::addHistory.with(player, "FaceBook Shared!", "Success")}) {
        SCOPED_TRACE(call.procedure.name);
        results = 0;
        net.replyOnce(call.procedure.wireName, {});
        node.sendCall(call);
        settle();
        EXPECT_EQ(results, 1);
        EXPECT_FALSE(node.busy());
        EXPECT_EQ(net.sent(call.procedure.wireName).size(), 1);
    }
}

TEST_F(Calls, ACallWhileAnotherWaitsIsIgnoredUnlessItIsToReplaceIt)
{
    Listener first;
    Listener second;
    // While the network holds, replies gather in net.pending and the node goes on waiting.
    net.holding = true;
    node.once(&first, &Listener::take);
    node.sendCall(remote::getBounty);
    // This listener belongs to the call that is about to be ignored. It has to go with that call,
    // or it would take the reply to getBounty; hence the counts 1 and 0 below.
    node.once(&second, &Listener::take);
    node.sendCall(remote::getRanksAll);
    EXPECT_EQ(logged("CALL TO BACKEND IGNORED: getRanksAll | STILL WAITING FOR: getBounty"), 1);
    net.holding = false;
    pass(30s);
    EXPECT_EQ(net.sent("getBounty").size(), 1);
    EXPECT_EQ(net.sent("getRanksAll").size(), 0);
    EXPECT_EQ(std::pair(first.taken, second.taken), std::pair(1, 0));

    net.holding = true;
    node.once(&first, &Listener::take);
    node.sendCall(remote::getBounty);
    node.once(&second, &Listener::take);
    // Replacing keeps the listeners that already wait, so the one reply to getRanksAll reaches
    // both: first goes from 1 to 2, second from 0 to 1.
    node.replaceCall(remote::getRanksAll);
    // The held reply to the replaced getBounty is thrown away, which leaves the reply to
    // getRanksAll as the one to arrive.
    net.pending.pop_front();
    net.holding = false;
    pass(30s);
    EXPECT_EQ(net.sent("getRanksAll").size(), 1);
    EXPECT_EQ(std::pair(first.taken, second.taken), std::pair(2, 1));
}

TEST_F(StrictCalls, ARepeatedNonceEndsTheWaitAndTheFiguresComeFromTheServer)
{
    TaskView &tasks = open<TaskView>();
    const double willpower = model().currentWillpower;
    // Looks the first row up at each call, so that the value read after the refresh comes from the
    // row then on the screen.
    const auto firstRankBar = [&] {
        return *tasks.moduleLayout.rowsOf<TaskLayout>().first()->rankBar;
    };
    const double rankBar = firstRankBar();
    // The server carries out the task and just its reply is lost. The resend at 10 s then repeats
    // a nonce that the strict server knows.
    net.loseOnce("completeTask_2");
    tasks.moduleLayout.rowsOf<TaskLayout>().first()->taskButton.tap();
    EXPECT_TRUE(isLoading());
    pass(10s);

    EXPECT_EQ(logged("HASH CATCH FOR: completeTask"), 1);
    EXPECT_EQ(net.sent("completeTask_2").size(), 2);
    // The refusal carries no figures, so the client asks for all of them; the checks below compare
    // them with what the server has stored.
    EXPECT_EQ(net.sent("checkGladiatorStats_forge").last()[2], "all");
    EXPECT_FALSE(isLoading());
    EXPECT_LT(stored().willpower.value, willpower);
    EXPECT_EQ(model().currentWillpower, stored().willpower.value);
    EXPECT_EQ(*model().currentXP, stored().experience);
    EXPECT_GT(firstRankBar(), rankBar) << "the row shows the progress of the task done";
    pass(60s);
    EXPECT_EQ(net.sent("completeTask_2").size(), 2);

    // The listener of a call that ended so is dropped: it must not take a later call's reply.
    Listener earlier;
    node.once(&earlier, &Listener::take);
    net.loseOnce("completeTask_2");
    node.sendCall(remote::completeTask, player, "1", model().getHash());
    pass(10s);
    EXPECT_FALSE(node.busy());
    // A different call on the same node would feed the earlier listener, had it been left behind.
    node.sendCall(remote::getBounty);
    settle();
    EXPECT_EQ(earlier.taken, 0);
    EXPECT_EQ(net.sent("getBounty").size(), 1);
}

TEST_F(StrictCalls, ALateRepeatedNonceForAnAnsweredCallLeavesTheNextOneWaiting)
{
    // Every reply to a task comes 12 s late: after the resend, before the time-out.
    net.route = [this](const amf::Request &request, FakeNetwork::Delivery delivery) {
        // The server is asked at once and just the delivery waits, so the stored willpower falls
        // when the button is tapped and not when the reply arrives.
        delivery.reply = net.ask(request);
        const auto arrive = [this, delivery] { net.pending.push_back(delivery); };
        if (request.operation == u"completeTask_2")
            clock.after(12s, &app(), arrive);
        else
            arrive();
    };
    TaskView &tasks = open<TaskView>();
    const double willpower = stored().willpower.value;
    net.requests.clear();
    tasks.moduleLayout.rowsOf<TaskLayout>().first()->taskButton.tap();
    // The request of 0 s goes again at 10 s. Its first reply is due now, at 12 s, and the refusal
    // of the resend at 22 s.
    pass(12s);
    ASSERT_EQ(net.sent("completeTask_2").size(), 2);
    const double afterFirst = stored().willpower.value;
    EXPECT_LT(afterFirst, willpower);

    pass(600ms);
    const QList<TaskResultsLayout *> results = tasks.moduleLayout.rowsOf<TaskResultsLayout>();
    ASSERT_EQ(results.size(), 1);
    // A QPointer turns null when the card is deleted, which is how the end of the test knows that
    // a second card has taken its place.
    const QPointer<TaskResultsLayout> firstResult = results.first();
    // The second task goes out at 12.6 s and must carry a new nonce, or the server would refuse it
    // as a repeat of the first.
    firstResult->taskButton.tap();
    ASSERT_EQ(net.sent("completeTask_2").size(), 3);
    EXPECT_NE(net.sent("completeTask_2")[2].last(), net.sent("completeTask_2")[0].last());

    // The first call's resend is turned away as a repeat: that says nothing of the second.
    pass(9400ms);
    EXPECT_EQ(logged("HASH CATCH FOR AN ANSWERED CALL, WHILE WAITING FOR: completeTask"), 1);
    EXPECT_EQ(net.sent("checkGladiatorStats_forge").size(), 0) << "no refresh in place of it";

    // This reaches 25 s, past the second task's own reply at 24.6 s.
    pass(3s);
    EXPECT_FALSE(isLoading());
    EXPECT_LT(stored().willpower.value, afterFirst);
    EXPECT_EQ(model().currentWillpower, stored().willpower.value);
    EXPECT_FALSE(firstResult) << "the second result does not show";
    EXPECT_EQ(tasks.moduleLayout.rowsOf<TaskResultsLayout>().size(), 1);
    // The message for a refusal that does end a call differs from the one counted above, and it
    // must not have been logged at all.
    EXPECT_EQ(logged("HASH CATCH FOR: "), 0);
}

// Runs its test under both manners, since a resend is answered with a kept reply by one and
// refused by the other.
struct LateReplies : Calls, testing::WithParamInterface<server::Game::Manner>
{
    LateReplies()
        : Calls(GetParam())
    {
    }
};

TEST_P(LateReplies, AReplyToATaskThatHasEndedIsNotTheNextTasksResult)
{
    // The first request of the first task is answered after 22 s, the first request of any other
    // after 12 s, and a request that repeats a nonce at once.
    QMap<QString, CallResult> replies;
    net.route = [&](const amf::Request &request, FakeNetwork::Delivery delivery) {
        delivery.reply = net.ask(request);
        const auto arrive = [this, delivery] { net.pending.push_back(delivery); };
        if (request.operation != u"completeTask_2")
            return arrive();
        // The nonce is the last argument. It is what tells a resend from a new task, as both are
        // sent to the same operation.
        const QString nonce = CallResult(request.arguments.back()).text();
        if (replies.contains(nonce))
            return arrive();
        replies.insert(nonce, delivery.reply.result);
        // The map already holds this reply, so a size of 1 means the first task. Its reply is due
        // at 22 s; that of the second task, sent at 14 s, is due at 26 s.
        clock.after(replies.size() == 1 ? 22s : 12s, &app(), arrive);
    };
    TaskView &tasks = open<TaskView>();
    const auto firstPanel = [&] { return tasks.moduleLayout.rowsOf<TaskPanel>().first(); };
    net.requests.clear();
    firstPanel()->taskButton.tap();
    pass(10s);
    ASSERT_EQ(net.sent("completeTask_2").size(), 2);
    // The resend at 10 s was answered at once, so the first task is over and the second can start
    // at 14 s.
    pass(4s);
    firstPanel()->taskButton.tap();
    ASSERT_EQ(net.sent("completeTask_2").size(), 3);

    // At 22 s the first task's first reply comes, and at 24 s the second task goes again.
    pass(8s);
    EXPECT_EQ(logged("LATE REPLY FOR AN ANSWERED CALL: completeTask, WHILE WAITING FOR: "
                     "completeTask"),
              1);
    // This runs to 30 s: the second task goes again at 24 s and is answered at once, so its first
    // reply at 26 s is late as well and brings the count to 2.
    pass(8s);
    EXPECT_EQ(logged("LATE REPLY FOR AN ANSWERED CALL: completeTask"), 2);

    const QList<QStringList> sent = net.sent("completeTask_2");
    EXPECT_FALSE(isLoading());
    EXPECT_EQ(*model().currentCoin, stored().coins);
    EXPECT_EQ(*model().currentWillpower, stored().willpower.value);
    EXPECT_EQ(*model().currentXP, stored().experience);
    // The second argument of the request is the id of the task, under which the server keeps its
    // progress.
    const server::TaskProgress progress = stored().tasks.value(sent[0][1].toInt());
    EXPECT_EQ(*firstPanel()->rankTxt, "Rank " + QString::number(progress.rank) + " of 4 ("
                                          + QString::number(progress.percent) + "%)");
    const QList<TaskResultsLayout *> cards = tasks.moduleLayout.rowsOf<TaskResultsLayout>();
    if (GetParam() == server::Game::Manner::Kind) {
        // The resends were answered with the replies kept for them: the card is the second task's.
        ASSERT_EQ(cards.size(), 1);
        EXPECT_EQ(*cards.first()->coinsTxt,
                  replies.value(sent[2].last())["TASK"]["coins"].text() + " coins");
        EXPECT_EQ(net.sent("checkGladiatorStats_forge").size(), 0);
    } else {
        // Each resend was turned away as a repeat: the figures came afresh, and no card shows.
        EXPECT_TRUE(cards.isEmpty());
        EXPECT_EQ(logged("HASH CATCH FOR: completeTask"), 2);
    }
    // The second task went again at 24 s, under its own nonce.
    ASSERT_EQ(sent.size(), 4);
    EXPECT_EQ(QSet<QString>({sent[0].last(), sent[1].last(), sent[2].last(), sent[3].last()}),
              QSet<QString>({sent[0].last(), sent[2].last()}));
}

INSTANTIATE_TEST_SUITE_P(, LateReplies,
                         testing::Values(server::Game::Manner::Kind, server::Game::Manner::Strict),
                         [](const testing::TestParamInfo<server::Game::Manner> &info) {
                             return info.param == server::Game::Manner::Kind ? "Kind" : "Strict";
                         });

// Both calls are to getBounty, so the name in a reply cannot tell them apart. The node has to go
// by the request that the reply belongs to.
TEST_F(Calls, ALateReplyOfAnyKindToACallThatHasEndedLeavesTheNextOneWaiting)
{
    // A server error that was acted on would move the player to the capital, so the test starts
    // from another screen and checks that it is still there.
    open("FaqView");
    const struct
    {
        const char *what;
        CallResult reply;
    } cases[] = {
        {"one that names the call", {{"CALL", block("name", "getBounty")}}},
        {"a server error", serverError("Begone")},
        {"plain rows", Value::array({block("name", "Tyr")})},
        {"a repeated nonce", {{"HASH", block("status", "failed")}}},
    };
    for (const auto &expected : cases) {
        SCOPED_TRACE(expected.what);
        CallNode caseNode{nullptr};
        Listener first;
        Listener second;
        net.holding = true;
        caseNode.once(&first, &Listener::take);
        caseNode.sendCall(remote::getBounty);
        // Takes the first request's delivery off the network to be handed in later by hand. The
        // resend at 10 s then ends the call in its place.
        FakeNetwork::Delivery late = net.pending.back();
        net.pending.pop_back();
        net.holding = false;
        pass(10s);
        ASSERT_EQ(first.taken, 1) << "the resend is answered";

        // Held again, so that the second call is still waiting when the late reply is handed in.
        net.holding = true;
        caseNode.once(&second, &Listener::take);
        caseNode.sendCall(remote::getBounty);
        // Goes through the callback of the first request while the second call waits. It must
        // cause no result, alert, change of screen or refresh.
        late.onReply({expected.reply.value()});
        settle();
        EXPECT_TRUE(caseNode.busy());
        EXPECT_EQ(second.taken, 0);
        EXPECT_EQ(alertTitle(), "");
        EXPECT_EQ(screenName(), "FaqView");
        EXPECT_EQ(net.sent("checkGladiatorStats_forge").size(), 0);
        net.holding = false;
        settle();
        EXPECT_EQ(second.taken, 1) << "its own reply ends it";
        EXPECT_FALSE(caseNode.busy());
        net.requests.clear();
    }
}

TEST_F(Calls, AResendThatTheServerHasForgottenEndsAsARepeatedNonceDoes)
{
    server.create("Brutus", "Freeman", 3);
    net.loseOnce("completeTask_2");
    node.sendCall(remote::completeTask, player, "1", model().getHash());
    // Read after the send, so the cost of the task is already in it. The equality at the end shows
    // that the resend did not charge the player again.
    const double willpower = stored().willpower.value;
    // The 500 calls of another gladiator, each with its own nonce, push the reply to the task out
    // of what the server remembers. The resend can then no longer be answered with it.
    for (int call = 1; call <= 500; ++call) {
        server.call("checkGladiatorStats_forge",
                    {"Brutus", double(clock.seconds()), "all", double(1'000'000'000 + call)});
    }
    pass(10s);
    EXPECT_EQ(logged("HASH CATCH FOR: completeTask"), 1);
    EXPECT_FALSE(node.busy());
    EXPECT_EQ(stored().willpower.value, willpower);
    EXPECT_EQ(model().currentWillpower, willpower);
}

TEST_F(Calls, AServerErrorEndsInTheCapitalWithAnAlert)
{
    open("FaqView");
    net.replyOnce("getBounty", serverError("Begone").with("CALL", block("name", "getBounty")));
    node.sendCall(remote::getBounty);
    // Long enough for a resend to show: an error from the server is an answer, so the call ends
    // without a result and is not repeated.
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
    // A fault is followed by another send at once until four have failed. Then the alert comes up
    // and the node waits 10 s for the next four.
    settle();
    EXPECT_EQ(net.sent("getBounty").size(), 4);
    EXPECT_EQ(alertTitle(), "We seem to have a problem...");
    EXPECT_FALSE(isLoading());
    pass(10s);
    EXPECT_EQ(net.sent("getBounty").size(), 8);

    net.down = false;
    pass(60s);
    // The ninth request is the first to be answered, and it ends the call.
    EXPECT_EQ(net.sent("getBounty").size(), 9);
    EXPECT_EQ(results, 1);
}

TEST_F(Calls, AnActionThatKeepsFailingWaitsLongerAndTellsOnceUntilThePlayerActsAgain)
{
    net.down = true;
    node.sendCall(remote::completeTask, player, "1", model().getHash());
    settle();
    EXPECT_EQ(net.sent("completeTask_2").size(), 4);
    // Kept to show that no resend changes it. With a new nonce the server could not tell the same
    // action from a second one, and might carry it out twice.
    const QString nonce = net.sent("completeTask_2").first().last();
    EXPECT_EQ(alertTitle(), "We seem to have a problem...");
    app().hide(overlay<AlertLayout>());
    // The waits between rounds grow from 10 s to 20 s, so the rounds fall at 0, 10 and 30 s:
    // nothing new at 29 s, and four more requests a second later.
    pass(10s);
    EXPECT_EQ(net.sent("completeTask_2").size(), 8);
    pass(19s);
    EXPECT_EQ(net.sent("completeTask_2").size(), 8);
    pass(1s);
    EXPECT_EQ(net.sent("completeTask_2").size(), 12);
    EXPECT_EQ(alertTitle(), "");

    // The player taps again: the same action goes at once, and the alert tells again.
    node.sendCall(remote::completeTask, player, "1", model().getHash());
    settle();
    EXPECT_EQ(net.sent("completeTask_2").size(), 16);
    EXPECT_EQ(alertTitle(), "We seem to have a problem...");
    for (const QStringList &arguments : net.sent("completeTask_2"))
        EXPECT_EQ(arguments.last(), nonce);

    // The server is back by the next round, which the answer ends; the next outage starts anew.
    net.down = false;
    pass(80s);
    // The 16 requests that failed and the one that was answered.
    EXPECT_EQ(net.sent("completeTask_2").size(), 17);
    EXPECT_EQ(results, 1);
    EXPECT_EQ(alertTitle(), "");
    net.down = true;
    node.sendCall(remote::completeTask, player, "1", model().getHash());
    settle();
    EXPECT_EQ(alertTitle(), "We seem to have a problem...");
    pass(10s);
    // 17 requests before, four at once and four after 10 s make 25: an answer has set the wait
    // back to its shortest.
    EXPECT_EQ(net.sent("completeTask_2").size(), 25);
}

TEST_F(Calls, AnActionThatKeepsFailingGoesAtLeastEveryFiveMinutes)
{
    net.down = true;
    node.sendCall(remote::completeTask, player, "1", model().getHash());
    settle();
    QList<int> rounds;
    qsizetype sent = 0;
    // Steps by single seconds to note when each round falls. Second 0 looks at the round already
    // sent, before any time has passed.
    for (int second = 0; second <= 1600; ++second) {
        if (second > 0)
            pass(1s);
        if (net.sent("completeTask_2").size() > sent) {
            rounds.append(second);
            sent = net.sent("completeTask_2").size();
        }
        if (!alertTitle().isEmpty())
            app().hide(overlay<AlertLayout>());
    }
    // The gaps double from 10 s to 160 s and then stay at 300 s, where doubling would have given
    // 320 s. The next round after 1510 s would be at 1810 s, past the end of the loop.
    EXPECT_EQ(rounds, QList<int>({0, 10, 30, 70, 150, 310, 610, 910, 1210, 1510}));
    EXPECT_EQ(sent, 4 * rounds.size());
}

TEST_F(Calls, EveryCallThatChangesThePlayersStateGoesOnAfterItsScreenHasGone)
{
    // Those that change it without a nonce to tell it, and one of each kind beside them.
    const struct
    {
        Call call;
        bool changes;
    } cases[] = {
        {remote::createGladiator.with(player, "Slave", ""), true},
        {remote::updateAvatar.with(player, "look", "male"), true},
        {remote::setNewTitle.with(player, "Novice"), true},
        {remote::addTribunePost.with(player, player, "chat", "Hail"), true},
        {remote::forgeEquipItem.with(player, "1", "head"), true},
        {remote::ludusJoin.with(player, "Capua"), true},
        {remote::ludusJoinRequest.with(player, "Capua"), true},
        {remote::ludusQuit.with(player, "Capua"), true},
        {remote::ludusUpdate.with(player, "Capua", "Ours", 1, "1", "1", "Hail"), true},
        {remote::ludusUpdateMember.with(player, "Tyr", "Capua", "promote"), true},
        {remote::ludusProcessRequest.with(player, "Tyr", "Capua", "true", "1"), true},
        {remote::ludusPost.with("Capua", player, "chat", "Hail"), true},
        {remote::chatUpdate.with(player, "Hail", "0"), true},
        {remote::removeMark.with("Tyr", player), true},
        {remote::completeTask.with(player, "1", model().getHash()), true},
        {remote::getBounty.with(), false},
        {remote::getGladiatorData.with("Tyr"), false},
    };
    net.down = true;
    for (const auto &expected : cases) {
        SCOPED_TRACE(expected.call.procedure.name);
        net.requests.clear();
        // A plain QObject does for a screen here, since the test needs no more of it than to own
        // the node and to be dismissed.
        auto *screen = new QObject;
        auto *caseNode = new CallNode(screen);
        caseNode->sendCall(expected.call);
        settle();
        app().hide(overlay<AlertLayout>());
        // Dismissed between two rounds, while the node waits to send again. A read has nobody left
        // to show it to and stops; a change must still reach the server.
        dismiss(screen, Gone::ForGood);
        pass(10s);
        // One round is four requests. A call that goes on has its second round at 10 s, which
        // makes 8; one that stops stays at 4.
        EXPECT_EQ(net.sent(expected.call.procedure.wireName).size(), expected.changes ? 8 : 4);
        EXPECT_EQ(caseNode->busy(), expected.changes);
        delete screen;
    }
}

TEST_F(Calls, AServerThatAnswersAgainAfterAnOutageTakesTheWaitingActionsWithinSeconds)
{
    CallNode other{nullptr};
    net.down = true;
    node.sendCall(remote::completeTask, player, "1", model().getHash());
    settle();
    EXPECT_EQ(alertTitle(), "We seem to have a problem...");
    app().hide(overlay<AlertLayout>());
    // A second action fails in the same outage. It keeps its own rounds and its own nonce, but
    // must not raise the alert again.
    other.sendCall(remote::completeTask, player, "2", model().getHash());
    settle();
    EXPECT_EQ(alertTitle(), "") << "the player has been told of this outage";
    const double willpower = stored().willpower.value;
    pass(100s);
    // Rounds at 0, 10, 30 and 70 s; the next would be at 150 s.
    EXPECT_EQ(net.sent("completeTask_2").size(), 2 * 16);
    EXPECT_EQ(alertTitle(), "");
    EXPECT_GT(net.sent("chatHeartbeat").size(), 0) << "the heartbeat fails too";

    net.down = false;
    // This ends at 110 s, well before the rounds due at 150 s, so the actions must go out early,
    // as soon as something shows that the server answers again.
    pass(10s);
    EXPECT_FALSE(node.busy());
    EXPECT_FALSE(other.busy());
    EXPECT_EQ(results, 1);
    // One more request for each action, under the nonce it had from the start, so each task is
    // done once.
    EXPECT_EQ(net.sent("completeTask_2").size(), 2 * 16 + 2);
    QSet<QString> nonces;
    for (const QStringList &arguments : net.sent("completeTask_2"))
        nonces.insert(arguments.last());
    EXPECT_EQ(nonces.size(), 2);
    EXPECT_LT(stored().willpower.value, willpower);
    EXPECT_EQ(alertTitle(), "");
}

TEST_F(Calls, AnActionThatWaitsShowsInTheStatusBarWhereverThePlayerGoes)
{
    const StatusBar &bar = app().statusbar;
    // A copy of the text before any action waits; the line has to return to it once the last wait
    // is over.
    const QString chat = bar.chatLine;
    TaskView &tasks = open<TaskView>();
    net.holding = true;
    tasks.moduleLayout.rowsOf<TaskLayout>().first()->taskButton.tap();
    EXPECT_TRUE(isLoading());
    EXPECT_EQ(*bar.chatLine, "Waiting for the server: your task...");

    // Unanswered, it goes again, and the player may leave meanwhile.
    pass(10s);
    EXPECT_EQ(net.sent("completeTask_2").size(), 2);
    EXPECT_FALSE(isLoading());
    open("HomeView");
    EXPECT_EQ(screenName(), "HomeView");
    EXPECT_EQ(*bar.chatLine, "Waiting for the server: your task...");

    // A read waits in no line; a second action joins the first.
    node.sendCall(remote::getBounty);
    EXPECT_EQ(*bar.chatLine, "Waiting for the server: your task...");
    // Replaces the read on this node, while the task waits on the node of its own screen. The line
    // names the newest action and counts the others.
    node.replaceCall(remote::forgeEquipItem, player, "1", "head");
    EXPECT_EQ(*bar.chatLine, "Waiting for the server: the equip and 1 more...");
    EXPECT_EQ(*bar.chatColor, Theme::orange);

    net.holding = false;
    settle();
    EXPECT_EQ(*bar.chatLine, chat);

    // Through an outage too, after the alert.
    net.down = true;
    node.sendCall(remote::completeTask, player, "1", model().getHash());
    settle();
    EXPECT_EQ(alertTitle(), "We seem to have a problem...");
    // Closing the alert does not end the wait, so the line must still show it on the next screen.
    app().hide(overlay<AlertLayout>());
    pass(1min);
    open("FollowersView");
    EXPECT_EQ(screenName(), "FollowersView");
    EXPECT_EQ(*bar.chatLine, "Waiting for the server: your task...");
    net.down = false;
    pass(5min);
    EXPECT_EQ(*bar.chatLine, chat);
}

TEST_F(Calls, ALateFaultOfAnOvertakenRequestDoesNotRepeatTheCall)
{
    net.holding = true;
    node.sendCall(remote::chatUpdate, player, "Hail", "0");
    // Taken off the network so that its fault can come after the resend at 10 s has been answered.
    FakeNetwork::Delivery overtaken = net.pending.back();
    net.pending.pop_back();
    net.holding = false;
    pass(10s);

    overtaken.onReply({.fault = amf::Fault{"Client.Transport", "timed out"}});
    pass(30s);
    // The chat line carries no nonce, so the server would take a third request for a new line and
    // post it twice.
    EXPECT_EQ(net.sent("chatUpdate").size(), 2);
}

TEST_F(Calls, ArgumentsAreTypedForTheWireAndSecretsKeptFromTheLog)
{
    net.holding = true;
    node.sendCall(remote::checkGladiatorStats, "", 12, "all", 1234567890.0);
    // The last argument stays a number on the wire and is logged in full digits, without an
    // exponent.
    EXPECT_TRUE(net.requests.last().arguments[3].number());
    EXPECT_FALSE(isLoading());
    EXPECT_EQ(logged("CALL TO BACKEND: checkGladiatorStats | 12, all, 1234567890"), 1);

    // The node is still waiting because the network holds, so each further call here has to
    // replace the one before; sendCall would ignore it.
    node.replaceCall(remote::combatArena, player, "Tyr", 9999999999.0, true, false);
    // Three of the five arguments go to the server, the figure among them as a text. The two flags
    // stay in the client, though the log shows them.
    EXPECT_EQ(net.sent("combatArenaDuelsForge").last(), QStringList({player, "Tyr", "9999999999"}));
    EXPECT_TRUE(net.requests.last().arguments[2].text());
    EXPECT_EQ(logged("combatArena | Maximus, Tyr, 9999999999, true, false"), 1);

    node.replaceCall(remote::getEquipment, 4);
    EXPECT_EQ(net.sent("getEquipment_3").last(), QStringList({"4", ""}));

    // The word must reach the server unchanged but appear nowhere in the log, whether it comes
    // second, third, or behind 100 other characters in a long text.
    node.replaceCall(remote::usePromo, player, "HUSH", 1);
    node.replaceCall(remote::buyTokens, player, "pack", "HUSH", 1);
    node.replaceCall(remote::sendLog, player, QString(100, '~') + "HUSH");
    EXPECT_EQ(net.sent("usePromo").last()[1], "HUSH");
    EXPECT_EQ(logged("HUSH"), 0);
}

TEST_F(Calls, AReplacedScreenLivesUntilItsCallIsAnswered)
{
    const QPointer<TaskView> tasks = &open<TaskView>();
    const double experience = model().currentXP;
    net.loseOnce("completeTask_2");
    tasks->moduleLayout.rowsOf<TaskLayout>().first()->taskButton.tap();
    // Takes down the overlay so that the player can leave while the reply is lost and the call
    // still waits.
    app().deactivateLoading();
    open("HomeView");
    EXPECT_TRUE(tasks);

    pass(10s);
    // The reply to the resend is applied although the screen has been left, and the view is
    // deleted afterwards. Deleting it at the change of screen would have lost the node and the
    // gain in experience.
    EXPECT_GT(model().currentXP, experience);
    EXPECT_FALSE(tasks);
}

TEST_F(Calls, TheHeartbeatSkipsAWaitingNodeAndSurvivesAnEmptyList)
{
    QList<FakeNetwork::Delivery> beats;
    // Nothing is answered by itself here. Requests of the node are kept to be answered by hand,
    // and those of others are dropped.
    net.route = [&](const amf::Request &, const FakeNetwork::Delivery &delivery) {
        if (delivery.context == &node)
            beats.append(delivery);
    };
    node.setChatTimer([] { return true; });
    node.sendCall(remote::chatMessages, "0");
    // Short of the 10 s after which the call would go again. A single request means that the timer
    // has skipped the waiting node.
    pass(8s);
    ASSERT_EQ(beats.size(), 1);
    // An empty list has no row 0 to show. It must still end the wait, so that the next beat can go
    // out.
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
    // The same two rows in three shapes: a plain list, a list whose second row sits under the key
    // "1" beside a key that is no row, and a table with its keys out of order.
    for (const CallResult reply :
         {Value::array({first, second}), Value::array({first}, {{"1", second}, {"UPDATED", "x"}}),
          Value::object({{"1", second}, {"0", first}})}) {
        EXPECT_EQ(reply.row(0)["name"].text(), "a");
        ASSERT_EQ(reply.rows().size(), 2);
        EXPECT_EQ(reply.rows()[1]["name"].text(), "b");
        // A row that does not exist can be searched further, and ends in 0 instead of a failure.
        EXPECT_EQ(reply.row(9)["no"]["such"].number(), 0);
    }
    // 3e9 is beyond a 32-bit int and must be written out in digits, as nonces and other large
    // figures are compared as texts.
    EXPECT_EQ(CallResult(Value(3e9)).text(), "3000000000");
    // Digits followed by letters are no number: reading just the 7 would pass off garbage as a
    // figure.
    EXPECT_TRUE(qIsNaN(CallResult(Value("7abc")).number()));
    EXPECT_TRUE(CallResult(Value("")).list().isEmpty());
}

} // namespace
