/*
 * Checks how a gladiator advances: tasks, levels, energies, followers, points, titles and baths,
 * and finally the rules that the content tables must keep. The fixture's clock stands still, so a
 * test moves `now` by hand and can work out timers and pay to the second. Setup goes through
 * arrange, the action through act or ask, and the outcome is read both from the reply and from the
 * stored gladiator.
 */
#include "ServerTest.h"

namespace server {
namespace {

using Progress = ServerTest;

TEST_F(Progress, ThreeTasksReachALevelWhoseGainsComeOnce)
{
    game.create("Livia", "Slave");
    for (const char *task : {"1", "2", "5"})
        EXPECT_EQ(act("completeTask_2", {"Livia", task}).text("TASK/exp"), "8");
    // Experience alone does not raise the level: 3 * 8 = 24 is enough for level 1, yet the level
    // stays 0 until forgeLevelUp is called.
    EXPECT_EQ(game.gladiator("Livia").willpower.value, 11);
    EXPECT_EQ(game.gladiator("Livia").level, 0);

    // Each round carries a new nonce, so the second is a call of its own and not a repeated reply.
    // Its equal numbers show that the 3 stat points were not granted twice.
    for (int repeat = 0; repeat < 2; ++repeat) {
        const Answer reply = act("forgeLevelUp", {"Livia", 1.0, 24.0});
        EXPECT_EQ(reply.text("UPDATED/status"), "OK");
        EXPECT_EQ(reply.text("GLADIATOR/upd_level"), "1");
        EXPECT_EQ(reply.text("GLADIATOR/upd_fortitude"), "8");
        EXPECT_EQ(reply.text("GLADIATOR/upd_stat_points"), "3");
        EXPECT_EQ(reply.text("GLADIATOR/upd_willpower"), "20");
        EXPECT_TRUE(reply.has("ITEMS") && reply.has("FOLLOWERS") && reply.has("PITS"));
    }
}

TEST_F(Progress, EachRankIsMasteredOnceAndTheLastDoesNotAnnounceItselfAgain)
{
    const Amount points = me().statPoints;
    QList<double> mastered;
    for (int done = 0; done < 55; ++done) {
        // Time for willpower to return, so that it does not stop the run of tasks.
        now += hour;
        const Answer task = act("completeTask_2", {"Marcus", "1"})["TASK"];
        // The percentage falls to 0 when a new rank begins. At the last rank it stays at 100,
        // which is why rank 5 is collected once only.
        if (task.number("perc") == 0)
            mastered.append(task.number("rank"));
    }
    EXPECT_EQ(mastered, QList<double>({2, 3, 4, 5}));
    // Four new ranks bring 2 stat points and one satchel each.
    EXPECT_EQ(me().statPoints, points + 8);
    EXPECT_EQ(me().satchelsOwed, 4);
    EXPECT_TRUE(load().text("GLADIATOR/upd_tasks_list").startsWith("1:5:100,2:1:0,"));
}

TEST_F(Progress, ATaskAsksMoreAtAHigherRankAndLessWillpowerOfAnIronWill)
{
    arrange([](Gladiator &g) {
        g.skills["sk_ironwill"] = 2;
        g.willpower.value = 3;
    });
    // Task 15 costs 5 and needs 6 fortitude, which Marcus just has.
    EXPECT_EQ(act("completeTask_2", {"Marcus", "15"}).text("TASK/cost"), "5");
    // The reply names the full cost of 5, but two points of sk_ironwill lower the charge to 3,
    // exactly what Marcus had.
    EXPECT_EQ(me().willpower.value, 0);
    EXPECT_EQ(act("completeTask_2", {"Marcus", "15"}).outcome(), "ERROR_RESULT");
    arrange([](Gladiator &g) {
        // With willpower full again, only the higher needs of rank 2 can be the cause of the
        // refusal below.
        g.willpower.fill();
        g.tasks[15].rank = 2;
    });
    EXPECT_EQ(act("completeTask_2", {"Marcus", "15"}).outcome(), "ERROR_RESULT");
    EXPECT_EQ(ask("getTasks_2", {1.0}).rows().last().text("level"), "1");
}

TEST_F(Progress, EnergiesReturnByTheServersClockAndKeepTheirRemainder)
{
    arrange([](Gladiator &g) {
        g.skills["sk_spirit"] = 3; // 153 seconds for a Freeman
        g.willpower.value = g.endurance.value = g.vigor.value = 0;
    });
    now += 500;
    // The large numbers stand where a client sends its own figures; the energies must follow `now`
    // alone.
    const Answer early =
        ask("checkGladiatorStats_forge", {"Marcus", 9e12, "willpower", 1234567890.0});
    EXPECT_EQ(early.text("GLADIATOR/upd_willpower"), "3");
    EXPECT_EQ(early.text("GLADIATOR/upd_endurance"), "2");
    EXPECT_EQ(early.text("GLADIATOR/upd_vigor"), "2");
    // 500 seconds hold three periods of 153 and leave 41, so the fourth point is due in 612 - 500
    // = 112 seconds.
    EXPECT_EQ(load().number("TIMER/willpower"), 4 * 153 - 500);

    // A clock that runs backwards must not take away energy already returned.
    now -= hour;
    EXPECT_EQ(load().text("GLADIATOR/upd_willpower"), "3");
    act("checkGladiatorStats_forge", {"Marcus", 0.0, "regainEndurance"});
    EXPECT_EQ(me().endurance.value, 3);

    // Time spent full is not banked.
    now += day + 100;
    act("completeTask_2", {"Marcus", "1"});
    // Willpower was full until the task spent some, so a whole period starts now. Vigor is still
    // full and has no timer.
    EXPECT_EQ(load().text("TIMER/willpower"), "153");
    EXPECT_EQ(load().text("TIMER/vigor"), "0");
}

TEST_F(Progress, FollowersCostMoreEachTimeAndPayFromTheDayTheyJoin)
{
    arrange([](Gladiator &g) {
        g.coins = 1000;
        g.tokens = 100;
        g.skills = {{"sk_influence", 2}, {"sk_income", 5}};
    });
    // Nobody is employed during these five hours, so they must not add to the first pay.
    now += 5 * hour;
    act("recruitFollower", {"Marcus", "2"});
    const Answer second = act("recruitFollower", {"Marcus", "2"});
    EXPECT_EQ(second.number("GLADIATOR/upd_coins"), 1000 - 111 - 122);
    EXPECT_EQ(second.text("GLADIATOR/upd_income"), "22");

    now += 2 * hour + 10;
    EXPECT_EQ(load().text("TIMER/income"), "3590");
    // 1000 - 111 - 122 leaves 767. Two full hours pay 25 each, and the 10 seconds beyond them only
    // shorten the timer to 3590.
    EXPECT_EQ(me().coins, 767 + 2 * 25);
    EXPECT_EQ(act("disbandFollower", {"Marcus", "2"}).number("GLADIATOR/upd_coins"), 817 + 60);

    EXPECT_EQ(act("recruitFollower", {"Marcus", "22"}).text("GLADIATOR/upd_tokens"), "70");
    // 70 tokens would cover the price of 30 again, so it is not poverty that refuses a second one.
    EXPECT_EQ(act("recruitFollower", {"Marcus", "22"}).outcome(), "ERROR_RESULT");
}

TEST_F(Progress, PointsAreSpentAndAResetGivesExactlyThoseBack)
{
    arrange([](Gladiator &g) { g.tokens = 50; });
    const Answer before = load()["GLADIATOR"];
    // The first number is the total to spend, 10, and the others are the amounts per stat. Those
    // add up to 9, so the total is not simply their sum. Two points of vigor give 20.
    const Answer after =
        act("updateSkills", {"Marcus", 10.0, 2.0, 1.0, 1.0, 3.0, 0.0, 2.0})["GLADIATOR"];
    // Refused here but accepted once sk_dmg has its 2 points, so the order of these calls matters.
    EXPECT_EQ(act("updateSkillPts", {"Marcus", "sk_crit", 1.0}).outcome(), "failed");
    act("updateSkillPts", {"Marcus", "sk_dmg", 2.0});
    EXPECT_TRUE(act("updateSkillPts", {"Marcus", "sk_crit", 3.0})
                    .text("GLADIATOR/upd_skills_spent")
                    .contains("sk_crit:3"));
    EXPECT_EQ(act("updateSkillPts", {"Marcus", "sk_dmg", 1.0}).outcome(), "failed");

    const Answer reset = act("resetSkills", {"Marcus"})["GLADIATOR"];
    const std::pair<QString, double> changes[] = {
        {"upd_vigor_max", 20},    {"upd_vigor", 20},       {"upd_willpower_max", 1},
        {"upd_endurance_max", 1}, {"upd_strength", 3},     {"upd_fortitude", 0},
        {"upd_quickness", 2},     {"upd_stat_points", -10}};
    for (const auto &[field, change] : changes) {
        EXPECT_EQ(after.number(field), before.number(field) + change) << qPrintable(field);
        // `before` was read ahead of both kinds of spending, so one reset has to undo the stats
        // and the skills together.
        EXPECT_EQ(reset.number(field), before.number(field)) << qPrintable(field);
    }
    EXPECT_EQ(reset.text("upd_skills_spent"), before.text("upd_skills_spent"));
    EXPECT_EQ(reset.text("upd_tokens"), "0");
}

TEST_F(Progress, WillpowerStopsAtTheCap)
{
    arrange([](Gladiator &g) { g.statPoints = 20; });
    EXPECT_EQ(act("updateSkills", {"Marcus", 15.0, 0.0, 15.0, 0.0, 0.0, 0.0, 0.0}).outcome(), "OK");
    // 5 of the 20 points are left, so the refusal comes from the cap and not from a lack of
    // points.
    EXPECT_EQ(act("updateSkills", {"Marcus", 1.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0}).outcome(),
              "ERROR_RESULT");
}

TEST_F(Progress, TitlesAreChosenAndBathsChargeForWhatIsMissing)
{
    EXPECT_EQ(ask("setNewTitle", {"Marcus", "NA"}).text("GLADIATOR/upd_title"), "");
    EXPECT_EQ(ask("setNewTitle", {"Marcus", "the Tiro"}).text("GLADIATOR/upd_title"), "the Tiro");

    arrange([](Gladiator &g) { g.vigor.value -= 10; });
    // The number is the price the client expects to pay. Ten missing vigor cost 50, so an offer of
    // 49 is too low.
    EXPECT_EQ(act("cleanseGladiator", {"Marcus", 49.0}).outcome(), "ERROR_RESULT");
    now += 180;
    // One point returned within the 180 seconds, so only 9 * 5 = 45 is charged although 50 was
    // offered.
    EXPECT_EQ(act("cleanseGladiator", {"Marcus", 50.0}).number("GLADIATOR/upd_coins"), 100 - 45);
    EXPECT_EQ(me().vigor.value, me().vigor.max);
}

TEST(Content, HoldsTogether)
{
    const Content &all = content();
    EXPECT_TRUE(std::ranges::is_sorted(all.tasks, {}, &Task::level));
    QSet<QString> firstAreas;
    const int ironWill = findBy(all.skills, &Skill::uid, "sk_ironwill")->maxPoints;
    for (const Task &task : all.tasks) {
        SCOPED_TRACE(qPrintable(task.name));
        // A fully trained sk_ironwill must still leave a cost of at least 1.
        EXPECT_GT(task.willpower, ironWill);
        // Every class gains at least 1 of each stat a level, so no first rank is out of reach.
        EXPECT_LE(std::max({task.needs.strength, task.needs.quickness, task.needs.fortitude}),
                  task.level + 1);
        EXPECT_EQ(std::ranges::count(all.tasks, task.name, &Task::name), 1);
        if (task.level == 0 && task.experience == 8)
            firstAreas.insert(task.area);
    }
    EXPECT_EQ(firstAreas, QSet<QString>({"Ludus", "Pozzuloi", "Pompeii", "Capua", "Rome"}));

    ASSERT_EQ(all.cards.size(), 152);
    for (int id = 1; id <= all.cards.size(); ++id) {
        const Card &card = all.card(id);
        SCOPED_TRACE(qPrintable(card.name));
        EXPECT_EQ(card.id, id);
        EXPECT_EQ(card.stats.size(), 3);
        // A colon separates fields in reply texts such as "1:5:100".
        EXPECT_FALSE(card.name.contains(u':'));
        EXPECT_EQ(card.isWeapon(), card.area.endsWith("hand"));
    }
}

} // namespace
} // namespace server
