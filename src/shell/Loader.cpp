/*
 * Runs the calls that lead from the player's name to the first screen, and two later ones that
 * bring the gladiator up to date. The reply to the gladiator's load starts the call for the
 * settings, and the reply to that opens a screen. A refused or unusable reply ends the chain with
 * a message. A name that is empty after the load marks a new player, which decides both the
 * messages shown and the screen.
 */
#include "shell/Loader.h"

#include "com/models/ShellRecords.h"
#include "platform/Platform.h"
#include "shell/Overlays.h"
#include "shell/ZEVA.h"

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
    const GladiatorLoadRecord load(reply);
    // An access text other than "OK" is the refusal itself and goes into the alert. A reply
    // without that field, or an incomplete one, falls to the next test instead.
    if (load.hasAccess && load.access != u"OK") {
        m_app.showAlert("There appears to be an issue...", load.access);
        return;
    }
    if (!load.hasAccess || !load.complete) {
        m_app.showServerProblem();
        return;
    }

    m.cacheBlocks(reply);
    if (load.ludus.present()) {
        m.loadLudus(load.ludus);
        if (load.dailyMsgUnseen && !m.dailyMsg->isEmpty() && *m.dailyMsg != u" ")
            m_app.showDaily();
    }
    m.takeArenaSeason(load.arenaSeason);
    m.takeTimers(load.timers);
    m_app.log("***** Remaining Endurance Timer: " + load.enduranceLeft + " *****");
    // Comes before the test of the name, as this record may leave it empty.
    m.updateGladiator(load.gladiator);

    // The server knows no such gladiator: the player begins anew.
    newGame = m.gladiatorName->isEmpty();
    if (!newGame) {
        // The screen stays hidden until the settings have come, over the backdrop of the game.
        m_app.showBars(true);
        if (!load.dailyLogins.isEmpty())
            m_app.showDailyResults(load.daily);
        showNews(load.news, load.gladiator.updates_list);
    }
    callSettings();
}

void Loader::showNews(const NewsItemRecord &item, const QStringList &readIds)
{
    // With the app at 2.1, unread news for 2.1 is shown, while news for 2.3 is held back.
    if (!item.id.isEmpty() && !readIds.contains(item.id) && !isNewerThanApp(item.version))
        m_app.showUpdates(item.id, item.msg);
}

void Loader::callSettings()
{
    CN.once(this, &Loader::onNode);
    CN.sendCall(remote::getZevaData);
}

void Loader::onNode(const CallResult &reply)
{
    const ServerSettingsRecord settings(reply);
    if (!settings.usable) {
        m_app.showServerProblem();
        return;
    }
    m_settings.apply(settings);

    m_app.statusbar.recheck();
    m.saveGameData("theatrepause", "0");
    m.saveGameData("purchasepause", "0");
    m_app.enableListeners();
    m_screenPending = true;
    openPendingScreen();

    // Runs after the attempt to open the screen, so an alert raised here, such as the one for a
    // required version, does not hold that attempt up.
    m_settings.followUp(settings);
}

void Loader::openPendingScreen()
{
    if (!m_screenPending || m_app.overlays().alert.visible)
        return;
    // Cleared before the change of screen, so that a further call finds nothing left to open.
    m_screenPending = false;
    m_app.deactivateLoading();
    // The wanted screen is used up here, and a later load opens the usual one. A new player gets
    // the welcome instead, and the wish is kept for the next load.
    if (m_wantedScreen && !newGame)
        m_app.goTo(*std::exchange(m_wantedScreen, {}), true);
    else
        m_app.goTo(firstScreen());
}

ScreenId Loader::firstScreen() const
{
    if (newGame)
        return ScreenId::WelcomeView;
    // A gladiator of level 5 still gets the tasks while the saved value is "0".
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
    m.updateGladiator(GladiatorRecord::of(reply), true);
    // A reply without an arena block leaves the cached one as it was.
    if (const GladiatorStatsRecord stats(reply); stats.arena.present())
        m.cache(Model::Block::Arena, stats.arena);
}

void Loader::levelUp()
{
    m_levelNode.once(this, &Loader::onNodeLevelUp);
    m_levelNode.sendCall(remote::levelUpGladiator, m.gladiatorName, m.currentLevel, m.currentXP,
                         m.getHash());
}

void Loader::onNodeLevelUp(const CallResult &reply)
{
    const LevelUpRecord levelUp(reply);
    // A refusal returns before the model is touched, so level and experience keep their values.
    if (!levelUp.outcome.ok()) {
        m_app.showAlert("The Gods Are Not Pleased...",
                        "There seems to have been an issue in trying to increase your level... "
                        "forgive us mortal.");
        return;
    }
    // The crest first, since the record makes the status bar redraw.
    m.updateLudus(levelUp.ludus);
    m.updateGladiator(levelUp.gladiator);
    m.cacheBlocks(reply);
    m_app.showLevelUp(levelUp.level);
}
