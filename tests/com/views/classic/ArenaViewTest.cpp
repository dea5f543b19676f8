/*
 * Takes the tabbed arena through its four lists, of opponents, rankings, challenges and tributes,
 * and through the fights started from the first. The fixture wins its duels easily, and a test
 * bends the next duel reply with chosen combat fields to reach a given ending. After a fight a
 * result card stands in the list and carries what may follow: attack again, spare or kill. Tabs
 * load through the network, so choosing one settles before its rows are read, except where a late
 * reply is the point of the test.
 */
#include "com/views/classic/ArenaView.h"

#include "com/views/arena/BountyList.h"
#include "com/views/arena/BountyResultsLayout.h"
#include "com/views/arena/ViewEnemyLayout.h"
#include "com/views/classic/ArenaLayout.h"
#include "com/views/classic/ArenaPastWinnersLayout.h"
#include "com/views/classic/CombatResultsLayout.h"
#include "com/views/hud/AlertCustomLayout.h"
#include "com/views/hud/AlertLayout.h"
#include "com/views/hud/Notices.h"
#include "com/views/store/RewardsChestLayout.h"
#include "support/GameTest.h"
#include "support/Replies.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

namespace {

const QString duel = "combatArenaDuelsForge";

// Each entry is a list holding one record, the shape in which the arena block nests its opponents.
// The default id avoids "2", which marks the tutor and is left out of an ordinary list.
amf::Value opponent(const char *name, const char *vigor, const char *id = "9")
{
    return amf::Value::array({amf::Value::object(
        {{"id", id}, {"name", name}, {"vigor", vigor}, {"vigor_max", "100"}, {"marked", "true"}})});
}

amf::Value winner(const char *season, const char *place, const char *name)
{
    return amf::Value::object(
        {{"season", season}, {"place", place}, {"name", name}, {"clss", "Amazon"}});
}

struct TabbedArena : GameTest
{
    TabbedArena()
    {
        startAs(20, [](server::Gladiator &gladiator) {
            gladiator.stats = {5000, 200, 5000};
            gladiator.endurance.value = gladiator.endurance.max = 30;
        });
        open<ArenaView>();
    }
    ArenaView &view() const { return screen<ArenaView>(); }
    template <class Row>
    QList<Row *> rows() const
    {
        return view().moduleLayout.rowsOf<Row>();
    }
    // Null while the list shows opponents and no result, which some tests use as proof that no
    // fight took place.
    CombatResultsLayout *card() const { return rows<CombatResultsLayout>().value(0); }
    void choose(BannerButton &tab)
    {
        tab.tap();
        settle();
    }
    // Goes back to the opponents first, since a card may have taken their place, and fights the
    // first row, so the list must not be empty. Only the given combat fields are replaced in the
    // reply; with none given the server's result stands.
    void attack(Fields combat = {})
    {
        choose(view().bttnArena);
        net.rewriteOnce(duel, withCombat(combat));
        rows<ArenaLayout>().first()->initAttack();
        settle();
    }
    /// The crowd does not always let the beaten plead.
    bool winAPlea()
    {
        for (int tries = 0; tries < 8 && !(card() && card()->offersMercy); ++tries) {
            attack();
            overlay<RewardsChestLayout>().close();
            overlay<BountyResultsLayout>().close();
            overlay<LevelUpLayout>().close();
        }
        return card() && card()->offersMercy;
    }
};

// A vigor of 10 out of 100 is too low and 11 is enough, so Spent is dropped and Fit stays. An
// entry without a name and the tutor's id 2 are skipped, while the empty entry ends the reading
// altogether, so Late never appears.
TEST_F(TabbedArena, ListsOnlyWorthyOpponentsUpToTheFirstEmptyEntry)
{
    ModelStage::setBlock(
        Model::Block::Arena,
        amf::Value::array({opponent("MAXIMUS", "100"), opponent("Spent", "10"),
                           opponent("Fit", "11"), opponent("", "100"), opponent("Tyr", "100", "2"),
                           amf::Value::array({}), opponent("Late", "100")}));
    choose(view().bttnArena);
    ASSERT_THAT(rows<ArenaLayout>(), SizeIs(1));
    EXPECT_EQ(rows<ArenaLayout>()[0]->myName, "Fit");
    EXPECT_EQ(rows<ArenaLayout>()[0]->nameColor, QColor(0xC20000));
    EXPECT_THAT(net.sent("setArena"), SizeIs(0));

    // The cached block was shown without a call. Marking it stale is what makes the tab ask the
    // server, with the player's level as the first argument.
    ModelStage::markStale(Model::Block::Arena);
    choose(view().bttnArena);
    EXPECT_THAT(net.sent("setArena"), ElementsAre(ElementsAre("20", "")));
    EXPECT_GT(rows<ArenaLayout>().size(), 1);
}

TEST_F(TabbedArena, ATitleIsLeftOutOnlyWhenBlankAndTheTutorShowsNoCrest)
{
    const auto record = [](const char *id, const char *title) {
        return amf::Value::object({{"id", id},
                                   {"name", "Tyr"},
                                   {"level", "7"},
                                   {"title", title},
                                   {"ludus", "Wolves"},
                                   {"ludusBanner", "woodpanel|fist"},
                                   {"vigor", "100"},
                                   {"vigor_max", "100"}});
    };
    amf::Value::List entries;
    // Empty and blank titles are left out, but the word "null" is kept here, unlike in the bounty
    // rows, which drop it.
    for (const char *title : {"", " ", "null", "the Bold"})
        entries.push_back(amf::Value::array({record("9", title)}));
    model().cache(Model::Block::Arena, amf::Value::array(entries));
    choose(view().bttnArena);
    QStringList names;
    for (const ArenaLayout *row : rows<ArenaLayout>())
        names.append(row->gladiatorname);
    EXPECT_THAT(names, ElementsAre("Tyr", "Tyr", "Tyr, null", "Tyr, the Bold"));
    EXPECT_EQ(rows<ArenaLayout>()[0]->ludusLogo, "woodpanel|fist");
    EXPECT_TRUE(rows<ArenaLayout>()[0]->hasCrest);
    EXPECT_EQ(rows<ArenaLayout>()[0]->levelLine, "Level 7  ·  Wolves");

    // During the arena tutorial the record with id 2 is listed after all. Its ludus is still
    // named, but the banner is withheld.
    model().setTutorialOverride("arena");
    model().cache(Model::Block::Arena, amf::Value::array({record("2", "")}));
    choose(view().bttnArena);
    ASSERT_THAT(rows<ArenaLayout>(), SizeIs(1));
    EXPECT_EQ(rows<ArenaLayout>()[0]->ludus, "Wolves");
    EXPECT_EQ(rows<ArenaLayout>()[0]->ludusLogo, "");
    EXPECT_FALSE(rows<ArenaLayout>()[0]->hasCrest);
}

TEST_F(TabbedArena, AFightNeedsVigorAndEitherEnduranceOrAnUnyieldingWill)
{
    struct Case
    {
        double vigor, endurance, willpower;
        const char *focus, *unyielding, *outcome;
    };
    // Replies are held so that a fight that was sent can't change the vigor, endurance or
    // willpower that the next case sets.
    net.holding = true;
    for (const Case &given :
         {Case{10, 9, 9, "0", "3", "injured"}, Case{11, 1, 0, "0", "0", "sent"},
          Case{99, 1, 9, "1", "0", "tired"}, Case{99, 2, 0, "1", "0", "sent"},
          Case{99, 0, 4, "0", "2", "sent"}, Case{99, 0, 3, "0", "2", "tired"}}) {
        // An alert left from the case before would be read as this case's outcome, and the loading
        // state of a held call would linger as well.
        overlay<AlertLayout>().close();
        shell().deactivateLoading();
        ModelStage::set(&Model::currentMaxVigor, 100);
        ModelStage::set(&Model::currentVigor, given.vigor);
        ModelStage::set(&Model::currentEndurance, given.endurance);
        ModelStage::set(&Model::currentWillpower, given.willpower);
        ModelStage::setSkillsTree({{"sk_focus", given.focus}, {"sk_unyielding", given.unyielding}});
        // With a defender set, opening the arena starts the fight by itself. The defender is
        // cleared only when the call goes out, so a refused fight can still be taken up later.
        model().setTribuneDefender("Tyr");
        const qsizetype before = net.sent(duel).size();
        open<ArenaView>();

        const bool isSent = net.sent(duel).size() > before;
        // No call and no alert title means the endurance notice, which is a different overlay. A
        // title means the injury alert.
        EXPECT_STREQ(isSent ? "sent" : alertTitle().isEmpty() ? "tired" : "injured", given.outcome);
        EXPECT_EQ(model().tribuneDefender->isEmpty(), isSent);
    }
    // Only the first case raised this alert. It was closed since, but keeps its text.
    EXPECT_EQ(overlay<AlertLayout>().desc, "Heal gladiator, you must regain vigor to fight on.");
    EXPECT_EQ(overlay<AlertCustomLayout>().item, "endurance");
}

TEST_F(TabbedArena, SparingEarnsFameAndSatchels)
{
    ASSERT_TRUE(winAPlea());
    const double fame = model().currentFame;
    tap("SPARE");
    EXPECT_GT(model().currentFame, fame);
    EXPECT_TRUE(shows("The crowd cheers in response to your mercy!"));
    // Sparing removes the card, whereas killing leaves it in the list with nothing more to do.
    EXPECT_EQ(card(), nullptr);
}

TEST_F(TabbedArena, KillingNeedsNoEnduranceAndEndsTheFight)
{
    ASSERT_TRUE(winAPlea());
    const double kills = model().currentKills;
    // Without endurance a new fight would be refused, but finishing off the beaten opponent must
    // still work.
    ModelStage::set(&Model::currentEndurance, 0);
    tap("KILL");
    EXPECT_EQ(model().currentKills, kills + 1);
    EXPECT_FALSE(card()->offersMercy);
    EXPECT_FALSE(card()->canAttack);
}

TEST_F(TabbedArena, TheDefendersFateSetsTheCardAndLiftsTheMark)
{
    // An opponent who got away can be fought again and keeps the mark. In the next fight the
    // failed plea ends the matter: no further attack, and one call lifts the mark, naming the
    // defender first and then the player.
    attack({{"attacker_results", "NONE"}});
    EXPECT_TRUE(card()->canAttack);
    EXPECT_THAT(net.sent("removeMark"), SizeIs(0));

    attack({{"attacker_results", "MISSIOFAILED:1"}, {"bounty", "win"}, {"bounty_coins", "3000"}});
    EXPECT_FALSE(card()->canAttack);
    EXPECT_THAT(net.sent("removeMark"), ElementsAre(ElementsAre(*card()->defender, player)));
    EXPECT_EQ(overlay<BountyResultsLayout>().cns, 3000);

    // The skill is given to the gladiator on the server before the fight. The plea is still made,
    // but the button to grant it is disabled and the note says why.
    arrange([](server::Gladiator &gladiator) { gladiator.skills["sk_unforgiving"] = 1; });
    attack({{"attacker_results", "MISSIO"}});
    EXPECT_FALSE(card()->mercyBttn.enabled);
    EXPECT_EQ(card()->missioNote, "You are unforgiving and may not grant missio");
}

TEST_F(TabbedArena, ARefusedFightLeavesTheOpponents)
{
    attack({{"title", "NOFIGHT"}});
    EXPECT_EQ(alertTitle(), "Rest Your Sword...");
    attack({{"title", "MAMALOVE"}});
    EXPECT_EQ(overlay<AlertCustomLayout>().item, "mama");
    EXPECT_EQ(card(), nullptr);
    // No endurance was spent, as neither refusal counts as a fight.
    EXPECT_EQ(model().currentEndurance, 30);
}

TEST_F(TabbedArena, APracticeFightIsCalledOff)
{
    model().setTutorialOverride("arena");
    // The opponents loaded earlier don't include the tutor, so the list has to be fetched again
    // under the tutorial.
    ModelStage::markStale(Model::Block::Arena);
    attack();
    EXPECT_EQ(card()->defender, "Tyr");
    EXPECT_THAT(card()->details->toStdString(), HasSubstr("withdraw from Tyr."));
    EXPECT_FALSE(card()->canAttack || card()->offersMercy);
    // The tutorial is closed in both places: the override moves on, and the stored flag remembers
    // it.
    EXPECT_EQ(model().tutorialOverride, "arenaComplete");
    EXPECT_EQ(model().getGameData("zevatutarena"), "1");
}

TEST_F(TabbedArena, ASupersededReplyNeverReachesAnotherTab)
{
    choose(view().bttnRankings);
    // Scrolling to the end asks for more ranks, and the tab is left before the reply arrives. That
    // reply must neither add rank rows to the challenges nor leave the lazy flag set. The second
    // scroll, made on another tab, must not send a call, so the count stays at one.
    view().rankings.chkScroll(100);
    view().bttnTribute.tap();
    choose(view().bttnChallenges);
    view().rankings.chkScroll(100);
    EXPECT_THAT(net.sent("getRanksLazy"), SizeIs(1));
    EXPECT_FALSE(view().rankings.callLazy);
    EXPECT_THAT(rows<RanksLayout>(), SizeIs(0));
    EXPECT_THAT(rows<BountyPlayerLayout>(), SizeIs(8));

    choose(view().bttnRankings);
    EXPECT_EQ(rows<RanksLayout>().last()->rank, 100);
}

TEST_F(TabbedArena, TributesGetAPanelForEachSeasonWithinReason)
{
    // The records name seasons 3, 4 and 1, yet there are three panels beginning with season 3, and
    // the middle one has no winner to open in first place. Season 1's record claims place 9, which
    // ends up as third.
    net.replyOnce("getTributes", amf::Value::array({winner("3", "1", "Tyr"), winner("4", "1", "No"),
                                                    winner("1", "9", "Third")}));
    choose(view().bttnTribute);
    const auto panels = rows<ArenaPastWinnersLayout>();
    ASSERT_THAT(panels, SizeIs(3));
    EXPECT_EQ(panels[0]->ttl, "Arena season 3 results");
    EXPECT_EQ(panels[2]->podium.third.name, "Third");
    EXPECT_EQ(panels[2]->podium.third.head.gender, "f");
    EXPECT_TRUE(panels[2]->podium.third.hasWinner);
    EXPECT_FALSE(panels[2]->podium.first.hasWinner) << "an empty place takes no tap";
    panels[1]->podium.first.view();
    EXPECT_FALSE(overlay<ViewEnemyLayout>().visible);
    tap("Tyr");
    EXPECT_EQ(overlay<ViewEnemyLayout>().enemyGladiator, "Tyr");

    // A season number this large must not be turned into as many panels, or building the list
    // would never end.
    net.replyOnce("getTributes", amf::Value::array({winner("1e300", "1", "Tyr")}));
    choose(view().bttnTribute);
    EXPECT_LT(view().moduleLayout.count(), 1000);
}

} // namespace
