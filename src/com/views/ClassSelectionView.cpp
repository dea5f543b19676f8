/*
 * Shows the gladiator classes and takes the player's choice. viewClass() copies one entry of a
 * fixed table into the properties on display and remembers its name, which selectClass() then
 * stores before it opens the screen for the name.
 */
#include "com/views/ClassSelectionView.h"

namespace {

// The entries below are filled in by position, so a change in the order of these fields must be
// made there too.
struct GladiatorClass
{
    QString title;
    int strength;
    int quickness;
    int fortitude;
    QString bonus;
    QString levelBonus;
    QString story;
};

// The key does three jobs: it is the name that viewClass() receives, the class that is stored in
// the end, and part of a picture's file name. The three figures are strength, quickness and
// fortitude, and come to 6 for each class, as 1 + 1 + 4 for the Slave.
const QMap<QString, GladiatorClass> classes{
    {"Slave",
     {"The Slave", 1, 1, 4, "Recover Willpower Faster", "Gain +3 Fortitude Every Level",
      "You were sold from the quarries to the sands. Years of chains have hardened your body and "
      "your mind alike. Your Fortitude is unmatched, and your Willpower returns faster than any "
      "other's."}},
    {"Freeman",
     {"The Freeman", 4, 1, 1, "Recover Endurance Faster", "Gain +3 Strength Every Level",
      "You marched with the legions until the wars ran out. Now you sell your sword to the crowd. "
      "A soldier's life has left you great Strength, and Endurance that returns quickly."}},
    {"Mercatores",
     {"The Mercatores", 2, 2, 2, "Gain Coin Faster", "Gain +1 To Each Stat Every Level",
      "Trade made you rich, but glory is not for sale. You have hired the best trainers and "
      "learned a little of everything. Your stats grow evenly, and coin comes to you sooner."}},
    {"Amazon",
     {"The Amazon", 1, 4, 1, "Recover Endurance Faster", "Gain +3 Quickness Every Level",
      "You hunted the forests beyond the Empire's edge. Rome thinks you a curiosity. Your speed "
      "and your precision will teach it otherwise."}},
};

} // namespace

void ClassSelectionView::creationComplete()
{
    shell().showTuts("class", "Most of Rome's gladiators were slaves, with no say in the matter. "
                              "But old soldiers, wealthy merchants and even women stepped onto the "
                              "sands of their own free will. Which class of Gladiator are you?");
}

void ClassSelectionView::viewClass(const QString &name)
{
    // A name that is not in the table gives an entry with empty texts and zeros, which is shown
    // like any other.
    const GladiatorClass shown = classes.value(name);
    displayClass = true;
    selectedClass = name;
    classTitle = shown.title;
    // "Amazon" gives "assets/images/qd/select/Amazon_Full.png", so a new class needs a picture
    // named after its key.
    charImg = "assets/images/qd/select/" + name + "_Full.png";
    _str = toText(shown.strength);
    _qck = toText(shown.quickness);
    _fort = toText(shown.fortitude);
    classBonus = shown.bonus;
    classBonus2 = shown.levelBonus;
    myHtmlText = shown.story;
}

void ClassSelectionView::selectClass()
{
    // Takes the class viewed last, so viewClass() has to come first.
    m.setGladiatorClass(selectedClass);
    shell().goTo(ScreenId::NameSelectionView);
}

#include "moc_ClassSelectionView.cpp"
