/*
 * Checks that a gladiator record reads each server key into its own field, as its own kind. A
 * table pairs the keys with pointers to fields, and one test walks it: it sends a distinct value
 * under each key, then spoils one key at a time while the rest stay good. The helpers turn a field
 * of any of the three kinds into text, so one comparison serves them all. A second test covers
 * where the record sits in a reply, and when there is none.
 */
#include "com/models/GladiatorRecord.h"

#include "support/Printers.h"

#include <variant>

namespace {

using Field = std::variant<QString GladiatorRecord::*, double GladiatorRecord::*,
                           QStringList GladiatorRecord::*>;

// The type of the member pointer decides how the value is sent and what an unreadable one becomes,
// so a new key needs no more than a row in the table below.
struct Key
{
    const char *key;
    Field field;
    /// What the player sees when the key is missing or of another kind.
    const char *seen;
};

using R = GladiatorRecord;
// clang-format off
const Key keys[] = {
    {"upd_name", &R::name, "the player's own: the Welcome screen; a search: \"Gladiator Not Found\""},
    {"upd_title", &R::title, "the name alone"},
    {"upd_title_list", &R::title_list, "no titles to choose"},
    {"upd_class", &R::clss, "no class, the default intervals and look"},
    {"upd_avatar", &R::avatar, "the class's default look"},
    {"upd_gender", &R::gender, "the male head"},
    {"upd_spec", &R::spec, "the Doctore's line in empty quotes"},
    {"primus", &R::primus, "no primus"},
    {"upd_promouid", &R::promouid, "no promotion"},
    {"upd_active", &R::active, "the share button as it was"},
    {"upd_cycle", &R::cycle, "no advert cycle"},
    {"upd_ludus", &R::ludus, "no ludus, and no crest"},
    {"upd_ludus_bg", &R::ludus_bg, "a crest without its background"},
    {"upd_ludus_fg", &R::ludus_fg, "a crest without its emblem"},
    {"upd_level", &R::level, "the profile's \"Level 0\"; no level-up"},
    {"upd_experience", &R::experience, "level 0 and an empty experience bar"},
    {"upd_coins", &R::coins, "0 coins"},
    {"upd_tokens", &R::tokens, "0 tokens"},
    {"upd_tokens_exchanged", &R::tokens_exchanged, "the first exchange's price"},
    {"upd_coffers", &R::coffers, "empty coffers"},
    {"upd_fame", &R::fame, "0 fame"},
    {"upd_rank", &R::rank, "rank 0"},
    {"upd_stat_points", &R::stat_points, "no stat points to spend"},
    {"upd_skill_points", &R::skill_points, "no skill points to spend"},
    {"upd_income", &R::income, "an income of 0"},
    {"upd_upkeep", &R::upkeep, "an upkeep of 0"},
    {"upd_alignment", &R::alignment, "a neutral alignment"},
    {"upd_exp_story", &R::exp_story, "no story experience"},
    {"upd_exp_arena", &R::exp_arena, "no arena experience"},
    {"upd_strength", &R::strength, "strength 0"},
    {"upd_fortitude", &R::fortitude, "fortitude 0"},
    {"upd_quickness", &R::quickness, "quickness 0"},
    {"upd_vigor", &R::vigor, "no vigor"},
    {"upd_vigor_max", &R::vigor_max, "a vigor bar of no length"},
    {"upd_willpower", &R::willpower, "no willpower"},
    {"upd_willpower_max", &R::willpower_max, "a willpower bar of no length"},
    {"upd_endurance", &R::endurance, "no endurance"},
    {"upd_endurance_max", &R::endurance_max, "an endurance bar of no length"},
    {"upd_mitigation", &R::mitigation, "a blank mitigation"},
    {"upd_parry", &R::parry, "a blank parry"},
    {"upd_damage", &R::damage, "a blank damage"},
    {"upd_crit", &R::crit, "a blank critical chance"},
    {"upd_dodge", &R::dodge, "a blank dodge"},
    {"upd_critbonus", &R::critbonus, "a blank critical bonus"},
    {"upd_win", &R::win, "0 fights won"},
    {"upd_loss", &R::loss, "0 fights lost"},
    {"upd_kills", &R::kills, "0 kills"},
    {"upd_deaths", &R::deaths, "0 deaths"},
    {"upd_duels_won", &R::duels_won, "0 duels won"},
    {"upd_duels_lost", &R::duels_lost, "0 duels lost"},
    {"upd_total_tasks", &R::total_tasks, "0 tasks done"},
    {"upd_total_fights", &R::total_fights, "0 fights fought"},
    {"upd_last_story", &R::last_story, "no story begun"},
    {"upd_curr_chapter", &R::curr_chapter, "the story's first chapter"},
    {"upd_pits", &R::pits, "every pit fighter at stage 1"},
    {"upd_pits_timer", &R::pits_timer, "no pit fight under way"},
    {"upd_curr_fight", &R::curr_fight, "no pit fighter chosen"},
    {"upd_eq_head", &R::eq_head, "a bare head"},
    {"upd_eq_chest", &R::eq_chest, "a bare chest"},
    {"upd_eq_arms", &R::eq_arms, "bare arms"},
    {"upd_eq_hands", &R::eq_hands, "bare hands"},
    {"upd_eq_legs", &R::eq_legs, "bare legs"},
    {"upd_eq_feet", &R::eq_feet, "bare feet"},
    {"upd_eq_mainhand", &R::eq_mainhand, "an empty main hand"},
    {"upd_eq_offhand", &R::eq_offhand, "an empty off hand"},
    {"upd_stockpile", &R::stockpile, "the materials as they were"},
    {"upd_items", &R::items, "no card forged"},
    {"upd_fragments", &R::fragments, "no map pieces"},
    {"upd_skills_spent", &R::skills_spent, "no skill learnt"},
    {"upd_updates_list", &R::updates_list, "no news of the game"},
    {"upd_items_list", &R::items_list, "no item owned"},
    {"upd_tasks_list", &R::tasks_list, "every task at rank 1"},
    {"upd_followers_list", &R::followers_list, "no followers, and no Doctore's line"},
    {"upd_marks_list", &R::marks_list, "nobody marked"},
    {"upd_news_list", &R::news_list, "no tribune posts, none unread"},
    {"upd_achievements_list", &R::achievements_list, "no achievements"},
    {"upd_tribune_last_post", &R::tribune_last_post, "every post unread"},
    {"upd_chests", &R::chests, "no chests"},
    {"upd_chests_unco", &R::chests_unco, "no uncommon chests"},
    {"upd_chests_rare", &R::chests_rare, "no rare chests"},
    {"upd_chests_epic", &R::chests_epic, "no epic chests"},
    {"upd_theatre_shows_remaining", &R::theatre_shows_remaining, "no theatre shows left"},
};
// clang-format on

/// The field as text, with a list joined again.
QString read(const GladiatorRecord &record, const Field &field)
{
    // std::visit calls the lambda with the pointer that the variant holds, and the lambda is
    // instantiated for each of the three kinds. The branches are therefore chosen with if
    // constexpr, as join would not compile for a number, and each has to return the same type.
    return std::visit(
        [&](auto member) {
            const auto &value = record.*member;
            // value is a const reference, so its type is decayed before it is compared.
            if constexpr (std::is_same_v<std::decay_t<decltype(value)>, double>)
                return toText(value);
            else if constexpr (std::is_same_v<std::decay_t<decltype(value)>, QStringList>)
                return value.join('|');
            else
                return value;
        },
        field);
}

bool isNumber(const Field &field)
{
    return std::holds_alternative<double GladiatorRecord::*>(field);
}

/// A value that no other key has: a number for a number, two entries for a list.
QString sent(int index, const Field &field)
{
    // Adding 10 keeps each number sent apart from 0, the reading of a missing one. For example,
    // upd_level at index 14 goes out as the text "24".
    if (isNumber(field))
        return QString::number(index + 10);
    const QString text = QString("v%1").arg(index);
    // The comma separates the entries of a list: "v2,w" comes back as two, which read() joins to
    // "v2|w".
    return std::holds_alternative<QStringList GladiatorRecord::*>(field) ? text + ",w" : text;
}

// Builds a record block from the table, asking the caller for the value of each key. The index
// lets the caller single out one of them.
CallResult recordWith(const std::function<amf::Value(int index, const Key &)> &valueOf)
{
    amf::Table table;
    for (int i = 0; i < std::ssize(keys); ++i) {
        // A null value leaves the key out altogether, which is how the test below makes a missing
        // key.
        if (amf::Value value = valueOf(i, keys[i]); !value.isNull())
            table.named.emplace_back(keys[i].key, value);
    }
    return amf::Value(std::move(table));
}

TEST(GladiatorRecord, ReadsEachKeyAsItsKind)
{
    // The values all go out as text, even the numbers, so this also covers their parsing.
    const GladiatorRecord complete(
        recordWith([](int i, const Key &key) { return amf::Value(sent(i, key.field)); }));
    EXPECT_TRUE(complete.isRecord);
    EXPECT_TRUE(complete.hasName);
    for (int i = 0; i < std::ssize(keys); ++i) {
        const Key &key = keys[i];
        SCOPED_TRACE(std::string(key.key) + ": " + key.seen);
        // The comma of a list becomes the bar that read() joins with; the texts and numbers hold
        // no comma and stay as sent.
        EXPECT_EQ(read(complete, key.field), QString(sent(i, key.field)).replace(',', '|'));

        // Builds the whole record again with key i alone changed, so a wrong reading cannot come
        // from another bad key.
        const auto spoilt = [&](const amf::Value &value) {
            return GladiatorRecord(recordWith([&](int j, const Key &other) {
                return j == i ? value : amf::Value(sent(j, other.field));
            }));
        };
        // The reading of a key that is missing or holds an object: zero for a number, and empty
        // for a text or for a list without entries.
        const QString empty = isNumber(key.field) ? "0" : "";
        EXPECT_EQ(read(spoilt({}), key.field), empty);
        EXPECT_EQ(read(spoilt(amf::Value::object({{"upd", "1"}})), key.field), empty);
        // A number that is no number is NaN; a text that came as a number is its decimal text.
        EXPECT_EQ(read(spoilt(amf::Value("many")), key.field),
                  isNumber(key.field) ? "NaN" : "many");
        // A list takes a plain text or number as its one entry, so joining gives it back
        // unchanged.
        EXPECT_EQ(read(spoilt(amf::Value(7.5)), key.field), "7.5");
    }
    // hasName hangs on upd_name: with the other keys all present it is still false.
    EXPECT_FALSE(GladiatorRecord(recordWith([](int i, const Key &key) {
                     // The string_view makes this compare characters; two plain char pointers
                     // would compare addresses.
                     return key.key == std::string_view("upd_name")
                                ? amf::Value()
                                : amf::Value(sent(i, key.field));
                 })).hasName);
}

TEST(GladiatorRecord, IsTheGladiatorBlockOfAReply)
{
    const CallResult block{{"upd_name", "Tyr"}, {"upd_level", "7"}};
    const GladiatorRecord held = GladiatorRecord::of(CallResult{{"GLADIATOR", block.value()}});
    EXPECT_TRUE(held.isRecord);
    EXPECT_EQ(held.name, "Tyr");
    EXPECT_EQ(held.level, 7);

    // A reply without the block, or with a garbled one, holds no record, and so no news of a
    // gladiator gone.
    for (const CallResult &reply : {CallResult{}, CallResult{{"GLADIATOR", "Tyr"}}}) {
        const GladiatorRecord none = GladiatorRecord::of(reply);
        EXPECT_FALSE(none.isRecord);
        EXPECT_EQ(none.name, "");
    }
    // An empty record is one: the gladiator it describes is gone.
    const GladiatorRecord gone =
        GladiatorRecord::of(CallResult{{"GLADIATOR", amf::Value::object({})}});
    // The two flags have to be read together: a record without a name is a gladiator gone, while
    // no record at all is no news.
    EXPECT_TRUE(gone.isRecord);
    EXPECT_FALSE(gone.hasName);
}

} // namespace
