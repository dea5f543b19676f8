// The part of ZEVA that fills, shows and hides the overlays.

#include "shell/Overlays.h"
#include "shell/ZEVA.h"

// The alert overlay is one shared object, so a second call replaces the texts of the first. `url`
// is written even when left at its empty default, which clears the link of the alert before. While
// the alert is visible, goTo() opens no screen.
void ZEVA::showAlert(const QString &title, const QString &text, const QString &url)
{
    m_overlays->alert.title = title;
    m_overlays->alert.desc = text;
    m_overlays->alert.url = url;
    stack.show(m_overlays->alert);
}

void ZEVA::showArenaRewards(const CallResult &season)
{
    // The overlay is filled before the stack shows it, here and in the methods below, so that it
    // does not come up with what it held at its last showing.
    m_overlays->arl.open(season);
    stack.show(m_overlays->arl);
}

void ZEVA::showBounty(const QString &name)
{
    m_overlays->bountyView.open(name);
    stack.show(m_overlays->bountyView);
}

void ZEVA::showBountyResults(double tokens, double coins)
{
    m_overlays->bountyResultsView.open(tokens, coins);
    stack.show(m_overlays->bountyResultsView);
}

void ZEVA::showBug()
{
    stack.show(m_overlays->bug);
}

void ZEVA::showBuilding(const QString &id, const CallResult &mats, bool hide, double level)
{
    m_overlays->buildingView.open(id, mats, hide, level);
    stack.show(m_overlays->buildingView);
}

void ZEVA::showBundle(const MaterialBundle &amounts)
{
    m_overlays->bundleView.open(amounts);
    stack.show(m_overlays->bundleView);
}

void ZEVA::showChat()
{
    m_overlays->chatView.open();
    stack.show(m_overlays->chatView);
}

void ZEVA::showCustomize(const QString &section)
{
    // The avatar has an overlay of its own, which is not told the section; every other name goes
    // on to `custom`.
    if (section == u"avatar") {
        m_overlays->avatar.setUp();
        stack.show(m_overlays->avatar);
        return;
    }
    m_overlays->custom.open(section);
    stack.show(m_overlays->custom);
}

void ZEVA::showDaily()
{
    // Nothing is filled in here: this is another overlay than the `daily` one that
    // showDailyResults() fills from a reply.
    stack.show(m_overlays->dailymsg);
}

void ZEVA::showDailyResults(const CallResult &daily)
{
    m_overlays->daily.open(daily);
    stack.show(m_overlays->daily);
}

void ZEVA::showEnemy(const QString &name, bool hideAttack)
{
    m_overlays->viewenemy.open(name, hideAttack);
    stack.show(m_overlays->viewenemy);
}

void ZEVA::showLevelUp(const QString &level)
{
    m_overlays->levelup.newlevel = level;
    stack.show(m_overlays->levelup);
}

void ZEVA::showMat(const QString &materialId)
{
    m_overlays->materialView.open(materialId);
    stack.show(m_overlays->materialView);
}

void ZEVA::showPitsAlert(const QString &kind, const QString &text, const QString &random,
                         const QString &rare, const QString &epic, const QString &fame)
{
    // Below level 1 the alert is dropped, not put off. The return stands before open(), so the
    // overlay also keeps its earlier contents.
    if (m.currentLevel < 1)
        return;
    m_overlays->pitsalert.open(kind, text, random, rare, epic, fame);
    stack.show(m_overlays->pitsalert);
}

void ZEVA::showPlayerLudus(const CallResult &reply)
{
    // ludusData() takes in the reply and decides whether there is something to show; on false the
    // stack is left as it was.
    if (m_overlays->ludusView.ludusData(reply))
        stack.show(m_overlays->ludusView);
}

void ZEVA::showRewards(const QString &text, const QString &kind, const QString &title)
{
    m_overlays->rewards.open(text, kind, title);
    stack.show(m_overlays->rewards);
}

void ZEVA::showSale(const QString &title, const QString &html)
{
    m_overlays->sales.saleTitle = title;
    m_overlays->sales.saleTxt = html;
    stack.show(m_overlays->sales);
}

void ZEVA::showSkills(const CallResult &skill, double treePoints, double skillPoints)
{
    m_overlays->skillView.open(skill, treePoints, skillPoints);
    stack.show(m_overlays->skillView);
}

void ZEVA::showTuts(const QString &screenKey, const QString &text)
{
    m_overlays->tuts.currScreen = screenKey;
    m_overlays->tuts.txt = text;
    stack.show(m_overlays->tuts);
}

void ZEVA::showUA(const FoundItemRecord &item)
{
    m_overlays->uamod.open(item);
    stack.show(m_overlays->uamod);
}

void ZEVA::showUpdates(const QString &id, const QString &html)
{
    m_overlays->updates.myID = id;
    m_overlays->updates.desc = html;
    stack.show(m_overlays->updates);
}

// Closes an overlay and does what follows from its closing. The overlay is told by its address,
// and one that is not named here just goes down. The stack comes first because the steps after it
// may open a screen, which goTo() refuses while the alert is visible.
void ZEVA::hide(Overlay &overlay)
{
    stack.hide(overlay);
    if (&overlay == &m_overlays->alert) {
        m_loader.openPendingScreen();
    } else if (&overlay == &m_overlays->viewenemy) {
        if (m.reloadLudus) {
            // Cleared before the move, so that one request for a reload is used up by one closing
            // of this overlay.
            m.setReloadLudus(false);
            goTo(ScreenId::LudusView);
        }
    } else if (&overlay == &m_overlays->updates) {
        // The id is the one showUpdates() left in the overlay, so it has to stay there until the
        // overlay is hidden.
        CallNode::fresh(this).sendCall(remote::updateReadUpdates, m.gladiatorName,
                                       m_overlays->updates.myID);
    }
}

void ZEVA::hideChat()
{
    hide(m_overlays->chatView);
}

void ZEVA::hideServerProblem()
{
    // The alert is shared by many messages, so its title tells whether it is still the server
    // problem; one with another title stays up. Going through hide() also lets the loader open its
    // pending screen.
    if (m_overlays->alert.visible && *m_overlays->alert.title == serverProblemTitle)
        hide(m_overlays->alert);
}
