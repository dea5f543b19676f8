/*
 * Moves the player between screens and keeps the loading overlay in step with the moves. goTo() is
 * the one way to a screen: it may refuse, and otherwise sets the bars, tells the model and pushes
 * the screen. A duel refused because something is loading is kept in m_pendingDuel, and
 * deactivateLoading() has it tried again. Sound, sharing and the offer network are called under
 * guarded(), so a failure there does not reach the caller.
 */
#include "shell/ZEVA.h"

#include "platform/Platform.h"
#include "shell/Overlays.h"

namespace {

constexpr int tuneLoops = 50;

} // namespace

ZEVA::ZEVA()
    : m_overlays(std::make_unique<Overlays>(this, stack))
{
    vn.visible = false;
    // Being visible is not enough to take the title away: goTo() makes the navigator visible
    // before it checks the level gate, and a gate that turns the player back leaves no screen to
    // show.
    showsTitle.setBinding([this] { return !vn.visible || !vn.shown; });
    showsBackdrop.setBinding([this] { return statusbar.visible && !navbar.onCapital; });
    statusbar.appVer = 'v' + appVersion;
}

ZEVA::~ZEVA() = default;

void ZEVA::start(std::optional<ScreenId> screen)
{
    // Has to come before run(), which can reach the load within the same call, as when there is no
    // game centre.
    m_loader.setFirstScreen(screen);
    m_overlays->chatView.onLoad();
    m_startUp.run();
}

void ZEVA::log(const QString &message)
{
    m_overlays->bug.manualLoadBugs(message);
}

void ZEVA::goTo(ScreenId screen, bool skipLevelGates)
{
    if (!listenersActive())
        enableListeners();
    // A refused move is forgotten, not queued; only goToDuel() remembers its own.
    if (m_overlays->loading.visible || m_overlays->alert.visible)
        return;

    const ScreenEntry &entry = screenEntry(screen);
    vn.visible = true;
    // With a gate and level 0 the player gets the gate's alert and stays where they were, bars
    // included. From level 1 on, or with `skipLevelGates`, the gate is passed over.
    if (!skipLevelGates && entry.gate.title && m.currentLevel < 1) {
        showAlert(entry.gate.title, entry.gate.text);
        return;
    }

    if (entry.bars != ScreenEntry::Bars::Unchanged)
        showBars(entry.bars == ScreenEntry::Bars::Shown);
    if (screen == ScreenId::WelcomeView)
        m.saveGameData("zevacharacter", "");

    // Raised only after the checks that can refuse, so a refused move leaves no loading overlay
    // behind.
    activateLoading();
    // The player has gone elsewhere than to the duel that was waiting.
    if (screen != ScreenId::ArenaDuelsView)
        m_pendingDuel.clear();
    m.enterScreen(entry.type->className());
    navbar.follow(screen);
    // The new screen makes its first calls as it is pushed, and those keep the overlay up.
    deactivateLoading();
    vn.push(entry);
}

void ZEVA::goToDuel(const QString &defender)
{
    m_pendingDuel.clear();
    // Read before goTo(), which raises and lowers the loading overlay itself. If only that overlay
    // is up, goTo() refuses, the defender is still in the model, and the name moves to
    // m_pendingDuel. If an alert is up as well, the duel is dropped.
    const bool mayWait = m_overlays->loading.visible && !m_overlays->alert.visible;
    m.setTribuneDefender(defender);
    goTo(ScreenId::ArenaDuelsView, true);
    // The Arena takes its defender as it opens, so one that is left was refused.
    if (!m.tribuneDefender->isEmpty()) {
        m.setTribuneDefender("");
        if (mayWait)
            m_pendingDuel = defender;
    }
}

// The reply that took the overlay down is handled first, and may start another call.
void ZEVA::openPendingDuel()
{
    // If another call has raised the overlay again, the name is kept, and the next
    // deactivateLoading() queues a new try.
    if (m_pendingDuel.isEmpty() || m_overlays->loading.visible)
        return;
    // Taken out first, so a duel that meets an alert is dropped and does not open at some later
    // time.
    const QString defender = std::exchange(m_pendingDuel, {});
    if (!m_overlays->alert.visible)
        goToDuel(defender);
}

void ZEVA::openFaqs()
{
    goTo(ScreenId::FaqView);
}

void ZEVA::showBars(bool shown)
{
    statusbar.visible = shown;
    navbar.visible = shown;
}

void ZEVA::activateLoading()
{
    m_overlays->loading.rndLoadTxt();
    stack.show(m_overlays->loading);
    m_overlays->loading.startTimer();
}

void ZEVA::deactivateLoading()
{
    m.endInitialLoad();
    m_overlays->loading.stopTimer();
    stack.hide(m_overlays->loading);
    // Two of these may be queued before the first runs; the second then finds the name gone and
    // returns.
    if (!m_pendingDuel.isEmpty())
        QMetaObject::invokeMethod(this, &ZEVA::openPendingDuel, Qt::QueuedConnection);
}

void ZEVA::setUser()
{
    if (!m.gladiatorName->isEmpty())
        guarded([this] { platform().offerNetwork->setUserId(m.gladiatorName); });
}

void ZEVA::setChatBubble(const QString &player, const QString &text)
{
    statusbar.chatPlayer = player;
    statusbar.chatDesc = text;
}

void ZEVA::updateLogo(const QString &crest)
{
    // The status bar is not handed the crest, so the model is given it first.
    m.setLudusLogo(crest);
    statusbar.updateLogo();
}

void ZEVA::soundOn()
{
    guarded([] { platform().sound->play(tuneLoops); });
}

void ZEVA::soundOff()
{
    guarded([] { platform().sound->stop(); });
}

void ZEVA::shareViaSms()
{
    SocialSharing &sharing = *platform().sharing;
    if (sharing.isSupported() && sharing.isTextMessageSupported())
        guarded(
            [&] { sharing.showTextMessage("I'm sharing this!", platform().config.websiteLink); });
}

void ZEVA::offerNetworkSuccess()
{
    m_overlays->rewards.offerNetworkSuccess();
}

#include "moc_ZEVA.cpp"
