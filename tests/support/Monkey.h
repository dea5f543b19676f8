#pragma once

#include "support/DesktopTest.h"

#include <QHash>
#include <QMap>
#include <QProperty>

/// Plays the real window at random. ZEVA_SEED and ZEVA_ACTIONS choose the run, and a failure
/// prints the two.
class Monkey : public DesktopTest
{
public:
    explicit Monkey(const QString &saveFile = ":memory:",
                    server::Game::Manner manner = server::Game::Manner::Kind);

    /// Starts the game as a rich gladiator who leads a ludus, so that most doors are open.
    void startRich();
    /// Puts back what the monkey has spent.
    void replenish();

    /// A tap, some typing, a scroll, passing time, a spell in the background, or another screen.
    void act();
    /// False when there is nothing to tap.
    bool tapSomething();
    /// Taps where the finger last tapped, as the second tap of a double tap, and gives the calls
    /// that the tap made, those that it left for the next frames included.
    QList<amf::Request> tapAgain();
    /// Whether nothing covers the game and the tab bar takes taps.
    bool isFree();
    /// Closes whatever is open, as a player would. False when that cannot be done.
    bool breakFree();
    /// What the run has done so far: its actions by kind, the alerts shown and the packs charged.
    QString tally() const;

    bool chance(double probability) { return dice.generateDouble() < probability; }
    template <class List>
    auto oneOf(const List &list)
    {
        return list[dice.bounded(int(std::size(list)))];
    }

    const quint32 seed;
    const int actions;
    QRandomGenerator dice{seed};
    /// Names of buttons that are never tapped.
    QStringList taboo;

private:
    void wander();

    testing::ScopedTrace m_howToReplay;
    QHash<QString, int> m_taps;
    QMap<QString, int> m_done;
    int m_alerts = 0;
    int m_charges = 0;
    QPropertyNotifier m_alertShown;
};
