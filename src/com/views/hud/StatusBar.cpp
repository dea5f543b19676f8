/*
 * Shows the player's name, level, energies and chat line, and counts down the energies, the income
 * and the pit fight. loadStats takes over the times that the Model holds from the server and
 * starts the one-second timer, whose ticks lower the countdowns. When one runs out, the next tick
 * settles it and asks the server through updateTheStats, whose reply goes back into the Model. A
 * STATUS_UPDATE runs loadStats with restart, which also starts countdowns that are due but not
 * running.
 */
#include "com/views/hud/StatusBar.h"

#include "com/models/ChangeReply.h"
#include "com/views/kit/Format.h"
#include "com/views/kit/Theme.h"
#include "platform/Platform.h"
#include "platform/amf/Numbers.h"

namespace {

constexpr int enduranceOfferBelow = 3;
constexpr int tapsToOpenLog = 3;

/// Uses a time from the server once.
void takeOver(Model::Countdown which, double &countdown)
{
    // With no new time from the server, the countdown runs on from where it was.
    if (const double remaining = Model::instance().takeCountdown(which); remaining > 0)
        countdown = remaining;
}

} // namespace

// Each energy holds references to its label here and to the Model's fields, so one routine serves
// all three and reads the current values. Vigor has no reminder.
StatusBar::StatusBar(QObject *parent)
    : Component(parent)
    , m_energies{{
          {"Endurance", Model::Countdown::Endurance, enduranceLbl, m.currentEndurance,
           m.currentMaxEndurance, m.recoverEndurance, Reminders::REFRESH_ENDURANCE},
          {"Willpower", Model::Countdown::Willpower, willpowerLbl, m.currentWillpower,
           m.currentMaxWillpower, m.recoverWillpower, Reminders::REFRESH_WILLPOWER},
          {"Vigor", Model::Countdown::Vigor, vigorLbl, m.currentVigor, m.currentMaxVigor,
           m.recoverVigor, std::nullopt},
      }}
{
    visible = false;
    levelText.setBinding([this] { return "Level " + toText(m.currentLevel); });
    // While an action of the player's waits for the server, the chat line tells of it instead,
    // on every screen, until the action is answered or given up.
    chatSpeaker.setBinding([this] {
        if (!CallNode::waitingActions().value().isEmpty())
            return QString();
        return chatPlayer->isEmpty() ? QString() : chatPlayer + ":";
    });
    chatLine.setBinding([this] {
        const QStringList waiting = CallNode::waitingActions();
        if (!waiting.isEmpty()) {
            // With three actions waiting, the line names the first and adds " and 2 more".
            const QString more = waiting.size() > 1
                                     ? " and " + QString::number(waiting.size() - 1) + " more"
                                     : QString();
            return "Waiting for the server: " + waiting.first() + more + "...";
        }
        return chatDesc->isEmpty() ? QString("The crowd is quiet...") : *chatDesc;
    });
    chatColor.setBinding([this] {
        if (!CallNode::waitingActions().value().isEmpty())
            return Theme::orange;
        return chatDesc->isEmpty() ? Theme::muted : Theme::cream;
    });
    enduranceAmount.setBinding(
        [this] { return Format::outOf(m.currentEndurance, m.currentMaxEndurance); });
    willpowerAmount.setBinding(
        [this] { return Format::outOf(m.currentWillpower, m.currentMaxWillpower); });
    vigorAmount.setBinding([this] { return Format::outOf(m.currentVigor, m.currentMaxVigor); });
    m.listen(CustomEvent::STATUS_UPDATE, this, [this] { loadStats(true); });
}

void StatusBar::updateLogo()
{
    ludusLogo = m.ludusLogo;
}

QString StatusBar::parseTime(double seconds)
{
    // A negative time reads as "0:00". Hours stay in the minutes: 3725 seconds give "62:05".
    const int whole = std::max(toInt(seconds), 0);
    return QString::asprintf("%d:%02d", whole / 60, whole % 60);
}

void StatusBar::tapChat()
{
    shell().showChat();
}

void StatusBar::tapHead()
{
    shell().showCustomize("avatar");
}

void StatusBar::tapVersion()
{
    // The counter runs 1, 2, 0, so every third tap opens the log, however long the taps lie apart.
    debugCnt = (debugCnt + 1) % tapsToOpenLog;
    if (debugCnt == 0)
        shell().showBug();
}

void StatusBar::checkEndurance()
{
    if (m.currentEndurance < enduranceOfferBelow)
        shell().showCustomize("endurance");
}

void StatusBar::loadStats(bool restart)
{
    nameAndTitle = *m.gladiatorName + (m.currentTitle->isEmpty() ? "" : ", " + *m.currentTitle);
    // The experience still missing, as a share of nlXP, is taken from 1. With nlTXP 1000,
    // currentXP 950 and nlXP 200 that is 1 - 50 / 200 = 0.75. The test avoids a division by zero.
    levelProgress = m.nlXP > 0 ? 1 - (m.nlTXP - m.currentXP) / m.nlXP : 0;
    updateLogo();
    head.showPlayer();

    // What is counting shows its time at once, not from the next tick on.
    for (Energy &energy : m_energies) {
        takeOver(energy.kind, energy.countdown);
        // This comes after takeOver, so a time from the server is dropped when the energy is full.
        // A restart gives a whole interval just where no time is running, so repeated status
        // updates do not set a running countdown back.
        if (energy.isFull())
            energy.countdown = 0;
        else if (restart && energy.countdown <= 0)
            energy.countdown = energy.interval;
        if (energy.countdown > 0)
            energy.label = parseTime(energy.countdown);
    }
    takeOver(Model::Countdown::Income, _cntIncome);
    if (restart && m.currentIncome > 0 && _cntIncome <= 0)
        _cntIncome = m.recoverCoin;
    if (m.currentIncome != 0 && _cntIncome > 0)
        coinLbl = parseTime(_cntIncome);
    takeOver(Model::Countdown::Pit, _cntPit);
    // A fight that the server has ended must not run out here and be announced as lost.
    if (!m.pitFightUnderWay)
        _cntPit = 0;
    else if (_cntPit > 0)
        m.setPitTime(parseTime(_cntPit));

    if (isCounting())
        _cntDwnTimer.start();
}

bool StatusBar::isCounting() const
{
    return _cntIncome > 0 || _cntPit > 0
           || std::ranges::any_of(m_energies,
                                  [](const Energy &energy) { return energy.countdown > 0; });
}

void StatusBar::timerTick()
{
    // The timer stops after a tick that neither found nor left anything counting. Stopping as soon
    // as the last countdown reaches zero would be too early, because it is the following tick that
    // settles it and resets its label.
    const bool wasCounting = isCounting();
    for (Energy &energy : m_energies)
        tickEnergy(energy);
    tickIncome();
    tickPit();
    if (!wasCounting && !isCounting())
        _cntDwnTimer.stop();
}

void StatusBar::tickEnergy(Energy &energy)
{
    if (energy.countdown > 0 && !energy.isFull()) {
        --energy.countdown;
        energy.label = parseTime(energy.countdown);
        if (energy.reminder == Reminders::REFRESH_ENDURANCE)
            reminders.registerEndurance(energy.countdown);
        else if (energy.reminder == Reminders::REFRESH_WILLPOWER)
            reminders.registerWillpower(energy.countdown);
    } else if (*energy.label != energy.name) {
        // Reached on the tick after "0:00", or when the energy was filled while its countdown ran.
        // In both cases the label still shows a time, whereas an idle energy shows its name and is
        // left alone.
        updateTheStats(energy.name.toLower());
        if (!energy.isFull())
            m.regainPoint(energy.kind);
        energy.countdown = energy.interval;
        energy.label = parseTime(energy.countdown);
        // Tested again after regainPoint, so that an energy which is full by now has its reminder
        // withdrawn.
        if (energy.isFull() && energy.reminder)
            reminders.cancel(*energy.reminder);
    }

    if (energy.isFull()) {
        energy.countdown = 0;
        energy.label = energy.name;
    }
}

void StatusBar::tickIncome()
{
    // A negative income still counts down to zero, but then ends here without a payment or a new
    // interval.
    if (m.currentIncome == 0 || (_cntIncome <= 0 && !(m.currentIncome > 0))) {
        _cntIncome = 0;
        coinLbl = "Coins";
    } else if (_cntIncome > 0) {
        --_cntIncome;
        coinLbl = parseTime(_cntIncome);
    } else {
        m.payIncome();
        updateTheStats("income");
        coinLbl = parseTime(0);
        _cntIncome = m.recoverCoin;
    }
}

void StatusBar::tickPit()
{
    if (_cntPit > 0) {
        --_cntPit;
        m.setPitTime(parseTime(_cntPit));
    } else if (!m.currPitTime->isEmpty()) {
        // The text of the pit time, not the counter, tells that a fight was on. Clearing it below
        // keeps the next tick from announcing the defeat again.
        updateTheStats("pits");
        shell().showPitsAlert("DEFEAT", "You have failed to defeat them...");
        if (*m.currentScreen == u"[class PitsView]")
            shell().goTo(ScreenId::PitsView);
        m.setPitTime("");
    }
}

void StatusBar::updateTheStats(const QString &kind)
{
    CN.once(this, &StatusBar::onStatUpdate);
    // A newer settlement takes the place of one still on its way.
    CN.replaceCall(remote::checkGladiatorStats, m.gladiatorName, platform().clock->seconds(), kind,
                   m.getHash());
}

void StatusBar::onStatUpdate(const CallResult &reply)
{
    m.updateGladiator(ChangeReply::of(reply).gladiator, true);
}

#include "moc_StatusBar.cpp"
