/*
 * Tests the tribune, the board where posts, notices and requests to join a ludus appear. Replies
 * from the simulated server are turned into rows, and answering a request changes both the board
 * and the membership. The fixture puts the request on the server before the board opens, so that
 * it is there when the posts are fetched.
 */
#include "com/views/arena/ViewEnemyLayout.h"
#include "com/views/hud/AlertLayout.h"
#include "com/views/social/TribuneView.h"
#include "support/LudusFixture.h"

namespace {

struct Board : LudusFixture
{
    TribuneLayout &newestPost() const
    {
        return *view().newsView.moduleLayout.rowsOf<TribuneLayout>().first();
    }
    /// Opens the board as the lanista, on a request from Crixus.
    void startWithRequest()
    {
        startInLudus(lead);
        // Crixus has to exist before he can ask to join, and his request goes straight to the
        // server without touching the lanista's screen.
        server.create("Crixus", "Slave", 5);
        server.call("ludusJoinRequest", {"Crixus", wolves});
        tap("Tribune");
    }
};

TEST_F(Board, APostsCategoryAndSenderDecideItsLook)
{
    // Categories are matched by exact case: "chat" is blue, while "Chat" falls through to green.
    // The sender matters as well, as a chat post from "Someone" or a combat post without a sender
    // cannot be opened.
    const struct
    {
        const char *category;
        const char *sender;
        QRgb background;
        bool viewable;
    } cases[] = {
        {"chat", "Tyr", 0x0000FF, true},      {"chat", "Someone", 0x0000FF, false},
        {"mark", "Tyr", 0xFF0000, true},      {"combat", "", 0xFF0000, false},
        {"note", "Tyr", 0x666666, false},     {"good", "Tyr", 0x666666, false},
        {"donation", "Tyr", 0x666666, false}, {"Chat", "Tyr", 0x00FF00, true},
    };
    amf::Value::List rows;
    for (const auto &post : cases)
        rows.push_back(
            amf::Value::object({{"category", post.category}, {"attacker_id", post.sender}}));
    startAs(5);
    net.replyOnce("updateTribune", amf::Value::array(rows));

    const auto posts = open<TribuneView>().moduleLayout.rowsOf<TribuneLayout>();
    // Checked first because the loop uses the same index for the posts and the cases.
    ASSERT_EQ(posts.size(), std::ssize(cases));
    for (qsizetype i = 0; i < posts.size(); ++i) {
        // QColor ignores the alpha byte of a QRgb, so 0x0000FF means opaque blue.
        EXPECT_EQ(posts[i]->clr, QColor(cases[i].background)) << i;
        EXPECT_EQ(posts[i]->viewable, cases[i].viewable) << i;
    }
    tap("Post from Tyr");
    EXPECT_TRUE(overlay<ViewEnemyLayout>().visible);
}

TEST_F(Board, EvenAnEmptyTribuneLeavesNothingUnread)
{
    startAs(5);
    ModelStage::set(&Model::unreadTribunePosts, 3);
    net.replyOnce("updateTribune", amf::Value::array({}));
    EXPECT_TRUE(open<TribuneView>().noNews);
    EXPECT_EQ(model().unreadTribunePosts, 0);
}

TEST_F(Board, APostReopensTheBoardOnce)
{
    startInLudus();
    tap("Tribune");
    EXPECT_FALSE(view().newsView.composer.bttnPost.enabled);
    fillIn("Write to your ludus", "Ave");
    tap("POST");

    EXPECT_TRUE(view().newsView.visible);
    EXPECT_EQ(newestPost().title, player);
    EXPECT_EQ(newestPost().desc, "Ave");
    // The return to the board holds for one opening, and the next shows the ludus tab again.
    EXPECT_TRUE(open<LudusView>().ludusView.visible);
}

TEST_F(Board, AnAcceptedRequestBecomesANoticeAndAMember)
{
    startWithRequest();
    tap("ACCEPT");

    EXPECT_TRUE(shows("Crixus was accepted into Wolves of Capua."));
    EXPECT_EQ(newestPost().clrFont, QColor(0x22FF22));
    EXPECT_FALSE(newestPost().isRequest);
    EXPECT_FALSE(overlay<ViewEnemyLayout>().visible);
    EXPECT_TRUE(model().chkLudusMember("Crixus"));
}

TEST_F(Board, ARefusedAnswerCanBeGivenAgain)
{
    startWithRequest();
    for (const auto &[reason, alert] :
         {std::pair{"MAXMEMBERS", "Already Full..."}, {"ALREADYJOINED", "Somethin Odd..."}}) {
        // The refusal comes from a prepared reply, so the request stays open on the server and
        // ACCEPT can be tapped again.
        net.replyOnce("ludusProcessRequest", {{"status", "FAILED"}, {"reason", reason}});
        tap("ACCEPT");
        EXPECT_EQ(alertTitle(), alert);
        overlay<AlertLayout>().close();
    }
    // The server handles the rejection as usual and only the text is replaced. The tags must
    // appear as plain characters, not as bold type.
    net.rewriteOnce("ludusProcessRequest",
                    [](const CallResult &reply) { return reply.with("desc", "<b>No</b>"); });
    tap("REJECT");
    EXPECT_TRUE(shows("<b>No</b>"));
    EXPECT_EQ(server.gladiator("Crixus").ludus, "");
}

} // namespace
