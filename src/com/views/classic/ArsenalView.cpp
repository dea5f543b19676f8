/*
 * Runs the arsenal from a list of item records, fetched or already held by the model, which both
 * arrive through onNode. Picking an area makes the base screen call listChoices, which shows the
 * worn item and lists the candidates. Equip and sell taps come back as events from the rows. A
 * sale is confirmed first, and its reply updates the model before the list is loaded again.
 */
#include "com/views/classic/ArsenalView.h"

#include "com/models/rules/Trade.h"
#include "com/views/classic/ArsenalRows.h"
#include "com/views/kit/Format.h"
#include "com/views/kit/ListParts.h"

ArsenalView::ArsenalView(QObject *parent)
    : ArsenalScreen(parent, ScreenId::ArsenalView)
{
    listen(CustomEvent::EQUIP_ITEM, this, &ArsenalView::equipItem);
    listen(CustomEvent::SELL_ITEM, this, &ArsenalView::confirmSale);
}

void ArsenalView::callSettings()
{
    if (m.updateArsenal())
        getEq();
    else
        onNode(m.arsenalObj());
}

void ArsenalView::getEq()
{
    shell().log("Arsenal: Update Needed");
    CallNode &node = CallNode::fresh(this);
    node.once(this, &ArsenalView::onNode);
    node.sendCall(remote::getEquipment, m.currentLevel, m.gladiatorName);
}

void ArsenalView::onNode(const CallResult &items)
{
    arsenalObj = recordsOf<OwnedItemRecord>(items);
    QStringList itemAreas;
    for (const OwnedItemRecord &item : ownedItems())
        itemAreas.append(item.area);
    itemCount(itemAreas);
}

QList<OwnedItemRecord> ArsenalView::ownedItems() const
{
    // The records can include items the gladiator does not own, so the model's id list decides. An
    // id that repeats in the records stays repeated here.
    const QStringList ownedIds = splitList(m.ownedArmoryItems);
    QList<OwnedItemRecord> items = arsenalObj;
    items.removeIf([&](const OwnedItemRecord &item) { return !ownedIds.contains(item.id); });
    return items;
}

void ArsenalView::listChoices()
{
    showWornItem();
    moduleLayout.clear();
    moduleLayout.add<StubBlock>(5);
    if (BodyArea::isHand(*currentAreaSelected))
        loadWeaponry(currentAreaSelected);
    else
        loadArmory(currentAreaSelected);

    // Looks for item rows, not for an empty list, since the spacer added above is already in it.
    if (moduleLayout.rowsOf<OwnedArmoryLayout>().isEmpty())
        moduleLayout.add<NoItemLayout>("There are no items to equip").bttnBack.visible = false;
    else
        moduleLayout.add<StubBlock>();
}

void ArsenalView::loadArmory(const QString &area)
{
    const EquippedItemString worn = chkSelectedItem();
    for (const OwnedItemRecord &item : ownedItems()) {
        if (item.area == area && item.id != worn.id)
            moduleLayout.add<OwnedArmoryLayout>(item, false).compareWith(worn.stats);
    }
}

void ArsenalView::loadWeaponry(const QString &hand)
{
    static const QStringList heldAreas{"mainhand", "offhand", "shield", "both", "twohand"};
    const EquippedItemString worn = chkSelectedItem();
    // Starts with the worn item and gains each listed id, so two copies of one sword make one row.
    QSet<QString> passedOver{worn.id};
    const QString otherHandId = BodyArea::wornOn(BodyArea::otherHand(hand)).id;
    // With a single record of the other hand's item, that copy is in use and is not offered; with
    // two or more, the spare can go in this hand.
    if (std::ranges::count(arsenalObj, otherHandId, &OwnedItemRecord::id) < 2)
        passedOver.insert(otherHandId);

    for (const OwnedItemRecord &item : ownedItems()) {
        if (!heldAreas.contains(item.area) || passedOver.contains(item.id))
            continue;
        passedOver.insert(item.id);
        const bool isShield = item.area == u"shield";
        auto &row = moduleLayout.add<OwnedArmoryLayout>(item, !isShield);
        // Shields show armour stats and the rest weapon stats, so figures are compared only within
        // one kind: a sword against a worn shield shows no differences.
        if (isShield == worn.isArmor)
            row.compareWith(worn.stats);
    }
}

void ArsenalView::showWornItem()
{
    currentItemLayout.clear();
    const EquippedItemString worn = chkSelectedItem();
    if (worn.name.isEmpty()) {
        connect(&currentItemLayout.add<NoItemLayout>("No Item Equipped"), &NoItemLayout::closeThis,
                this, &ArsenalView::closeEquipView);
        return;
    }
    // The worn item may have no record, and then its level reads 0.
    const auto record = std::ranges::find(arsenalObj, worn.id, &OwnedItemRecord::id);
    const bool isWeapon = BodyArea::isHand(*currentAreaSelected) && !worn.isArmor;
    auto &row = currentItemLayout.add<EquipedArmoryLayout>(
        worn, isWeapon, record == arsenalObj.end() ? "0" : record->lvl);
    connect(&row, &ArsenalRow::closeThis, this, &ArsenalView::closeEquipView);
}

void ArsenalView::confirmSale(const ItemChoice &choice)
{
    const OwnedItemRecord item(choice.item);
    // Kept for sellIt, which runs later from the panel's callback.
    itemID = item.id;
    const QString price = Format::amount(rules::salePrice(item.cost, item.rarity));
    confirm.ask("Sell " + item.name + '?', "You will be paid " + price + " coins for it.",
                [this] { sellIt(); });
}

void ArsenalView::sellIt()
{
    CN.once(this, &ArsenalView::onNodeSellItem);
    CN.sendCall(remote::sellItem, m.gladiatorName, itemID, m.getHash());
}

void ArsenalView::onNodeSellItem(const CallResult &reply)
{
    m.updateGladiator(GladiatorRecord::of(reply));
    m.cacheBlocks(reply);
    closeEquipView();
    callSettings();
}

#include "moc_ArsenalView.cpp"
