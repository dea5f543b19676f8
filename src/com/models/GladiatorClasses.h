#pragma once

#include <QString>

/// All that the player is told about one of the four classes.
struct GladiatorClass
{
    QString title;
    int strength = 0;
    int quickness = 0;
    int fortitude = 0;
    QString bonus;
    QString levelBonus;
    /// The tale for a player who is still choosing, and the one for a gladiator of the class.
    QString invitation;
    QString story;

    /// Empty for a name that is no class.
    static GladiatorClass named(const QString &name);
};
