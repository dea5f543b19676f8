/*
 * Tests the account side of the server: creating, loading and replacing a gladiator, the daily
 * reward, the settings and the small records kept along the way. Requests go in by name with
 * positional arguments, and replies are read by paths such as "GLADIATOR/upd_name", in which a
 * number picks a row. Time passes only when a test adds to now. Loading is more than a read, since
 * it also pays the daily reward and ties a Game Centre id to a name, so the order of loads matters
 * in these tests.
 */
#include "ServerTest.h"

#include <QDateTime>

namespace server {
namespace {

using Accounts = ServerTest;

TEST_F(Accounts, ANewGladiatorHasEveryFieldOfTheRecord)
{
    const Answer reply = ask("createGladiator_2", {"Livia", "Amazon", ""});
    ASSERT_EQ(reply.outcome(), "OK");
    const Answer record = reply["GLADIATOR"];
    // Adjoining literals are joined without a separator, so each line but the last has to end in a
    // space.
    const QString fields =
        "name stockpile tokens_exchanged ludus class duels_won duels_lost level coins tokens "
        "coffers experience willpower_max vigor_max endurance_max willpower vigor endurance "
        "theatre_shows_remaining title title_list chests chests_epic chests_rare chests_unco rank "
        "curr_fight pits items pits_timer fragments skills_spent skill_points avatar gender "
        "promouid active cycle alignment exp_story exp_arena last_story curr_chapter tasks_list "
        "items_list news_list marks_list achievements_list followers_list stat_points fame win "
        "loss kills deaths total_tasks total_fights strength fortitude quickness income upkeep "
        "eq_head eq_chest eq_legs eq_feet eq_arms eq_hands eq_mainhand eq_offhand mitigation parry "
        "damage crit dodge critbonus tribune_last_post spec ludus_bg ludus_fg updates_list";
    for (const QString &field : fields.split(u' '))
        EXPECT_TRUE(record.has("upd_" + field)) << qPrintable(field);

    EXPECT_EQ(record.text("primus"), ask("getRanksAll").text("0/name"));
    EXPECT_EQ(record.text("upd_gender"), "f");
    EXPECT_EQ(record.text("upd_quickness"), "4");
    EXPECT_EQ(record.text("upd_pits"), "1:1:_,2:1:_,3:1:_,4:1:_,5:1:_");
    // The ids count from 1, so the entry at index 21 is number 22.
    EXPECT_EQ(record.text("upd_followers_list").split(u',').value(21), "22:0");
    EXPECT_EQ(record.text("upd_skills_spent").count(":0"), 36);
    EXPECT_EQ(record.text("upd_stockpile").split(u',').size(), 18);
}

TEST_F(Accounts, NamesAreJudged)
{
    // The cases share one world, so a name accepted early is taken for the later ones. Twenty
    // letters pass and 21 do not. A blank at the end does not make a taken name new, nor does
    // different case, while a blank at the start or two in a row are invalid. Swear words are not
    // looked for blindly inside a name, as Scunthorpe shows.
    const std::pair<const char *, const char *> cases[] = {{"De la cruz", "OK"},
                                                           {"Scunthorpe", "OK"},
                                                           {"Longinus' iron", "OK"},
                                                           {"O'neil-2", "OK"},
                                                           {"Abcdefghijklmnopqrst", "OK"},
                                                           {"MARCUS", "NAMETAKEN"},
                                                           {"Tyr", "NAMETAKEN"},
                                                           {"Admin", "NAMETAKEN"},
                                                           {"Tyr ", "NAMETAKEN"},
                                                           {"marcus ", "NAMETAKEN"},
                                                           {"Admin ", "NAMETAKEN"},
                                                           {"Quintus' ", "NAMETAKEN"},
                                                           {"Shithead", "SWEAR"},
                                                           {"A,b:c", "INVALID"},
                                                           {"<b>x", "INVALID"},
                                                           {"Ab", "INVALID"},
                                                           {" Marcus", "INVALID"},
                                                           {"Mar  cus", "INVALID"},
                                                           {"Marcus\n", "INVALID"},
                                                           {"Abcdefghijklmnopqrstu", "INVALID"}};
    for (const auto &[name, outcome] : cases)
        EXPECT_EQ(ask("createGladiator_2", {name, "Slave", ""}).outcome(), outcome) << name;
    EXPECT_EQ(ask("createGladiator_2", {"Livia", "Emperor", ""}).outcome(), "INVALID");
    // The third argument names the gladiator to be replaced, and Tyr may not be given up that way.
    EXPECT_EQ(ask("createGladiator_2", {"Livia", "Slave", "Tyr"}).outcome(), "INVALID");
}

TEST_F(Accounts, TheLoadFindsItsGladiatorByNameOrGameCentreId)
{
    // This load comes with both name and id, and it is what lets the id alone find Marcus below.
    const Answer reply = ask("getGladiatorInit_forge2", {"Marcus", "G:42", 0.0});
    EXPECT_EQ(reply.text("ACCESS/msg"), "OK");
    EXPECT_EQ(reply["FOLLOWERS"].rows().size(), 17);
    EXPECT_EQ(reply["PITS"].rows().size(), 5);
    for (const char *path : {"ITEMS/0/dups", "MYEQ/0/lvl", "TASKS/0/reqs", "ARENA/0/0/classtype",
                             "ARENASEASON/PLACE/3", "TIMER/pits", "GAMEUPDATES/0/msg"})
        EXPECT_TRUE(reply.has(path)) << path;
    EXPECT_FALSE(reply.has("LUDUS"));

    EXPECT_EQ(ask("getGladiatorInit_forge2", {"", "G:42", 0.0}).text("GLADIATOR/upd_name"),
              "Marcus");
    // An unknown name is no error: access is granted and the record comes without a name. Tyr does
    // exist, but loading him is refused.
    for (const Answer &unknown : {load(""), load("Nobody")}) {
        EXPECT_EQ(unknown.text("ACCESS/msg"), "OK");
        EXPECT_TRUE(unknown.has("GLADIATOR") && !unknown.has("GLADIATOR/upd_name"));
    }
    EXPECT_NE(load("Tyr").text("ACCESS/msg"), "OK");
}

TEST_F(Accounts, TheDailyRewardComesOnceADayAndGrowsWithTheStreak)
{
    // The day of creation counts as the first login without a reward, so the next day reports 2.
    EXPECT_EQ(load().text("DAILY/logins"), "");
    now += day;
    // The state has to be copied before the load, because the load itself pays the reward.
    const Gladiator before = me();
    const Answer daily = load()["DAILY"];
    EXPECT_EQ(daily.text("logins"), "2");
    const QString material = daily.text("comms");
    EXPECT_EQ(me().materials[material], before.materials[material] + daily.number("comm_amt"));
    EXPECT_EQ(me().chests[Rarity::Common], before.chests[Rarity::Common] + 2);
    // A second load on the same day pays nothing.
    EXPECT_EQ(load().text("DAILY/logins"), "");
    now += 3 * day;
    // Three days later the streak is broken and counts from 1 again.
    EXPECT_EQ(load().text("DAILY/logins"), "1");
}

TEST_F(Accounts, ARebirthKeepsTheTokensAndLeavesNothingDangling)
{
    game.create("Livia");
    foundLudus("Marcus", "Old Guard", 0);
    ask("ludusJoin", {"Livia", "Old Guard"});
    // The first name is the target and the second the payer: Livia pays 5 tokens for a bounty on
    // Marcus.
    act("addBounty", {"Marcus", "Livia", 5.0, 0.0, false});
    act("usePromo", {"Marcus", "ARENA"});
    // Read after the promo code has been used, so that whatever it changed is part of what must
    // carry over.
    const Amount tokens = me().tokens;

    const Answer reborn = ask("createGladiator_2", {"Novus", "Slave", "Marcus"})["GLADIATOR"];
    EXPECT_EQ(reborn.number("upd_tokens"), tokens);
    // The same request sent twice has to give the same answer, although Marcus is already gone by
    // then.
    const Answer resent = ask("createGladiator_2", {"Novus", "Slave", "Marcus"});
    EXPECT_EQ(resent.number("GLADIATOR/upd_tokens"), tokens);
    EXPECT_EQ(reborn.text("upd_level"), "0");
    EXPECT_FALSE(game.world().gladiators.find("Marcus"));
    // The ludus passes to its remaining member instead of naming a lanista who no longer exists.
    EXPECT_EQ(ask("ludusGet_2", {"Old Guard"}).text("0/lanista"), "Livia");
    EXPECT_FALSE(ask("getBounty").rowWith("name", "Marcus").has(""));
    // The bounty on Marcus went with him, and its 5 tokens are back with Livia.
    EXPECT_EQ(game.gladiator("Livia").tokens, 20);
    // The used promo code follows the player into the new life, so a rebirth does not open it
    // again.
    EXPECT_EQ(act("usePromo", {"Novus", "ARENA"}).outcome(), "PROMOUSED");
    // A gladiator may be reborn under his own name, which must not count as taken.
    EXPECT_EQ(ask("createGladiator_2", {"Novus", "Amazon", "Novus"}).outcome(), "OK");
}

TEST_F(Accounts, TheSettingsCarryEveryLocaleTextAndTheSeasonsEnd)
{
    const Answer reply = ask("getZevaData");
    EXPECT_EQ(reply.text("UPDATED/status"), "OK");
    EXPECT_EQ(reply.text("0/conscript"), "10000:10,8000:20,6000:40,4000:80,2000:100");
    const QDate end = QDateTime::fromSecsSinceEpoch(now).date().addDays(28);
    EXPECT_EQ(reply.text("0/season_data"), "4:" + end.toString("yyyy:M:d"));
    // 13 perks with a title and 11 descriptions, 6 buildings, 6 texts of the bounty panel.
    EXPECT_EQ(game.call("getZevaData").toMap()["LOCALE"].toMap().size(), 13 * 12 + 6 + 6);
    EXPECT_EQ(reply.text("LOCALE/off_style_desc_1"), "Members deal 2% more damage.");
    EXPECT_EQ(reply.text("LOCALE/def_style_desc_7_10"), "Members have 6 more base mitigation.");

    EXPECT_EQ(reply.text("0/show_sale"), "0");
    // After 26 of the 28 days the sale shows, two days before the season ends.
    now += 26 * day;
    EXPECT_EQ(ask("getZevaData").text("0/show_sale"), "1");
    EXPECT_NE(ask("loadFAQs").text("0/desc"), "");
}

TEST_F(Accounts, LooksReadMarksAndReportsAreKept)
{
    // Borrowing the look of an existing gladiator gives an avatar that differs in origin but is
    // known to the world.
    const QString look = game.gladiator("Tyr").avatar;
    EXPECT_EQ(ask("updateAvatar", {"Marcus", look, "f"}).text("GLADIATOR/upd_avatar"), look);
    ask("updateReadUpdates", {"Marcus", load().text("GAMEUPDATES/0/id")});
    EXPECT_EQ(load().text("GLADIATOR/upd_updates_list"), "1");

    // The game reports its device before there is a gladiator, too.
    EXPECT_EQ(ask("updateDevice", {"", "Linux"}).outcome(), "OK");
    ask("updateDevice", {"Marcus", "Linux"});
    EXPECT_EQ(me().account.device, "Linux");
    ask("sendLog", {"Marcus", "note~log"});
    ask("addHistory", {"Marcus", "Shared!", "Success"});
    // The journal puts the newest entry first, and addHistory joins its two texts with a blank.
    EXPECT_EQ(game.world().journals.find("Marcus")->entries,
              QStringList({"Shared! Success", "note~log"}));
}

} // namespace
} // namespace server
