// The part of ZEVA that fills, shows and hides the overlays.

#include "shell/Overlays.h"
#include "shell/ZEVA.h"

void ZEVA::showAlert(const QString &title, const QString &text, const QString &url)
{
    m_overlays->alert.title = title;
    m_overlays->alert.desc = text;
    m_overlays->alert.url = url;
    stack.show(m_overlays->alert);
}

void ZEVA::showArenaRewards(const CallResult &season)
{
    m_overlays->arl.open(season);
    stack.show(m_overlays->arl);
}

void ZEVA::showAvatar()
{
    m_overlays->avatar.setUp();
    stack.show(m_overlays->avatar);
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

void ZEVA::showBundle(const CallResult &amounts)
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
    if (section == u"avatar") {
        showAvatar();
        return;
    }
    m_overlays->custom.open(section);
    stack.show(m_overlays->custom);
}

void ZEVA::showDaily()
{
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
    if (m.currentLevel < 1)
        return;
    m_overlays->pitsalert.open(kind, text, random, rare, epic, fame);
    stack.show(m_overlays->pitsalert);
}

void ZEVA::showPlayerLudus(const CallResult &reply)
{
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

void ZEVA::showUA(const CallResult &item)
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

void ZEVA::hideAlert()
{
    stack.hide(m_overlays->alert);
    m_loader.openPendingScreen();
}

void ZEVA::hideArenaRewards()
{
    stack.hide(m_overlays->arl);
}

void ZEVA::hideAvatar()
{
    stack.hide(m_overlays->avatar);
}

void ZEVA::hideBounty()
{
    stack.hide(m_overlays->bountyView);
}

void ZEVA::hideBountyResults()
{
    stack.hide(m_overlays->bountyResultsView);
}

void ZEVA::hideBug()
{
    stack.hide(m_overlays->bug);
}

void ZEVA::hideBuilding()
{
    stack.hide(m_overlays->buildingView);
}

void ZEVA::hideBundle()
{
    stack.hide(m_overlays->bundleView);
}

void ZEVA::hideChat()
{
    stack.hide(m_overlays->chatView);
}

void ZEVA::hideCustomize()
{
    stack.hide(m_overlays->custom);
}

void ZEVA::hideDaily()
{
    stack.hide(m_overlays->daily);
}

void ZEVA::hideDailyMsg()
{
    stack.hide(m_overlays->dailymsg);
}

void ZEVA::hideEnemy()
{
    stack.hide(m_overlays->viewenemy);
    if (m.reloadLudus) {
        m.reloadLudus = false;
        goTo(ScreenId::LudusView);
    }
}

void ZEVA::hideLevelUp()
{
    stack.hide(m_overlays->levelup);
}

void ZEVA::hideMat()
{
    stack.hide(m_overlays->materialView);
}

void ZEVA::hidePitsAlert()
{
    stack.hide(m_overlays->pitsalert);
}

void ZEVA::hidePlayerLudus()
{
    stack.hide(m_overlays->ludusView);
}

void ZEVA::hideRewards()
{
    stack.hide(m_overlays->rewards);
}

void ZEVA::hideSale()
{
    stack.hide(m_overlays->sales);
}

void ZEVA::hideSkills()
{
    stack.hide(m_overlays->skillView);
}

void ZEVA::hideTuts()
{
    stack.hide(m_overlays->tuts);
}

void ZEVA::hideUA()
{
    stack.hide(m_overlays->uamod);
}

void ZEVA::hideUpdates(const QString &id)
{
    stack.hide(m_overlays->updates);
    CallNode::fresh(this).sendCall(remote::updateReadUpdates, m.gladiatorName, id);
}

void ZEVA::hideServerProblem()
{
    if (m_overlays->alert.visible && *m_overlays->alert.title == serverProblemTitle)
        hideAlert();
}
