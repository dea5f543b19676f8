#pragma once

#include "com/utils/CallResult.h"

#include <QMap>
#include <optional>

/// The find that the reveal shows: a cache of tokens, or one armour or weapon. All values are
/// texts as the server sends them.
struct FoundItemRecord
{
    FoundItemRecord() = default;
    explicit FoundItemRecord(const CallResult &block);
    /// The ITEM block of a reply, when it holds one.
    static std::optional<FoundItemRecord> of(const CallResult &reply);

    bool isTokenCache() const { return type == u"tokens"; }
    /// Any other section is a weapon.
    bool isArmour() const { return section == u"armor"; }

    /// "tokens" for a cache of tokens; for an item, its type.
    QString type;
    /// The tokens of a cache.
    QString amount;
    QString id;
    QString name;
    /// The picture's file, with its extension.
    QString img;
    QString section;
    QString area;
    QString rarity;
    QString cost;
    QString amt;
    QString armor_deflection;
    QString armor_protection;
    QString armor_weight;
    QString weapon_damage;
    QString weapon_precision;
    QString weapon_parry;
};

/// The materials of a bundle: an amount under the id of each.
struct MaterialBundle
{
    explicit MaterialBundle(const CallResult &block);

    /// 0 for a material that the bundle lacks.
    double amount(const QString &materialId) const { return m_amounts.value(materialId, 0); }

private:
    QMap<QString, double> m_amounts;
};

/// The reply to a purchase of the temple's offers.
struct TempleOfferRecord
{
    explicit TempleOfferRecord(const CallResult &reply);

    /// The offer bought: "chest" and "allchests" open chests.
    QString offer;
    /// The player's item cards and owned items, as their screens keep them; null when absent.
    CallResult items;
    CallResult myeq;
    std::optional<FoundItemRecord> item;
    std::optional<MaterialBundle> materials;
    /// How many items of each rarity all the chests held, as texts.
    QString commFound;
    QString uncoFound;
    QString rareFound;
    QString epicFound;
};

/// The reply to a conscription with a map's pieces.
struct ConscriptionRecord
{
    explicit ConscriptionRecord(const CallResult &reply);

    /// "OK", "CHANCEFAILED" or the reason for a refusal.
    QString status;
    std::optional<FoundItemRecord> item;
};

/// The reply to a promo code.
struct PromoRecord
{
    explicit PromoRecord(const CallResult &reply);

    /// "OK", "REBIRTH" or the reason for a refusal.
    QString status;
    /// With "REBIRTH", the gladiator whom the code brings back.
    QString iamalive;
};

/// The satchels that the server offers, each with the reward that it holds.
struct SatchelOfferRecord
{
    SatchelOfferRecord() = default;
    explicit SatchelOfferRecord(const CallResult &reply);

    /// The reward of a satchel, numbered from 1; empty for one that is not offered.
    QString reward(int satchel) const { return m_rewards.value(satchel); }
    /// Whether the reply held an offer at all, even one without satchels.
    bool present() const { return m_present; }

private:
    QMap<int, QString> m_rewards;
    bool m_present = false;
};
