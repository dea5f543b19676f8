#pragma once

#include "com/utils/CallNode.h"
#include "com/views/kit/DynamicSQ.h"
#include "com/views/kit/Overlay.h"
#include "com/views/progress/SkillPips.h"

/// The popup in which points are put into one skill.
class SkillViewLayout2 : public Overlay
{
    Q_OBJECT
    QML_VIEW
public:
    explicit SkillViewLayout2(QObject *parent);

    FIELD(QString, skimg)
    FIELD(QString, lbl)
    FIELD(QString, desc)
    FIELD(bool, unlocked)
    /// The points that are left, or what the skill waits for.
    FIELD(QString, statusTxt)
    FIELD(double, posPts)
    /// With those added during this opening, which are `tempPts`.
    FIELD(double, spentPts)
    FIELD(double, tempPts)
    /// The free points at the opening; none for a locked skill.
    FIELD(double, totalPts)
    FIELD(QList<bool>, pips)
    FIELD(QColor, glow)
    /// Green while points are being added.
    FIELD(QColor, pointsColor)
    /// "2 / 5".
    FIELD(QString, pointsTxt)
    CHILD(StepButton, dec, "minus")
    CHILD(StepButton, inc, "plus")
    CHILD(DynamicSQ, bttn)

    void open(const CallResult &record, double treePoints, double skillPoints);

private:
    void step(int points);
    void takeAction();
    void onNodeSkills(const CallResult &reply);
    QString status() const;

    CallNode CN{this};
    QString myID;
    Field<double> m_pointsToUnlock{0};
};
