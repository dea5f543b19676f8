/*
 * Fills the player's stats page from the model in one pass of onLoad: class texts, the class's
 * gains, progress to the next level, the player's portrait and a chip for each material. The texts
 * and the bar are set once from the values of that moment, whereas the chips' quantities are bound
 * to the stock and keep following it.
 */
#include "com/views/modules/progress/GladiatorStatsLayout.h"

#include "com/models/rules/Training.h"
#include "com/views/modules/kit/Format.h"
#include "com/views/modules/kit/MaterialLayout.h"

namespace {

constexpr struct
{
    QStringView name;
    const char *title;
    const char *bonus;
    const char *story;
} classes[] = {
    {u"Slave", "The Slave", "Recover Willpower Faster",
     "You had been a slave for many years when your abilities caught a magistrate's eye, and "
     "overnight you were a gladiator. Hardened by their lives, slaves excel in Fortitude as they "
     "level and recover Willpower faster."},
    {u"Freeman", "The Freeman", "Recover Endurance Faster",
     "Once a soldier, you miss the weight of the sword, and fight to relive the wars or to make a "
     "name. Free men excel in Strength as they level and recover Endurance faster."},
    {u"Mercatores", "The Mercatores", "Gain Coin Faster",
     "A wealthy, well-kept merchant, you boasted of your valour and must now prove it. Balanced "
     "in all things, you gain a little Strength, Quickness and Fortitude as you level, and coin "
     "comes to you sooner."},
    {u"Amazon", "The Amazon", "Recover Endurance Faster",
     "A huntress who lives for war, you train as a gladiator in times of peace. Others trust in "
     "their bulk; you rely on speed and precision."},
};

} // namespace

void GladiatorStatsLayout::onLoad()
{
    // A class name that matches no entry leaves the title, bonus and story unchanged.
    for (const auto &known : classes) {
        if (known.name == *m.gladiatorClass) {
            classTitle = known.title;
            classBonus = known.bonus;
            myHtmlText = known.story;
        }
    }
    const rules::ClassGains gains = rules::classGains(*m.gladiatorClass);
    _str = toText(gains.strength);
    _qck = toText(gains.quickness);
    _fort = toText(gains.fortitude);

    // The bracket is the experience still missing. With nlXP 100, nlTXP 1000 and currentXP 940, 60
    // are missing, so 40 are earned and the bar stands at 0.4.
    const double earned = m.nlXP - (m.nlTXP - m.currentXP);
    xpBar = earned / m.nlXP;
    xpTxt = Format::amount(earned) + " / " + Format::amount(m.nlXP) + " experience to level "
            + toText(m.currentLevel + 1);
    head.showPlayer();

    for (const QString &id : Model::materialIds) {
        auto &chip = materials.add<MaterialLayout>(id);
        chip.opensPanel = true;
        // The stock is looked up once and captured, so the binding reads its value without another
        // search by id.
        chip.qty.setBinding([stock = m.gladiatorStock(id)] { return stock->value(); });
    }
}

#include "moc_GladiatorStatsLayout.cpp"
