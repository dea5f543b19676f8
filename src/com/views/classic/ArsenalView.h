/*
 * Declares a screen that keeps the item records, shows the worn item and the candidates in
 * separate row lists, and leaves area selection and the equip call to its base class.
 */
#pragma once

#include "com/models/ShopItemRecord.h"
#include "com/views/gear/ArsenalScreen.h"
#include "com/views/kit/ConfirmPanel.h"

/// The arsenal that lists the gladiator's items by area, to equip or to sell.
class ArsenalView : public ArsenalScreen
{
    Q_OBJECT
    QML_VIEW
public:
    explicit ArsenalView(QObject *parent);

    CHILD(RowList, currentItemLayout)
    CHILD(RowList, moduleLayout)
    CHILD(ConfirmPanel, confirm)

private:
    void callSettings() override;
    void getEq();
    void onNode(const CallResult &items);
    QList<OwnedItemRecord> ownedItems() const;

    void listChoices() override;
    void loadArmory(const QString &area);
    void loadWeaponry(const QString &hand);
    void showWornItem();

    void equipItem(const ItemChoice &choice) { equip(OwnedItemRecord(choice.item).id); }
    void confirmSale(const ItemChoice &choice);
    void sellIt();
    void onNodeSellItem(const CallResult &reply);

    // The records last given to onNode, owned or not; ownedItems narrows them.
    QList<OwnedItemRecord> arsenalObj;
    // The item awaiting sale, set by confirmSale and read by sellIt.
    QString itemID;
};
