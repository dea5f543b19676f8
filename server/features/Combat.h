#pragma once

#include "server/wire/Call.h"

// Five rounds between two fighters, for the arena and the pits alike.
namespace server {

/// Chances and shares are in percent.
struct Fighter
{
    QString name;
    double health = 0;
    double maxHealth = 0;
    double damage = 0;
    /// Each blow meets the base, and a random share of the extra.
    double baseMitigation = 0;
    double extraMitigation = 0;
    double dodge = 0;
    double parry = 0;
    double critical = 0;
    double criticalDamage = 50;
    double deflection = 0;
    bool overpowers = false;
    Effects effects;
    /// The share of each blow that stays with the fighter after the bout, in his vigor.
    double lastingShare = 100;
    /// A fighter who has won more rounds than his foe cannot be felled.
    bool leads = false;
    double damageTaken = 0;
    /// The damage that stays, as the report tells it: blow by blow, in whole points.
    double damageKept = 0;

    bool stands() const { return health > 0; }
    double healthShare() const { return health / maxHealth; }
};

Fighter fighterOf(const World &world, const Gladiator &gladiator);

struct Round
{
    bool attackerWon = false;
    QString story;
};

struct Bout
{
    Fighter attacker;
    Fighter defender;
    QList<Round> rounds;

    qsizetype attackerRounds() const;
    qsizetype defenderRounds() const { return rounds.size() - attackerRounds(); }
};

Bout fight(Dice &dice, Fighter attacker, Fighter defender);

/// Takes from the gladiator's vigor the share of a fight's damage that lasts.
void applyWounds(Gladiator &gladiator, const Fighter &fighter);

struct Gains
{
    Amount experience = 0;
    Amount coins = 0;
    Amount fame = 0;

    QString text(Amount tokens = 0) const;
};

void applyGains(Gladiator &gladiator, const Gains &gains);

/// The fields of the COMBAT block that the arena and the pits share.
Record combatRecord(const Bout &bout, const QString &title, const QString &story);
/// One of `lines`, with the names and the damage put in.
QString narrate(Dice &dice, const QStringList &lines, const QString &first, const QString &second,
                double damage = 0);

} // namespace server
