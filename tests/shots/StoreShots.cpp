/*
 * Shoots the temple, its chests and maps, the theatre, the coffers and a sale on an Android phone.
 * The fixture gives each test the same stocked gladiator and a billing service that is ready.
 */
#include "shell/ZEVA.h"
#include "support/GameTest.h"

namespace {

// The phone is installed before the game starts, so that the game finds it there. The billing
// signal comes after the start, when there is a game to hear it.
struct StoreShots : GameTest
{
    StoreShots()
    {
        phone.install(FakePhone::Android);
        startAs(8, [](server::Gladiator &gladiator) {
            gladiator.coins = 24'500;
            gladiator.coffers = 1'250'000;
            gladiator.tokens = 180;
            gladiator.chests = {{server::Rarity::Common, 12}, {server::Rarity::Epic, 1}};
            // Yellow has all its pieces from 1 to 5, while red lacks 2 and 3. The temple test uses
            // both cases.
            gladiator.fragments = {"red_1",    "red_4",    "red_5",    "blue_2",  "yellow_1",
                                   "yellow_2", "yellow_3", "yellow_4", "yellow_5"};
        });
        emit world.androidBilling->serviceReady();
    }

    // For screens that move when they open: one frame is run first, and then two seconds pass
    // before the shot.
    void shootSettled(const QString &name)
    {
        finger().frame();
        pass(2s);
        shoot(name);
    }
};

TEST_F(StoreShots, Temple)
{
    open("PrayView");
    // The prices arrive once the view is open, as a reply from the store would.
    emit world.androidBilling->itemDetailsLoaded({{"zeva_tokens_10", "$0.99"},
                                                  {"zeva_tokens_75", "$4.99"},
                                                  {"zeva_tokens_175", "$9.99"},
                                                  {"zeva_tokens_400", "$19.99"},
                                                  {"zeva_tokens_1100", "$49.99"},
                                                  {"zeva_tokens_2500", "$99.99"}});
    shoot("PrayView");
    for (const char *part : {"offers", "favor", "end"}) {
        // Each round scrolls on from the last, so the parts are shot at 365, 730 and 1095.
        finger().scroll(365);
        shoot(QString("PrayView_") + part);
    }
    tap("REBIRTH");
    shoot("PrayView_rebirth");
    // Rebirth is cancelled, so the gladiator keeps his maps for the steps below.
    tap("CANCEL");
    tap("red map");
    shoot("PrayView_conscription");
    // The complete map is the one that can be conscripted.
    tap("yellow map");
    tap("CONSCRIPT");
    tap("OPEN IT");
    shootSettled("UALayout_tokens");
    tap("COLLECT");
    tap("BUNDLE");
    shootSettled("BundleLayout");
}

TEST_F(StoreShots, Chests)
{
    open("PrayView");
    tap("OPEN");
    shoot("PrayView_chests");
    // With 13 chests in stock, opening one leaves others for OPEN ALL below.
    tap("OPEN ONE");
    shoot("UALayout");
    tap("OPEN IT");
    shootSettled("UALayout_found");
    tap("COLLECT");
    tap("OPEN");
    tap("OPEN ALL");
    shootSettled("PrayView_opened");
}

TEST_F(StoreShots, TheatreCoffersAndSale)
{
    open("TheatreView");
    shoot("TheatreView");
    // Set while the view is open, which has to follow the model without being opened again.
    ModelStage::set(&Model::theatreShows, 0);
    shoot("TheatreView_resting");
    open("CoffersView");
    tap("plus");
    shoot("CoffersView");
    open("HomeView");
    app().showSale("The Closing Games", "The season is nearly over! Enter the promo code "
                                        "<b>LAUREL</b> at the temple for a gift.");
    shootSettled("SalesLayout");
}

} // namespace
