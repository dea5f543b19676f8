/*
 * Copies a card record into the displayed fields; fill sets the lasting ones and ends in
 * showProgress, which can also run alone after a forge.
 */
#include "com/views/gear/ArmoryCardLayout.h"

#include "com/views/gear/Gear.h"

void ArmoryCardLayout::fill(const ItemCardRecord &card)
{
    myID = card.id;
    itemName = card.name;
    img = Gear::picture(card.img);
    rarity = card.rarity;
    isWpn = card.isWeapon;
    spec = card.spec;
    showProgress(card);
}

void ArmoryCardLayout::showProgress(const ItemCardRecord &card)
{
    stat1 = card.stats[0];
    stat2 = card.stats[1];
    stat3 = card.stats[2];
    cardRank = "Rank " + card.rank;
    cardTotal = card.dups.text;
}

#include "moc_ArmoryCardLayout.cpp"
