#pragma once

#include "com/utils/CallResult.h"

#include <array>

/// Damage, precision and parry of a weapon; deflection, protection and weight of armour.
using ItemStats = std::array<QString, 3>;

/// The code itself, or "comm" for a text that is no rarity code.
QString knownRarity(const QString &code);

/// Every entry of a collection whose keys carry no meaning.
template <class Record>
QList<Record> recordsOf(const CallResult &collection)
{
    QList<Record> records;
    if (const amf::Table *table = collection.value().table()) {
        for (const amf::Value &entry : table->numbered)
            records.emplaceBack(entry);
        for (const auto &member : table->named)
            records.emplaceBack(member.second);
    }
    return records;
}

/// Two numbers joined by "/": what there is, and what there has to be.
struct Quota
{
    explicit Quota(const QString &written);

    // A text that is not two numbers is neither met nor short.
    bool isMet() const { return have >= need; }
    bool isShort() const { return have < need; }

    QString text;
    double have;
    double need;
};

/// One of the player's cards: an entry of the ITEMS block, or the ITEM block.
class ItemCardRecord
{
public:
    static constexpr int cardCount = 152;
    static constexpr int lastArmourCard = 80;
    static inline const QStringList forgeMaterials{"iron", "cloth",  "leather",
                                                   "wood", "bronze", "rope"};

    explicit ItemCardRecord(const CallResult &entry);

    // The terms of a forge, by its kind: "dmg", "pre", "par", "pro", "def" or, for a cost, "rank".
    QString gain(const QString &kind) const;
    double cost(const QString &kind) const;
    double need(const QString &material, const QString &kind) const;

    QString id;
    QString name;
    QString img;
    bool isWeapon;
    QString area;
    QString spec;
    QString rarity;
    QString rank;
    Quota dups;
    double cardsNeeded;
    Quota forges;
    ItemStats stats;
    /// Only on the card that a forge reply brings: the kind just forged.
    QString stat;

private:
    CallResult m_entry;
};

/// What is worn on one area of the body.
struct EquippedItemString
{
    explicit EquippedItemString(const QString &slot = {});

    bool isEquipped() const { return !img.isEmpty(); }

    QString name;
    QString id;
    bool isArmor;
    ItemStats stats;
    QString img;
    QString rarity;
};
