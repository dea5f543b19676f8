#include "shell/Foreground.h"

#include "platform/Platform.h"
#include "shell/ZEVA.h"

Foreground::Foreground(ZEVA &app)
    : m_app(app)
{
    connect(platform().runtime.get(), &Runtime::deactivated, this, &Foreground::onDeactivateApp);
    connect(platform().runtime.get(), &Runtime::activated, this, &Foreground::onActivateApp);
}

void Foreground::enableListeners()
{
    m_app.log("ENABLE LISTENERS CALLED");
    m_listenersActive = true;
}

void Foreground::disableListeners()
{
    m_app.log("DISABLE LISTENERS CALLED");
    m_listenersActive = false;
}

void Foreground::onMinimized()
{
    m_app.log("APP MIN");
    attemptReload = true;
}

void Foreground::onDeactivateApp()
{
    if (!m_listenersActive)
        return;
    m_app.log("DEACTIVATE APP CALLED");
    attemptReload = true;
    guarded([] { platform().runtime->requestExit(); });
}

// One return may bring both this event and the next; whichever comes first handles it.
void Foreground::onMaximized()
{
    m_app.log("APP MAX");
    if (std::exchange(attemptReload, false)
        && !resumeFromPause({"purchase", "theatre", "rewards", "facebook"}))
        returnHome();
}

void Foreground::onActivateApp()
{
    if (!m_listenersActive || !std::exchange(attemptReload, false))
        return;
    m_app.log("ACTIVATE APP CALLED");
    if (!resumeFromPause({"purchase", "theatre", "facebook", "rewards"}))
        returnHome();
}

/// Clears the first of the pause flags that is set. False when none is.
bool Foreground::resumeFromPause(const QStringList &pauses)
{
    const auto pause = std::ranges::find_if(
        pauses, [this](const QString &name) { return m.getGameData(name + "pause") == u"1"; });
    if (pause == pauses.end())
        return false;

    m_app.log(pause->toUpper() + " PAUSE WAS ACTIVE");
    m.chkAvatar();
    m.saveGameData(*pause + "pause", "0");
    m_app.updateAllStats();
    if (*pause == u"purchase")
        m_app.goTo(ScreenId::PrayView);
    return true;
}

void Foreground::returnHome()
{
    // A garbled record can empty the name, and the Welcome screen would then erase the stored one.
    if (const QString stored = m.getGameData("zevacharacter");
        m.gladiatorName->isEmpty() && stored != u"0" && stored != platform().config.resetMarker)
        m.setGladiatorName(stored);

    if (m.gladiatorName->isEmpty()) {
        m_app.goTo(ScreenId::WelcomeView);
        return;
    }
    m_app.updateAllStats();
    m_app.goTo(ScreenId::HomeView);
}
