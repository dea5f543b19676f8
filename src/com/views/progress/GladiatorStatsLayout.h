#pragma once

#include "com/views/kit/DynamicHEAD.h"
#include "com/views/kit/RowList.h"

/// The information tab: the gladiator's class, experience, values and materials.
class GladiatorStatsLayout : public Component
{
    Q_OBJECT
    QML_VIEW
public:
    using Component::Component;

    FIELD(QString, classTitle)
    FIELD(QString, classBonus)
    FIELD(QString, myHtmlText)
    // What the class gains with each level.
    FIELD(QString, _str)
    FIELD(QString, _qck)
    FIELD(QString, _fort)
    /// How much of the current level is earned, from 0 to 1.
    FIELD(double, xpBar)
    FIELD(QString, xpTxt)
    CHILD(DynamicHEAD, head)
    CHILD(RowList, materials)

    void onLoad();
};
