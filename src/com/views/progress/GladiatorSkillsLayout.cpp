/*
 * Lets the player spread stat points over six steppers and confirm them in one call. The onLoad
 * method copies the model's values and points and clears the steps. Each increase or decrease then
 * moves points between a row and tempTrainingPoints, while trainingPoints keeps the starting
 * amount. Confirming sends the difference with the steps of every row, and the reply updates the
 * model and loads the page afresh.
 */
#include "com/views/progress/GladiatorSkillsLayout.h"

#include "com/models/ChangeReply.h"
#include "com/models/rules/Training.h"
#include "com/views/kit/Format.h"

namespace {

constexpr int vigorPerMitigation = 25;
constexpr double strengthPerDamage = 4;
constexpr double fortitudePerMitigation = 2;
constexpr double quicknessPerPercent = 5;

QString describeVigor(int steps)
{
    const int gain = steps * rules::vigorPerStep;
    // Below 25 the mitigation would be zero, so its line is left out. A gain of 60 shows +2
    // Mitigation, the remainder being dropped.
    if (gain < vigorPerMitigation)
        return QString("+%1\nVigor").arg(gain);
    return QString("+%1 Vigor\n+%2 Mitigation").arg(gain).arg(gain / vigorPerMitigation);
}

} // namespace

const StatStepper::Rule GladiatorSkillsLayout::vigorRule{
    .name = "Vigor", .describe = describeVigor, .gain = rules::vigorPerStep};
const StatStepper::Rule GladiatorSkillsLayout::willpowerRule{
    "Willpower", [](int steps) { return QString("+%1\nWillpower").arg(steps); }};
const StatStepper::Rule GladiatorSkillsLayout::enduranceRule{
    .name = "Endurance",
    .describe = [](int steps) { return QString("+%1\nEndurance").arg(steps); },
    .points = rules::pointsPerEnduranceStep};
const StatStepper::Rule GladiatorSkillsLayout::strengthRule{
    "Strength",
    [](int steps) { return QString("+%1\nDamage").arg(toText(steps / strengthPerDamage)); }};
const StatStepper::Rule GladiatorSkillsLayout::fortitudeRule{
    "Fortitude", [](int steps) {
        return QString("+%1\nMax Mitigation").arg(toText(steps / fortitudePerMitigation));
    }};
const StatStepper::Rule GladiatorSkillsLayout::quicknessRule{
    "Quickness", [](int steps) {
        return QString("+%1%\nParry/Dodge/Crit").arg(toText(steps / quicknessPerPercent));
    }};

GladiatorSkillsLayout::GladiatorSkillsLayout(QObject *parent)
    : Component(parent)
{
    // The lambdas capture the row pointer by value, so each button keeps its own row after the
    // loop ends.
    for (StatStepper *row : {&vigor, &willpower, &endurance, &strength, &fortitude, &quickness}) {
        row->increase.enabled.setBinding([this, row] { return canIncrease(*row); });
        connect(&row->increase, &DynamicSQ::tapped, this, [this, row] { increaseSkill(*row); });
        connect(&row->decrease, &DynamicSQ::tapped, this, [this, row] { decreaseSkill(*row); });
    }
    pointsHeading.setBinding([this] { return Format::amount(trainingPoints) + " " + pointsTxt; });
    pointsLeftTxt.setBinding(
        [this] { return "Points left: " + Format::amount(tempTrainingPoints); });
    // Confirming is possible only while some points are placed; taking back the last step disables
    // it again.
    bttnConfirm.enabled.setBinding([this] { return tempTrainingPoints < trainingPoints; });
    connect(&bttnConfirm, &DynamicSQ::tapped, this, &GladiatorSkillsLayout::updateSkills);
}

void GladiatorSkillsLayout::onLoad()
{
    const auto load = [](StatStepper &row, double value) {
        row.confirmed = value;
        row.steps = 0;
    };
    load(vigor, m.currentMaxVigor);
    load(willpower, m.currentMaxWillpower);
    load(endurance, m.currentMaxEndurance);
    load(strength, m.currentStrength);
    load(fortitude, m.currentFortitude);
    load(quickness, m.currentQuickness);
    // Equal amounts mean that nothing is pending, which also disables the confirm button.
    tempTrainingPoints = trainingPoints = m.currentStatPoints;
    // The room left under the level's cap: a cap of 20 with a maximum of 17 allows 3 steps.
    willCap = rules::willpowerCap(m.currentLevel) - m.currentMaxWillpower;
    pointsTxt = getText();
    pointsColor = getColor();
}

bool GladiatorSkillsLayout::canIncrease(const StatStepper &row) const
{
    // The address comparison picks out the willpower row, the only one limited by willCap. The
    // other rows are limited by points alone.
    return tempTrainingPoints >= row.pointsPerStep && (&row != &willpower || row.steps < willCap);
}

void GladiatorSkillsLayout::increaseSkill(StatStepper &row)
{
    // Has no check of its own, as canIncrease governs the button that leads here. Steps and points
    // must change together, or the confirmed total would not match the rows.
    row.steps += 1;
    tempTrainingPoints -= row.pointsPerStep;
}

void GladiatorSkillsLayout::decreaseSkill(StatStepper &row)
{
    row.steps -= 1;
    tempTrainingPoints += row.pointsPerStep;
}

void GladiatorSkillsLayout::updateSkills()
{
    // The steps stay pending until the reply; the node ignores a second confirm meanwhile.
    CN.once(this, &GladiatorSkillsLayout::onUpdateSkills);
    // With 12 points at the start and 9 left, 3 are sent as spent. The six values after it are
    // pending steps, not new totals, and their order is fixed.
    CN.sendCall(remote::updateSkills, m.gladiatorName, trainingPoints - tempTrainingPoints,
                *vigor.steps, *willpower.steps, *endurance.steps, *strength.steps, *fortitude.steps,
                *quickness.steps, m.getHash());
}

void GladiatorSkillsLayout::onUpdateSkills(const CallResult &reply)
{
    // The model must take the reply first, because onLoad reads the new values from it and drops
    // the pending steps.
    m.updateGladiator(ChangeReply::of(reply).gladiator, true);
    onLoad();
}

QString GladiatorSkillsLayout::getText() const
{
    // Just the words after the number; pointsHeading puts the amount in front.
    return m.currentStatPoints == 1 ? "stat point to spend" : "stat points to spend";
}

QColor GladiatorSkillsLayout::getColor() const
{
    return m.currentStatPoints > 0 ? Theme::green : Theme::white;
}

#include "moc_GladiatorSkillsLayout.cpp"
