#pragma once

#include "com/utils/CallNode.h"
#include "com/views/progress/StatStepper.h"

/// The stat-point tab. Steps are tentative until one call confirms them all.
class GladiatorSkillsLayout : public Component
{
    Q_OBJECT
    QML_VIEW
public:
    explicit GladiatorSkillsLayout(QObject *parent);

    CHILD(StatStepper, vigor, vigorRule)
    CHILD(StatStepper, willpower, willpowerRule)
    CHILD(StatStepper, endurance, enduranceRule)
    CHILD(StatStepper, strength, strengthRule)
    CHILD(StatStepper, fortitude, fortitudeRule)
    CHILD(StatStepper, quickness, quicknessRule)
    CHILD(DynamicSQ, bttnConfirm, "CONFIRM")

    FIELD(double, trainingPoints)
    /// The points that the pending steps leave.
    FIELD(double, tempTrainingPoints)
    FIELD(QString, pointsTxt)
    /// "12 points to spend", as the points and their note.
    FIELD(QString, pointsHeading)
    /// "Points left: 3".
    FIELD(QString, pointsLeftTxt)
    FIELD(QColor, pointsColor)

    /// Shows the Model's values, with nothing pending.
    void onLoad();

private:
    static const StatStepper::Rule vigorRule, willpowerRule, enduranceRule, strengthRule,
        fortitudeRule, quicknessRule;

    bool canIncrease(const StatStepper &row) const;
    void increaseSkill(StatStepper &row);
    void decreaseSkill(StatStepper &row);
    void updateSkills();
    void onUpdateSkills(const CallResult &reply);
    QString getText() const;
    QColor getColor() const;

    CallNode CN{this};
    /// How many willpower steps the level allows.
    Field<double> willCap{0};
};
