#pragma once

#include "com/models/GearRecords.h"
#include "com/models/Model.h"
#include "figure/CharData.h"

/// One of the eight places where gear is worn.
struct BodyArea
{
    static const std::array<BodyArea, 8> &all();
    /// What is worn on the area of that id; nothing for any other text.
    static EquippedItemString wornOn(QStringView id);
    static bool isHand(QStringView id) { return id == u"mainhand" || id == u"offhand"; }
    /// Empty unless the id is that of a hand.
    static QString otherHand(QStringView id);

    EquippedItemString worn() const;
    /// Whether an item whose `area` is this one counts among the choices here.
    bool counts(QStringView itemArea) const;
    /// Puts what is worn here on the figure.
    void dress() const;

    QString id;
    QString caption;
    const ModelField<QString> Model::*slot;
    QString CharData::Values::*part;
    QString CharData::Values::*partRarity;
};
