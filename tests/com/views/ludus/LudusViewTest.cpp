/*
 * Checks the player's own ludus from its founding to his leaving it, with the form, member list,
 * crest editor and settings between. Most tests arrange the ludus on the server, open or reload
 * the screen, act through the buttons and then compare the card with the stored record. The crest
 * passes through several holders, the editor, the card, the model and the status bar, and the
 * tests fix when each of them may change. Refusals and odd records are fed in to show what the
 * screen keeps and what it drops.
 */
#include "com/views/arena/ViewEnemyLayout.h"
#include "com/views/hud/AlertLayout.h"
#include "com/views/ludus/CrestEditor.h"
#include "com/views/ludus/LudusBuildingViewLayout.h"
#include "shell/ZEVA.h"
#include "support/LudusFixture.h"

using testing::_;
using testing::ElementsAre;

namespace {

struct OwnLudus : LudusFixture
{
    LudusViewLayout &panel() const { return view().ludusView; }
    /// Loads the ludus again, with one field of its record replaced.
    void reloadWith(const QString &field, const char *value)
    {
        // Starts from the record as the server has it, so a field replaced by an earlier call is
        // back to its stored value.
        const CallResult record = loaded().row(0).with(field, value);
        // Has to be queued before the tap, which sends the request that it answers.
        net.replyOnce("ludusGet_2", amf::Value::array({record.value()}));
        view().ludusBttn.tap();
        settle();
    }
};

TEST_F(OwnLudus, IsFoundedWithWhatTheFormHolds)
{
    startAs(5, [](server::Gladiator &gladiator) { gladiator.tokens = 50; });
    open<LudusView>();
    EXPECT_FALSE(shows("My Ludus"));
    tap("Create");
    fillIn("Name your ludus", "Red Sand");
    fillIn("Tell Rome what it stands for", "We bleed");
    for (const char *button : {"Next Recruitment", "Next Defensive Perk", "Next Defensive Perk",
                               "Edit crest", "Next Emblem", "DONE", "FOUND LUDUS"})
        tap(button);

    // The values follow the taps: one step makes recruitment "1", two steps make the defensive
    // perk "2", and the untouched choosers send "0". One step in the crest editor gives the
    // emblem, and the background stays at woodpanel. The last argument is left open.
    EXPECT_THAT(net.sent("ludusCreate"),
                ElementsAre(ElementsAre(player, "Red Sand", "We bleed", "1", "0", "0", "0", "2",
                                        "flaming-scimitar", "woodpanel", "0", _)));
    // He began with 50 tokens, so the founding costs exactly 50.
    EXPECT_EQ(model().currentTokens, 0);
    EXPECT_TRUE(panel().visible);
    EXPECT_EQ(panel().card.recruitmentTxt, "REQUEST");
    EXPECT_EQ(panel().card.defPerk, "Defensive Perk: Crossed Blades");
    EXPECT_FALSE(view().createBttn.visible);
}

TEST_F(OwnLudus, TheNameFieldTakesOnlyWhatTheServerAccepts)
{
    startAs(5, [](server::Gladiator &gladiator) { gladiator.tokens = 50; });
    open<LudusView>();
    tap("Create");
    // Spaces at the front go and double ones become single. Comma, colon and angle brackets are
    // dropped, while hyphen, digit and apostrophe stay. The last name is cut to 24 characters.
    const std::pair<const char *, const char *> typed[] = {
        {" Sons of  Mars-2", "Sons of Mars-2"},
        {"Lions, tigers: <b>", "Lions tigers b"},
        {"Longinus' Iron Brotherhood", "Longinus' Iron Brotherho"}};
    for (const auto &[keys, kept] : typed) {
        fillIn("Name your ludus", keys);
        EXPECT_EQ(view().createView.ludusName.text, kept) << keys;
    }
    tap("FOUND LUDUS");
    EXPECT_EQ(model().ludus, "Longinus' Iron Brotherho");
}

TEST_F(OwnLudus, ItsCrestAndOfficerActionsComeWithoutAReload)
{
    startAs(5);
    // Both joins go straight to the server, so the model knows nothing of them and its ludus has
    // to be set by hand below.
    server.call("ludusJoin", {player, wolves});
    server.create("Novus", "Freeman", 5);
    server.call("ludusJoin", {"Novus", wolves});
    editLudus(lead);
    ModelStage::set(&Model::ludus, wolves);
    open<LudusView>();

    EXPECT_EQ(*model().ludusLogo, *panel().card.ludusLogo);
    EXPECT_EQ(model().lanista, player);
    // A crest that only the model holds. If the reply to PROMOTE were read as a whole record, it
    // would bring the stored crest back.
    model().setLudusLogo("woodpanel|fist");
    tap("View Novus");
    tap("PROMOTE");
    EXPECT_TRUE(model().chkLudusElders("Novus"));
    EXPECT_EQ(model().ludusLogo, "woodpanel|fist") << "an order's reply leaves the crest";
}

TEST_F(OwnLudus, ARefusedFoundingSaysWhyAndKeepsTheForm)
{
    startAs(5, [](server::Gladiator &gladiator) { gladiator.tokens = 50; });
    LudusCreateLayout &form = open<LudusView>().createView;
    // The order of the checks shows here: with 49 tokens and no name, the tokens are named first.
    const struct
    {
        double tokens;
        QString name;
        const char *alert;
    } cases[] = {
        {49, "", "Tokens Required..."},     {50, "", "A Name is Required..."},
        {50, " ", "A Name is Required..."}, {50, wolves, "Name Taken..."},
        {50, "  ", "Issue in Creation..."},
    };
    for (const auto &attempt : cases) {
        ModelStage::set(&Model::currentTokens, attempt.tokens);
        // edit() puts the text in as it is, so names of spaces stay, which typing into the form
        // would trim.
        form.ludusName.edit(attempt.name);
        form.createLudus();
        settle();
        EXPECT_EQ(alertTitle(), attempt.alert);
        // A refusal must leave the player's text in place for another attempt.
        EXPECT_EQ(view().createView.ludusName.text, attempt.name);
        overlay<AlertLayout>().close();
    }
    // The first three attempts end in the form. Only the taken name and the last one are sent.
    EXPECT_EQ(net.sent("ludusCreate").size(), 2);
}

TEST_F(OwnLudus, AChooserSaysWhatItChoosesAndTheCrestNamesOnlyItsParts)
{
    startAs(5);
    const Chooser &recruitment = open<LudusView>().createView.recruitment;
    tap("Create");
    EXPECT_EQ(recruitment.caption, "Recruitment: OPEN");
    tap("Next Recruitment");
    EXPECT_EQ(recruitment.caption, "Recruitment: REQUEST");
    tap("Previous Recruitment");
    EXPECT_EQ(recruitment.index, 0);

    CrestEditor crest(nullptr);
    crest.startAt("fabric-blue", "sack-o-gold");
    // A part's caption is its name with spaces for hyphens and a capital first letter, without a
    // label in front. The name of the button still says which part it turns.
    EXPECT_EQ(crest.background.caption, "Fabric blue");
    EXPECT_EQ(crest.emblem.caption, "Sack o gold");
    EXPECT_EQ(crest.emblem.forwardName, "Next Emblem");
}

TEST_F(OwnLudus, OnlyWholeNamesMakeAnOfficerWhoMayEditAndBuild)
{
    startInLudus();
    const struct
    {
        QString lanista;
        QStringList elders;
        QString role;
    } cases[] = {
        {player, {player}, "Lanista"},
        {"Tyr", {"Varro", player}, "Elder"},
        {"Tyr", {player + "us"}, "Member"},
    };
    for (const auto &office : cases) {
        editLudus([&](server::Ludus &ludus) {
            ludus.lanista = office.lanista;
            ludus.elders = office.elders;
            // At level 10 the hall has nothing left to build, so the message below is the same for
            // officers and members.
            ludus.buildings["ludus"] = 10;
        });
        tap("My Ludus");
        const auto members = panel().moduleLayout.rowsOf<LudusMemberLayout>();
        ASSERT_EQ(members.size(), storedLudus().members.size());
        // The list keeps the order of the server's members, where the player was added last.
        EXPECT_EQ(members.last()->gladiatorname, player);
        EXPECT_EQ(members.last()->ludusrank, office.role);

        const bool isOfficer = office.role != u"Member";
        EXPECT_EQ(panel().bttnEdit.visible, isOfficer);
        tap("Gym");
        EXPECT_EQ(overlay<LudusBuildingViewLayout>().bttn2.visible, isOfficer);
        // A member sees the building but neither its costs nor the button.
        EXPECT_EQ(overlay<LudusBuildingViewLayout>().needs.count() > 0, isOfficer);
        tap("CLOSE");
        tap("Main Hall");
        EXPECT_EQ(overlay<LudusBuildingViewLayout>().desc, "Your Ludus is at it's max level.");
        tap("CLOSE");
    }
    panel().moduleLayout.rowsOf<LudusMemberLayout>().first()->view();
    settle();
    EXPECT_TRUE(overlay<ViewEnemyLayout>().visible);
}

TEST_F(OwnLudus, TakesWhatItCanFromAnOddRecord)
{
    startInLudus([](server::Ludus &ludus) { ludus.stock = {{"wood", 7}}; });
    // Entries are read one by one: "wood" has no amount, so the 7 loaded at the start stays, and
    // the empty entry does not stop "stone:12" from being read.
    reloadWith("stockpile", "iron:5,wood,marble:3,,stone:12");
    EXPECT_EQ(model().l_iron, 5);
    EXPECT_EQ(model().l_stone, 12);
    EXPECT_EQ(model().l_wood, 7);

    // A ludus value of 11 in the record leads to entry 2 of the style table, so the expected text
    // is taken from there.
    const QString perkAtLevelTwo =
        model().offensiveStyleArr()[2][storedLudus().offensivePerk].description;
    reloadWith("ludus", "11");
    EXPECT_EQ(panel().card.offPerkDetail, perkAtLevelTwo);
    // Too high, negative and not a number. The two texts are joined so that a single comparison
    // shows both to be empty.
    for (const char *style : {"6", "-1", "sword"}) {
        reloadWith("style1", style);
        EXPECT_EQ(*panel().card.offPerk + *panel().card.offPerkDetail, "") << style;
    }
    reloadWith("fame", "12500");
    EXPECT_EQ(panel().card.fameTxt, "12500");
    reloadWith("bg", "marble");
    // An unknown background gives way to woodpanel, while the emblem of the record is kept.
    EXPECT_EQ(panel().editview.editIconGroup.ludusLogoBuild, "woodpanel|fist");
}

TEST_F(OwnLudus, SavesTheEditedSettings)
{
    startInLudus(lead);
    tap("EDIT");
    EXPECT_EQ(panel().editview.detailsField.text, storedLudus().description);
    fillIn("Message of the day", "Train hard");
    tap("Next Recruitment");
    tap("Edit crest");
    // The stored background, fabric-red, is the last of its row, so the editor offers no step
    // forward.
    EXPECT_FALSE(panel().editview.editIconGroup.background.hasForward);
    tap("Next Emblem");
    tap("DONE");
    // DONE shows the choice on the card before anything has been saved.
    EXPECT_EQ(panel().card.ludusLogo, "fabric-red|fast-feet");
    tap("Edit crest"); // It opens on the stored crest again.
    tap("Previous Background");
    tap("DONE");
    tap("SAVE");

    EXPECT_EQ(storedLudus().message, "Train hard");
    EXPECT_EQ(panel().card.recruitmentTxt, "REQUEST");
    // One step back from fabric-red, with the stored fist: the emblem chosen in the first round is
    // gone, as that round was never saved.
    EXPECT_EQ(panel().card.ludusLogo, "fabric-brown|fist");
    EXPECT_EQ(app().statusbar.ludusLogo, "fabric-brown|fist");
    EXPECT_FALSE(panel().editview.visible);
}

TEST_F(OwnLudus, LeavingAsksFirstAndForgetsTheLudus)
{
    startInLudus();
    // Makes sure that there is a crest to lose, or the check for an empty one at the end would
    // prove nothing.
    ASSERT_NE(app().statusbar.ludusLogo, "");
    tap("QUIT");
    tap("CANCEL");
    // The first QUIT only asks, so cancelling must leave the server without a call.
    EXPECT_TRUE(net.sent("ludusQuit").isEmpty());
    tap("QUIT");
    tap("CONFIRM");

    EXPECT_EQ(stored().ludus, "");
    EXPECT_TRUE(view().findView.visible);
    EXPECT_EQ(app().statusbar.ludusLogo, "");
    // Office, elders and members are forgotten together; an old name left here could still give
    // the player rights in the next ludus.
    EXPECT_EQ(model().lanista, "");
    EXPECT_TRUE(model().ludusEldersArr->isEmpty());
    EXPECT_TRUE(model().ludusMemberArr->isEmpty());
}

} // namespace
