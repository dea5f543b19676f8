/*
 * Shoots the chat, the tribune and the material panel. Messages, posts and membership are put on
 * the server first, and the screen is opened afterwards.
 */
#include "support/GameTest.h"

namespace {

using SocialShots = GameTest;

TEST_F(SocialShots, Chat)
{
    startAs(5);
    server.create("Spartacus", "Slave", 5);
    // Seventy wide letters without a space, to see how the chat breaks a word longer than its
    // line.
    server.call("chatUpdate", {"Spartacus", QString(70, u'W'), "0"});
    server.call("chatUpdate", {player, "Who will face me on the sands tonight?", "0"});
    tap("CHAT");
    shoot("ChatViewLayout");
}

TEST_F(SocialShots, Tribune)
{
    // Removes the posts that a gladiator starts with, for the shot of the empty page.
    startAs(5, [](server::Gladiator &gladiator) { gladiator.tribune.clear(); });
    open("TribuneView");
    shoot("TribuneView_empty");

    // Builds a post of a given age by counting back from the test's clock: 7 minutes is 420
    // seconds ago.
    const auto post = [&](const char *category, const char *html, int minutes) {
        return server::Post{.sender = "Tyr",
                            .category = category,
                            .html = html,
                            .time = qint64(clock.seconds()) - minutes * 60};
    };
    arrange([&](server::Gladiator &gladiator) {
        // One post of each category used here, newest first. The ages run from now through minutes
        // and hours to days: 1600 minutes is a little over one day, and 4000 is almost three.
        gladiator.tribune = {
            post("chat", "Well fought. Next time I will not slip in the sand.", 0),
            post("combat", "<b>Tyr</b> challenged you and lost.", 7),
            post("good", "Maximus was accepted into Wolves of Capua.", 70),
            post("bad", "Maximus was turned away from House of the Sun.", 300),
            post("note", "Welcome to the Capital.", 1600),
            post("mark", "A bounty was placed on your head.", 4000),
        };
    });
    open("TribuneView");
    shoot("TribuneView");
}

TEST_F(SocialShots, Material)
{
    startAs(5, [](server::Gladiator &gladiator) { gladiator.materials["iron"] = 1250; });
    server.call("ludusJoin", {player, "Wolves of Capua"});
    // Changes nothing in the gladiator. The call is here because the join above went straight to
    // the server, past the running game.
    arrange([](server::Gladiator &) {});
    shell().showMat("iron");
    tap("plus");
    shoot("MaterialViewLayout");
    tap("DONATE");
    shell().showMat("sharpen");
    shoot("MaterialViewLayout_forge");
}

} // namespace
