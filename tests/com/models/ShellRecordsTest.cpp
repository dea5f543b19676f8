/*
 * Checks the records read from the game's larger replies: loading a gladiator, the server
 * settings, a level gained and the arena statistics. The load and the settings each have one
 * complete sample reply, and a table replaces the value at a single path in it. Each case then
 * states whether the reply can still be used and what the player is left with. This separates
 * blocks that are essential from those whose loss merely hides a feature.
 */
#include "com/models/ShellRecords.h"

#include "support/Printers.h"
#include "support/Replies.h"

namespace {

// Turns fields into a value, so that blocks can be nested inside one another.
amf::Value block(Fields fields)
{
    return CallResult(fields).value();
}

// A complete load. LUDUS and GAMEUPDATES hold their fields one level down, in row "0"; the others
// hold them directly. The cases below reach into this shape by path, so moving a key here means
// changing their paths too.
const CallResult load{
    {"ACCESS", block({{"msg", "OK"}})},
    {"LUDUS", block({{"0", block({{"name", "Ferrum"}})}})},
    {"DAILYMSG", "0"},
    {"ARENASEASON", block({{"SEASON", "2"}})},
    {"TIMER", block({{"endurance", "120"}})},
    {"GLADIATOR", block({{"upd_name", "Tyr"}, {"upd_updates_list", "3,4"}})},
    {"DAILY", block({{"logins", "3"}})},
    {"GAMEUPDATES", block({{"0", block({{"id", "5"}, {"version", "1.0"}, {"msg", "News"}})}})},
};

// The condition for the game to carry on: an access block is there, it says OK, and the remaining
// essential blocks are complete. The last flag alone is not enough.
bool goesOn(const GladiatorLoadRecord &record)
{
    return record.hasAccess && record.access == u"OK" && record.complete;
}

TEST(GladiatorLoadRecord, ReadsACompleteLoad)
{
    const GladiatorLoadRecord record(load);
    EXPECT_TRUE(goesOn(record));
    EXPECT_EQ(record.ludus["name"].text(), "Ferrum");
    // DAILYMSG is "0" in the sample, which means that the message has not been seen yet.
    EXPECT_TRUE(record.dailyMsgUnseen);
    EXPECT_EQ(record.arenaSeason["SEASON"].text(), "2");
    EXPECT_EQ(record.timers["endurance"].text(), "120");
    // The same figure as in the timers above, offered as plain text.
    EXPECT_EQ(record.enduranceLeft, "120");
    EXPECT_EQ(record.dailyLogins, "3");
    EXPECT_EQ((QStringList{record.news.id, record.news.version, record.news.msg}),
              (QStringList{"5", "1.0", "News"}));
    EXPECT_EQ(record.gladiator.updates_list, (QStringList{"3", "4"}));
}

TEST(GladiatorLoadRecord, TellsAGarbledLoadFromOneThatGoesOn)
{
    using Check = bool (*)(const GladiatorLoadRecord &);
    // Each case puts one value at one path of the sample load; an empty value stands for a missing
    // key. A message or text of the wrong kind, as block({}) for msg, reads as blank and does not
    // spoil the load.
    const struct
    {
        QStringList path;
        amf::Value value;
        // False for a lost ACCESS, TIMER, GLADIATOR, DAILY or GAMEUPDATES block, and true when
        // LUDUS or DAILYMSG is lost. An empty upd_name fails the load, while a missing one lets it
        // go on.
        bool goesOn;
        const char *shows;
        // Looks at the field behind what is shown. It simply returns true where the outcome of
        // goesOn already says enough.
        Check check;
    } cases[] = {
        {{"ACCESS"}, {}, false, "the server problem", [](auto &r) { return !r.hasAccess; }},
        {{"ACCESS", "msg"},
         "Banned",
         false,
         "the alert, saying Banned",
         [](auto &r) { return r.hasAccess && r.access == u"Banned"; }},
        {{"ACCESS"},
         "OK",
         false,
         "the alert, saying nothing",
         [](auto &r) { return r.hasAccess && r.access.isEmpty(); }},
        {{"TIMER"}, {}, false, "the server problem", [](auto &) { return true; }},
        {{"GLADIATOR"}, "Tyr", false, "the server problem", [](auto &) { return true; }},
        {{"GLADIATOR", "upd_name"}, "", false, "the server problem", [](auto &) { return true; }},
        {{"DAILY"}, {}, false, "the server problem", [](auto &) { return true; }},
        {{"GAMEUPDATES"}, {}, false, "the server problem", [](auto &) { return true; }},
        {{"GAMEUPDATES"},
         block({{"id", "5"}}),
         false,
         "the server problem",
         [](auto &) { return true; }},
        // A record without a name says that the gladiator is gone: the player begins anew.
        {{"GLADIATOR", "upd_name"}, {}, true, "the Welcome screen", [](auto &) { return true; }},
        {{"LUDUS"}, {}, true, "no ludus", [](auto &r) { return !r.ludus.present(); }},
        {{"LUDUS"},
         block({{"name", "Ferrum"}}),
         true,
         "no ludus",
         [](auto &r) { return !r.ludus.present(); }},
        {{"DAILYMSG"},
         {},
         true,
         "no message of the day",
         [](auto &r) { return !r.dailyMsgUnseen; }},
        {{"DAILYMSG"},
         0.0,
         true,
         "the message of the day",
         [](auto &r) { return r.dailyMsgUnseen; }},
        {{"TIMER", "endurance"},
         {},
         true,
         "no countdown",
         [](auto &r) { return r.enduranceLeft.isEmpty(); }},
        {{"DAILY", "logins"},
         {},
         true,
         "no daily reward",
         [](auto &r) { return r.dailyLogins.isEmpty(); }},
        {{"GAMEUPDATES", "0", "id"},
         {},
         true,
         "no news",
         [](auto &r) { return r.news.id.isEmpty(); }},
        {{"GAMEUPDATES", "0", "msg"},
         block({}),
         true,
         "the news, blank",
         [](auto &r) { return r.news.id == u"5" && r.news.msg.isEmpty(); }},
        {{"GLADIATOR", "upd_updates_list"},
         {},
         true,
         "the news, though read",
         [](auto &r) { return r.gladiator.updates_list.isEmpty(); }},
    };
    // The third binding is called goes because goesOn would hide the function of that name, which
    // is called in the loop.
    for (const auto &[path, value, goes, shows, check] : cases) {
        SCOPED_TRACE(path.join('.').toStdString() + " shows " + shows);
        // The sample itself is not changed, so each case starts again from a complete load.
        const GladiatorLoadRecord record(replaced(load, path, value));
        EXPECT_EQ(goesOn(record), goes);
        EXPECT_TRUE(check(record));
    }
}

// A complete settings reply. The outcome is under UPDATED, the texts under LOCALE and the settings
// themselves in row "0".
const CallResult settings{
    {"UPDATED", block({{"status", "OK"}})},
    {"LOCALE", block({{"perk_1", "Forge"}})},
    {"0", block({{"offer_tokens", "1"},
                 {"show_sale", "1"},
                 {"sale_title", "Sale"},
                 {"sale_text", "Half off"},
                 {"required_app_version", "2.18"},
                 {"ios_update_url", "https://apple.example/zeva"},
                 {"android_update_url", "https://play.example/zeva"}})},
};

TEST(ServerSettingsRecord, ReadsTheSettings)
{
    const ServerSettingsRecord record(settings);
    EXPECT_TRUE(record.usable);
    EXPECT_EQ(record.locale["perk_1"].text(), "Forge");
    // The whole settings row stays readable by key, beside the fields taken from it.
    EXPECT_EQ(record.settings["sale_title"].text(), "Sale");
    EXPECT_EQ(record.offerTokens, "1");
    EXPECT_TRUE(record.showSale);
    EXPECT_EQ((QStringList{record.saleTitle, record.saleText}), (QStringList{"Sale", "Half off"}));
    EXPECT_EQ(record.requiredAppVersion, "2.18");
    // The version is kept both as text and as a number. As a number it has a single decimal point,
    // so "2.18" gives 2.18.
    EXPECT_EQ(record.requiredVersionNumber, 2.18);
    EXPECT_EQ(record.iosUpdateUrl, "https://apple.example/zeva");
    EXPECT_EQ(record.androidUpdateUrl, "https://play.example/zeva");
}

TEST(ServerSettingsRecord, TellsSettingsThatCannotBeUsedAndValuesThatGiveNone)
{
    using Check = bool (*)(const ServerSettingsRecord &);
    const struct
    {
        QStringList path;
        amf::Value value;
        // Only a missing or refused outcome, or a missing row "0", makes the settings unusable.
        // Without LOCALE, or without a single setting, they still serve.
        bool usable;
        const char *shows;
        // The version cases ask for !(number > 0), which holds for 0 and for NaN alike, so they
        // cover a missing version and "2.18.0" without fixing which of the two is given.
        Check check;
    } cases[] = {
        {{"UPDATED"}, {}, false, "the server problem", [](auto &) { return true; }},
        {{"UPDATED", "status"}, "FAILED", false, "the server problem", [](auto &) { return true; }},
        {{"0"}, {}, false, "the server problem", [](auto &) { return true; }},
        {{"LOCALE"}, {}, true, "the game's own texts", [](auto &r) { return !r.locale.present(); }},
        {{"0", "offer_tokens"},
         {},
         true,
         "no offer wall",
         [](auto &r) { return r.offerTokens.isEmpty(); }},
        {{"0", "show_sale"}, {}, true, "no sale", [](auto &r) { return !r.showSale; }},
        {{"0", "show_sale"}, 1.0, true, "the sale", [](auto &r) { return r.showSale; }},
        {{"0", "sale_text"},
         block({}),
         true,
         "the sale, without its text",
         [](auto &r) { return r.saleText.isEmpty() && r.saleTitle == u"Sale"; }},
        // A version with two points reads as no number, and locks nobody out.
        {{"0", "required_app_version"},
         "2.18.0",
         true,
         "no alert",
         [](auto &r) { return !(r.requiredVersionNumber > 0); }},
        {{"0", "required_app_version"},
         {},
         true,
         "no alert",
         [](auto &r) { return !(r.requiredVersionNumber > 0); }},
        {{"0", "ios_update_url"},
         {},
         true,
         "the alert without a link on Apple",
         [](auto &r) { return r.iosUpdateUrl.isEmpty() && !r.androidUpdateUrl.isEmpty(); }},
    };
    for (const auto &[path, value, usable, shows, check] : cases) {
        SCOPED_TRACE(path.join('.').toStdString() + " shows " + shows);
        // Builds a changed copy of the sample, so one case cannot affect the next.
        const ServerSettingsRecord record(replaced(settings, path, value));
        EXPECT_EQ(record.usable, usable);
        EXPECT_TRUE(check(record));
    }
}

TEST(LevelUpAndStatsRecords, ReadTheLevelTheLudusAndTheArena)
{
    // The level is sent as the number 6.0 and is expected as the text "6".
    const CallResult levelUp{{"UPDATED", block({{"status", "OK"}})},
                             {"LUDUS", block({{"0", block({{"name", "Ferrum"}})}})},
                             {"GLADIATOR", block({{"upd_level", 6.0}})}};
    const LevelUpRecord record(levelUp);
    EXPECT_TRUE(record.outcome.ok());
    EXPECT_EQ(record.ludus["name"].text(), "Ferrum");
    EXPECT_EQ(record.level, "6");
    // Without an accepted outcome the gods are not pleased; without a level the panel shows none.
    EXPECT_FALSE(LevelUpRecord(levelUp.with("UPDATED", {})).outcome.ok());
    // A refused outcome and a missing one both count as not accepted, so callers need to ask only
    // for ok().
    EXPECT_FALSE(LevelUpRecord(replaced(levelUp, {"UPDATED", "status"}, "FAILED")).outcome.ok());
    EXPECT_EQ(LevelUpRecord(replaced(levelUp, {"GLADIATOR", "upd_level"}, {})).level, "");
    // A gladiator without a ludus still gets a usable level-up record.
    EXPECT_FALSE(LevelUpRecord(levelUp.with("LUDUS", {})).ludus.present());

    const CallResult arena{{"0", block({{"name", "Rival"}})}};
    // The arena block is kept whole, and its rivals are read from it by row.
    EXPECT_EQ(GladiatorStatsRecord({{"ARENA", arena.value()}}).arena.row(0)["name"].text(),
              "Rival");
    // An empty reply yields a record whose arena is absent, which can be asked about without a
    // check beforehand.
    EXPECT_FALSE(GladiatorStatsRecord(CallResult{}).arena.present());
}

} // namespace
