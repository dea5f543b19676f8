/*
 * Shoots followers, the gladiator's pages, titles and the baths. Each test sets up the gladiator
 * on the server as the game starts, then opens a view and walks through its panels.
 */
#include "com/views/progress/FollowersView.h"
#include "com/views/progress/TitleDisplayLayout.h"
#include "support/GameTest.h"

namespace {

using ProgressShots = GameTest;

TEST_F(ProgressShots, Followers)
{
    startAs(6, [](server::Gladiator &gladiator) {
        gladiator.coins = 400;
        gladiator.tokens = 35;
        // Pairs of a follower's id and the number owned.
        gladiator.followers = {{1, 12}, {22, 1}};
    });
    open("FollowersView");
    shoot("FollowersView");
    tap("Disown Slaves");
    shoot("FollowersView_confirm");
    // The sale is called off, so the list is as before when it is searched below.
    tap("CANCEL");
    finger().find("Attract Mother");
    shoot("FollowersView_special");
}

TEST_F(ProgressShots, Gladiator)
{
    startAs(
        8,
        [](server::Gladiator &gladiator) {
            // Added to what the gladiator already has at level 8, not put in its place.
            gladiator.experience += 400;
            gladiator.skills = {{"sk_dmg", 2}, {"sk_income", 1}};
        },
        "Mercatores");
    open("GladiatorView");
    shoot("GladiatorView");
    finger().scroll(270);
    shoot("GladiatorStatsLayout");
    finger().find("spikes");
    shoot("GladiatorStatsLayout_materials");

    tap("Stats");
    // Five points in all: three to Vigor and one to each of the others.
    for (const char *stat : {"Vigor", "Vigor", "Vigor", "Fortitude", "Quickness"})
        tap(QString("Increase ") + stat);
    shoot("GladiatorSkillsLayout");

    tap("Skill Tree");
    shoot("GladiatorSkillTreeLayout");
    tap("Patronage");
    tap("Add a point");
    shoot("SkillViewLayout2");
    // The point is confirmed to close this panel before a skill that is still locked is opened.
    tap("CONFIRM");
    tap("Darling of the Mob");
    shoot("SkillViewLayout2_locked");
}

TEST_F(ProgressShots, LargeNumbers)
{
    startAs(30, [](server::Gladiator &gladiator) {
        // Each of these has a different number of digits, up to eight, to try the width of the
        // columns.
        gladiator.stats = {1'234'567, 98'765, 20'000'000};
        gladiator.statPoints = 12'345;
        gladiator.followers = {{8, 1234}};
    });
    open("FollowersView");
    finger().find("Disown Philosophers");
    shoot("FollowersView_large");
    open("GladiatorView");
    shoot("GladiatorView_large");
    tap("Stats");
    shoot("GladiatorSkillsLayout_large");
    // The empty reply is queued before the view is opened again, so that this opening receives it.
    // The second that passes gives it time to arrive.
    net.replyOnce("getSkills", amf::Value::array({}));
    open("GladiatorView");
    pass(1s);
    tap("Skill Tree");
    shoot("GladiatorSkillTreeLayout_empty");
}

TEST_F(ProgressShots, Titles)
{
    startAs(20);
    // The followers view serves only as a frame: its list is emptied and given the title layout
    // instead. The reference belongs to the view, so no other view may be opened while it is in
    // use.
    auto &list = open<FollowersView>().moduleLayout;
    list.clear();
    list.add<TitleDisplayLayout>();
    tap("Titles");
    tap("the Veteran");
    shoot("TitleDisplayLayout");
}

TEST_F(ProgressShots, Baths)
{
    startAs(4, [](server::Gladiator &gladiator) {
        // Only the current value is lowered, so the maximum stays as the level gives it.
        gladiator.vigor.value = 35;
        gladiator.coins = 900;
    });
    open("BathsView");
    shoot("BathsView");
}

} // namespace
