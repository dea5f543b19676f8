/*
 * Turns the controls of a fight card into events and shell calls about the defender. showFate
 * picks the controls that apply to the result. callOff ends the attack with a message.
 */
#include "com/views/classic/CombatResultsLayout.h"

CombatResultsLayout::CombatResultsLayout(QObject *parent, const FightReport &report)
    : FightCard(parent, report)
{
    myID = report.defender;
    attHead.showPlayer(false);
    showDefender(report);
    connect(&mercyBttn, &DynamicSQ::tapped, this,
            [this] { dispatchEvent(CustomEvent::SHOW_MERCY); });
    connect(&withdraw, &DynamicSQ::tapped, this, &FightCard::quitAttack);
}

bool CombatResultsLayout::showFate(const QString &fate)
{
    canAttack = fate != u"KILLED" && fate != u"MISSIOFAILED";
    offersMercy = fate == u"MISSIO";
    // The skill bars mercy, yet the choice still shows, with the spare button disabled and a note
    // giving the reason.
    if (offersMercy && m.skillPoints("sk_unforgiving") > 0) {
        missioNote = "You are unforgiving and may not grant missio";
        mercyBttn.enabled = false;
    } else if (offersMercy) {
        withdraw._bttnLabel = "SHOW MERCY";
    }
    // MISSIO returns true with canAttack still set; KILLED and MISSIOFAILED return true with it
    // cleared.
    return offersMercy || !canAttack;
}

void CombatResultsLayout::callOff(const QString &words)
{
    details += '\n' + words;
    canAttack = false;
}

void CombatResultsLayout::initAttack()
{
    dispatchEvent(CustomEvent::INIT_COMBAT, {*myID});
}

void CombatResultsLayout::initKill()
{
    dispatchEvent(CustomEvent::NO_MERCY, {*myID});
}

void CombatResultsLayout::view()
{
    shell().showEnemy(myID);
}

void CombatResultsLayout::showBounty()
{
    shell().showBounty(myID);
}

#include "moc_CombatResultsLayout.cpp"
