/*
 * Checks how the replies to a pit fight and to an order about a ludus member are split into their
 * blocks. Each test starts from a complete reply, then removes or garbles one block at a time and
 * compares what the reply object says. One bad block must leave the others readable, and a missing
 * block can read differently from a garbled one.
 */
#include "com/models/ArenaReplies.h"

#include "support/Printers.h"

namespace {

// Works on a copy of the table, so the reply passed in stays whole for the next case. The reply
// must hold a table, since the pointer is followed at once.
CallResult without(const CallResult &reply, const QString &key)
{
    amf::Table table = *reply.value().table();
    std::erase_if(table.named, [&](const auto &member) { return member.first == key; });
    return amf::Value(std::move(table));
}

amf::Value list(amf::Value::List rows)
{
    return amf::Value::array(std::move(rows));
}

TEST(PitFightReply, TakesEachBlockAsItsKind)
{
    const CallResult complete{
        {"PITS", list({amf::Value::object({{"id", "1"}, {"name", "Crixus"}})})},
        {"COMBAT", amf::Value::object({{"title", "VICTORY"}})},
        {"TIMER", amf::Value::object({{"pits", "600"}})},
        {"GLADIATOR", amf::Value::object({{"upd_name", "Tyr"}})},
    };
    const struct
    {
        const char *key;
        /// What the reply then says, as "pits fought seconds gladiator", and what the player sees.
        const char *missing;
        const char *wrongKind;
        const char *seen;
    } cases[] = {
        {"", "1 1 600 Tyr", "1 1 600 Tyr", "the result card, the countdown and the new record"},
        {"PITS", "0 1 600 Tyr", "1 1 600 Tyr", "the list of fighters as it was; garbled: none"},
        {"COMBAT", "1 0 600 Tyr", "1 1 600 Tyr", "no result card; garbled: an empty card"},
        {"TIMER", "1 1 0 Tyr", "1 1 0 Tyr", "the next fight at once"},
        {"GLADIATOR", "1 1 600 -", "1 1 600 -", "the status bar as it was"},
    };
    // A PITS or COMBAT block counts once it is there, whatever its kind, so garbled text still
    // gives 1. TIMER and GLADIATOR need a readable value and fall back to 0 and a dash.
    const auto said = [](const CallResult &reply) {
        const PitFightReply fight(reply);
        return QString("%1 %2 %3 %4")
            .arg(int(fight.pits.present()))
            .arg(int(fight.fought))
            .arg(fight.pitSeconds)
            .arg(fight.gladiator.isRecord ? fight.gladiator.name : "-");
    };
    for (const auto &given : cases) {
        SCOPED_TRACE(std::string(given.key) + ": " + given.seen);
        const CallResult reply = *given.key ? without(complete, given.key) : complete;
        EXPECT_EQ(said(reply), given.missing);
        EXPECT_EQ(said(*given.key ? complete.with(given.key, "garbled") : complete),
                  given.wrongKind);
    }
    EXPECT_EQ(PitFightReply(complete).report.title, "VICTORY");
    EXPECT_EQ(PitFightReply(complete).pits.rows().size(), 1);
}

TEST(MemberOrderReply, TakesTheOutcomeAndTheLudusSummary)
{
    const CallResult complete{
        {"UPDATED", amf::Value::object({{"status", "OK"}})},
        {"LUDUS", list({amf::Value::object({{"lanista", "Tyr"}})})},
    };
    const struct
    {
        const char *key;
        // Where a key is given, null means that the block is taken out; any other value replaces
        // it.
        amf::Value garbled;
        bool refused;
        const char *lanista;
        const char *seen;
    } cases[] = {
        {"", {}, false, "Tyr", "the order carried out, and the new lanista"},
        {"UPDATED", {}, false, "Tyr", "the order carried out"},
        {"UPDATED", "FAILED", false, "Tyr", "the order carried out"},
        {"LUDUS", {}, false, "", "the order carried out; the ludus as it was"},
        {"LUDUS", "Tyr", false, "", "the order carried out; the ludus as it was"},
    };
    for (const auto &given : cases) {
        SCOPED_TRACE(std::string(given.key) + ": " + given.seen);
        CallResult reply = complete;
        if (*given.key)
            reply = given.garbled.isNull() ? without(complete, given.key)
                                           : complete.with(given.key, given.garbled);
        const MemberOrderReply order(reply);
        // A bare text "FAILED" is no refusal. It takes an object with that status, as in the check
        // after the loop.
        EXPECT_EQ(order.outcome.failed(), given.refused);
        EXPECT_EQ(order.ludus["lanista"].text(), given.lanista);
    }
    const CallResult refused = complete.with(
        "UPDATED", amf::Value::object({{"status", "FAILED"}, {"reason", "NOTELDER"}}));
    EXPECT_TRUE(MemberOrderReply(refused).outcome.failed());
}

} // namespace
