/*
 * Checks the list of ludi that a player can search, join or look into, and the overlay and quick
 * card that show one of them. The fixture finds rows by name, opens the overlay from a loaded
 * record, and changes membership on the server as if from another device. Tests then compare the
 * screen, the model and the server's record, mainly where these have drifted apart. Replies arrive
 * later than the taps that cause them, so settle() stands between a request and its checks.
 */
#include "com/views/hud/AlertLayout.h"
#include "com/views/hud/HomeView.h"
#include "com/views/ludus/LudusBuildingViewLayout.h"
#include "com/views/ludus/LudusResultsLayout.h"
#include "com/views/ludus/LudusResultsPlayerLayout.h"
#include "shell/ZEVA.h"
#include "support/LudusFixture.h"

namespace {

struct Finder : LudusFixture
{
    QList<LudusResultsLayout *> rows() const
    {
        return view().findView.moduleLayout.rowsOf<LudusResultsLayout>();
    }
    LudusResultsLayout &row(const QString &name) const
    {
        for (LudusResultsLayout *found : rows()) {
            if (*found->ludusName == name)
                return *found;
        }
        // A missing name ends the test with an exception, since there is no row to return a
        // reference to.
        throw std::out_of_range("no such row");
    }
    LudusResultsPlayerLayout &visit(const QString &name) const
    {
        // Every visit fills the same overlay, so a reference from an earlier call shows the latest
        // ludus.
        shell().showPlayerLudus(loaded(name));
        return overlay<LudusResultsPlayerLayout>();
    }
    /// Asks to join a ludus that takes its members by request, and reads the answer.
    void askToJoin(const QString &ludus)
    {
        row(ludus).bttnJoin.tap();
        settle();
        // Closed so that the alert does not cover the list or answer for a later one.
        overlay<AlertLayout>().close();
    }
    /// An officer of the ludus takes the player in, or sends him away, from another device.
    void setMembership(const QString &ludus, bool member)
    {
        // Membership is kept in two places, the member list of the ludus and the gladiator's own
        // record. Both are changed, or the server would contradict itself.
        server.editWorld([&](server::World &world) {
            auto &members = world.ludi.edit(ludus).members;
            if (member)
                members.append(player);
            else
                members.removeAll(player);
        });
        server.edit(player, [&](server::Gladiator &g) { g.ludus = member ? ludus : QString(); });
    }
};

TEST_F(Finder, JoinsAsksOrSaysWhyNot)
{
    // House of the Sun comes twice on purpose: the first request is taken, and the second finds it
    // still waiting.
    startAs(5);
    open<LudusView>();
    for (const auto &[ludus, alert] : {std::pair{"Sons of Vesuvius", ""},
                                       {"The Gilded Purse", "Already Full..."},
                                       {"House of the Sun", "Request Submitted"},
                                       {"House of the Sun", "So Hasty You Are..."}}) {
        row(ludus).bttnJoin.tap();
        settle();
        EXPECT_EQ(alertTitle(), alert) << ludus;
        overlay<AlertLayout>().close();
    }
    // Stands in for one answer only. The next tap on the same row reaches the test server, which
    // takes the player in.
    net.replyOnce("ludusJoin", {{"status", "FAILED"}, {"reason", "ALREADYJOINED"}});
    row(wolves).bttnJoin.tap();
    settle();
    EXPECT_EQ(alertTitle(), "Somethin Odd...");
    overlay<AlertLayout>().close();

    row(wolves).bttnJoin.tap();
    settle();
    EXPECT_EQ(view().ludusView.card.ludusName, wolves);
    tap("Others");
    // The full list can still be read by a member, but without a way to join.
    EXPECT_EQ(rows().size(), 8);
    EXPECT_FALSE(shows("JOIN LUDUS"));
}

TEST_F(Finder, AnAnswerThatCameMeanwhileShowsTheLudusThatTookThePlayerIn)
{
    const QString sun = "House of the Sun";
    startAs(5);
    open<LudusView>();
    askToJoin(sun);
    setMembership(sun, true);

    // The row still offers what it showed before the change, so this request meets a server that
    // already counts the player as a member.
    row(sun).bttnJoin.tap();
    settle();
    EXPECT_EQ(alertTitle(), "Somethin Odd...");
    EXPECT_EQ(view().ludusView.card.ludusName, sun);
    // The crest is written as background, bar, emblem. Both halves come from the server's record,
    // so a crest left from before would not match.
    EXPECT_EQ(app().statusbar.ludusLogo,
              storedLudus(sun).background + "|" + storedLudus(sun).emblem);
}

TEST_F(Finder, TheScreenOpensOnTheLudusThatTheServerHasThePlayerIn)
{
    const QString sun = "House of the Sun";
    startAs(5);
    open<LudusView>();
    askToJoin(sun);
    // Leaving and opening the screen again makes it ask the server. The same way is used below for
    // the opposite case, when the player has been sent away.
    open<HomeView>();
    setMembership(sun, true);

    open<LudusView>();
    EXPECT_EQ(view().ludusView.card.ludusName, sun);
    EXPECT_TRUE(view().ludusBttn.visible && !view().findBttn.visible);
    EXPECT_FALSE(shows("REQUEST INVITE"));
    EXPECT_EQ(app().statusbar.ludusLogo,
              storedLudus(sun).background + "|" + storedLudus(sun).emblem);

    open<HomeView>();
    setMembership(sun, false);
    open<LudusView>();
    EXPECT_TRUE(view().findBttn.visible && !view().ludusBttn.visible);
    EXPECT_TRUE(shows("JOIN LUDUS"));
}

TEST_F(Finder, AnotherLudusScrollsItsMembersWithinItsSheetBelowTheStatusBar)
{
    const QString sun = "House of the Sun";
    // The rivals make the roll long enough to scroll; without them the scroll asserted below could
    // fail for lack of rows.
    server.editWorld([&](server::World &world) {
        server::Ludus &ludus = world.ludi.edit(sun);
        for (const server::Gladiator *rival :
             world.gladiators.where([](const server::Gladiator &g) { return g.rival; }))
            ludus.members.append(rival->name);
    });
    startAs(5);
    // Puts a profile beneath the overlay, which would show through if the sheet did not cover it.
    shell().showEnemy("Tyr");
    settle();
    visit(sun);
    ASSERT_TRUE(finger().scroll(400));
    const QQuickItem *roll = finger().list();
    ASSERT_TRUE(roll);
    const QRectF shown = roll->mapRectToScene(roll->boundingRect());
    // The design is 320 points wide, and the status bar 90 points high.
    const qreal points = roll->window()->width() / 320.0;
    EXPECT_GE(shown.top(), 90 * points);
    // Without clipping, rows scrolled upwards would be drawn over the heading and the status bar.
    EXPECT_TRUE(roll->clip());
    // Between the rows lies the sheet, not the profile beneath.
    const QQuickItem *sheet = roll->parentItem();
    EXPECT_TRUE(sheet->mapRectToScene(sheet->boundingRect()).contains(shown));
    EXPECT_TRUE(sheet->inherits("Picture") || sheet->inherits("RasterItem"))
        << sheet->metaObject()->className();
}

TEST_F(Finder, AnUnknownRecruitmentIsClosed)
{
    startAs(5);
    // Queued before the screen opens, as the list is requested at that moment. It holds a single
    // record whose recruitment is a number with no meaning to the row.
    net.replyOnce("ludusFind",
                  amf::Value::array({loaded().row(0).with("recruitment", "7").value()}));
    open<LudusView>();
    EXPECT_EQ(row(wolves).recruitmentTxt, "Recruitment Closed");
    EXPECT_EQ(row(wolves).bttnJoin._bttnLabel, "CLOSED");
    EXPECT_FALSE(row(wolves).bttnJoin.enabled);
}

TEST_F(Finder, ARowOpensOnATapAndShowsItsBuildingsReadOnly)
{
    startAs(5);
    open<LudusView>();
    LudusResultsLayout &first = *rows().first();
    EXPECT_FALSE(shows("Offensive Perk"));
    tap(first.ludusName);
    EXPECT_TRUE(shows("Offensive Perk"));
    tap("Main Hall");

    const auto &building = overlay<LudusBuildingViewLayout>();
    EXPECT_EQ(building.lvl, storedLudus(first.ludusName).hallLevel());
    // Looking into another ludus gives the level but no button to build with.
    EXPECT_FALSE(building.bttn2.visible);
    // Opening the building must not fold up the row it was reached from.
    EXPECT_TRUE(first.isOpen);
}

TEST_F(Finder, TheOverlayIsFilledAfreshForEachLudus)
{
    startAs(5);
    open<LudusView>();
    const int perk = storedLudus("Pluto's Chosen").offensivePerk;
    LudusResultsPlayerLayout &other = visit("Pluto's Chosen");
    EXPECT_FALSE(other.bttnJoin.enabled);
    // The same perk is read from two entries of the style table, 0 for the overlay and 7 for the
    // row.
    EXPECT_EQ(other.card.offPerkDetail, model().offensiveStyleArr()[0][perk].description);
    EXPECT_EQ(row("Pluto's Chosen").offPerkDetail,
              model().offensiveStyleArr()[7][perk].description);

    visit(wolves);
    // Counts for the new ludus alone. Rows left over from the first visit would make them larger.
    EXPECT_EQ(other.moduleLayout.rowsOf<LudusMemberLayout>().size(), 11);
    EXPECT_EQ(other.card.buildingTiles.count(), 5);
    other.bttnJoin.tap();
    settle();
    EXPECT_EQ(model().ludus, wolves);
    // Membership in one ludus is enough to disable the button in another.
    EXPECT_FALSE(visit("Iron Tortoise").bttnJoin.enabled);
    tap("CLOSE");
    EXPECT_TRUE(app().vn.enabled);
}

TEST_F(Finder, ALudusThatIsGoneLeavesTheScreenEnabled)
{
    startAs(5);
    shell().showPlayerLudus(amf::Value::array({}));
    EXPECT_EQ(alertTitle(), "Only Ruins Remain...");
    EXPECT_FALSE(overlay<LudusResultsPlayerLayout>().visible);
    // The navigation is checked here because no overlay opens that could be closed to enable it
    // again.
    EXPECT_TRUE(app().vn.enabled);
}

TEST_F(Finder, TheQuickCardSaysWhomALudusTakes)
{
    startAs(5);
    LudusFindLayout &finder = open<LudusView>().findView;
    // Recruitment, level and fame as the record holds them. Fame counts in steps of 50, so 3 reads
    // 150+ and 2 reads 100+. A zero leaves its condition out of the sentence, and a ludus that is
    // not recruiting names no conditions at all.
    const std::array<const char *, 4> cases[] = {
        {"0", "10", "3", "Rex is currently recruiting Gladiators who are level 10+ and 150+ fame."},
        {"1", "0", "2", "Rex is currently accepting REQUESTS from Gladiators who have 100+ fame."},
        {"0", "0", "0", "Rex is currently recruiting Gladiators."},
        {"2", "10", "3", "Rex is not currently recruiting."},
    };
    for (const auto &[mode, level, fame, sentence] : cases) {
        const CallResult ludus{
            {"name", "Rex"}, {"recruitment", mode}, {"level_req", level}, {"fame_req", fame}};
        finder.dispatchEvent(CustomEvent::VIEW_LUDUS, {ludus});
        EXPECT_EQ(finder.showView.recruitText, sentence);
    }
    EXPECT_TRUE(finder.showView.visible);
}

} // namespace
