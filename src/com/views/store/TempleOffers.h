#pragma once

#include "com/models/StoreRecords.h"
#include "com/utils/CallNode.h"
#include "com/views/kit/ConfirmPanel.h"
#include "com/views/kit/DynamicSQ.h"
#include "com/views/kit/RowList.h"

/// The player's chests of one rarity, faded while there are none.
class ChestPile : public Component
{
    Q_OBJECT
    QML_VIEW
public:
    ChestPile(QObject *parent, const QString &name, const QString &image,
              const ModelField<double> Model::*held);

    FIELD(QString, rarity)
    FIELD(QString, picture)
    FIELD(QString, countText)
    FIELD(bool, hasChests)
};

/// What the temple gives for tokens: chests, the bundle, refills and the stat reset; and rebirth.
class TempleOffers : public Component
{
    Q_OBJECT
    QML_VIEW
public:
    explicit TempleOffers(QObject *parent);

    CHILD(DynamicSQ, bttnChest, "BUY")
    FIELD(QString, txtChest)
    CHILD(DynamicSQ, bttnBundle, "BUNDLE")
    CHILD(DynamicSQ, bttnEndurance, "REFILL")
    CHILD(DynamicSQ, bttnWillpower, "REFILL")
    CHILD(DynamicSQ, bttnReset, "RESET")
    CHILD(DynamicSQ, bttnRebirth, "REBIRTH", "red")
    CHILD(ConfirmPanel, confirm)

    /// Whether the player is being asked to open one chest or all.
    FIELD(bool, openall)
    /// A ChestPile for each rarity, for the choice of opening one or all.
    CHILD(RowList, piles)
    /// Whether the finds of all chests are on show, and how many there are of each rarity.
    FIELD(bool, openedchests)
    FIELD(QString, comm_items)
    FIELD(QString, unco_items)
    FIELD(QString, rare_items)
    FIELD(QString, epic_items)

    void checkTokens();
    Q_INVOKABLE void buyOffer(const QString &kind);

signals:
    void answered();

private:
    double chestsOwned() const;
    void onBuyOffer(const CallResult &reply);
    void showOpenedChests(const TempleOfferRecord &bought);
    void resetSkills();
    void onResetSkills(const CallResult &reply);
    void resetGladiator();

    CallNode CN{this};
};
