/*
 * Drives the chat through its real windows while another gladiator speaks by calling the server
 * directly, so a line reaches the client through its own updates and polls. The fixture's helpers
 * either put a line on the server or press the composer, and the tests then let the fixture's
 * clock run and compare what is shown with the requests recorded by the network. Starting the game
 * accounts for one listing request by itself, which the request counts below include or skip.
 */
#include "com/views/arena/ViewEnemyLayout.h"
#include "com/views/hud/AlertLayout.h"
#include "com/views/social/ChatLayout.h"
#include "com/views/social/ChatViewLayout.h"
#include "shell/ZEVA.h"
#include "support/GameTest.h"

using testing::ElementsAre;

namespace {

// The constructor creates the speaker before a test calls startAs, so lines can be on the server
// before the client starts.
struct Chat : GameTest
{
    Chat() { server.create("Crixus", "Slave", 5); }

    ChatViewLayout &chat() const { return overlay<ChatViewLayout>(); }
    // Rows come newest first: index 0 is the latest line.
    QList<ChatLayout *> lines() const { return chat().moduleLayout.rowsOf<ChatLayout>(); }
    // This goes past the client, which learns of the line when it next updates or polls.
    void hear(const QString &text) { server.call("chatUpdate", {"Crixus", text, "0"}); }
    // Sets the text and emits the field's accepted signal without settling, so two calls in a row
    // act as a double submission before a reply has been handled.
    void say(const QString &text) const
    {
        chat().composer.commentField.edit(text);
        emit chat().composer.commentField.accepted();
    }
    qsizetype listings() const { return net.sent("chatMessages").size(); }
};

TEST_F(Chat, TheStatusBarFollowsTheNewestLineHoweverBusyThePlayerIs)
{
    hear("First");
    startAs(3);
    EXPECT_EQ(app().statusbar.chatDesc, "First");

    hear("Second");
    // Eight rounds of updates and seconds must bring the second line to the bar, while the listing
    // count stays at the one made at the start. The bar therefore gets its line by another route
    // than the chat's poll.
    for (int second = 0; second < 8; ++second) {
        model().dispatchUpdates();
        pass(1s);
    }
    EXPECT_EQ(app().statusbar.chatPlayer, "Crixus");
    EXPECT_EQ(app().statusbar.chatDesc, "Second");
    EXPECT_EQ(listings(), 1) << "a closed chat does not poll";
}

TEST_F(Chat, TheStatusBarReadsALineAsTheChatDoes)
{
    hear("Ave from Valeria! <b>Gold</b> & glory to every one of us who fights today");
    startAs(3);
    const QString read =
        "Ave from Valeria! <b>Gold</b> & glory to every one of us who fights today";
    // The markup and the ampersand must appear as typed, neither interpreted nor turned into
    // entities.
    EXPECT_TRUE(shows(read));
    EXPECT_FALSE(shows("&lt;") || shows("&amp;"));
    shell().showChat();
    settle();
    EXPECT_EQ(finger().texts().filter(read).size(), 2) << "the bar and the chat agree";
}

TEST_F(Chat, TheHeartbeatWaitsForTheFirstLevel)
{
    startAs(0);
    pass(30s);
    EXPECT_TRUE(net.sent("chatHeartbeat").isEmpty());
    // At level zero thirty seconds bring no heartbeat. Once the level is 1 and updates are
    // dispatched, seven seconds bring exactly one.
    ModelStage::set(&Model::currentLevel, 1);
    model().dispatchUpdates();
    pass(7s);
    EXPECT_EQ(net.sent("chatHeartbeat").size(), 1);
}

TEST_F(Chat, PollsForNewerLinesOnlyWhileOpen)
{
    startAs(3);
    shell().showChat();
    settle();
    const qsizetype before = lines().size();
    // Read before the new line is spoken, so it is the marker that both later polls must send.
    const QString lastSeen = model().getGameData("zeva_global_chat");
    pass(4s);
    hear("Ave");
    pass(4s);

    // The start's own listing is skipped. Opening asks from "0", the first poll finds nothing new,
    // and the second therefore repeats the same marker and brings the new line.
    EXPECT_THAT(net.sent("chatMessages").mid(1),
                ElementsAre(QStringList{"0"}, QStringList{lastSeen}, QStringList{lastSeen}));
    EXPECT_EQ(lines().size(), before + 1);
    EXPECT_EQ(lines()[0]->desc, "Ave");
    chat().close();
    pass(20s);
    // One listing at the start, one on opening and two polls make four; twenty seconds after
    // closing add none.
    EXPECT_EQ(listings(), 4);
}

TEST_F(Chat, APostThatOvertakesAPollShowsEachLineOnce)
{
    startAs(3);
    shell().showChat();
    settle();
    const qsizetype before = lines().size();
    hear("Ave");
    // Replies are held back so that the poll is still unanswered when the line is posted, and the
    // second submission comes before the first is answered. Two rows are expected in all: the
    // other player's line and one copy of the post.
    net.holding = true;
    pass(4s);
    say("Salve");
    say("Salve");
    net.holding = false;
    settle();

    ASSERT_EQ(lines().size(), before + 2);
    EXPECT_EQ(lines()[0]->desc, "Salve");
    EXPECT_EQ(lines()[1]->desc, "Ave");
    EXPECT_EQ(chat().composer.commentField.text, "");
    EXPECT_FALSE(chat().composer.bttnPost.enabled);
}

TEST_F(Chat, ARefusedLineIsKeptAndThePollGoesOn)
{
    startAs(3);
    shell().showChat();
    settle();
    // The first reply is a verdict on the text and the second a server error; both must leave the
    // text in the field for another try.
    for (const auto &[reply, title] :
         {std::pair{CallResult("SWEAR"), "Tsk Tsk..."}, {serverError("No"), "No"}}) {
        net.replyOnce("chatUpdate", reply);
        say("Curses");
        settle();
        EXPECT_EQ(alertTitle(), title);
        EXPECT_EQ(chat().composer.commentField.text, "Curses");
        const qsizetype before = listings();
        pass(4s);
        EXPECT_EQ(listings(), before + 1);
        // Closed so that the next round reads its own alert.
        overlay<AlertLayout>().close();
    }
}

TEST_F(Chat, OnlyAnotherPlayersLineHasAnAgeAndOpensAProfile)
{
    startAs(3);
    const struct
    {
        const char *sender;
        bool isOther, wide, onRight;
    } cases[] = {
        {"Admin", false, true, false},
        {"Maximus", false, false, true},
        {"Crixus", true, false, false},
    };
    for (const auto &[sender, isOther, wide, onRight] : cases) {
        ChatLayout line(nullptr,
                        ChatMessageRecord({{"character_id", sender}, {"timestamp_post", "1"}}));
        line.view();
        settle();
        EXPECT_EQ(!line.time->isEmpty(), isOther) << sender;
        EXPECT_EQ(overlay<ViewEnemyLayout>().visible, isOther) << sender;
        EXPECT_EQ(line.wide, wide) << sender;
        EXPECT_EQ(line.onRight, onRight) << sender;
    }
}

TEST_F(Chat, NewLinesShowAtTheTopButDoNotMoveOlderOnesBeingRead)
{
    server.create("Varro", "Freeman", 5);
    server.call("chatUpdate", {"Varro", "An older line", "0"});
    // The fillers make the list long enough to scroll by 200 below.
    for (int line = 0; line < 9; ++line)
        hear("Filler");
    startAs(3);
    tap("CHAT");
    hear("Fresh");
    pass(4s);
    finger().frame();
    EXPECT_EQ(finger().texts().count("Fresh"), 2) << "in the status bar and in the list";

    ASSERT_TRUE(finger().scroll(200));
    // Measures the older line in scene coordinates. Keeping the scroll offset alone would not
    // pass, because a row added at the top would push this line down.
    const auto place = [this] { return finger().find("Line from Varro")->mapToScene({}); };
    const QPointF before = place();
    hear("Fresher");
    pass(4s);
    EXPECT_EQ(place(), before);
}

} // namespace
