#include "com/views/gear/ArmoryBuyLayout.h"

#include "com/models/Outcome.h"
#include "com/views/gear/Gear.h"
#include "com/views/kit/Format.h"
#include "com/views/kit/Theme.h"

ArmoryBuyLayout::ArmoryBuyLayout(QObject *parent)
    : Component(parent)
{
    visible = false;
    rank.bttn._bttnLabel = "RANK UP";
    for (ForgeRow *row : rows())
        connect(&row->bttn, &DynamicSQ::tapped, this, [this, row] { forge(row->kind); });
    for (ForgeRow *row : {&dmg, &pre, &par})
        row->visible.setBinding([this] { return !upgRank && card.isWpn; });
    for (ForgeRow *row : {&pro, &def})
        row->visible.setBinding([this] { return !upgRank && !card.isWpn; });
    duplicatesText.setBinding([this] {
        return "Duplicates: " + Format::amount(cardsHeld) + " of " + Format::amount(cardsNeeded);
    });
    duplicatesColor.setBinding(
        [this] { return cardsHeld < cardsNeeded ? Theme::red : Theme::softGreen; });
}

void ArmoryBuyLayout::reset()
{
    for (ForgeRow *row : rows())
        row->reset();
}

void ArmoryBuyLayout::fill(const ItemCardRecord &record)
{
    itemLbl = record.name;
    img = Gear::smallPicture(record.img);
    glow = Gear::glow(record.rarity);
    card.fill(record);
    for (ForgeRow *row : rows()) {
        row->gain = '+' + record.gain(row->kind);
        row->showNeeds(record);
    }
    showTerms(record);
}

void ArmoryBuyLayout::showTerms(const ItemCardRecord &record)
{
    forgeLbl = record.forges.text;
    forgeBar = record.forges.isShort() ? record.forges.have / record.forges.need : 1;
    upgRank = record.forges.isMet();
    cardsNeeded = record.cardsNeeded;
    cardsHeld = record.dups.have;
    for (ForgeRow *row : rows())
        row->price(record);
    if (record.dups.isShort())
        rank.bttn.enabled = false;
}

void ArmoryBuyLayout::forge(const QString &kind)
{
    CN.once(this, &ArmoryBuyLayout::onNodeForge);
    CN.sendCall(remote::forgeItem, m.gladiatorName, card.myID, kind, m.getHash());
}

void ArmoryBuyLayout::onNodeForge(const CallResult &reply)
{
    m.updateGladiator(reply["GLADIATOR"], true);
    if (reply["ITEMS"].present())
        m.cache(Model::Block::Armory, reply["ITEMS"], Model::ReloadFlag::Keep);
    if (hasFailed(reply["UPDATED"])) {
        shell().showAlert("Forging has failed...", reply["UPDATED"]["reason"].text());
        return;
    }
    const CallResult item = reply["ITEM"];
    if (!item.present())
        return;

    dispatchEvent(CustomEvent::UPDATE_CARD, {item});
    const ItemCardRecord record(item);
    card.showProgress(record);
    for (ForgeRow *row : rows()) {
        if (row->kind == item["stat"].text())
            row->showNeeds(record);
    }
    showTerms(record);
    emit forged();
}

#include "moc_ArmoryBuyLayout.cpp"
