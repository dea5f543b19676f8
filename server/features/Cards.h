#pragma once

#include "server/wire/Call.h"

// What a card is worth, in a fight and in coin.
namespace server {

/// A weapon has the first three, armour the last three.
struct CardStats
{
    double damage = 0;
    double precision = 0;
    double parry = 0;
    double protection = 0;
    double deflection = 0;
    double weight = 0;
};

CardStats statsOf(const Card &card, const OwnedCard &owned);

inline constexpr int forgesPerRank = 3;
inline const QStringList weaponForges{"dmg", "pre", "par"};
inline const QStringList armourForges{"pro", "def"};

const QStringList &forgesOf(const Card &card);
double forgeGain(const Card &card);
Amount forgePrice(const Card &card, const OwnedCard &owned);
Stock forgeMaterials(const Card &card, const QString &kind);
Amount rankPrice(const Card &card, const OwnedCard &owned);
int duplicatesNeeded(const OwnedCard &owned);

Amount shopPrice(const Card &card);
Amount salePrice(const Card &card);
Stats shopNeeds(const Card &card);

/// The first copy is the card itself, and further ones are its duplicates.
void addCopies(Gladiator &gladiator, int card, int copies);
/// Takes a duplicate if there is one, and otherwise the card itself.
void removeCopy(Gladiator &gladiator, int card);

bool fits(const Card &card, const QString &area);
/// Puts on a card that fits the area, and puts away whatever is in its way.
void equip(Gladiator &gladiator, const Card &card, const QString &area);

} // namespace server
