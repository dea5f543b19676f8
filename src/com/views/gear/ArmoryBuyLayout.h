#pragma once

#include "com/utils/CallNode.h"
#include "com/views/gear/ArmoryCardLayout.h"
#include "com/views/gear/ForgeRow.h"

/// The forge panel, where a card's stats are raised and, when its forges are used up, its rank.
class ArmoryBuyLayout : public Component
{
    Q_OBJECT
    QML_VIEW
public:
    explicit ArmoryBuyLayout(QObject *parent);

    FIELD(QString, itemLbl)
    FIELD(QString, img)
    FIELD(QColor, glow)
    CHILD(ArmoryCardLayout, card)
    FIELD(QString, forgeLbl)
    /// How much of this rank's forging is done, from 0 to 1.
    FIELD(double, forgeBar)

    /// Whether the rank row shows in place of the stat rows.
    FIELD(bool, upgRank)
    CHILD(ForgeRow, dmg, "dmg", "Damage")
    CHILD(ForgeRow, pre, "pre", "Precision")
    CHILD(ForgeRow, par, "par", "Parry")
    CHILD(ForgeRow, pro, "pro", "Protection")
    CHILD(ForgeRow, def, "def", "Deflection")
    CHILD(ForgeRow, rank, "rank", "Rank")
    FIELD(double, cardsNeeded, 5)
    FIELD(double, cardsHeld)
    /// "Duplicates: 2 of 5", red while short of the rank-up.
    FIELD(QString, duplicatesText)
    FIELD(QColor, duplicatesColor)

    void reset();
    void fill(const ItemCardRecord &record);
    void forge(const QString &kind);
    Q_INVOKABLE void closeMe() { dispatchEvent(CustomEvent::CLOSE_CARD); }

signals:
    void forged();

private:
    std::array<ForgeRow *, 6> rows() { return {&dmg, &pre, &par, &pro, &def, &rank}; }
    void showTerms(const ItemCardRecord &record);
    void onNodeForge(const CallResult &reply);

    CallNode CN{this};
};
