/*
 * Holds the longer texts of the fighting screens as constants. Being inline, each is one object
 * shared by the whole program, however many sources include the header. Line breaks inside a text
 * are written as \n, since adjacent literals join without one.
 */
#pragma once

#include <QString>

// What more than one of the fighting screens tells the player.
namespace arenaTexts {

inline const QString arenaTutorial =
    "Behold the sands of the Arena, where great fighters are forged! Here you will battle other "
    "Gladiators, to win Fame, Experience and Coin... though lose upon these sands and your fame "
    "and coin shall suffer.";

inline const QString wantedTutorial =
    "Gladiators on the Bounty List have a price on their head which is paid out to the gladiator "
    "who strikes a killing blow on them. You may attack anyone on the Bounty list that is of equal "
    "level or higher and those who are up to 2 levels below you.";

inline const QString victoryReward =
    "The crowd roars in response to your victory!\nYou are rewarded for surviving!";

} // namespace arenaTexts
