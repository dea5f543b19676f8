/*
 * Damages a server reply at random while leaving the original untouched. A reply is either
 * replaced whole or walked as a tree, in which entries are swapped for awkward values at a rate
 * drawn once for that reply.
 */
#pragma once

#include "support/Monkey.h"

/// Spoils replies: blocks and fields go missing, or come empty, mistyped, huge or hostile.
class Garbler : public Monkey
{
public:
    explicit Garbler(server::Game::Manner manner = server::Game::Manner::Kind)
        : Monkey(":memory:", manner)
    {
        // A spoilt reply can name pictures that do not exist.
        allowMissingArt = true;
    }

    amf::Value spoil(const amf::Value &reply)
    {
        // One reply in ten is replaced outright. The others range from light damage, 2% of
        // entries, to heavy, 40%.
        return chance(0.1) ? garbage() : garbled(reply, oneOf(std::array{0.02, 0.1, 0.4}));
    }

private:
    using Value = amf::Value;

    Value garbage()
    {
        const Value kinds[] = {
            {},
            "",
            " ",
            "-1",
            "0",
            "0.5",
            "NaN",
            "Infinity",
            "1e308",
            "-1e308",
            "99999999999",
            "2000000000",
            1e300,
            qQNaN(),
            true,
            "FAILED",
            "OK",
            "../../etc/passwd",
            ":::,,,|||___ > ",
            "1:2,3",
            "<img src='http://localhost:1/'><font color=",
            QString(20'000, 'W'),
            QString("1:1:1,").repeated(3000),
            Value::array({}),
            Value::array({{}, "x", Value::array({})}),
            Value::object({{"7", Value::object({})}}),
        };
        return oneOf(kinds);
    }

    Value garbled(const Value &value, double rate)
    {
        // Reached only for a whole reply that is no table, since the recursion passes tables
        // alone. The rate plays no part here.
        if (!value.table())
            return garbage();
        amf::Table table = *value.table();
        // A replaced entry is not entered further. At a rate of 0.1, a value two levels down stays
        // with a chance of 0.9 × 0.9 = 0.81.
        const auto spoilEntry = [&](Value &entry) {
            if (chance(rate))
                entry = garbage();
            else if (entry.table())
                entry = garbled(entry, rate);
        };
        for (Value &entry : table.numbered)
            spoilEntry(entry);
        for (auto &[name, entry] : table.named) {
            const Value before = entry;
            spoilEntry(entry);
            // A record without a name is the one reply that may make the game forget its gladiator.
            if (name == u"GLADIATOR" && entry.table() && entry["upd_name"].isNull())
                entry = before;
        }
        return table;
    }
};
