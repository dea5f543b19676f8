#pragma once

#include "com/models/LudusReplies.h"
#include "com/views/kit/RowList.h"

/// A building with its level. A tap opens the building's panel.
class BuildingTile : public Component
{
    Q_OBJECT
    QML_VIEW
public:
    /// `costs` is the BUILDING block; with `hideEdits` the viewer may not build, and sees no needs.
    BuildingTile(QObject *parent, const QString &id, double level, CallResult costs,
                 bool hideEdits);

    FIELD(QString, myID)
    FIELD(QString, title)
    FIELD(double, lvl)

    Q_INVOKABLE void viewBuilding();

private:
    CallResult mats;
    bool hideEdits;
};

/// What every view of a ludus tells of it: crest, figures, description, perks and buildings.
class LudusCard : public Component
{
    Q_OBJECT
    QML_VIEW
public:
    using Component::Component;

    FIELD(QString, ludusName)
    FIELD(QString, ludusLogo)
    FIELD(QString, fameTxt)
    FIELD(QString, membersTxt)
    FIELD(QString, recruitmentTxt)
    FIELD(QColor, recruitmentColor)
    FIELD(QString, details)
    FIELD(QString, offPerk)
    FIELD(QString, defPerk)
    FIELD(QString, offPerkDetail)
    FIELD(QString, defPerkDetail)
    CHILD(RowList, buildingTiles)

    /// The perks are described as they stand with a main hall of `perkLevel`.
    void show(const LudusDetailsRecord &ludus, double perkLevel);
    /// Read-only unless it is given the costs and may build.
    void showBuildings(const LudusDetailsRecord &ludus, const QStringList &ids,
                       const CallResult &costs = {}, bool hideEdits = true);

private:
    void showPerks(const LudusDetailsRecord &ludus, double level);
};

/// Says so when a reply holds no ludus, which happens once its last member has left.
bool holdsLudusOrAlerts(const LudusReply &reply);
