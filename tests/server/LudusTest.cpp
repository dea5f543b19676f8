#include "ServerTest.h"

namespace server {
namespace {

class Ludi : public ServerTest
{
protected:
    Ludi()
    {
        game.create("Livia");
        game.create("Crixa");
    }

    void foundWithMembers()
    {
        foundLudus("Marcus", "Lions", 0);
        ask("ludusJoin", {"Livia", "Lions"});
        ask("ludusJoin", {"Crixa", "Lions"});
    }

    void editLions(const std::function<void(Ludus &)> &change)
    {
        game.editWorld([&](World &world) { change(world.ludi.edit("Lions")); });
    }

    Answer decide(const char *officer, const char *applicant, const char *decision)
    {
        const Answer post = ask("ludusTribune", {"Lions"}).rowWith("attacker_id", applicant);
        return ask("ludusProcessRequest", {officer, applicant, "Lions", decision, post.text("id")});
    }
};

TEST_F(Ludi, FoundingCostsTokensAndTheLudusCanBeEdited)
{
    EXPECT_EQ(foundLudus("Livia", "wolves of capua", 0).outcome(), "NAMETAKEN");
    EXPECT_EQ(foundLudus("Livia", "  ", 0).outcome(), "INVALID");
    EXPECT_EQ(foundLudus("Livia", "Lions", 3).outcome(), "INVALID");
    const Answer record = foundLudus("Marcus", " Lions ", 1)["GLADIATOR"];
    EXPECT_EQ(record.text("upd_ludus"), "Lions");
    EXPECT_EQ(record.text("upd_ludus_fg"), "sun");
    EXPECT_EQ(record.text("upd_tokens"), "20");
    EXPECT_EQ(foundLudus("Marcus", "Tigers", 0).outcome(), "ALREADYJOINED");

    ask("ludusUpdate", {"Marcus", "Lions", "New", 2.0, "stag", "woodpanel", "Drill at dawn"});
    const Answer ludus = ask("ludusGet_2", {"Lions"});
    EXPECT_EQ(ludus.text("0/recruitment"), "2");
    EXPECT_EQ(ludus.text("0/style2"), "6");
    EXPECT_EQ(ludus.text("MEMBERS/0/name"), "Marcus");
    EXPECT_EQ(ludus["BUILDING"].rowWith("name", "gym").text("gold"), "0");
    const Answer first = load();
    EXPECT_EQ(first.text("LUDUS/0/dailyMsg"), "Drill at dawn");
    EXPECT_EQ(first.text("LUDUS/0/bg"), "woodpanel");
    EXPECT_EQ(first.text("DAILYMSG"), "0");
    EXPECT_EQ(load().text("DAILYMSG"), "1");
}

TEST_F(Ludi, NamesAreJudgedAsTheFormLetsThemBeTyped)
{
    const std::pair<const char *, const char *> cases[] = {{"Longinus' Iron Brotherho", "OK"},
                                                           {"X", "OK"},
                                                           {"Sons of Mars-2", "OK"},
                                                           {"Longinus' Iron Brotherhoo", "INVALID"},
                                                           {"Lions, Tigers", "INVALID"},
                                                           {"Lions:", "INVALID"},
                                                           {"<b>Lions", "INVALID"},
                                                           {"'Lions", "INVALID"}};
    int founders = 0;
    for (const auto &[name, outcome] : cases) {
        const QString founder = "Founder" + QString(QChar(u'a' + founders++));
        game.create(founder);
        EXPECT_EQ(foundLudus(founder, name, 0).outcome(), outcome) << name;
    }
}

TEST_F(Ludi, TheRivalsHousesAdmitByTheirModes)
{
    for (const Answer &row : ask("ludusFind").rows())
        EXPECT_LE(row.number("members_curr"), row.number("members_max"));
    const std::tuple<const char *, const char *, const char *> steps[] = {
        {"ludusJoin", "The Gilded Purse", "MAXMEMBERS"},
        {"ludusJoin", "House of the Sun", "ERROR_RESULT"},
        {"ludusJoinRequest", "Sons of Vesuvius", "ERROR_RESULT"},
        {"ludusJoinRequest", "House of the Sun", "OK"},
        {"ludusJoinRequest", "House of the Sun", "ALREADYREQUESTED"},
        {"ludusJoin", "Wolves of Capua", "OK"},
        {"ludusJoin", "Iron Tortoise", "ALREADYJOINED"}};
    const double alone = load().number("GLADIATOR/upd_damage");
    for (const auto &[procedure, ludus, outcome] : steps)
        EXPECT_EQ(ask(procedure, {"Marcus", ludus}).outcome(), outcome) << ludus;
    EXPECT_GT(load().number("GLADIATOR/upd_damage"), alone);

    ask("ludusJoinRequest", {"Livia", "House of the Sun"});
    now += minute;
    EXPECT_EQ(load("Livia").text("GLADIATOR/upd_ludus"), "House of the Sun");
    EXPECT_EQ(me().ludus, "Wolves of Capua");
}

TEST_F(Ludi, OfficersAnswerRequests)
{
    foundLudus("Marcus", "Lions", 1);
    ask("ludusJoinRequest", {"Livia", "Lions"});
    ask("ludusJoinRequest", {"Crixa", "Lions"});
    const Answer accepted = decide("Marcus", "Livia", "true");
    EXPECT_EQ(accepted.text("color"), "good");
    EXPECT_EQ(accepted.text("LUDUS/0/members_list"), "Marcus,Livia");
    EXPECT_EQ(decide("Marcus", "Livia", "true").outcome(), "ERROR_RESULT");
    EXPECT_EQ(decide("Livia", "Crixa", "true").outcome(), "ERROR_RESULT");

    // An open request outlasts any amount of talk.
    for (int post = 0; post < 45; ++post)
        ask("ludusPost", {"Lions", "Livia", "chat", "Ave"});
    ask("ludusJoin", {"Crixa", "Iron Tortoise"});
    EXPECT_EQ(decide("Marcus", "Crixa", "true").outcome(), "ALREADYJOINED");
    EXPECT_EQ(decide("Marcus", "Crixa", "false").text("color"), "bad");

    now += hour;
    EXPECT_EQ(ask("ludusTribune", {"Lions"}).text("0/category"), "request");
}

TEST_F(Ludi, RolesDecideWhoMayDoWhat)
{
    foundWithMembers();
    const std::tuple<const char *, const char *, const char *, const char *> steps[] = {
        {"Livia", "oust", "Crixa", "NOTALLOWED"},    {"Marcus", "promote", "Livia", "OK"},
        {"Livia", "promote", "Crixa", "NOTALLOWED"}, {"Livia", "oust", "Marcus", "NOTALLOWED"},
        {"Marcus", "oust", "Tyr", "NOTALLOWED"},     {"Livia", "oust", "Crixa", "OK"},
        {"Marcus", "lead", "Livia", "OK"},           {"Marcus", "demote", "Livia", "NOTALLOWED"},
        {"Livia", "demote", "Marcus", "OK"}};
    for (const auto &[officer, action, member, outcome] : steps)
        EXPECT_EQ(ask("ludusUpdateMember", {officer, member, "Lions", action}).outcome(), outcome)
            << officer << ' ' << action << ' ' << member;
    const Answer summary = load()["LUDUS/0"];
    EXPECT_EQ(summary.text("lanista"), "Livia");
    EXPECT_EQ(summary.text("members_officers"), "");
    EXPECT_EQ(summary.text("members_list"), "Marcus,Livia");
    EXPECT_EQ(game.gladiator("Crixa").ludus, "");
    EXPECT_EQ(ask("ludusUpdate", {"Marcus", "Lions", "", 0.0, "sun", "woodpanel", ""}).outcome(),
              "ERROR_RESULT");
}

TEST_F(Ludi, LeavingCostsFameAndTheLastOneOutClosesTheGate)
{
    foundWithMembers();
    ask("ludusUpdateMember", {"Marcus", "Crixa", "Lions", "promote"});
    arrange([](Gladiator &g) { g.fame = 300; });
    EXPECT_EQ(ask("ludusQuit", {"Marcus", "Lions"}).text("GLADIATOR/upd_fame"), "0");
    EXPECT_EQ(ask("ludusGet_2", {"Lions"}).text("0/lanista"), "Crixa");
    ask("ludusQuit", {"Crixa", "Lions"});
    for (int resend = 0; resend < 2; ++resend)
        EXPECT_EQ(ask("ludusQuit", {"Livia", "Lions"}).text("GLADIATOR/upd_ludus"), "");
    EXPECT_FALSE(game.world().ludi.find("Lions"));
}

TEST_F(Ludi, DonationsPayForBuildings)
{
    foundWithMembers();
    arrange([](Gladiator &g) {
        g.materials = {{"stone", 10}, {"iron", 7}, {"wood", 8}, {"leather", 4}, {"bronze", 9}};
    });
    for (const auto &[material, amount] :
         {std::pair("bronze", "1"), {"stone", "11"}, {"stone", "-1"}, {"stone", "0.5"}, {"x", "1"}})
        EXPECT_EQ(act("ludusDonate", {"Marcus", material, amount}).text("UPDATED/status"),
                  "FAILED");
    for (const auto &[material, amount] :
         {std::pair("stone", "10"), {"iron", "7"}, {"wood", "8"}, {"leather", "4"}})
        act("ludusDonate", {"Marcus", material, amount});

    EXPECT_EQ(act("ludusBuild", {"Lions", "gym"}).outcome(), "OK");
    EXPECT_EQ(act("ludusBuild", {"Lions", "gym"}).outcome(), "SHORTONMATS");
    const Answer ludus = ask("ludusGet_2", {"Lions"});
    EXPECT_EQ(ludus.text("0/gym"), "1");
    EXPECT_TRUE(ludus.text("0/stockpile").contains("stone:0,iron:1,"));
    EXPECT_EQ(ludus["MEMBERS"].rowWith("name", "Marcus").text("donations"), "29");
}

TEST_F(Ludi, TheMainHallGatesTheRestAndEndsAtTen)
{
    foundWithMembers();
    editLions([](Ludus &ludus) {
        ludus.buildings["gym"] = 5;
        for (const QString &material : allMaterials)
            ludus.stock[material] = 10'000;
    });
    EXPECT_EQ(act("ludusBuild", {"Lions", "gym"}).outcome(), "ERROR_RESULT");
    editLions([](Ludus &ludus) { ludus.buildings["ludus"] = 9; });
    EXPECT_EQ(act("ludusBuild", {"Lions", "gym"}).outcome(), "OK");
    EXPECT_EQ(act("ludusBuild", {"Lions", "ludus"}).outcome(), "OK");
    EXPECT_EQ(game.world().ludi.find("Lions")->stock["stone"], 10'000 - 10 * 6 - 30 * 100);
    EXPECT_EQ(act("ludusBuild", {"Lions", "ludus"}).outcome(), "ERROR_RESULT");
}

using Boards = Ludi;

TEST_F(Boards, ChatGivesOnlyNewLinesAndNoMarkup)
{
    const QString last = ask("chatMessages", {"0"}).rows().last().text("id");
    EXPECT_EQ(ask("chatUpdate", {"Marcus", "Oh SHIT", last}).text(), "SWEAR");
    EXPECT_EQ(ask("chatUpdate", {"Marcus", " ", last}).rows().size(), 0);
    ask("chatUpdate", {"Livia", "Ave", last});
    const Answer lines = ask("chatUpdate", {"Marcus", "<img src=x>", last});
    ASSERT_EQ(lines.rows().size(), 2);
    EXPECT_EQ(lines.text("0/character_id"), "Livia");
    EXPECT_EQ(lines.text("1/desc"), "&lt;img src=x&gt;");
    EXPECT_EQ(ask("chatHeartbeat").text("0/character_id"), "Marcus");
    EXPECT_EQ(ask("chatMessages", {lines.text("1/id")}).rows().size(), 0);
}

TEST_F(Boards, ATribunePostIsUnreadUntilListed)
{
    ask("addTribunePost", {"Marcus", "Livia", "chat", "Fight me"});
    const Answer before = load()["GLADIATOR"];
    const Answer post = ask("updateTribune", {"Marcus"})["0"];
    EXPECT_EQ(post.text("desc"), "Fight me");
    EXPECT_EQ(post.number("timestamp_post"), now);
    EXPECT_TRUE(before.text("upd_news_list").split(u',').contains(post.text("id")));
    EXPECT_LT(before.number("upd_tribune_last_post"), post.number("id"));
    EXPECT_EQ(load().text("GLADIATOR/upd_tribune_last_post"), post.text("id"));
}

} // namespace
} // namespace server
