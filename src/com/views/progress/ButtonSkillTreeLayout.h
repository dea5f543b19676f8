#pragma once

#include "com/views/kit/RowList.h"
#include "com/views/progress/SkillPips.h"

/// A skill's node in the tree.
class ButtonSkillTreeLayout : public Component
{
    Q_OBJECT
    QML_VIEW
public:
    explicit ButtonSkillTreeLayout(QObject *parent)
        : Component(parent)
    {
        pips.setBinding([this] { return SkillPips::of(posPts, spentPts); });
        glow.setBinding([this] { return SkillPips::glow(spentPts); });
    }

    FIELD(QString, lbl)
    FIELD(QString, picture)
    FIELD(bool, unlocked)
    FIELD(double, posPts)
    FIELD(double, spentPts)
    FIELD(QList<bool>, pips)
    FIELD(QColor, glow)
    CallResult myData;

signals:
    void tapped();
};

/// The nodes that the same number of points in the tree unlocks.
class SkillTier : public Component
{
    Q_OBJECT
    QML_VIEW
public:
    using Component::Component;

    FIELD(QString, caption)
    FIELD(bool, unlocked)
    CHILD(RowList, nodes)
};
