/*
 * Switches one list between four tabs, each filled by a server reply. A tapped banner goes through
 * request, which drops the previous tab's work, sends the call and hands the reply to that tab's
 * load method. The opponents can also come straight from the Model. Fights run in m_fights over
 * the same list, and its signals lead back here: a card makes the screen leave its tab, and the
 * end of a fight loads the opponents again.
 */
#include "com/views/classic/ArenaView.h"

#include "com/views/arena/ArenaTexts.h"
#include "com/views/arena/BountyList.h"
#include "com/views/arena/RewardsBarLayout.h"
#include "com/views/arena/SearchBarLayout.h"
#include "com/views/classic/ArenaLayout.h"
#include "com/views/classic/ArenaPastWinnersLayout.h"

ArenaView::ArenaView(QObject *parent)
    : Screen(parent)
{
    offerAdapter.serveSatchels();
    connect(&bttnArena, &BannerButton::tapped, this, &ArenaView::callSettings);
    connect(&bttnChallenges, &BannerButton::tapped, this,
            [this] { request(remote::getBounty.with(), &ArenaView::loadChallenges); });
    connect(&bttnRankings, &BannerButton::tapped, this,
            [this] { request(remote::getRanksAll.with(), &ArenaView::loadRanks); });
    connect(&bttnTribute, &BannerButton::tapped, this,
            [this] { request(remote::getTributes.with(), &ArenaView::loadTributes); });

    connect(&m_fights, &ArenaFights::cardComing, this, &ArenaView::leaveTab);
    connect(&m_fights, &ArenaFights::spared, this, [this] { giveReward = true; });
    connect(&m_fights, &ArenaFights::finished, this, &ArenaView::callSettings);
}

void ArenaView::creationComplete()
{
    // The tutorial is offered first on every visit. Only when that returns false does a waiting
    // tribune defender start a fight; otherwise the opponents load and the name stays in the
    // Model.
    if (!offerTutorial("arena", arenaTexts::arenaTutorial) && !m.tribuneDefender->isEmpty())
        m_fights.initCombatFromTribune();
    else
        callSettings();
}

void ArenaView::leaveTab()
{
    rankings.stop();
    m_tabNode.reset();
}

void ArenaView::request(const Call &call, void (ArenaView::*load)(const CallResult &))
{
    // Dropping the old node before making the new one keeps a slow reply for the last tab from
    // filling this one.
    leaveTab();
    m_tabNode.emplace(this).once(this, load);
    m_tabNode->sendCall(call);
}

void ArenaView::callSettings()
{
    // With no update due, the opponents kept in the Model are shown without a call. That path
    // skips request, so it has to leave the tab itself.
    if (!m.updateArena()) {
        leaveTab();
        loadArena(m.arenaObj());
    } else if (isInArenaTutorial()) {
        request(remote::setArenaTutorial.with(), &ArenaView::loadArena);
    } else {
        request(remote::setArena.with(m.currentLevel, m.marksList), &ArenaView::loadArena);
    }
}

void ArenaView::loadArena(const CallResult &entries)
{
    // Reading the flag also resets it, so one mercy is rewarded once. If the player changes tabs
    // before the opponents arrive, the reward waits until they next load.
    if (std::exchange(giveReward, false))
        shell().showRewards("The crowd cheers in response to your mercy!\nYou have gained "
                            "increased fame and a reward!");
    listOpponents(moduleLayout, entries);
}

void ArenaView::loadChallenges(const CallResult &reply)
{
    offerTutorial("wanted", arenaTexts::wantedTutorial);
    listBounties(moduleLayout, reply);
}

void ArenaView::loadRanks(const CallResult &reply)
{
    // The bars go in before the rankings, which work on this same list.
    moduleLayout.clear();
    moduleLayout.add<SearchBarLayout>();
    moduleLayout.add<RewardsBarLayout>();
    rankings.loadRanks(reply);
}

void ArenaView::loadTributes(const CallResult &reply)
{
    listTributes(moduleLayout, reply);
}

#include "moc_ArenaView.cpp"
