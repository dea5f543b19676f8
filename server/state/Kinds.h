#pragma once

#include <QMap>
#include <QObject>
#include <QStringList>

namespace server {
Q_NAMESPACE

using Amount = qint64;
/// A moment in seconds since 1970, or a span of seconds.
using Seconds = qint64;
/// Amounts by material id.
using Stock = QMap<QString, Amount>;

inline constexpr Seconds minute = 60;
inline constexpr Seconds hour = 60 * minute;
inline constexpr Seconds day = 24 * hour;

enum class Rarity { Common, Uncommon, Rare, Epic };
Q_ENUM_NS(Rarity)

/// What a title is earned for.
enum class Deed { Levels, Tasks, Duels, Kills, PitFighters };
Q_ENUM_NS(Deed)

/// What a skill, follower, perk or building changes; in percent unless it says otherwise.
enum class Effect {
    Strength,   ///< points
    Fortitude,  ///< points
    Quickness,  ///< points
    Mitigation, ///< points
    Damage,
    DamageTaken,
    Critical,
    CriticalDamage,
    Deflection,
    Dodge,
    Parry,
    Accuracy,
    Pierce,
    Protection,
    OffHand,
    Riposte,
    Lifesteal,
    LastStand,   ///< damage while below half health
    Desperation, ///< dodge while below half health
    Wounds,
    Shelter, ///< the share of vigor below which challengers are turned away
    Experience,
    Fame,
    MercyFame, ///< points
    DuelCoin,
    TaskCoin,
    Satchels,
};
Q_ENUM_NS(Effect)
using Effects = QMap<Effect, double>;

inline QString rarityCode(Rarity rarity)
{
    return QStringList{"comm", "unco", "rare", "epic"}.at(int(rarity));
}

inline const QStringList gladiatorClasses{"Slave", "Freeman", "Mercatores", "Amazon"};
inline const QStringList bodyAreas{"head", "chest", "legs",     "feet",
                                   "arms", "hands", "mainhand", "offhand"};
inline const QStringList mapColours{"purple", "red", "yellow", "green", "blue"};
inline constexpr int piecesPerMap = 5;

inline QString mapPiece(const QString &colour, int piece)
{
    return colour + u'_' + QString::number(piece);
}

inline const QStringList commonMaterials{"wood",  "stone", "iron",  "leather",
                                         "cloth", "rope",  "brick", "straw"};
inline const QStringList fineMaterials{"bronze", "oak", "mahogany"};
inline const QStringList preciousMaterials{"silver", "gold"};
inline const QStringList forgeOnlyMaterials{"bronze", "barbs", "sharpen", "spikes"};
inline const QStringList allMaterials =
    commonMaterials + fineMaterials + preciousMaterials
    + QStringList{"damascus", "copper", "barbs", "sharpen", "spikes"};

inline Amount raisedBy(Amount amount, double percent)
{
    return qRound64(double(amount) * (100 + percent) / 100);
}

} // namespace server
