/*
 * Opens the Arena either with the rankings or with a duel that another screen asked for through
 * the Model's tribuneDefender. Duels come from there, from a fight event or from the end of the
 * tutorial, and meet in initDuel, whose reply onDuel turns into a result card. Paths that end
 * without a card, and the closing of a card, go through callSettings, so the rankings are fetched
 * even when the visit began with a duel.
 */
#include "com/views/arena/ArenaDuelsView.h"

#include "com/views/arena/ArenaDuelLayout.h"
#include "com/views/arena/ArenaTexts.h"
#include "com/views/arena/FightCard.h"
#include "com/views/arena/RewardsBarLayout.h"
#include "com/views/arena/SearchBarLayout.h"

ArenaDuelsView::ArenaDuelsView(QObject *parent)
    : Screen(parent)
{
    offerAdapter.serveSatchels();
    listen(CustomEvent::INIT_COMBAT, this, &ArenaDuelsView::initCombat);
    listen(CustomEvent::QUIT_COMBAT, this, &ArenaDuelsView::quitCombat);
    // The exchange empties the stored name, so closing the tutorial again starts no second duel.
    shell().listen(CustomEvent::TUTORIAL_CLOSED, this, [this](const TutorialClosed &tutorial) {
        if (tutorial.screen == u"arena" && !m_duelAfterTutorial.isEmpty())
            initDuel(std::exchange(m_duelAfterTutorial, {}));
    });
}

void ArenaDuelsView::creationComplete()
{
    // The defender is this visit's alone: no later visit fights him unasked.
    const QString defender = m.tribuneDefender;
    m.setTribuneDefender("");
    if (offerTutorial("arena", arenaTexts::arenaTutorial)) {
        // May be empty, in which case closing the tutorial starts nothing.
        m_duelAfterTutorial = defender;
        callSettings();
    } else if (!defender.isEmpty()) {
        initDuel(defender);
    } else {
        callSettings();
    }
}

/// Once a visit. One that opens with a duel asks only when the rankings are about to show.
void ArenaDuelsView::callSettings()
{
    if (std::exchange(m_hasAskedForRanks, true))
        return;
    // The rankings have a node of their own, which leaves CN to the duels.
    CallNode &node = CallNode::fresh(this);
    node.once(this, &ArenaDuelsView::onCallSettings);
    node.sendCall(remote::getRanksAll);
}

void ArenaDuelsView::onCallSettings(const CallResult &reply)
{
    moduleLayout.add<ArenaDuelLayout>();
    if (m.useArenaSearch)
        moduleLayout.add<SearchBarLayout>();
    moduleLayout.add<RewardsBarLayout>();
    rankings.loadRanks(reply);
}

void ArenaDuelsView::initCombat(const FightChoice &fight)
{
    initDuel(fight.defender);
}

void ArenaDuelsView::initDuel(const QString &defender)
{
    if (m.currentEndurance > 0) {
        CN.once(this, &ArenaDuelsView::onDuel);
        CN.sendCall(remote::combatArena, m.gladiatorName, defender, m.getHash(), false, false,
                    false);
        m.setTribuneDefender("");
    } else {
        // Without endurance no call is sent; the rankings are loaded behind the offer, as a visit
        // that opened with this duel has none yet.
        shell().showCustomize("endurance");
        callSettings();
    }
}

void ArenaDuelsView::onDuel(const CallResult &reply)
{
    const FightReport report(reply);
    if (report.title == u"NODUEL") {
        shell().showAlert("Rest Your Sword...",
                          "You have defeated this one too recently, find another to fight.");
        callSettings();
        return;
    }
    showsResults = true;
    // The list holds one card at a time, so the last duel's goes first.
    moduleLayout2.clear();
    moduleLayout2.add<ArenaDuelResultsLayout>(report);
    m.updateGladiator(GladiatorRecord::of(reply), true);
    if (report.isVictory())
        shell().showRewards(arenaTexts::victoryReward);
}

void ArenaDuelsView::quitCombat()
{
    showsResults = false;
    callSettings();
}

#include "moc_ArenaDuelsView.cpp"
