#pragma once

#include "com/models/BodyAreas.h"
#include "com/utils/CallNode.h"
#include "com/views/kit/RowList.h"
#include "com/views/kit/Screen.h"
#include "ui/clip/ClipHost.h"

/// One of the eight buttons around the figure.
class AreaControl : public Component
{
    Q_OBJECT
    QML_VIEW
public:
    AreaControl(QObject *parent, const BodyArea &bodyArea);

    const BodyArea &area;
    FIELD(QString, areaId)
    FIELD(QString, caption)
    /// Where it stands beside the figure: left and right in turn, from the top down. Each hand
    /// stands on its own side.
    FIELD(int, place)
    /// The picture of what is worn; empty for nothing.
    FIELD(QString, img)
    FIELD(QString, rarity)
    /// The card under it, in the colour of the worn item's rarity, and the picture on it: the
    /// worn item's, or else the empty area's own.
    FIELD(QString, cardArt)
    FIELD(QString, slotArt)
    /// How many of the player's items fit here.
    FIELD(int, count)

signals:
    void tapped();
};

/// What both arsenals share: the dressed figure with its areas and totals, and the equip call.
/// Nothing of it is refreshed; after an equip a new screen takes its place.
class ArsenalScreen : public Screen
{
    Q_OBJECT
    QML_VIEW
public:
    CHILD(ClipHost, bodyLayout)
    CHILD(RowList, areas)
    FIELD(double, _critMit)
    FIELD(double, _dmgMit)
    FIELD(double, _weightMod)
    FIELD(double, _damage)
    FIELD(double, _precision)
    FIELD(double, _parry)

    /// Whether the choices for an area show in place of the figure.
    FIELD(bool, equipView)
    FIELD(QString, currentAreaSelected, "none")
    FIELD(QString, areaCaption)

    void creationComplete() override;
    void loadEquipView(const QString &area);
    Q_INVOKABLE void closeEquipView() { equipView = false; }

protected:
    ArsenalScreen(QObject *parent, ScreenId self);

    /// Takes the player's items, and has them counted.
    virtual void callSettings() = 0;
    /// Lists what can be worn on the selected area.
    virtual void listChoices() = 0;

    /// Counts the choices of each area, from the `area` of each item.
    void itemCount(const QStringList &itemAreas);
    EquippedItemString chkSelectedItem() const { return BodyArea::wornOn(*currentAreaSelected); }
    /// What the area of that id wore when the screen was made; nothing for any other text.
    EquippedItemString wornWhenMade(const QString &area) const { return m_worn.value(area); }
    void equip(const QString &itemId);

    CallNode CN{this};

private:
    void setBody();
    void setCurrentEQ();
    void onNodeEquipItem(const CallResult &reply);

    ScreenId m_self;
    QHash<QString, EquippedItemString> m_worn;
};
