/*
 * Walks through the temple screen's offers, map conscription and herald section by arranging a
 * gladiator on the server, opening the screen and tapping its labels. Canned replies stand for
 * verdicts that are hard to reach, and the other requests go to the test server. Outcomes are
 * checked in several places at once: the labels and overlays, the model, the stored gladiator, the
 * saved settings and the recorded requests. Several tests keep a reference into the open screen,
 * which is good for as long as that screen is not replaced.
 */
#include "com/views/store/PrayView.h"

#include "com/views/hud/AlertLayout.h"
#include "com/views/kit/MaterialLayout.h"
#include "com/views/store/BundleLayout.h"
#include "com/views/store/UALayout.h"
#include "shell/ZEVA.h"
#include "support/GameTest.h"

using server::Gladiator;
using server::Rarity;
using testing::_;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct Temple : GameTest
{
    PrayView &enter(const Arrangement &arrangement = {})
    {
        startAs(5, arrangement);
        return open<PrayView>();
    }
    // The second argument of an offer request is the kind of offer, listed here in the order sent.
    QStringList offersSent() const
    {
        QStringList kinds;
        for (const QStringList &arguments : net.sent("forgeBuyOffer2"))
            kinds.append(arguments[1]);
        return kinds;
    }
    // Closes the alert of the previous code first, so that the text read afterwards belongs to
    // this one. The current screen is looked up anew in each call.
    void redeem(const QString &code)
    {
        overlay<AlertLayout>().close();
        screen<PrayView>().herald.promofield.edit(code);
        screen<PrayView>().herald.usePromo();
        settle();
    }
    QString alertText() const { return overlay<AlertLayout>().desc; }
};

TEST_F(Temple, TheChestAndResetButtonsFollowTokensAndChests)
{
    struct Case
    {
        int tokens, chests;
        QString label, text;
        bool canChest, canReset, canBundle;
    };
    // No chests are held on the server, so each row's chest count comes from the model value set
    // below.
    startAs(5, [](Gladiator &g) { g.chests.clear(); });
    // The rows sit on both sides of the prices: chest and reset need 50 tokens, the bundle 25. In
    // the last row a held chest opens with no tokens at all, while reset and bundle stay disabled.
    for (const Case &test : {Case{49, 0, "BUY", "Costs 50 Tokens", false, false, true},
                             Case{50, 0, "BUY", "Costs 50 Tokens", true, true, true},
                             Case{24, 0, "BUY", "Costs 50 Tokens", false, false, false},
                             Case{25, 0, "BUY", "Costs 50 Tokens", false, false, true},
                             Case{0, 1, "OPEN", "1 Left to Open", true, false, false}}) {
        ModelStage::set(&Model::currentTokens, test.tokens);
        ModelStage::set(&Model::currChestsRare, test.chests);
        // The screen is opened again for each row, after the model has been set.
        const TempleOffers &offers = open<PrayView>().offers;
        EXPECT_EQ(offers.bttnChest._bttnLabel, test.label);
        EXPECT_EQ(offers.txtChest, test.text);
        EXPECT_EQ(offers.bttnChest.enabled, test.canChest) << test.tokens;
        EXPECT_EQ(offers.bttnReset.enabled, test.canReset) << test.tokens;
        EXPECT_EQ(offers.bttnBundle.enabled, test.canBundle) << test.tokens;
    }
}

TEST_F(Temple, SeveralChestsOpenOneByOneOrAllAtOnce)
{
    const PrayView &temple = enter([](Gladiator &g) {
        g.chests = {{Rarity::Common, 1}, {Rarity::Epic, 2}};
    });
    // The cards that a chest brings are kept, and leave the Armory's reload as it was.
    ModelStage::markStale(Model::Block::Armory);
    tap("OPEN");
    // With three chests held, the first tap asks how many to open and sends nothing.
    EXPECT_THAT(offersSent(), IsEmpty());
    tap("OPEN ONE");
    tap("OPEN IT");
    // Leaves time for the digging to finish, as the find is named only once it is unearthed.
    pass(2s);
    EXPECT_TRUE(shows("An Epic Item has been found!"));
    tap("COLLECT");
    EXPECT_EQ(temple.offers.txtChest, "2 Left to Open");
    // The client's card list must match the server's without a reload. The update on the next line
    // still reports work to do, which shows that the stale mark set above was not cleared by the
    // new card.
    EXPECT_EQ(model().armoryObj().rows().size(), stored().cards.size());
    EXPECT_TRUE(model().updateArmory());

    tap("OPEN");
    tap("OPEN ALL");
    EXPECT_THAT(offersSent(), ElementsAre("chest", "allchests"));
    // Two Epic chests were held and one has been opened, so at least one Epic item is due from the
    // rest.
    EXPECT_GE(toNumber(*temple.offers.epic_items), 1);
    EXPECT_EQ(model().armoryObj().rows().size(), stored().cards.size());
    EXPECT_TRUE(model().updateArmory());
    tap("COLLECT");
    EXPECT_FALSE(temple.offers.openedchests);
}

TEST_F(Temple, ASingleChestOpensAtOnceAndAReplyWithoutItsItemRevealsNothing)
{
    PrayView &temple = enter([](Gladiator &g) { g.chests = {{Rarity::Rare, 1}}; });
    QStringList piles;
    // Each pile is written as rarity, count and a mark if any are held. Rarities with no chest
    // keep their pile and show 0.
    for (const ChestPile *pile : temple.offers.piles.rowsOf<ChestPile>())
        piles << *pile->rarity + ' ' + pile->countText + (pile->hasChests ? " held" : "");
    EXPECT_THAT(piles, ElementsAre("Common 0", "Uncommon 0", "Rare 1 held", "Epic 0"));
    // The reply confirms the offer but carries no item: no reveal may open, and the cards already
    // held must stay.
    net.replyOnce("forgeBuyOffer2", {{"OFFER", "chest"}});
    tap("OPEN");
    EXPECT_THAT(offersSent(), ElementsAre("chest"));
    EXPECT_FALSE(overlay<UALayout>().visible);
    EXPECT_THAT(model().armoryObj().rows(), testing::Not(IsEmpty()));
}

TEST_F(Temple, SellsTheBundleAndRefills)
{
    const PrayView &temple = enter([](Gladiator &g) {
        // The bundle takes 25 tokens and the two refills take the remaining 20, so the balance
        // ends at 0.
        g.tokens = 45;
        // With no materials beforehand, the stored amounts after the purchase are the bundle's own
        // contents.
        g.materials.clear();
        g.endurance.value = g.willpower.value = 0;
    });
    tap("BUNDLE");
    for (const RowList *chips :
         {&temple.materials, &std::as_const(overlay<BundleLayout>()).materials}) {
        EXPECT_EQ(chips->count(), 13);
        for (const MaterialLayout *chip : chips->rowsOf<MaterialLayout>())
            EXPECT_EQ(chip->qty, double(stored().materials.value(chip->myImg, -1)));
    }
    for (const BundleMaterial *chip : overlay<BundleLayout>().materials.rowsOf<BundleMaterial>())
        EXPECT_EQ(chip->gainText, '+' + chip->qtyLbl);
    EXPECT_TRUE(shows("Mahogany"));
    EXPECT_FALSE(shows("mahogany"));
    tap("COLLECT");
    tap("Refill endurance");
    tap("Refill willpower");
    EXPECT_EQ(model().currentEndurance, *model().currentMaxEndurance);
    EXPECT_EQ(model().currentWillpower, *model().currentMaxWillpower);
    EXPECT_EQ(model().currentTokens, 0);
}

TEST_F(Temple, TheResetAsksFirstAndEndsOnTheGladiator)
{
    // Exactly the price of a reset, so the confirmed one leaves 0 and the cancelled one must have
    // cost nothing.
    enter([](Gladiator &g) { g.tokens = 50; });
    tap("RESET");
    tap("CANCEL");
    EXPECT_THAT(net.sent("resetSkills"), IsEmpty());
    tap("RESET");
    tap("CONFIRM");
    EXPECT_EQ(model().currentTokens, 0);
    EXPECT_EQ(screenName(), "GladiatorView");
}

TEST_F(Temple, RebirthSendsNothingAndKeepsTheOldNameForTheCreation)
{
    enter();
    tap("REBIRTH");
    // Counted before the confirmation, so that the comparison at the end covers just the step that
    // gives up the gladiator. The old name moves from one saved setting to the other and is held
    // in the model too.
    const qsizetype requests = net.requests.size();
    tap("CONFIRM");
    EXPECT_EQ(screenName(), "WelcomeView");
    EXPECT_EQ(model().holdNameForRebirth, player);
    EXPECT_EQ(store.values["zevacharacter"], "");
    EXPECT_EQ(store.values["zevarebirth"], player);
    EXPECT_EQ(net.requests.size(), requests);
}

TEST_F(Temple, TheRebornGladiatorBearsNoCrestOfTheOldOnesLudus)
{
    // The membership has to exist on the server before the game starts, so the steps of a start
    // are done one at a time here.
    enrol(5);
    server.call("ludusJoin", {player, "Wolves of Capua"});
    start();
    closeGreetings();
    open<PrayView>();
    // Shows that there is a crest to lose; without this the empty crest at the end would prove
    // nothing.
    EXPECT_NE(app().statusbar.ludusLogo, "");

    tap("REBIRTH");
    tap("CONFIRM");
    tap("BEGIN");
    tap("Continue");
    tap("CONTINUE");
    fillIn("Your name", "Secundus");
    tap("CONTINUE");
    EXPECT_EQ(screenName(), "TaskView");
    EXPECT_EQ(model().ludus, "");
    EXPECT_EQ(app().statusbar.ludusLogo, "");
    EXPECT_THAT(model().ludusMemberArr.value(), IsEmpty());
}

TEST_F(Temple, EachVerdictOnAPromoCodeHasItsAlert)
{
    const PrayView &temple = enter();
    tap("Promo code");
    EXPECT_EQ(temple.herald.promofield.text, "");
    tap("REDEEM");
    // An empty field and a blank one are both turned away on the client, before a request is made.
    redeem(" ");
    EXPECT_THAT(net.sent("usePromo"), IsEmpty());

    // The order matters: the second entry is the first in capitals, and is refused because that
    // code has just been used. The last entry is the player's own code.
    const QList<std::pair<QString, QString>> verdicts{{"arena", "has been redeemed"},
                                                      {"ARENA", "already used"},
                                                      {"SATURNALIA", "an issue"},
                                                      {"NONSENSE", "does not exist"},
                                                      {model().promoUID, "tsk tsk"}};
    for (const auto &[code, verdict] : verdicts) {
        redeem(code);
        EXPECT_TRUE(alertText().contains(verdict)) << code.toStdString();
    }
    // One code of the five is redeemed and four are turned down, so the balance holds a single
    // credit.
    EXPECT_EQ(model().currentTokens, 45);
}

TEST_F(Temple, ATransferCodeSwitchesToItsGladiator)
{
    server.create("Lucilla", "Amazon", 2);
    enter();
    // A switch that names no gladiator must leave the saved character as it was.
    net.replyOnce("usePromo", {{"PROMO", amf::Value::object({{"status", "REBIRTH"}})}});
    redeem("NOBODY");
    EXPECT_EQ(store.values["zevacharacter"], player);

    // The real code goes to the server, and the client then loads the other gladiator and leaves
    // this screen.
    redeem(server.gladiator("Lucilla").account.transferCode);
    EXPECT_EQ(store.values["zevacharacter"], "Lucilla");
    EXPECT_EQ(model().gladiatorClass, "Amazon");
    EXPECT_NE(screenName(), "PrayView");
}

TEST_F(Temple, EachShareIsRecordedOnce)
{
    phone.install(FakePhone::Android);
    enter();
    tap("SHARE");
    EXPECT_TRUE(phone.calls.last().contains("Code " + *model().promoUID + " to earn"));
    EXPECT_EQ(store.values["facebookpause"], "1");

    // The share begun by the tap never gets an outcome, and its screen is replaced here. It must
    // add no record, neither of its own nor to those of the shares that follow.
    Herald &herald = open<PrayView>().herald;
    herald.callFacebook();
    emit world.sharing->shareCancelled();
    herald.callFacebook();
    emit world.sharing->shareFailed("offline");
    // Makes the share call itself fail, with no signal emitted. This still has to be recorded, and
    // like the cancelled and failed shares before it, it raises no alert.
    phone.failing = {"sharing.share"};
    herald.callFacebook();
    EXPECT_EQ(alertTitle(), "");
    phone.failing.clear();
    herald.callFacebook();
    emit world.sharing->shareFinished();

    const auto recorded = [](const char *outcome) {
        return QStringList{player, "FaceBook Shared!", outcome};
    };
    // Four shares with an outcome give four records, in order.
    EXPECT_THAT(net.sent("addHistory"),
                ElementsAre(recorded("Cancelled"), recorded("Failed: offline"),
                            recorded("Failed: it failed"), recorded("Success")));
    EXPECT_EQ(alertTitle(), "You Honor Us...");
    EXPECT_EQ(store.values["facebookpause"], "0");

    overlay<AlertLayout>().close();
    ModelStage::set(&Model::use_fb, false);
    EXPECT_EQ(finger().find("SHARE"), nullptr);
}

TEST_F(Temple, TheTextMessageLinksToThePhonesOwnStore)
{
    world.config.websiteLink = "https://example.org/game";
    world.config.appStoreLink = "apple-link";
    world.config.playStoreLink = "play-link";
    phone.install(FakePhone::Android);
    enter();
    tap("INVITE");
    // On Android the text has the site's host, without scheme or path, before the store link.
    EXPECT_TRUE(phone.calls.last().endsWith("Velcarion! example.org play-link"));
    // The device type changes while the screen is open, so the link must be chosen at the tap.
    model().setDeviceType("Apple");
    tap("INVITE");
    EXPECT_TRUE(phone.calls.last().endsWith("Velcarion! apple-link"));
}

TEST_F(Temple, TheOfferWallShowsWhenItsContentIsReady)
{
    phone.install(FakePhone::Ios);
    enter();
    tap("OFFERS");
    EXPECT_EQ(store.values["offerseen"], "1");
    EXPECT_EQ(store.values["theatrepause"], "1");
    // Tapping makes the request and saves both flags; the content is shown when the placement
    // reports it ready, and once.
    emit phone.placements["Token Wall"]->contentReady();
    EXPECT_EQ(phone.count("placement.showContent Token Wall"), 1);
    emit phone.placements["Token Wall"]->contentDismissed();

    // A request that succeeds but brings no content must end in an alert, so that the player is
    // not left waiting.
    phone.hasContent = false;
    tap("OFFERS");
    emit phone.placements["Token Wall"]->requestSucceeded();
    EXPECT_EQ(alertTitle(), "The Show has Been Cancelled");

    overlay<AlertLayout>().close();
    ModelStage::set(&Model::showOfferwall, false);
    EXPECT_FALSE(open<PrayView>().herald.offertokens);
}

TEST_F(Temple, AMapsTermsFollowItsOwnPieces)
{
    const Conscription &panel = enter([](Gladiator &g) {
                                    g.fragments = {"red_1", "red_4"};
                                }).conscription;
    // A map name followed by five numbers, all above zero, which count as a full set. Red has two
    // of its pieces and blue has none.
    ModelStage::set(&Model::map_green, QStringList{"green", "3", "2", "1", "1", "1"});
    // More pieces mean a better chance at a lower cost: none gives 0% and no price, two give 20%
    // for 8000, all five give 100% for 2000.
    const QList<QStringList> terms{{"blue", "0% chance for Epic Armor", "-----"},
                                   {"green", "100% chance for Epic Armor", "2000"},
                                   {"red", "20% chance for Epic Weaponry", "8000"}};
    for (const QStringList &expected : terms) {
        tap(expected[0] + " map");
        EXPECT_EQ((QStringList{panel.mapType.map, panel.chance, panel.concost}), expected);
        EXPECT_EQ(panel.conBttn.enabled, expected[0] != u"blue");
    }
    EXPECT_EQ(panel.mapType.pieces->size(), 2);

    // Red was tapped last, so the price is 8000. The purse is checked on the client: the panel
    // stays open and nothing is sent.
    tap("CONSCRIPT");
    EXPECT_EQ(alertTitle(), "Not Enough Coin");
    EXPECT_TRUE(panel.mapfragments);
    EXPECT_THAT(net.sent("conscript"), IsEmpty());
}

TEST_F(Temple, AConscriptionFailsWithAReasonOrBringsACard)
{
    enter([](Gladiator &g) {
        // Exactly the price of one conscription with a full set. The real attempt at the end needs
        // all of it, so the three failures before must leave coin and pieces usable.
        g.coins = 2000;
        g.fragments = {"red_1", "red_2", "red_3", "red_4", "red_5"};
    });
    const QList<std::pair<const char *, QString>> failures{
        {"NOMAPS", "missing map"}, {"POOR", "enough Coin"}, {"CHANCEFAILED", "not able"}};
    for (const auto &[status, reason] : failures) {
        net.replyOnce("conscript", {{"CONSCRIPT", amf::Value::object({{"status", status}})}});
        // The map is chosen again for each attempt.
        tap("red map");
        tap("CONSCRIPT");
        EXPECT_TRUE(alertText().contains(reason)) << status;
        overlay<AlertLayout>().close();
    }

    tap("red map");
    tap("CONSCRIPT");
    EXPECT_THAT(net.sent("conscript").last(), ElementsAre(player, "red", _));
    EXPECT_TRUE(overlay<UALayout>().visible);
    EXPECT_EQ(model().currentCoin, 0);
    // A success uses up the pieces, and no map may still show any.
    for (const DynamicMAP *map : screen<PrayView>().conscription.maps.rowsOf<DynamicMAP>())
        EXPECT_THAT(*map->pieces, IsEmpty());
    EXPECT_EQ(model().armoryObj().rows().size(), stored().cards.size());
}

} // namespace
