/*
 * Builds the Pits' fighter rows and the card shown after a fight there. A row joins the fighter's
 * record with the player's progress to find the stage and its price; fight() checks the coin and
 * dispatches the fighter and stage. The result card reuses FightCard and adds the opponent's
 * remaining vigor and the price of the stage that the report names.
 */
#include "com/views/arena/PitLayouts.h"

#include "com/models/rules/Fights.h"
#include "com/views/kit/Theme.h"
#include "figure/PitBoss.h"

namespace {

void showFighter(ClipHost &host, const QString &id, double ratio)
{
    host.show<PitBoss>(id).setDmg(PitBoss::damageAt(ratio));
}

} // namespace

PitFighterLayout::PitFighterLayout(QObject *parent, const PitFighterRecord &fighter)
    : Component(parent)
{
    const PitProgress progress(m.pitsProgress, fighter.id);
    myID = fighter.id;
    fighterName = fighter.name;
    winLbl = "Has Slain " + fighter.duels_won + " gladiators";
    lossLbl = "Was Defeated " + fighter.duels_lost + " times";
    stg = progress.stage;
    stageText.setBinding([this] { return "Stage " + stg; });
    isUnderWay = progress.isUnderWay;
    stageColor = isUnderWay ? Theme::orange : Theme::muted;
    myCost = rules::pitStagePrice(fighter.duels_cost, toNumber(progress.stage));
    costLabel = "Cost: " + toText(myCost);
    // The button follows the record's own cost and the current coin; fight() makes its own check
    // against the stage price.
    canAttack.setBinding([this, cost = fighter.cost] { return !(cost > m.currentCoin); });
    showFighter(figure, fighter.id, toNumber(fighter.duels_won) / toNumber(fighter.duels_lost));
}

void PitFighterLayout::fight()
{
    if (m.currentCoin < myCost) {
        shell().showAlert("You Lack The Coin...", "You must pay in coin to enter the Pits.");
        return;
    }
    dispatchEvent(CustomEvent::BEGIN_FIGHT, {myID, stg});
}

DuelResultsLayout::DuelResultsLayout(QObject *parent, const FightReport &report)
    : FightCard(parent, report)
{
    showsGains = report.title != u"DEFEAT";
    attHead.showPlayer();
    // A maximum of 0 counts as full vigor, which avoids dividing by zero; 30 of 120 gives 0.25.
    vigorLeft = report.duelVigorMax > 0 ? report.duelVigor / report.duelVigorMax : 1;
    showFighter(figure, report.defender_id, vigorLeft);
    fighterState = report.title == u"VICTORY" ? "Slain" : "Next: stage " + report.stage;
    showInFull(report);

    for (const PitFighterRecord &fighter : rowsOf<PitFighterRecord>(m.pitsObj())) {
        // The base price is looked up in the Model's list of fighters by the defender's id;
        // without a match, myCost is left as it was.
        if (fighter.id == report.defender_id)
            myCost = rules::pitStagePrice(fighter.duels_cost, toNumber(report.stage));
    }
}

void DuelResultsLayout::closeMe()
{
    shell().goTo(ScreenId::PitsView);
}

#include "moc_PitLayouts.cpp"
