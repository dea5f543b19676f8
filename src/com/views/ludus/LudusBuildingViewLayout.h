#pragma once

#include "com/models/LudusRecords.h"
#include "com/utils/CallNode.h"
#include "com/views/kit/DynamicSQ.h"
#include "com/views/kit/MaterialLayout.h"
#include "com/views/kit/Overlay.h"
#include "com/views/kit/RowList.h"

/// How much of a material a building needs, set against what the ludus has.
class MaterialNeed : public MaterialLayout
{
    Q_OBJECT
    QML_VIEW
public:
    MaterialNeed(QObject *parent, const QString &materialId, double need);

    FIELD(double, stock)
    /// "has 12".
    FIELD(QString, stockTxt)

    bool isCovered() const { return qty <= stock; }
};

/// A building of a ludus, which an officer can raise by a level.
class LudusBuildingViewLayout : public Overlay
{
    Q_OBJECT
    QML_VIEW
public:
    explicit LudusBuildingViewLayout(QObject *parent);

    FIELD(QString, lbl)
    FIELD(QString, picture)
    FIELD(QString, desc)
    FIELD(double, lvl)
    /// "Level 3".
    FIELD(QString, levelTxt)
    /// Something is needed for the next level.
    FIELD(bool, hasNeeds)
    /// Whether the main hall must be raised first.
    FIELD(bool, waitsForHall)
    CHILD(RowList, needs)
    CHILD(DynamicSQ, bttn, "CLOSE", "red")
    CHILD(DynamicSQ, bttn2, "BUILD")

    /// `mats` is the BUILDING block. With `hide` there are neither needs nor a way to build.
    void open(const QString &id, const CallResult &mats, bool hide, double level);

private:
    QString description() const;
    void showNeeds(const BuildingCostRecord &cost);
    void build();
    void onBuild(const CallResult &reply);

    QString myID;
    CallNode CN{this};
};
