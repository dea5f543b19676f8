#include "com/models/StoreRecords.h"

namespace {

const QString satchelPrefix = "CHEST_";

} // namespace

FoundItemRecord::FoundItemRecord(const CallResult &block)
    : type(block["type"].text())
    , amount(block["amount"].text())
    , id(block["id"].text())
    , name(block["name"].text())
    , img(block["img"].text())
    , section(block["section"].text())
    , area(block["area"].text())
    , rarity(block["rarity"].text())
    , cost(block["cost"].text())
    , amt(block["amt"].text())
    , armor_deflection(block["armor_deflection"].text())
    , armor_protection(block["armor_protection"].text())
    , armor_weight(block["armor_weight"].text())
    , weapon_damage(block["weapon_damage"].text())
    , weapon_precision(block["weapon_precision"].text())
    , weapon_parry(block["weapon_parry"].text())
{
}

std::optional<FoundItemRecord> FoundItemRecord::of(const CallResult &reply)
{
    if (const CallResult item = reply["ITEM"]; item.present())
        return FoundItemRecord(item);
    return std::nullopt;
}

MaterialBundle::MaterialBundle(const CallResult &block)
{
    for (const QString &id : block.keys())
        m_amounts.insert(id, block[id].number());
}

TempleOfferRecord::TempleOfferRecord(const CallResult &reply)
    : offer(reply["OFFER"].text())
    , items(reply["ITEMS"])
    , myeq(reply["MYEQ"])
    , item(FoundItemRecord::of(reply))
    , commFound(reply["COMM FOUND"].text())
    , uncoFound(reply["UNCO FOUND"].text())
    , rareFound(reply["RARE FOUND"].text())
    , epicFound(reply["EPIC FOUND"].text())
{
    if (const CallResult bundle = reply["MAT"]; bundle.present())
        materials = MaterialBundle(bundle);
}

ConscriptionRecord::ConscriptionRecord(const CallResult &reply)
    : status(reply["CONSCRIPT"]["status"].text())
    , item(FoundItemRecord::of(reply))
{
}

PromoRecord::PromoRecord(const CallResult &reply)
    : status(reply["PROMO"]["status"].text())
    , iamalive(reply["PROMO"]["iamalive"].text())
{
}

SatchelOfferRecord::SatchelOfferRecord(const CallResult &reply)
{
    const CallResult rewards = reply["REWARDS"];
    m_present = rewards.present();
    for (const QString &key : rewards.keys()) {
        const int satchel = QStringView(key).mid(satchelPrefix.size()).toInt();
        if (key == satchelPrefix + QString::number(satchel) && rewards[key].present())
            m_rewards.insert(satchel, rewards[key].text());
    }
}
