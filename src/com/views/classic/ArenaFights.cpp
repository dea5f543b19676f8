/*
 * Carries a fight from the choice of a defender to the return of the opponents. An event or the
 * Model names the defender, chkReady may refuse, send asks the server, and the reply either calls
 * the fight off or becomes a card in the shared list. The defender and the fame changes of that
 * reply stay in members, because showMercy sends them back later. Fights and mercies share CN, and
 * a new one is ignored while it is busy. The signals tell the screen when to drop its tab's work
 * and when to bring the opponents back.
 */
#include "com/views/classic/ArenaFights.h"

#include "com/views/arena/PitLayouts.h"
#include "com/views/classic/ArenaLayout.h"
#include "com/views/classic/CombatResultsLayout.h"

namespace {

constexpr int mostDuelRounds = 5;

QString formOfAddress()
{
    const QString title = Model::instance().currentStringTitle;
    return title.isEmpty() ? "gladiator" : title;
}

/// The unyielding fight on willpower, and the better they are at it, the less they need.
bool fightsOnWillpower(double unyielding, double willpower)
{
    // With 1 point they need more than 4 willpower, with 3 points more than 2. Outside 1 to 3
    // willpower does not count.
    return unyielding >= 1 && unyielding <= 3 && willpower > 5 - unyielding;
}

} // namespace

ArenaFights::ArenaFights(EventDispatcher *screen, RowList &list)
    : QObject(screen)
    , m_list(list)
{
    screen->listen(CustomEvent::INIT_COMBAT, this, &ArenaFights::initCombat);
    screen->listen(CustomEvent::INIT_DUEL, this, &ArenaFights::initCombat);
    screen->listen(CustomEvent::QUIT_COMBAT, this, &ArenaFights::finished);
    screen->listen(CustomEvent::SHOW_MERCY, this, &ArenaFights::showMercy);
    screen->listen(CustomEvent::NO_MERCY, this, &ArenaFights::noMercy);
}

/// Whether the player can fight now. If not, they are told why.
bool ArenaFights::chkReady() const
{
    if (CN.busy())
        return false;
    if (!isFitToFight(m.currentVigor, m.currentMaxVigor)) {
        shell().showAlert("You Are Injured...",
                          "Heal " + formOfAddress() + ", you must regain vigor to fight on.");
        return false;
    }
    // Endurance has to exceed the focus points: with 3 points, an endurance of 3 is too little
    // unless willpower carries the fight.
    if (m.currentEndurance > m.skillPoints("sk_focus")
        || fightsOnWillpower(m.skillPoints("sk_unyielding"), m.currentWillpower))
        return true;
    shell().showCustomize("endurance");
    return false;
}

void ArenaFights::initCombat(const FightChoice &fight)
{
    if (chkReady())
        send(fight.defender, false, false);
}

void ArenaFights::initCombatFromTribune()
{
    if (!chkReady())
        return;
    send(m.tribuneDefender, true, false);
    // Cleared only after send has used the name. Left in place, it would start the same fight
    // again on the next visit to the arena.
    m.setTribuneDefender("");
}

void ArenaFights::noMercy(const FightChoice &fight)
{
    // Only a pending call holds back a kill; vigor and endurance are not checked as they are for a
    // new fight.
    if (!CN.busy())
        send(fight.defender, false, true);
}

void ArenaFights::send(const QString &defender, bool fromTribune, bool kill)
{
    // An offer of mercy lapses with whatever is sent next. The flag is therefore true only for a
    // kill sent while the offer stood; a new fight sends false and drops the offer.
    const bool deniesMercy = std::exchange(mercy, false) && kill;
    CN.once(this, &ArenaFights::onNodeCombatArena);
    CN.sendCall(remote::combatArena, m.gladiatorName, defender, m.getHash(), fromTribune,
                deniesMercy, kill);
}

void ArenaFights::onNodeCombatArena(const CallResult &reply)
{
    const FightReport report(reply);
    if (report.title == u"NOFIGHT") {
        emit finished();
        shell().showAlert("Rest Your Sword...", "This one is too injured to fight you "
                                                    + formOfAddress()
                                                    + ", find a worthy opponent.");
        return;
    }
    if (report.title == u"MAMALOVE") {
        emit finished();
        shell().showCustomize("mama");
        return;
    }

    m.updateGladiator(GladiatorRecord::of(reply), true);
    m.cacheBlocks(reply);
    mercyDefender = report.defender;
    mercyFameAtt = report.gains.fameChange;
    mercyFameDef = report.defenderGains.fameChange;
    showCard(report);
    if (report.winsBounty)
        shell().showBountyResults(report.bounty_tokens, report.bounty_coins);
    if (report.winsChest)
        shell().showRewards("The crowd roars in response to your victory!\nThe editor of the games "
                            "has granted you a reward!");
}

void ArenaFights::showCard(const FightReport &report)
{
    // Goes out before the list is emptied, so that the screen stops its rankings and drops its
    // tab's request, whose late reply would otherwise replace the card.
    emit cardComing();
    m_list.clear();
    auto &card = m_list.add<CombatResultsLayout>(report);
    if (isInArenaTutorial()) {
        endTutorial(card);
    } else if (card.showFate(report.fate)) {
        mercy = card.offersMercy;
        // Sent on a node other than CN, because showMercy and noMercy do nothing while CN is busy.
        CallNode::fresh(this).sendCall(remote::removeMark, report.defender, m.gladiatorName);
    }
}

void ArenaFights::endTutorial(CombatResultsLayout &card)
{
    // Copied before the Model changes: "arena" becomes "arenaComplete", which isInArenaTutorial no
    // longer accepts, while the saved key is still built from "arena" as "zevatutarena".
    const QString stage = m.tutorialOverride;
    m.setTutorialOverride(stage + "Complete");
    m.saveGameData("zevatut" + stage, "1");
    card.callOff(
        stage == u"arena"
            ? R"( "Enough!", the Doctori says as he nods and motions you to withdraw from Tyr.)"
            : R"( "Welldone!", the Doctori chuckles. "Withdraw from the fight, I've seen enough.")");
}

void ArenaFights::showMercy()
{
    if (CN.busy())
        return;
    mercy = false;
    CN.once(this, &ArenaFights::onShowMercy);
    CN.sendCall(remote::showMercy, m.gladiatorName, mercyDefender, mercyFameAtt, mercyFameDef,
                m.getHash());
}

void ArenaFights::onShowMercy(const CallResult &reply)
{
    mercyDefender.clear();
    m.updateGladiator(GladiatorRecord::of(reply), true);
    // Has to precede finished, which can load the opponents at once, and that load uses up the
    // reward noted here.
    emit spared();
    emit finished();
}

void ArenaFights::onCombatDuel(const CallResult &reply)
{
    FightReport report(reply);
    // Keeps the first five; a shorter duel stays whole.
    report.rounds = report.rounds.mid(0, mostDuelRounds);
    emit cardComing();
    m_list.clear();
    m_list.add<DuelResultsLayout>(report);
}

#include "moc_ArenaFights.cpp"
