/*
 * Shoots the practice sheets that stand in for purchases, adverts, sharing, messages and ratings
 * on the desktop. Each sheet is called up through its service or adapter, shot, and closed before
 * the next one is called.
 */
#include "com/views/ads/OfferNetworkAdapter.h"
#include "support/DesktopTest.h"

namespace {

using DesktopShots = DesktopTest;

TEST_F(DesktopShots, Sheets)
{
    startOn("android", 8);
    world.androidBilling->purchase("zeva_tokens_1100");
    shoot("PracticeSheet_purchase");
    tap("Cancel");

    world.interstitials->show({}, {});
    pass(1s);
    shoot("PracticeSheet_advert");
    // With the second above, the advert has run for four seconds when Close is tapped.
    pass(3s);
    tap("Close");

    OfferNetworkAdapter adapter(nullptr);
    adapter.showTheatre();
    pass(6s);
    shoot("PracticeSheet_video");
    tap("Close");
    adapter.showWall();
    shoot("PracticeSheet_wall");
    tap("Close");

    world.sharing->showFacebookShare(
        {.title = "Join me upon the sands of the Arena!",
         .text = QString("Join me as I forge myself a God of the Arena! ").repeated(4),
         .link = "https://example.org"});
    shoot("PracticeSheet_share");
    tap("Post");
    world.sharing->showTextMessage("Join me upon the sands of the Arena in Velcarion!",
                                   "https://example.org/zeva");
    shoot("PracticeSheet_message");
    tap("Send");

    // The launch is reported twice before the rating sheet is shot.
    world.ratingPrompt->applicationLaunched();
    world.ratingPrompt->applicationLaunched();
    shoot("PracticeSheet_rating");
}

} // namespace
