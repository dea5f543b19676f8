/*
 * Fills the daily reward panel from the server's reply, and carries out what leaving the level-up
 * and tutorial panels sets off.
 */
#include "com/views/hud/Notices.h"

#include "com/models/HudRecords.h"

void DailyResultsLayout::open(const CallResult &daily)
{
    const DailyRewardRecord reward(daily);
    chests = true;
    myImg = reward.comms;
    picture = MaterialLayout::pictureOf(myImg);
    qty = reward.comm_amt;
    qtyC = reward.logins;
    qtyText = "x" + QString::number(qty);
    qtyCText = "x" + QString::number(qtyC);
}

void LevelUpLayout::goToSkills()
{
    m.setGoToBypass("skills");
    close();
    shell().goTo(ScreenId::GladiatorView);
}

void TutorialLayout::closeMe()
{
    // The key holds the screen's name, so each screen's explanation is remembered apart.
    m.saveGameData("zeva_" + *currScreen, "1");
    close();
    dispatchEvent(CustomEvent::TUTORIAL_CLOSED, {*currScreen});
}

#include "moc_Notices.cpp"
