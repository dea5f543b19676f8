#pragma once

#include "com/models/GearRecords.h"
#include "platform/Field.h"

#include <QObject>

/// Which cards the armory shows. Each flag that is on adds cards; none takes any away.
class CardFilter : public QObject
{
    Q_OBJECT
    QML_VIEW
public:
    using QObject::QObject;

    FIELD(bool, showArmor)
    FIELD(bool, showWeapon)
    FIELD(bool, showHardened)
    FIELD(bool, showOverpower)
    FIELD(bool, showMarksman)
    FIELD(bool, showSwift)
    FIELD(bool, showEquipped)
    FIELD(bool, showAll, true)

    void flip(const QString &flagName);
    QString caption() const;
    bool admits(const ItemCardRecord &card) const;

private:
    bool admitsAll() const { return showAll || (showArmor && showWeapon); }

    QStringList m_equippedIds;
};
