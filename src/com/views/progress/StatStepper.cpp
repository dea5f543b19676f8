/*
 * Builds a stat's row from its Rule. The names and the price are set once, while the total, the
 * colours and the note follow `steps` and `confirmed`, neither of which is changed here.
 */
#include "com/views/progress/StatStepper.h"

StatStepper::StatStepper(QObject *parent, const Rule &rule)
    : Component(parent)
    , pointsPerStep(rule.points)
{
    stat = rule.name;
    icon = "icon_" + stat->toLower();
    increaseName = "Increase " + stat;
    decreaseName = "Decrease " + stat;
    priceTxt = QString("+%1 for %2 %3")
                   .arg(rule.gain)
                   .arg(rule.points)
                   .arg(rule.points == 1 ? "point" : "points");
    // The rule is captured by copy, as the reference may not outlive the constructor. With 20
    // confirmed, a gain of 5 and 3 steps, the total is 35.
    total.setBinding([this, rule] { return confirmed + steps * rule.gain; });
    fontColor.setBinding([this] { return steps > 0 ? Theme::green : Theme::deepOrange; });
    changeNote.setBinding([this, rule] { return steps > 0 ? rule.describe(steps) : QString(); });
    noteTxt.setBinding([this] { return changeNote->isEmpty() ? *priceTxt : *changeNote; });
    noteColor.setBinding(
        [this] { return changeNote->isEmpty() ? Theme::muted : Theme::softGreen; });
    decrease.enabled.setBinding([this] { return steps > 0; });
}

#include "moc_StatStepper.cpp"
