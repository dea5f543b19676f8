#include "com/views/hud/Notices.h"

void DailyResultsLayout::open(const CallResult &daily)
{
    chests = true;
    myImg = daily["comms"].text();
    picture = MaterialLayout::pictureOf(myImg);
    qty = daily["comm_amt"].integer();
    qtyC = daily["logins"].integer();
}

void LevelUpLayout::goToSkills()
{
    m.goToBypass = "skills";
    close();
    shell().goTo(ScreenId::GladiatorView);
}

void TutorialLayout::closeMe()
{
    m.saveGameData("zeva_" + *currScreen, "1");
    close();
    dispatchEvent(CustomEvent::TUTORIAL_CLOSED, {*currScreen});
}

#include "moc_Notices.cpp"
