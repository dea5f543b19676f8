/*
 * Declares the displayed fields of one card, with zero stats and a default rarity until a record
 * is loaded.
 */
#pragma once

#include "com/models/GearRecords.h"
#include "com/views/kit/Component.h"

/// The face of an item card.
class ArmoryCardLayout : public Component
{
    Q_OBJECT
    QML_VIEW
public:
    using Component::Component;

    FIELD(QString, itemName)
    FIELD(QString, img)
    FIELD(QString, rarity, "comm")
    FIELD(bool, isWpn)
    FIELD(QString, spec)
    FIELD(QString, stat1, "0")
    FIELD(QString, stat2, "0")
    FIELD(QString, stat3, "0")
    FIELD(QString, cardRank)
    FIELD(QString, cardTotal)

    QString myID;
    // What buy sends; fill does not set it, so it has to be assigned before buy is called.
    CallResult myData;

    void fill(const ItemCardRecord &card);
    /// Takes over only what a forge changes.
    void showProgress(const ItemCardRecord &card);
    void buy() { dispatchEvent(CustomEvent::BUY_ITEM, {myData}); }
};
