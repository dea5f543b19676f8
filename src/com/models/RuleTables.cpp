#include "com/models/RuleTables.h"

namespace {

QStringList series(const QString &pattern, int first, int last, int step = 1)
{
    QStringList texts;
    for (int number = first; number <= last; number += step)
        texts.append(pattern.arg(number));
    return texts;
}

} // namespace

const QStringList RuleTables::materialIds{
    "stone", "wood", "straw",    "brick",  "iron", "damascus", "copper", "cloth",   "leather",
    "rope",  "oak",  "mahogany", "silver", "gold", "barbs",    "bronze", "sharpen", "spikes"};

const QList<Style> RuleTables::trainingStyleArr{
    {"Cestus:", "These fighters trusted their fists, wrapped in armoured gloves. Your gladiators "
                "deal 10% more damage with cestus weapons."},
    {"Dimachaerus:", "With a short sword in each hand, they pressed in close. Your gladiators deal "
                     "10% more damage with dual short swords."},
    {"Hoplomachus:",
     "They fought with short sword and small shield, in light to medium armour. Your gladiators "
     "gain 5% damage with a short sword and 5% defence in light or medium armour."},
    {"Murmillo:", "They advanced behind a great shield, short sword ready, in heavier armour. Your "
                  "gladiators gain 5% damage with a short sword and 5% defence in heavy armour."},
    {"Paegniarius:", "The entertainers of the arena kept the crowd merry with mock duels. Your "
                     "gladiators earn 20% more coin from the Arena."},
    {"Provocator:", "These challengers wore heavier armour and waited for their moment. Your "
                    "gladiators gain 10% defence with all armour."},
    {"Retiarius:", "They kept their distance with trident and net. Your gladiators gain 5% damage "
                   "with a trident and 5% precision with a net."},
    {"Sagittarius:", "They struck from afar with the bow, and drew a dagger when cornered. Your "
                     "gladiators deal 10% more damage with ranged weapons."},
    {"Venator:", "These hunters carried spears and small shields, in light armour. Your gladiators "
                 "deal 10% more damage with spears."},
};

const QList<Style> RuleTables::secondaryStyleArr{
    {"Offensive Maneuvers:", "2% Damage Bonus"},
    {"Defensive Maneuvers:", "2% Damage Mitigation"},
    {"Ranged Expertise:", "5% Precision Bonus with Ranged Weapons"},
    {"Precise Blows:", "5% Precision Bonus with Melee Weapons"},
    {"Sword Expertise:", "5% Damage Bonus with Swords"},
    {"Two-handed Expertise:", "5% Damage Bonus with Two-Handed Weapons"},
    {"Nimble Blade:", "5% Bonus to Parry with Melee Weapons"},
};

const QStringList RuleTables::recruitMethodArr{"OPEN", "REQUEST", "CLOSED"};
const QStringList RuleTables::fameReqArr = series("%1", 0, 2000, 50);

const QStringList RuleTables::bgLogoArr{
    "woodpanel",          "woodpanel-dark",   "wood-ragged",       "wood-ragged-dark",
    "woodframe",          "woodframe-dark",   "chainframe",        "chainframe-rusted",
    "roundedstone-light", "roundedstone-med", "roundedstone-dark", "fabric-black",
    "fabric-blue",        "fabric-magenta",   "fabric-pink",       "fabric-green",
    "fabric-brown",       "fabric-red"};

const QStringList RuleTables::fgLogoArr{"sack-o-gold",
                                        "flaming-scimitar",
                                        "knife-skull",
                                        "gold-pile",
                                        "mountains",
                                        "tree",
                                        "sun",
                                        "shield-n-arrows",
                                        "turtle-shell",
                                        "weights",
                                        "fist",
                                        "fast-feet",
                                        "sword-in-ground",
                                        "horned-helm",
                                        "lightning-sword",
                                        "stag",
                                        "crocodile",
                                        "slave",
                                        "amazon",
                                        "freeman",
                                        "mercatores",
                                        "ork"};

const QStringList RuleTables::baseIconArr = series("baseIcon_%1.png", 1, 5);
const QStringList RuleTables::symIconArr = series("symIcon_%1.png", 1, 18);
const QStringList RuleTables::midIconArr = series("midIcon_%1.png", 1, 5);

QString normalisedName(const QString &name)
{
    return name.left(1).toUpper() + name.mid(1).toLower();
}
