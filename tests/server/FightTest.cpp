/*
 * Tests duels, pit fights, bounties, mercy, ranking and seasons, mostly by sending requests and
 * comparing the report with the gladiator before and after. Some tests skip the requests and call
 * fight with Dice of a fixed seed, which makes hundreds of bouts repeatable and leaves the stored
 * gladiators as they were. Marcus is the attacker unless a test says otherwise, and Livia is the
 * usual foe. Requests do change the world: a duel costs endurance, wounds both and can block the
 * next one, so tests move now or edit the gladiators between fights.
 */
#include "ServerTest.h"
#include "server/content/Content.h"
#include "server/features/Combat.h"

namespace server {
namespace {

class Fights : public ServerTest
{
protected:
    Fights()
    {
        game.create("Livia", "Amazon", 5);
        // Enough endurance for the 80 duels in a row of the first test.
        arrange([](Gladiator &g) { g.endurance = {99, 99}; });
    }

    void makeMighty()
    {
        arrange([](Gladiator &g) { g.stats = {5000, 200, 5000}; });
    }

    // The defender comes first here because most tests change only the foe, while the request
    // wants the attacker first.
    Answer duel(const QString &defender = "Livia", const QString &attacker = "Marcus")
    {
        return act("combatArenaDuelsForge", {attacker, defender});
    }

    Answer duelUntilMissio()
    {
        // A duel straight after a won one is refused with NODUEL, so a day passes before each try.
        // After 20 tries without MISSIO the result is an empty answer. Callers have to expect that
        // now has moved on.
        for (int attempt = 0; attempt < 20; ++attempt) {
            now += day;
            if (const Answer combat = duel()["COMBAT"]; combat.text("attacker_results") == "MISSIO")
                return combat;
        }
        return amf::Value();
    }

    /// The attacker's share of the rounds against an unchanged Marcus.
    double roundsWonWith(const std::function<void(Gladiator &)> &change)
    {
        Gladiator changed = me();
        change(changed);
        // The same seed for each change means that differences in the share come from the change
        // and not from other dice.
        Dice dice(1);
        double won = 0;
        double fought = 0;
        for (int count = 0; count < 400; ++count) {
            // Both fighters are built afresh for each bout, so wounds do not add up over the 400.
            const Bout bout =
                fight(dice, fighterOf(game.world(), changed), fighterOf(game.world(), me()));
            won += double(bout.attackerRounds());
            fought += double(bout.rounds.size());
        }
        return won / fought;
    }
};

TEST_F(Fights, EveryReportAgreesWithWhatChanged)
{
    QSet<QString> titles;
    for (int count = 0; count < 80; ++count) {
        now += hour;
        // Each duel starts from the same experience, whatever the one before has added.
        arrange([](Gladiator &g) { g.experience = 341; });
        const Gladiator before = me();
        const Answer reply = duel("---");
        const Answer combat = reply["COMBAT"];
        titles.insert(combat.text("title"));
        // The order is experience, coins, fame, tokens. Other tests take the fame from index 2.
        EXPECT_EQ(combat.text("gains_loss"), QString("%1:%2:%3:%4")
                                                 .arg(me().experience - before.experience)
                                                 .arg(me().coins - before.coins)
                                                 .arg(me().fame - before.fame)
                                                 .arg(me().tokens - before.tokens));
        EXPECT_EQ(me().endurance.value, before.endurance.value - 1);
        // The comparison counts as 1 or 0: a victory owes one satchel more, a defeat or draw none.
        EXPECT_EQ(me().satchelsOwed - before.satchelsOwed, combat.text("title") == "VICTORY");
        EXPECT_EQ(combat.text("attvigor"), reply.text("GLADIATOR/upd_vigor"));
        EXPECT_TRUE(me().fame >= 0 && me().coins >= 0);

        int won = 0;
        for (int round = 1; round <= combat.number("TOTAL_RNDS"); ++round) {
            won += combat.text(QString("rnd_%1_result").arg(round)).startsWith("Marcus > ");
            // A percent sign left in the text would be a placeholder that was not filled in.
            EXPECT_FALSE(combat.text(QString("rnd_%1_desc").arg(round)).contains(u'%'));
        }
        EXPECT_EQ(combat.number("ATTACKER_WINS"), won);
        EXPECT_EQ(combat.number("DEFENDER_WINS"), combat.number("TOTAL_RNDS") - won);
        // A judged draw goes to neither when one round is all that parts them.
        const double lead = combat.number("ATTACKER_WINS") - combat.number("DEFENDER_WINS");
        // A lead of 2 rounds may not be called a draw, and neither may a lead of 0.
        const QString title = combat.text("title");
        EXPECT_TRUE(title == "VICTORY"  ? lead > 0
                    : title == "DEFEAT" ? lead < 0
                                        : std::abs(lead) == 1)
            << title.toStdString() << ' ' << lead;
    }
    // All three outcomes must have come up, or the checks above would have missed a branch.
    EXPECT_EQ(titles, QSet<QString>({"VICTORY", "DEFEAT", "DRAW"}));
}

TEST_F(Fights, ABoutTellsTheWoundsThatStayAndNobodyFallsWhileAheadOnRounds)
{
    static const QRegularExpression number("\\d+");
    Dice dice(3);
    int falls = 0;
    for (int count = 0; count < 300; ++count) {
        Fighter attacker = fighterOf(game.world(), me());
        const Fighter defender = fighterOf(game.world(), game.gladiator("Livia"));
        // Health runs from 20 to 99 and round again, so that some bouts end in a fall and others
        // go the full length.
        attacker.health = 20 + count % 80;
        const Bout bout = fight(dice, attacker, defender);

        double told = 0;
        for (const Round &round : bout.rounds) {
            for (const QRegularExpressionMatch &match : number.globalMatch(round.story))
                told += match.captured().toDouble();
        }
        // Each number in the stories is damage that stays, so their sum must match what both
        // fighters keep.
        EXPECT_EQ(told, bout.attacker.damageKept + bout.defender.damageKept);
        if (!bout.attacker.stands() || !bout.defender.stands()) {
            ++falls;
            // Whoever is left standing must also be ahead on rounds.
            EXPECT_EQ(bout.attackerRounds() > bout.defenderRounds(), bout.attacker.stands());
        }

        Gladiator wounded = me();
        applyWounds(wounded, bout.attacker);
        const Amount vigor = me().vigor.value;
        // Wounds stop at a fifth of the full vigor. With 100 of 100, a kept damage of 90 takes 80
        // and leaves 20. With 15 of 100 the gladiator is already below that line and loses
        // nothing.
        EXPECT_EQ(vigor - wounded.vigor.value,
                  std::min(Amount(bout.attacker.damageKept),
                           vigor - std::min(vigor, me().vigor.max / 5)));
    }
    // Without enough falls the check inside the branch would mean little.
    EXPECT_GT(falls, 30);
}

TEST_F(Fights, ARoundGoesToWhoTheReportTellsDealtMoreAndAnEvenOneSaysWhy)
{
    static const QRegularExpression number("\\d+");
    Dice dice(5);
    int evens = 0;
    for (int count = 0; count < 300; ++count) {
        // A pit fighter keeps every wound and a gladiator a share, so the whole damage of a round
        // and the part that the report tells can favour different sides. Between two gladiators
        // even rounds are common.
        Fighter defender = fighterOf(game.world(), game.gladiator("Livia"));
        if (count % 2 == 0)
            defender.lastingShare = 100;
        const Bout bout = fight(dice, fighterOf(game.world(), me()), defender);
        const bool fell = !bout.attacker.stands() || !bout.defender.stands();
        // The last round of a bout with a fall is left out, because the fall decides it and not
        // the damage told.
        for (qsizetype index = 0; index < bout.rounds.size() - (fell ? 1 : 0); ++index) {
            const Round &round = bout.rounds[index];
            QList<double> told;
            for (const QRegularExpressionMatch &match : number.globalMatch(round.story))
                told.append(match.captured().toDouble());
            // A story with fewer than two numbers gives nothing to compare.
            if (told.size() < 2)
                continue;
            // The story names the winner's damage first. Equal numbers are allowed, but then the
            // text has to be one of the lines that explain an even round.
            EXPECT_GE(told[0], told[1]) << qPrintable(round.story);
            if (told[0] != told[1])
                continue;
            ++evens;
            const auto &[winner, loser] = round.attackerWon
                                              ? std::pair(bout.attacker.name, bout.defender.name)
                                              : std::pair(bout.defender.name, bout.attacker.name);
            // This is a copy, so filling in the names leaves the shared templates alone.
            QStringList lines = content().narration.evens;
            for (QString &line : lines)
                line.replace("%1", winner)
                    .replace("%2", loser)
                    .replace("%3", QString::number(told[0]));
            EXPECT_TRUE(lines.contains(round.story)) << qPrintable(round.story);
        }
    }
    EXPECT_GT(evens, 5);
}

TEST_F(Fights, StatsGearAndSkillsTipTheScales)
{
    // Two equal fighters must come out within 0.46 and 0.54. The bar of 0.56 for the edges below
    // lies above that band, so chance alone does not pass for an advantage.
    EXPECT_NEAR(roundsWonWith([](Gladiator &) {}), 0.5, 0.04);
    const std::pair<const char *, std::function<void(Gladiator &)>> edges[] = {
        {"strength", [](Gladiator &g) { g.stats.strength += 30; }},
        {"fortitude", [](Gladiator &g) { g.stats.fortitude += 30; }},
        {"quickness", [](Gladiator &g) { g.stats.quickness += 30; }},
        {"forging", [](Gladiator &g) { g.cards[82].forged["dmg"] = 3; }},
        {"armour",
         [](Gladiator &g) {
             g.equipped.insert({{"chest", 1}, {"head", 2}, {"offhand", 54}});
         }},
        {"skill", [](Gladiator &g) { g.skills["sk_dmg"] = 5; }},
    };
    for (const auto &[name, change] : edges)
        EXPECT_GT(roundsWonWith(change), 0.56) << name;
}

TEST_F(Fights, ARefusedDuelCostsNothing)
{
    makeMighty();
    EXPECT_EQ(duel().text("COMBAT/title"), "VICTORY");
    EXPECT_EQ(ask("updateTribune", {"Livia"}).text("0/attacker_id"), "Marcus");
    // Livia was beaten just now, so the same duel is refused until time has passed.
    EXPECT_EQ(duel().text("COMBAT/title"), "NODUEL");

    now += hour;
    game.edit("Livia", [](Gladiator &g) { g.vigor.value = g.vigor.max / 10; });
    // Taken as the amount that both refusals below must leave untouched.
    const Amount endurance = me().endurance.max; // The hour has refilled it.
    EXPECT_EQ(duel().text("COMBAT/title"), "NOFIGHT");
    // With more vigor and this follower the refusal changes from NOFIGHT to MAMALOVE.
    game.edit("Livia", [](Gladiator &g) {
        g.vigor.value = g.vigor.max / 4;
        g.followers[20] = 1;
    });
    const Answer sheltered = duel();
    EXPECT_EQ(sheltered.text("COMBAT/title"), "MAMALOVE");
    EXPECT_EQ(sheltered.number("GLADIATOR/upd_endurance"), endurance);
}

TEST_F(Fights, SkillsChangeWhatADuelCosts)
{
    arrange([](Gladiator &g) {
        // The since value is kept, so that the edit does not restart the refill.
        g.endurance = {3, 3, g.endurance.since};
        g.skills["sk_focus"] = 1;
    });
    // With this skill a duel costs 2: 3 becomes 1. The next one takes the single point that is
    // left, and at 0 the duel is refused.
    EXPECT_EQ(duel("---").text("GLADIATOR/upd_endurance"), "1");
    EXPECT_EQ(duel("---").text("GLADIATOR/upd_endurance"), "0");
    EXPECT_EQ(duel("---").outcome(), "ERROR_RESULT");
    arrange([](Gladiator &g) { g.skills["sk_unyielding"] = 2; });
    // With the second skill the duel goes through at 0 endurance, and willpower pays instead.
    EXPECT_EQ(duel("---").text("GLADIATOR/upd_willpower"), "16");
}

TEST_F(Fights, ABeatenFoeIsSparedOnceOrKilled)
{
    makeMighty();
    const Answer combat = duelUntilMissio();
    const double won = combat.text("gains_loss").split(u':')[2].toDouble();
    const double lost = combat.text("defender_gains").split(u':')[2].toDouble();
    const Amount fame = me().fame;
    // The client sends back the fame from the report, and an amount that does not match is
    // refused. That refusal must not use up the mercy, which the next request still gets.
    EXPECT_EQ(act("showMercy", {"Marcus", "Livia", 9000.0, lost}).outcome(), "ERROR_RESULT");
    EXPECT_EQ(act("showMercy", {"Marcus", "Livia", won, lost}).number("GLADIATOR/upd_fame"),
              fame + 5);
    // Mercy has been shown and cannot be rewarded twice.
    EXPECT_EQ(act("showMercy", {"Marcus", "Livia", won, lost}).outcome(), "ERROR_RESULT");

    duelUntilMissio();
    EXPECT_EQ(duel().text("COMBAT/title"), "NODUEL");
    ask("removeMark", {"Livia", "Marcus"});
    // The killing blow has to work without endurance, which a common duel would need.
    arrange([](Gladiator &g) { g.endurance.value = 0; });
    EXPECT_EQ(duel().text("COMBAT/attacker_results"), "KILLED");
    EXPECT_EQ(game.gladiator("Livia").vigor.value, 0);
    EXPECT_EQ(duel().text("COMBAT/title"), "NODUEL");
}

TEST_F(Fights, ABountyIsPlacedListedAndCollected)
{
    game.create("Crixa");
    game.edit("Crixa", [](Gladiator &g) { g.coins = 2000; });
    // Crixa has 20 tokens, and an unnamed bounty costs one more than its prize. So 20 is too much,
    // while 15 leaves 20 - 15 - 1 = 4.
    EXPECT_EQ(act("addBounty", {"Livia", "Crixa", 20.0, 0.0, true}).outcome(), "NOFUNDS");
    const Answer payer = act("addBounty", {"Livia", "Crixa", 15.0, 2000.0, true})["GLADIATOR"];
    EXPECT_EQ(payer.text("upd_tokens"), "4");
    EXPECT_EQ(payer.text("upd_marks_list"), "Livia");
    // One target carries one bounty at a time, whoever offers the second.
    EXPECT_EQ(act("addBounty", {"Livia", "Marcus", 5.0, 0.0, false}).outcome(), "ALREADYBOUNTY");
    // The last argument hid the payer, so neither the bounty list nor the target's tribune may
    // name Crixa.
    EXPECT_EQ(ask("getBounty").rowWith("name", "Livia").text("payee"), "Someone");
    EXPECT_EQ(ask("updateTribune", {"Livia"}).text("0/attacker_id"), "Someone");
    EXPECT_EQ(ask("setArena", {30.0, "Livia"}).text("0/0/marked"), "true");

    makeMighty();
    game.create("Titan", "Freeman", 20);
    // Titan's duel must not collect the bounty, which is still there for Marcus below.
    EXPECT_EQ(duel("Livia", "Titan").text("COMBAT/bounty"), "");
    // Wounds from Titan could otherwise make the next duel end in NOFIGHT.
    game.edit("Livia", [](Gladiator &g) { g.vigor.fill(); });
    const Answer combat = duel()["COMBAT"];
    EXPECT_EQ(combat.text("bounty"), "win");
    EXPECT_EQ(combat.text("bounty_coins"), "2000");
    // The 20 tokens from the start and the prize of 15. The extra token for secrecy is not paid
    // out.
    EXPECT_EQ(me().tokens, 35);
    EXPECT_FALSE(ask("getBounty").rowWith("name", "Livia").has(""));
    EXPECT_TRUE(game.gladiator("Crixa").marks.isEmpty());
}

TEST_F(Fights, AnUnclaimedBountyComesBack)
{
    act("addBounty", {"Livia", "Marcus", 10.0, 0.0, false});
    now += 3 * day;
    // The tokens come back with the load after three days: 20 - 10 + 10.
    EXPECT_EQ(load().text("GLADIATOR/upd_tokens"), "20");
    EXPECT_TRUE(me().marks.isEmpty());
    EXPECT_EQ(ask("getBounty").rows().size(), 8);
}

TEST_F(Fights, APitFighterKeepsHisWoundsFromStageToStage)
{
    arrange([](Gladiator &g) {
        g.coins = 1000;
        // Stats chosen so that neither side falls and the first stage ends in a draw.
        g.stats = {1, 1, 9000};
    });
    // The text names the pit fighter and the stage. A draw leads to stage 2 of the same fighter.
    const Answer first = act("combatPitsDuelForge", {"Marcus", "2:1"});
    ASSERT_EQ(first.text("COMBAT/title"), "DRAW");
    EXPECT_EQ(first.text("COMBAT/stage"), "2");
    EXPECT_TRUE(first.text("GLADIATOR/upd_pits").contains(",2:2:fighting,"));
    now += 100;
    // 1700 s left after 100 s means that the fight has half an hour.
    EXPECT_EQ(load().text("TIMER/pits"), "1700");

    // The fight stands at stage 2, so the first stage cannot be repeated, and the refusal costs
    // nothing.
    EXPECT_EQ(act("combatPitsDuelForge", {"Marcus", "2:1"}).outcome(), "ERROR_RESULT");
    const Answer second = act("combatPitsDuelForge", {"Marcus", "2:2"});
    EXPECT_LT(second.number("DUEL/DP_VIGOR"), first.number("DUEL/DP_VIGOR"));
    // The first stage costs 120 coins and the second 180.
    EXPECT_EQ(me().coins, 1000 - 120 - 180);

    makeMighty();
    const Answer last = act("combatPitsDuelForge", {"Marcus", "2:3"});
    EXPECT_EQ(last.text("COMBAT/title"), "VICTORY");
    EXPECT_EQ(last.text("DUEL/DP_VIGOR"), "0");
    EXPECT_EQ(last.text("GLADIATOR/upd_pits_timer"), "0");
    // Rows count from 0, so row 1 is fighter 2.
    EXPECT_EQ(last.number("PITS/1/duels_lost"), first.number("PITS/1/duels_lost") + 1);
    EXPECT_EQ(me().satchelsOwed, 1);
    // A beaten pit fighter returns with more vigor than before.
    EXPECT_GT(act("combatPitsDuelForge", {"Marcus", "2:1"}).number("DUEL/DP_VIGOR_MAX"),
              first.number("DUEL/DP_VIGOR_MAX"));
}

TEST_F(Fights, APitFightIsLostByFallingOrByDawdling)
{
    arrange([](Gladiator &g) { g.coins = 5000; });
    EXPECT_EQ(act("combatPitsDuelForge", {"Marcus", "5:1"}).text("COMBAT/title"), "DEFEAT");
    arrange([&](Gladiator &g) { g.pitFight = {.fighter = 1, .stage = 3, .ends = now + 60}; });
    // Exactly at its end the fight is already lost. Fighter 1 goes back to stage 1, and the loss
    // adds to the one from falling.
    now += 60;
    const Answer record = act("checkGladiatorStats_forge", {"Marcus", 0.0, "pits"})["GLADIATOR"];
    EXPECT_TRUE(record.text("upd_pits").startsWith("1:1:_,"));
    EXPECT_EQ(record.text("upd_loss"), "2");
}

TEST_F(Fights, TheRankingLoadsInBatchesAndAgreesWithTheProfiles)
{
    QList<Answer> rows = ask("getRanksAll").rows();
    EXPECT_EQ(rows.size(), 100);
    for (int batch = 0; batch < 4; ++batch)
        rows += ask("getRanksLazy", {double(rows.size())}).rows();
    // Stops the test on a short list, since rank 152 is used as an index below.
    ASSERT_EQ(rows.size(), 152);
    EXPECT_TRUE(
        std::is_sorted(rows.begin(), rows.end(), [](const Answer &one, const Answer &other) {
            // Strictly greater, so gladiators of equal fame may stand in either order.
            return one.number("fame") > other.number("fame");
        }));
    // The top of the list, the first row that came in a batch and the very last.
    for (const int rank : {1, 101, 152})
        EXPECT_EQ(ask("getGladiatorData_forge2", {rows[rank - 1].text("name")}).number("upd_rank"),
                  rank);
    EXPECT_EQ(ask("getGladiatorData_forge2", {"Nobody"}).text("upd_name"), "");
    EXPECT_EQ(ask("setArenaTutorial").text("0/id"), "2");
}

TEST_F(Fights, ASeasonEndsOnceWithPrizesAndHalvedFame)
{
    arrange([](Gladiator &g) { g.fame = 90'000; });
    // This spans more than three times 28 days, yet one season ends. Fame is halved once, from
    // 90,000 to 45,000, where three endings would leave 11,250. The second load must not give the
    // prize of 250 tokens again.
    now += 100 * day;
    load();
    const Answer reply = load();
    EXPECT_EQ(reply.text("ARENASEASON/SEASON"), "4");
    EXPECT_EQ(reply.text("ARENASEASON/PLACE/1"), "Marcus");
    EXPECT_EQ(me().fame, 45'000);
    EXPECT_EQ(me().tokens, 20 + 250);
    const Answer tributes = ask("getTributes");
    EXPECT_EQ(tributes.rows().size(), 12);
    EXPECT_EQ(tributes.text("0/name"), "Marcus");
}

} // namespace
} // namespace server
