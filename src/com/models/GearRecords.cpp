/*
 * Parses cards and worn items, which arrive in two forms: a card as an entry with named fields, a
 * worn item as one text split at colons. Both pass their rarity through knownRarity, so later code
 * meets only the four known codes.
 */
#include "com/models/GearRecords.h"

QString knownRarity(const QString &code)
{
    return code == u"unco" || code == u"rare" || code == u"epic" ? code : QStringLiteral("comm");
}

// "3/5" gives have 3 and need 5. Without a slash need is NaN, and since comparisons with NaN are
// false, both isMet and isShort then say no.
Quota::Quota(const QString &written)
    : text(written)
    , have(toNumber(written.section('/', 0, 0)))
    , need(written.contains('/') ? toNumber(written.section('/', 1, 1)) : qQNaN())
{
}

// The entry is kept beside the parsed fields because the forge terms are looked up later, under
// keys built from a kind and a material.
ItemCardRecord::ItemCardRecord(const CallResult &entry)
    : id(entry["id"].text())
    , name(entry["name"].text())
    , img(entry["img"].text())
    , isWeapon(entry["section"].text() == u"weapon")
    , area(entry["area"].text())
    , spec(entry["spec"].text())
    , rarity(knownRarity(entry["rarity"].text()))
    , rank(entry["rank"].text())
    , dups(entry["dups"].text())
    , cardsNeeded(entry["cardsNeeded"].number())
    , forges(entry["forges"].text())
    , stats{entry["stat1"].text(), entry["stat2"].text(), entry["stat3"].text()}
    , stat(entry["stat"].text())
    , m_entry(entry)
{
}

// The kind leads the key here, as in "dmgUpg", but follows it in cost, as in "cost_dmg", and in
// need, as in "iron_dmg".
QString ItemCardRecord::gain(const QString &kind) const
{
    return m_entry[QString(kind + "Upg")].text();
}

double ItemCardRecord::cost(const QString &kind) const
{
    return m_entry[QString("cost_" + kind)].number();
}

double ItemCardRecord::need(const QString &material, const QString &kind) const
{
    return m_entry[QString(material + '_' + kind)].number();
}

EquippedItemString::EquippedItemString(const QString &slot)
{
    // Fields are taken by position and value tolerates a short list, so an empty slot yields empty
    // texts, no image and the rarity "comm". The missing image is what isEquipped tests.
    const QStringList fields = slot.split(':');
    name = fields.value(0);
    id = fields.value(1);
    isArmor = fields.value(2) == u"armor";
    stats = {fields.value(3), fields.value(4), fields.value(5)};
    img = fields.value(6);
    rarity = knownRarity(fields.value(7));
}
