#pragma once

#include "com/views/kit/DynamicHEAD.h"
#include "com/views/kit/RowList.h"

/// The information tab: the gladiator's class, experience, values and materials.
class GladiatorStatsLayout : public Component
{
    Q_OBJECT
    QML_VIEW
public:
    explicit GladiatorStatsLayout(QObject *parent);

    FIELD(QString, classTitle)
    FIELD(QString, classBonus)
    FIELD(QString, myHtmlText)
    // What the class gains with each level.
    FIELD(QString, _str)
    FIELD(QString, _qck)
    FIELD(QString, _fort)
    // The same as shown: "+2".
    FIELD(QString, strGain)
    FIELD(QString, qckGain)
    FIELD(QString, fortGain)
    // The chances as shown: "12.5%".
    FIELD(QString, critTxt)
    FIELD(QString, parryTxt)
    FIELD(QString, critBonusTxt)
    FIELD(QString, dodgeTxt)
    /// How much of the current level is earned, from 0 to 1.
    FIELD(double, xpBar)
    FIELD(QString, xpTxt)
    CHILD(DynamicHEAD, head)
    CHILD(RowList, materials)

    void onLoad();
};
