#include "com/views/hud/Notices.h"

void DailyResultsLayout::open(const CallResult &daily)
{
    chests = true;
    myImg = daily["comms"].text();
    picture = MaterialLayout::pictureOf(myImg);
    qty = daily["comm_amt"].integer();
    qtyC = daily["logins"].integer();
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
    m.saveGameData("zeva_" + *currScreen, "1");
    close();
    dispatchEvent(CustomEvent::TUTORIAL_CLOSED, {*currScreen});
}

#include "moc_Notices.cpp"
