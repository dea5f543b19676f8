/*
 * Exercises the profile overlay that opens over any screen for a named gladiator: what it shows,
 * which actions it offers, and where attacks, marks, posts and officer orders lead. Most tests
 * open it through the fixture's show, which waits for the record, then tap buttons and compare the
 * calls sent with the screen left behind. Rank lives in two places, the model's lists that decide
 * the buttons and the server's world that decides whether an order is accepted, and tests set them
 * to agree or to differ. The last test covers the season's winners, whose podium opens the same
 * profile.
 */
#include "com/views/arena/ArenaDuelsView.h"
#include "com/views/arena/ArenaRewardsLayout.h"
#include "com/views/arena/BountyLayout.h"
#include "com/views/arena/ViewEnemyLayout.h"
#include "com/views/hud/AlertLayout.h"
#include "com/views/hud/Notices.h"
#include "com/views/store/RewardsChestLayout.h"
#include "support/GameTest.h"
#include "support/Replies.h"

using testing::ElementsAre;
using testing::SizeIs;

namespace {

struct Profile : GameTest
{
    Profile() { startAs(3); }
    ViewEnemyLayout &profile() const { return overlay<ViewEnemyLayout>(); }
    // Settling delivers the record before the caller looks at the profile. A test about pending
    // replies has to call showEnemy itself.
    void show(const QString &name)
    {
        shell().showEnemy(name);
        settle();
    }
};

TEST_F(Profile, ActionsFollowWhoIsShownAndThePlayersRank)
{
    // Tyr is left out of the members, so the lanista gets no officer's buttons for him.
    ModelStage::set(&Model::ludusMemberArr, {"Boss", "Elder", "Member", player});
    // Collects the visible labels in the order in which the buttons are found as children, so the
    // expected strings depend on that order. The post button is skipped because it has nothing to
    // do with rank.
    const auto offered = [&](const QString &name) {
        show(name);
        QStringList labels;
        for (const DynamicSQ *button : profile().findChildren<DynamicSQ *>()) {
            if (button->visible && button != &profile().bttnPost)
                labels.append(button->_bttnLabel);
        }
        return labels.join(' ');
    };
    struct Case
    {
        // Used only in the failure message. The rank itself comes from the two fields below it.
        const char *rank;
        QString lanista;
        QStringList elders;
        QMap<QString, QString> offers;
    };
    // The player's own profile offers nothing. A lanista may demote an elder and promote or oust a
    // plain member. An elder may only oust plain members, and has no power over the lanista even
    // where the elders' list names him too. A plain member gets no officer's buttons.
    const Case cases[] = {
        {"lanista",
         player,
         {"Elder"},
         {{player, ""},
          {"Elder", "ATTACK MARK LEAD DEMOTE"},
          {"Member", "ATTACK MARK PROMOTE OUST"},
          {"Tyr", "ATTACK MARK"}}},
        {"elder",
         "Boss",
         {"Boss", "Elder", player},
         {{player, ""},
          {"Boss", "ATTACK MARK"},
          {"Elder", "ATTACK MARK"},
          {"Member", "ATTACK MARK OUST"}}},
        {"member", "Boss", {"Elder"}, {{"Elder", "ATTACK MARK"}, {"Member", "ATTACK MARK"}}},
    };
    for (const Case &given : cases) {
        ModelStage::set(&Model::lanista, given.lanista);
        ModelStage::set(&Model::ludusEldersArr, given.elders);
        for (const auto &[name, expected] : given.offers.asKeyValueRange())
            EXPECT_EQ(offered(name), expected) << given.rank << " sees " << name.toStdString();
    }
}

TEST_F(Profile, ShowsTheRecordWithTheDoctoresOpinionAndTheMark)
{
    const CallResult record{
        {"upd_name", "Tyr"}, {"upd_fame", "-40"}, {"upd_spec", "Victorinus knows Victorinus"}};
    // Four marks without Tyr among them: the mark button is disabled. Further down the list is
    // just as long but holds Tyr, and the button works, since it then serves to lift his mark.
    ModelStage::set(&Model::marksList, "A,B,C,D");
    net.replyOnce("getGladiatorData_forge2", record);
    show("Tyr");
    EXPECT_EQ(profile().gladiatorname, "Tyr");
    // The record says -40, and fame below zero is shown as 0.
    EXPECT_EQ(profile()._fame, 0);
    EXPECT_EQ(profile().fameText, "0 fame");
    EXPECT_FALSE(profile().hasLudus);
    EXPECT_EQ(profile().vicLbl, "");
    EXPECT_FALSE(profile().bttnMark.enabled);

    ModelStage::set(&Model::marksList, "A,B,C,Tyr");
    // The 21 entries of 0:0 push 22:1 to the 22nd place of the list.
    ModelStage::set(&Model::followersList, QString("0:0,").repeated(21) + "22:1");
    net.replyOnce("getGladiatorData_forge2", record.with("upd_title", "the Old")
                                                 .with("upd_level", "12")
                                                 .with("upd_class", "Amazon")
                                                 .with("upd_fame", "12500")
                                                 .with("upd_ludus", "Wolves"));
    show("Tyr");
    EXPECT_EQ(profile().gladiatorname, "Tyr, the Old");
    EXPECT_EQ(profile().levelLine, "Level 12 Amazon");
    EXPECT_EQ(profile().fameText, "12,500 fame");
    EXPECT_TRUE(profile().hasLudus);
    // Only the first "Victorinus" gives way to "The Doctore"; the second stays, so a replacement
    // of every match would fail here.
    EXPECT_EQ(profile().vicLbl, "'The Doctore knows Victorinus'");
    EXPECT_TRUE(profile().bttnMark.enabled);
    EXPECT_EQ(profile().nameColor, QColor(0xC20000));
}

TEST_F(Profile, ALateRecordIsDroppedAndAnUnknownNameSaysSo)
{
    // Both lookups are pending when the first reply is let through. It belongs to Tyr, who is no
    // longer asked for, so the profile must stay unfilled and go on searching until the answer for
    // the second name arrives.
    shell().showEnemy("Tyr");
    shell().showEnemy("Nobody");
    net.deliverNext();
    EXPECT_FALSE(profile().isFilled);
    EXPECT_EQ(profile().lookUpText, "The scribes are searching their scrolls...");
    settle();
    EXPECT_TRUE(shows("No gladiator of that name"));
    tap("Close");
    EXPECT_FALSE(profile().visible);
}

TEST_F(Profile, AnAttackOpensTheArenaOrFightsInTheOneThatIsOpen)
{
    show("Tyr");
    tap("ATTACK");
    ASSERT_EQ(screenName(), "ArenaDuelsView");
    // Kept to compare identity: the second attack must reuse this very screen, where a fresh view
    // of the same name would pass a check by name.
    const EventDispatcher *arena = shell().activeScreen();
    // The overlays that a fight may raise are closed first, so that they can't stand in front of
    // the next profile.
    overlay<RewardsChestLayout>().close();
    overlay<LevelUpLayout>().close();
    show(model().primus);
    tap("ATTACK");
    EXPECT_EQ(shell().activeScreen(), arena);
    // The second call's second argument, which is the opponent.
    EXPECT_EQ(net.sent("combatArenaDuelsForge").value(1).value(1), *model().primus);
}

TEST_F(Profile, TheBountyScrollOverItHasTheOnlyWayOut)
{
    show("Tyr");
    tap("MARK");
    // Counts what a finger could reach under the name "Close". While the bounty scroll covers the
    // profile, the profile's own button must not be among the targets, or a tap could shut the
    // wrong layer.
    const auto closes = [&] {
        return std::ranges::count_if(finger().targets(), [](const QQuickItem *target) {
            return Finger::nameOf(*target) == "Close";
        });
    };
    EXPECT_TRUE(profile().covered);
    EXPECT_EQ(closes(), 1);
    tap("Close");
    EXPECT_FALSE(overlay<BountyLayout>().visible);
    EXPECT_FALSE(profile().covered);
    EXPECT_EQ(closes(), 1);
    tap("Close");
    EXPECT_FALSE(profile().visible);
}

TEST_F(Profile, AnAttackThatALoadHoldsUpStartsWhenItEndsOrNotAtAll)
{
    const QString ludus = "Wolves of Capua";
    server.create("Crixus", "Slave", 3);
    // The server has to know the ludus and its lanista, since it judges the promotion itself.
    // Setting the model's lists alone would bring up the button but not get the order accepted.
    for (const QString &name : {player, QString("Crixus")})
        server.call("ludusJoin", {name, ludus});
    server.editWorld([&](server::World &saved) { saved.ludi.edit(ludus).lanista = player; });
    ModelStage::set(&Model::ludusMemberArr, {"Crixus"});
    ModelStage::set(&Model::lanista, player);
    // The order is answered before replies are held, so what stays pending is the load that
    // follows it. The attack is tapped during that load, and the screen must still be the ludus
    // when the lambda ends. Replies flow again only once the caller settles.
    const auto attackAfter = [&](const QString &order) {
        show("Crixus");
        tap(order);
        net.holding = true;
        tap("ATTACK");
        EXPECT_EQ(screenName(), "LudusView");
        net.holding = false;
    };

    attackAfter("PROMOTE");
    settle();
    EXPECT_EQ(screenName(), "ArenaDuelsView");
    EXPECT_THAT(net.sent("combatArenaDuelsForge"),
                ElementsAre(ElementsAre(player, "Crixus", testing::_)));

    // A load that fails ends in its alert, and the duel is forgotten.
    overlay<RewardsChestLayout>().close();
    overlay<LevelUpLayout>().close();
    // Both calls that can load the ludus are made to fail, so the load can't succeed by the other
    // one.
    net.replyOnce("ludusFind", serverError());
    net.replyOnce("ludusGet_2", serverError());
    attackAfter("DEMOTE");
    settle();
    EXPECT_NE(alertTitle(), "");
    overlay<AlertLayout>().close();
    open<ArenaDuelsView>();
    // Still the one call from the first half: opening the arena later must not start the duel that
    // was waiting.
    EXPECT_THAT(net.sent("combatArenaDuelsForge"), SizeIs(1));
}

TEST_F(Profile, ARefusedPostKeepsItsText)
{
    show("Tyr");
    fillIn("Tribune post", "Ave");
    net.replyOnce("addTribunePost", failure());
    tap("POST");
    EXPECT_NE(alertTitle(), "");
    overlay<AlertLayout>().close();
    tap("POST");
    // The second call repeats the text without its being typed again, which proves that the
    // refusal kept it. Success then empties the field, and an empty field disables the button.
    EXPECT_THAT(net.sent("addTribunePost").value(1), ElementsAre("Tyr", player, "chat", "Ave"));
    EXPECT_EQ(profile().commentField.text, "");
    EXPECT_FALSE(profile().bttnPost.enabled);
}

TEST_F(Profile, APostTappedTwiceWhileItsReplyIsLostGoesOutOnce)
{
    show("Tyr");
    fillIn("Tribune post", "Ave");
    net.loseOnce("addTribunePost");
    tap("POST");
    // Takes the loading state away so that it can't be what stops the second tap. The pending post
    // itself has to.
    shell().deactivateLoading();
    tap("POST");
    EXPECT_THAT(net.sent("addTribunePost"), SizeIs(1));
    pass(10s);
    // The count rises to two by the resending of the lost call, with no further tap. The text is
    // cleared once that one is answered.
    EXPECT_THAT(net.sent("addTribunePost"), SizeIs(2)) << "the one call is resent";
    EXPECT_EQ(profile().commentField.text, "");
}

TEST_F(Profile, AnOfficerActionReopensTheProfileUnlessItIsRefused)
{
    const QString ludus = "Wolves of Capua";
    server.create("Crixus", "Slave", 3);
    for (const QString &name : {player, QString("Crixus")})
        server.call("ludusJoin", {name, ludus});
    server.editWorld([&](server::World &saved) { saved.ludi.edit(ludus).lanista = player; });
    ModelStage::set(&Model::lanista, player);
    ModelStage::set(&Model::ludusMemberArr, {"Crixus"});
    ModelStage::set(&Model::lanista, player);
    show("Crixus");

    // The first order is refused by a staged reply, the second reaches the server. A refusal must
    // not flag the ludus for reloading, as nothing has changed.
    net.replyOnce("ludusUpdateMember", failure());
    tap("PROMOTE");
    EXPECT_NE(alertTitle(), "");
    EXPECT_FALSE(model().reloadLudus);

    overlay<AlertLayout>().close();
    tap("PROMOTE");
    // The reopened profile sees Crixus as an elder, so it offers to demote him.
    EXPECT_TRUE(profile().bttnDemote.visible);
    tap("Close");
    EXPECT_EQ(screenName(), "LudusView");
}

TEST_F(Profile, AnOrderThatTheServerRefusesLeavesThePlayerWhereTheyWere)
{
    // The player was an elder when the lists were loaded, and has been demoted since.
    const QString ludus = "Wolves of Capua";
    server.create("Crixus", "Slave", 3);
    for (const QString &name : {player, QString("Crixus")})
        server.call("ludusJoin", {name, ludus});
    // These lists still call the player an elder, so OUST is offered, but the server was never
    // told of such a rank and refuses by its own rules.
    ModelStage::set(&Model::lanista, "Boss");
    ModelStage::set(&Model::ludusEldersArr, {player});
    ModelStage::set(&Model::ludusMemberArr, {player, "Crixus"});
    open("TaskView");
    show("Crixus");

    tap("OUST");
    EXPECT_NE(alertTitle(), "");
    overlay<AlertLayout>().close();
    EXPECT_EQ(screenName(), "TaskView");
    EXPECT_TRUE(profile().visible);
    EXPECT_FALSE(model().reloadLudus);
}

using SeasonWinners = GameTest;

TEST_F(SeasonWinners, AreShownAtStartAndRemembered)
{
    // Enrolling and starting are separate steps here because the winners appear during the start
    // itself.
    enrol(3);
    start();
    auto &winners = overlay<ArenaRewardsLayout>();
    ASSERT_TRUE(winners.visible);
    // The season shown is stored under this key, which is how the game remembers it.
    EXPECT_EQ(model().getGameData("zeva_season_rewards"), "3");
    EXPECT_EQ(winners.titleText, "Champions of Season 3");

    winners.podium.second.view();
    // The podium's second place must open the gladiator whom the season's data names for place 2,
    // with the winners still open underneath.
    EXPECT_EQ(overlay<ViewEnemyLayout>().enemyGladiator,
              model().arenaSeason()["PLACE"]["2"].text());
    EXPECT_NE(winners.podium.second.name, "");
    EXPECT_TRUE(winners.visible);
}

} // namespace
