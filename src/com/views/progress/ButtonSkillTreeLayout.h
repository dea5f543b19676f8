#pragma once

#include "com/views/kit/RowList.h"

/// A skill's node in the tree.
class ButtonSkillTreeLayout : public Component
{
    Q_OBJECT
    QML_VIEW
public:
    using Component::Component;

    FIELD(QString, lbl)
    FIELD(QString, picture)
    FIELD(bool, unlocked)
    FIELD(double, posPts)
    FIELD(double, spentPts)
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
