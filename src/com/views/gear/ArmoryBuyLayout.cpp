/*
 * Raises a card's stats and rank through server calls. fill loads the chosen card, a tapped row
 * calls forge with its kind, and onNodeForge applies the reply. Both fill and a successful reply
 * end by running showTerms, which decides whether the stat rows give way to the rank-up.
 */
#include "com/views/gear/ArmoryBuyLayout.h"

#include "com/models/GearReplies.h"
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
    // Weapons are forged in three stats and armour in two, and both sets hide once the rank-up is
    // due.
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
    // Placed after the price loop so that a lack of duplicates has the last word on the rank
    // button.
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
    const ForgeReply forgeReply(reply);
    m.updateGladiator(forgeReply.gladiator, true);
    // Gladiator and collection are taken in before the failure check, so a failed forge still
    // updates them.
    if (forgeReply.items.present())
        m.cache(Model::Block::Armory, forgeReply.items, Model::ReloadFlag::Keep);
    if (forgeReply.outcome.failed()) {
        shell().showAlert("Forging has failed...", forgeReply.outcome.reason);
        return;
    }
    if (!forgeReply.item.present())
        return;

    // Needs the cache filled above, because ArmoryCardView answers this event by rereading the
    // collection from the model.
    dispatchEvent(CustomEvent::UPDATE_CARD, {forgeReply.item});
    const ItemCardRecord record(forgeReply.item);
    card.showProgress(record);
    // Only the row of the stat named in the reply gets new needs; showTerms then reprices the
    // whole set.
    for (ForgeRow *row : rows()) {
        if (row->kind == record.stat)
            row->showNeeds(record);
    }
    showTerms(record);
    emit forged();
}

#include "moc_ArmoryBuyLayout.cpp"
