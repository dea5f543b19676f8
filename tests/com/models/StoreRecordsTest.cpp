#include "com/models/StoreRecords.h"

#include "support/Printers.h"
#include "support/Replies.h"

#include <cmath>

namespace {

const amf::Value aTable = amf::Value::object({{"text", "1"}});

const CallResult sword{{"type", "sword"},     {"amount", "60"},          {"id", "97"},
                       {"name", "Gladius"},   {"img", "gladius_C.png"},  {"section", "weapon"},
                       {"area", "hand"},      {"rarity", "epic"},        {"cost", "300"},
                       {"amt", "2"},          {"armor_deflection", "4"}, {"armor_protection", "5"},
                       {"armor_weight", "6"}, {"weapon_damage", "8"},    {"weapon_precision", "9"},
                       {"weapon_parry", "10"}};

TEST(FoundItemRecord, ReadsEachFieldAsTheTextThatTheServerSends)
{
    const struct
    {
        const char *key;
        QString FoundItemRecord::*field;
        const char *missingShows;
    } fields[] = {
        {"type", &FoundItemRecord::type, "a weapon's row without its type line"},
        {"amount", &FoundItemRecord::amount, "\"You have found  Tokens!\""},
        {"id", &FoundItemRecord::id, "the row, whose id the sale would lack"},
        {"name", &FoundItemRecord::name, "a row without a name"},
        {"img", &FoundItemRecord::img, "the placeholder picture"},
        {"section", &FoundItemRecord::section, "a weapon's row"},
        {"area", &FoundItemRecord::area, "an armour's row without its area line"},
        {"rarity", &FoundItemRecord::rarity, "the plain caption and card"},
        {"cost", &FoundItemRecord::cost, "nothing: the cost is hidden"},
        {"amt", &FoundItemRecord::amt, "\"x\""},
        {"armor_deflection", &FoundItemRecord::armor_deflection, "a blank stat"},
        {"armor_protection", &FoundItemRecord::armor_protection, "a blank stat"},
        {"armor_weight", &FoundItemRecord::armor_weight, "a blank stat"},
        {"weapon_damage", &FoundItemRecord::weapon_damage, "a blank stat"},
        {"weapon_precision", &FoundItemRecord::weapon_precision, "a blank stat"},
        {"weapon_parry", &FoundItemRecord::weapon_parry, "a blank stat"},
    };
    for (const auto &[key, field, missingShows] : fields) {
        SCOPED_TRACE(std::string(key) + ", when missing, shows " + missingShows);
        EXPECT_EQ(FoundItemRecord(sword).*field, sword[key].text());
        EXPECT_EQ(FoundItemRecord(sword.with(key, {})).*field, "");
        // A number is shown as the server's text would be; a table is no text.
        EXPECT_EQ(FoundItemRecord(sword.with(key, 12.0)).*field, "12");
        EXPECT_EQ(FoundItemRecord(sword.with(key, aTable)).*field, "");
    }
    const FoundItemRecord weapon(sword);
    EXPECT_FALSE(weapon.isArmour());
    EXPECT_FALSE(weapon.isTokenCache());
    EXPECT_TRUE(FoundItemRecord(sword.with("section", "armor")).isArmour());
    EXPECT_TRUE(FoundItemRecord(sword.with("type", "tokens")).isTokenCache());
}

TEST(FoundItemRecord, ComesFromTheItemBlockOfAReplyThatHoldsOne)
{
    EXPECT_EQ(FoundItemRecord::of({{"ITEM", sword.value()}})->name, "Gladius");
    // Without a find, no reveal opens.
    for (const CallResult &reply : {CallResult{}, CallResult{{"ITEM", ""}},
                                    CallResult{{"ITEM", 0.0}}, CallResult{{"X", 1.0}}})
        EXPECT_FALSE(FoundItemRecord::of(reply));
    // A find of another kind opens a reveal of nothing, as it always has.
    const auto garbled = FoundItemRecord::of({{"ITEM", "sword"}});
    ASSERT_TRUE(garbled);
    EXPECT_EQ(garbled->name, "");
}

TEST(MaterialBundle, ReadsAnAmountUnderEachMaterial)
{
    const MaterialBundle bundle(CallResult{{"brick", 3.0}, {"wood", "5"}, {"iron", "much"}});
    EXPECT_EQ(bundle.amount("brick"), 3);
    EXPECT_EQ(bundle.amount("wood"), 5);
    // A material that the bundle lacks is shown as +0; a text that is no number is no amount.
    EXPECT_EQ(bundle.amount("gold"), 0);
    EXPECT_TRUE(std::isnan(bundle.amount("iron")));
    EXPECT_EQ(MaterialBundle(CallResult{{"MAT", "brick"}}["MAT"]).amount("brick"), 0);
}

TEST(TempleOfferRecord, ReadsWhatAnOfferBrought)
{
    const CallResult cards{{"0", amf::Value::object({{"id", "1"}})}};
    const CallResult reply{{"OFFER", "allchests"},
                           {"ITEMS", cards.value()},
                           {"MYEQ", cards.value()},
                           {"ITEM", sword.value()},
                           {"MAT", CallResult{{"wood", 2.0}}.value()},
                           {"COMM FOUND", "3"},
                           {"UNCO FOUND", "2"},
                           {"RARE FOUND", "1"},
                           {"EPIC FOUND", 0.0}};
    const TempleOfferRecord offer(reply);
    EXPECT_EQ(offer.offer, "allchests");
    EXPECT_TRUE(offer.items.present());
    EXPECT_TRUE(offer.myeq.present());
    ASSERT_TRUE(offer.item);
    EXPECT_EQ(offer.item->name, "Gladius");
    ASSERT_TRUE(offer.materials);
    EXPECT_EQ(offer.materials->amount("wood"), 2);
    EXPECT_EQ((QStringList{offer.commFound, offer.uncoFound, offer.rareFound, offer.epicFound}),
              (QStringList{"3", "2", "1", "0"}));

    // Each block that is missing, or not a block, leaves what it would change as it was: no
    // reveal, no bundle, the cards kept, and a blank count where the chests' finds are listed.
    for (const char *key : {"OFFER", "ITEMS", "MYEQ", "ITEM", "MAT", "COMM FOUND", "EPIC FOUND"}) {
        SCOPED_TRACE(key);
        for (const amf::Value &value : {amf::Value(), amf::Value("")}) {
            const TempleOfferRecord without(reply.with(key, value));
            EXPECT_EQ(without.offer == "", key == std::string("OFFER"));
            EXPECT_EQ(!without.items.present(), key == std::string("ITEMS"));
            EXPECT_EQ(!without.myeq.present(), key == std::string("MYEQ"));
            EXPECT_EQ(!without.item, key == std::string("ITEM"));
            EXPECT_EQ(!without.materials, key == std::string("MAT"));
            EXPECT_EQ(without.commFound == "", key == std::string("COMM FOUND"));
            EXPECT_EQ(without.epicFound == "", key == std::string("EPIC FOUND"));
        }
    }
    // An offer that is no text buys nothing that the screen knows.
    EXPECT_EQ(TempleOfferRecord(reply.with("OFFER", aTable)).offer, "");
}

TEST(ConscriptionAndPromoRecords, ReadTheirStatusUnderTheirBlock)
{
    const CallResult conscripted{{"CONSCRIPT", CallResult{{"status", "OK"}}.value()},
                                 {"ITEM", sword.value()}};
    const CallResult promo{
        {"PROMO", CallResult{{"status", "REBIRTH"}, {"iamalive", "Tyr"}}.value()}};
    EXPECT_EQ(ConscriptionRecord(conscripted).status, "OK");
    EXPECT_EQ(ConscriptionRecord(conscripted).item->id, "97");
    EXPECT_EQ(PromoRecord(promo).status, "REBIRTH");
    EXPECT_EQ(PromoRecord(promo).iamalive, "Tyr");

    // A status that is missing, or whose block is a bare text, is no answer: the map stays as it
    // was, no alert shows, and the gladiator is not switched.
    const struct
    {
        CallResult reply;
        QStringList path;
        amf::Value value;
    } broken[] = {
        {conscripted, {"CONSCRIPT", "status"}, {}}, {conscripted, {"CONSCRIPT"}, "OK"},
        {promo, {"PROMO", "status"}, {}},           {promo, {"PROMO"}, "OK"},
        {promo, {"PROMO", "iamalive"}, aTable},
    };
    for (const auto &[reply, path, value] : broken) {
        SCOPED_TRACE(path.join('.').toStdString());
        const CallResult changed = replaced(reply, path, value);
        if (path.last() == u"iamalive") {
            EXPECT_EQ(PromoRecord(changed).iamalive, "");
            EXPECT_EQ(PromoRecord(changed).status, "REBIRTH");
        } else {
            EXPECT_EQ(ConscriptionRecord(changed).status, "");
            EXPECT_EQ(PromoRecord(changed).status, "");
        }
    }
    EXPECT_FALSE(ConscriptionRecord(conscripted.with("ITEM", {})).item);
}

TEST(SatchelOfferRecord, ReadsTheRewardOfEachSatchelOffered)
{
    const CallResult offer{{"REWARDS", CallResult{{"CHEST_1", "coins:50"},
                                                  {"CHEST_8", "tokens:2"},
                                                  {"CHEST_3", ""},
                                                  {"CHEST_04", "coins:9"},
                                                  {"CHEST_5", aTable},
                                                  {"BONUS", "coins:1"}}
                                           .value()}};
    const SatchelOfferRecord satchels(offer);
    EXPECT_TRUE(satchels.present());
    EXPECT_EQ(satchels.reward(1), "coins:50");
    EXPECT_EQ(satchels.reward(8), "tokens:2");
    // An empty reward, a key of another spelling and a table offer nothing: that satchel does not
    // open.
    for (int satchel : {2, 3, 4, 5, 9})
        EXPECT_EQ(satchels.reward(satchel), "") << satchel;
    // A reward sent as a number is read as its text.
    EXPECT_EQ(SatchelOfferRecord(replaced(offer, {"REWARDS", "CHEST_2"}, 7.0)).reward(2), "7");

    // Without the block the picker has nothing to report when it closes.
    EXPECT_FALSE(SatchelOfferRecord(CallResult{}).present());
    EXPECT_FALSE(SatchelOfferRecord({{"REWARDS", ""}}).present());
    EXPECT_TRUE(SatchelOfferRecord({{"REWARDS", amf::Value::object({})}}).present());
    EXPECT_FALSE(SatchelOfferRecord().present());
}

} // namespace
