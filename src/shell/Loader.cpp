#include "shell/Loader.h"

#include "com/models/Outcome.h"
#include "platform/Platform.h"
#include "shell/Overlays.h"
#include "shell/ZEVA.h"

namespace {

bool isCompleteLoad(const CallResult &reply)
{
    if (!reply["TIMER"].present() || !reply["GLADIATOR"].value().table())
        return false;
    // Only a record without any name says that the gladiator is gone; an empty one is garbled.
    const CallResult name = reply["GLADIATOR"]["upd_name"];
    return name.isNull()
           || (!name.text().isEmpty() && reply["DAILY"].present()
               && reply["GAMEUPDATES"].row(0).present());
}

} // namespace

Loader::Loader(ZEVA &app)
    : m_app(app)
    , m_settings(app)
{
}

void Loader::loadGladiator()
{
    m_app.log("ZEVA LOAD GLADIATOR: " + *m.gladiatorName);
    newGame = false;
    m_app.vn.visible = false;
    m_app.showBars(false);
    m.setGladiatorName(normalisedName(m.gladiatorName));

    CN.once(this, &Loader::onNodeLoadGladiator);
    CN.sendCall(remote::getGladiator, m.gladiatorName, m.myPlayerID, platform().clock->seconds());
}

void Loader::onNodeLoadGladiator(const CallResult &reply)
{
    m_app.log("ZEVA GLADIATOR LOADED");
    const CallResult access = reply["ACCESS"];
    if (access.present() && access["msg"].text() != u"OK") {
        m_app.showAlert("There appears to be an issue...", access["msg"].text());
        return;
    }
    if (!access.present() || !isCompleteLoad(reply)) {
        m_app.showServerProblem();
        return;
    }

    m.cacheBlocks(reply);
    if (const CallResult ludus = reply["LUDUS"].row(0); ludus.present()) {
        m.loadLudus(ludus);
        if (reply["DAILYMSG"].text() == u"0" && !m.dailyMsg->isEmpty() && *m.dailyMsg != u" ")
            m_app.showDaily();
    }
    m.takeArenaSeason(reply["ARENASEASON"]);
    readTimers(reply["TIMER"]);
    m.updateGladiator(reply["GLADIATOR"]);

    // The server knows no such gladiator: the player begins anew.
    newGame = m.gladiatorName->isEmpty();
    if (!newGame) {
        // The screen stays hidden until the settings have come, over the backdrop of the game.
        m_app.showBars(true);
        if (!reply["DAILY"]["logins"].text().isEmpty())
            m_app.showDailyResults(reply["DAILY"]);
        showNews(reply["GAMEUPDATES"].row(0), reply["GLADIATOR"]["upd_updates_list"].list());
    }
    callSettings();
}

void Loader::readTimers(const CallResult &timers)
{
    m.takeTimers(timers);
    m_app.log("***** Remaining Endurance Timer: " + timers["endurance"].text() + " *****");
}

void Loader::showNews(const CallResult &item, const QStringList &readIds)
{
    const QString id = item["id"].text();
    if (!id.isEmpty() && !readIds.contains(id) && !isNewerThanApp(item["version"].text()))
        m_app.showUpdates(id, item["msg"].text());
}

void Loader::callSettings()
{
    CN.once(this, &Loader::onNode);
    CN.sendCall(remote::getZevaData);
}

void Loader::onNode(const CallResult &reply)
{
    const CallResult outcome = reply["UPDATED"];
    if (!outcome.present() || hasFailed(outcome) || !reply.row(0).present()) {
        m_app.showServerProblem();
        return;
    }
    m_settings.apply(reply);

    m_app.statusbar.recheck();
    m.saveGameData("theatrepause", "0");
    m.saveGameData("purchasepause", "0");
    m_app.enableListeners();
    m_screenPending = true;
    openPendingScreen();

    m_settings.followUp(reply.row(0));
}

void Loader::openPendingScreen()
{
    if (!m_screenPending || m_app.overlays().alert.visible)
        return;
    m_screenPending = false;
    m_app.deactivateLoading();
    if (m_wantedScreen && !newGame)
        m_app.goTo(*std::exchange(m_wantedScreen, {}), true);
    else
        m_app.goTo(firstScreen());
}

ScreenId Loader::firstScreen() const
{
    if (newGame)
        return ScreenId::WelcomeView;
    if (m.getGameData("zeva_task") == u"0" || m.currentLevel == 0)
        return ScreenId::TaskView;
    return ScreenId::HomeView;
}

void Loader::updateAllStats()
{
    // Before a gladiator is loaded there are no figures to bring up to date.
    if (m.gladiatorName->isEmpty())
        return;
    m_app.log("UPDATE ALL STATS");
    m_refreshNode.once(this, &Loader::onAllStatUpdate);
    // A newer refresh takes the place of one still on its way, as its reply is the later truth.
    m_refreshNode.replaceCall(remote::checkGladiatorStats, m.gladiatorName,
                              platform().clock->seconds(), "all", m.getHash());
}

void Loader::onAllStatUpdate(const CallResult &reply)
{
    m.updateGladiator(reply["GLADIATOR"], true);
    if (reply["ARENA"].present())
        m.cache(Model::Block::Arena, reply["ARENA"]);
}

void Loader::levelUp()
{
    m_levelNode.once(this, &Loader::onNodeLevelUp);
    m_levelNode.sendCall(remote::levelUpGladiator, m.gladiatorName, m.currentLevel, m.currentXP,
                         m.getHash());
}

void Loader::onNodeLevelUp(const CallResult &reply)
{
    if (reply["UPDATED"]["status"].text() != u"OK") {
        m_app.showAlert("The Gods Are Not Pleased...",
                        "There seems to have been an issue in trying to increase your level... "
                        "forgive us mortal.");
        return;
    }
    // The crest first, since the record makes the status bar redraw.
    m.updateLudus(reply["LUDUS"].row(0));
    m.updateGladiator(reply["GLADIATOR"]);
    m.cacheBlocks(reply);
    m_app.showLevelUp(reply["GLADIATOR"]["upd_level"].text());
}
