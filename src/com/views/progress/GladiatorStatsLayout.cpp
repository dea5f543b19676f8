/*
 * Fills the information tab from the model `m`. The constructor only binds the gain and chance
 * texts, which then follow their sources. onLoad() copies the class texts, gains and experience as
 * they stand at that moment, so xpBar and xpTxt show the figures of its last run.
 */
#include "com/views/progress/GladiatorStatsLayout.h"

#include "com/models/GladiatorClasses.h"
#include "com/models/rules/Training.h"
#include "com/views/kit/Format.h"
#include "com/views/kit/MaterialLayout.h"

GladiatorStatsLayout::GladiatorStatsLayout(QObject *parent)
    : Component(parent)
{
    strGain.setBinding([this] { return "+" + _str; });
    qckGain.setBinding([this] { return "+" + _qck; });
    fortGain.setBinding([this] { return "+" + _fort; });
    critTxt.setBinding([this] { return m.currCrit + "%"; });
    parryTxt.setBinding([this] { return m.currParry + "%"; });
    critBonusTxt.setBinding([this] { return m.currCritBonus + "%"; });
    dodgeTxt.setBinding([this] { return m.currDodge + "%"; });
}

void GladiatorStatsLayout::onLoad()
{
    const GladiatorClass own = GladiatorClass::named(m.gladiatorClass);
    classTitle = own.title;
    classBonus = own.bonus;
    myHtmlText = own.story;
    const rules::ClassGains gains = rules::classGains(*m.gladiatorClass);
    _str = toText(gains.strength);
    _qck = toText(gains.quickness);
    _fort = toText(gains.fortitude);

    // The subtraction in brackets is the experience still missing. With nlXP 200, nlTXP 1000 and
    // currentXP 850, 150 are missing and 50 earned, so the bar is 0.25.
    const double earned = m.nlXP - (m.nlTXP - m.currentXP);
    xpBar = earned / m.nlXP;
    xpTxt = Format::amount(earned) + " / " + Format::amount(m.nlXP) + " experience to level "
            + toText(m.currentLevel + 1);
    head.showPlayer();

    MaterialLayout::addStock(materials, Model::materialIds);
}

#include "moc_GladiatorStatsLayout.cpp"
