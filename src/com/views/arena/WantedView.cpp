/*
 * Asks for the bounties once the screen is made, then offers the tutorial and lists them when the
 * reply comes.
 */
#include "com/views/arena/WantedView.h"

#include "com/views/arena/ArenaTexts.h"
#include "com/views/arena/BountyList.h"

void WantedView::creationComplete()
{
    CN.once(this, &WantedView::onNodeChallenge);
    CN.sendCall(remote::getBounty);
}

void WantedView::onNodeChallenge(const CallResult &reply)
{
    offerTutorial("wanted", arenaTexts::wantedTutorial);
    listBounties(moduleLayout, reply);
}

#include "moc_WantedView.cpp"
