/*
 * Checks how a reply from the forge is split into the gladiator, the stock of cards, the outcome
 * and the forged card. One complete reply is spoilt a block at a time, and the four parts are
 * written as one line, so a case shows both the damaged part and the untouched ones. A refusal is
 * checked apart, with its reason.
 */
#include "com/models/GearReplies.h"
#include "com/models/GearRecords.h"

#include "support/Printers.h"

namespace {

// Erases the key from a copy, so the complete reply can serve each case. The reply has to hold a
// table.
CallResult without(const CallResult &reply, const QString &key)
{
    amf::Table table = *reply.value().table();
    std::erase_if(table.named, [&](const auto &member) { return member.first == key; });
    return amf::Value(std::move(table));
}

TEST(ForgeReply, TakesEachBlockAsItsKind)
{
    const CallResult complete{
        {"GLADIATOR", amf::Value::object({{"upd_name", "Tyr"}})},
        {"ITEMS", amf::Value::object({{"a", amf::Value::object({{"id", "3"}})}})},
        {"UPDATED", amf::Value::object({{"status", "OK"}})},
        {"ITEM", amf::Value::object({{"id", "3"}, {"stat", "dmg"}})},
    };
    // What the reply then says, as "gladiator cards refused card:stat".
    const auto said = [](const CallResult &reply) {
        const ForgeReply forge(reply);
        // The card is read even when ITEM is absent; the dash below then tells "-:" for no block
        // from ":" for a block that is text.
        const ItemCardRecord card(forge.item);
        return QString("%1 %2 %3 %4:%5")
            .arg(forge.gladiator.isRecord ? forge.gladiator.name : "-")
            .arg(int(forge.items.present()))
            .arg(int(forge.outcome.failed()))
            .arg(forge.item.present() ? card.id : "-", card.stat);
    };
    const struct
    {
        const char *key;
        amf::Value value;
        const char *read;
        const char *seen;
    } cases[] = {
        {"", {}, "Tyr 1 0 3:dmg", "the card forged, its damage needs renewed"},
        {"GLADIATOR", {}, "- 1 0 3:dmg", "the purse and stock as they were"},
        {"GLADIATOR", "Tyr", "- 1 0 3:dmg", "the purse and stock as they were"},
        {"ITEMS", {}, "Tyr 0 0 3:dmg", "the grid's cards as they were"},
        {"UPDATED", {}, "Tyr 1 0 3:dmg", "the card forged"},
        {"UPDATED", "FAILED", "Tyr 1 0 3:dmg", "the card forged"},
        {"ITEM", {}, "Tyr 1 0 -:", "the panel as it was"},
        {"ITEM", "3", "Tyr 1 0 :", "a blank card in the panel"},
    };
    for (const auto &given : cases) {
        SCOPED_TRACE(std::string(given.key) + ": " + given.seen);
        CallResult reply = complete;
        // Null takes the block out, anything else replaces it.
        if (*given.key)
            reply = given.value.isNull() ? without(complete, given.key)
                                         : complete.with(given.key, given.value);
        EXPECT_EQ(said(reply), given.read);
    }
    const ForgeReply refused(complete.with(
        "UPDATED", amf::Value::object({{"status", "FAILED"}, {"reason", "NOFUNDS"}})));
    EXPECT_TRUE(refused.outcome.failed());
    EXPECT_EQ(refused.outcome.reason, "NOFUNDS");
}

} // namespace
