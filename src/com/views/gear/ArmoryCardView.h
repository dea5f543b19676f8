#pragma once

#include "com/views/gear/ArmoryBuyLayout.h"
#include "com/views/gear/CardFilter.h"
#include "com/views/gear/CardGrid.h"
#include "com/views/kit/Screen.h"

/// The Armory: the player's collection of cards, and the way to the forge.
class ArmoryCardView : public Screen
{
    Q_OBJECT
    QML_VIEW
public:
    explicit ArmoryCardView(QObject *parent);

    CHILD(DynamicSQ, bttn)
    /// Whether the filter box is open.
    FIELD(bool, filterGroup)
    FIELD(QString, filterLbl, "All")
    CHILD(CardFilter, filter)
    CHILD(CardGrid, grid)
    CHILD(ArmoryBuyLayout, abl)

    void creationComplete() override;
    Q_INVOKABLE void showFilters();
    Q_INVOKABLE void applyFilter(const QString &flagName);
    void viewCard(const QString &id);

private:
    void callSettings();
    void loadArmory();
    void showTiles();
    void updateCard(const ItemChoice &choice);
    void closeCard();

    QList<ItemCardRecord> armoryObj;
    QList<QMetaObject::Connection> m_cardListeners;
};
