/*
 * Holds what is told about each class, with its three stats, two bonus lines and two tales, in a
 * constant map keyed by class name. `named` looks a class up and returns a copy, so callers share
 * no state.
 */
#include "com/models/GladiatorClasses.h"

#include <QMap>

namespace {

// The values go in by position, in the order of the struct's fields: title, strength, quickness,
// fortitude, bonus, level bonus, invitation, story. Two swapped numbers would still compile. The
// three stats of a class add up to 6, as in 1 + 1 + 4 for the Slave. The keys are spelt as
// Model::chkAvatar compares them.
const QMap<QString, GladiatorClass> classes{
    {"Slave",
     {"The Slave", 1, 1, 4, "Recover Willpower Faster", "Gain +3 Fortitude Every Level",
      "You were sold from the quarries to the sands. Years of chains have hardened your body and "
      "your mind alike. Your Fortitude is unmatched, and your Willpower returns faster than any "
      "other's.",
      "You had been a slave for many years when your abilities caught a magistrate's eye, and "
      "overnight you were a gladiator. Hardened by their lives, slaves excel in Fortitude as they "
      "level and recover Willpower faster."}},
    {"Freeman",
     {"The Freeman", 4, 1, 1, "Recover Endurance Faster", "Gain +3 Strength Every Level",
      "You marched with the legions until the wars ran out. Now you sell your sword to the crowd. "
      "A soldier's life has left you great Strength, and Endurance that returns quickly.",
      "Once a soldier, you miss the weight of the sword, and fight to relive the wars or to make a "
      "name. Free men excel in Strength as they level and recover Endurance faster."}},
    {"Mercatores",
     {"The Mercatores", 2, 2, 2, "Gain Coin Faster", "Gain +1 To Each Stat Every Level",
      "Trade made you rich, but glory is not for sale. You have hired the best trainers and "
      "learned a little of everything. Your stats grow evenly, and coin comes to you sooner.",
      "A wealthy, well-kept merchant, you boasted of your valour and must now prove it. Balanced "
      "in all things, you gain a little Strength, Quickness and Fortitude as you level, and coin "
      "comes to you sooner."}},
    {"Amazon",
     {"The Amazon", 1, 4, 1, "Recover Endurance Faster", "Gain +3 Quickness Every Level",
      "You hunted the forests beyond the Empire's edge. Rome thinks you a curiosity. Your speed "
      "and your precision will teach it otherwise.",
      "A huntress who lives for war, you train as a gladiator in times of peace. Others trust in "
      "their bulk; you rely on speed and precision."}},
};

} // namespace

GladiatorClass GladiatorClass::named(const QString &name)
{
    // An unknown key yields a default-built GladiatorClass, with empty texts and stats of 0.
    return classes.value(name);
}
