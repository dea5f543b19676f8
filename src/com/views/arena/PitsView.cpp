#include "com/views/arena/PitsView.h"

#include "com/models/ArenaReplies.h"
#include "com/views/arena/ArenaTexts.h"
#include "com/views/arena/PitLayouts.h"
#include "com/views/kit/ListParts.h"

PitsView::PitsView(QObject *parent)
    : Screen(parent)
{
    listen(CustomEvent::BEGIN_FIGHT, this, &PitsView::beginPitFight);
    listen(CustomEvent::QUIT_FIGHT, this, &PitsView::loadFighters);
    // When a fight's time runs out, the screen reopens before the server has reset the stage.
    m_followProgress = m.pitsProgress.addNotifier([this] {
        if (!showsResults)
            loadFighters();
    });
}

void PitsView::creationComplete()
{
    offerTutorial("pits",
                  "The Pits are where Gladiators go to find a more challenging fight than that "
                  "offered upon the sands of the Arena. When you enter a fight in the Pits, it is "
                  "to the death. If you survive, you are rewarded, but if you fall, your blood "
                  "will be cheered by the crowds!");
    loadFighters();
}

void PitsView::loadFighters()
{
    showsResults = false;
    moduleLayout.clear();
    moduleLayout.add<DescLayout>(
        "The Pits is where you can pay coin to enter into combat with a Pit Fighter to the death. "
        "Pit Fighters are more challenging opponents to defeat and the fight lasts until one of "
        "you fall. Slaying a Pit Fighter will reward you with Fame, Experience and Satchels.");
    for (const PitFighterRecord &fighter : rowsOf<PitFighterRecord>(m.pitsObj())) {
        if (fighter.isListed)
            moduleLayout.add<PitFighterLayout>(fighter);
    }
    moduleLayout.add<StubBlock>();
}

void PitsView::beginPitFight(const PitFightChoice &fight)
{
    CN.once(this, &PitsView::onNodeFight);
    // The server takes the fighter and the stage as one text.
    CN.sendCall(remote::combatPits, m.gladiatorName, fight.id + ':' + fight.stage, m.getHash());
}

void PitsView::onNodeFight(const CallResult &reply)
{
    const PitFightReply fight(reply);
    // Of the blocks that the reply may carry, only the pit fighters are taken.
    if (fight.pits.present()) {
        m.cache(Model::Block::Pits, fight.pits);
    }
    if (fight.fought) {
        showsResults = true;
        moduleLayout.clear();
        moduleLayout.add<DuelResultsLayout>(fight.report);
    }
    // The status bar takes the time over with the record.
    m.startPitCountdown(fight.pitSeconds);
    m.updateGladiator(fight.gladiator, true);
    if (fight.report.isVictory())
        shell().showRewards(arenaTexts::victoryReward);
}

#include "moc_PitsView.cpp"
