/*
 * Checks the state Model keeps: that outside code and layouts can read but not write it, and that
 * records change it as intended. Tests on the GameState fixture feed records to the shared model
 * and then read its fields, the saved values in store, the calls sent through net or the screen
 * shown. Records build on one another within a test, so the order of the steps matters.
 */
#include "com/models/rules/Progression.h"
#include "com/views/hud/Notices.h"
#include "figure/CharData.h"
#include "support/GameTest.h"

namespace {

struct GameState : GameTest
{
    /// A record of the player that holds only these fields.
    static void apply(const amf::Value::Members &fields, bool checkLevel = false)
    {
        // The name goes in first because a record with fields but no name makes the model forget
        // the gladiator. A test can still pass its own upd_name, which then replaces this one.
        CallResult record{{"upd_name", player}};
        for (const auto &[key, value] : fields)
            record = record.with(key, value);
        model().updateGladiator(GladiatorRecord(record), checkLevel);
    }
};

/// Whether code outside Model can change a field of this type by assigning it.
template <class Field, class Value>
concept Assignable = requires(Field &field, const Value &value)
{
    // The four forms are joined by "or", so a field counts as writable as soon as one of them
    // compiles: assigning, adding or subtracting a value, or copying another field of the same
    // type.
    field = value;
}
|| requires(Field &field, const Value &value)
{
    field += value;
}
|| requires(Field &field, const Value &value)
{
    field -= value;
}
|| requires(Field &field, const Field &other)
{
    field = other;
};

// Proves that the concept can be true. If it were false for every type, the three checks below
// would pass without meaning anything.
static_assert(Assignable<QProperty<double>, double>, "the check can tell a writable field");
static_assert(!Assignable<decltype(Model::currentCoin), double>);
static_assert(!Assignable<decltype(Model::gladiatorName), QString>);
static_assert(!Assignable<decltype(Model::marksList), QString>);

TEST(State, LayoutsBindToTheModelButCannotWriteIt)
{
    const QMetaObject &meta = Model::staticMetaObject;
    int observable = 0;
    // Starts at propertyOffset to skip inherited properties, such as QObject's writable
    // objectName.
    for (int index = meta.propertyOffset(); index < meta.propertyCount(); ++index) {
        const QMetaProperty property = meta.property(index);
        EXPECT_FALSE(property.isWritable()) << property.name();
        observable += property.isBindable() ? 1 : 0;
    }
    // Requires that every property Model itself declares is bindable.
    EXPECT_EQ(observable, meta.propertyCount() - meta.propertyOffset());
    // With no properties the loop would check nothing and the equality would hold as 0 against 0;
    // this lower bound rules that out.
    EXPECT_GT(observable, 150);
}

TEST(Rules, TheLevelCurveCountsTheThresholdsReached)
{
    // Columns are experience, level, width of the level's band and the next threshold. A level
    // begins exactly on its threshold: 21 is still level 0 and 22 is level 1. The next threshold
    // is the start plus the band, as 22 + 33 = 55 or 341 + 231 = 572. Negative experience counts
    // as level 0.
    const int cases[][4] = {{-5, 0, 22, 22}, {21, 0, 22, 22},  {22, 1, 33, 55},
                            {54, 1, 33, 55}, {55, 2, 55, 110}, {341, 5, 231, 572}};
    for (const auto &[experience, level, band, next] : cases) {
        const rules::Level reached = rules::levelCurve(experience);
        EXPECT_EQ(std::tuple(reached.level, reached.band, reached.nextThreshold),
                  std::tuple(level, band, next))
            << experience;
    }
}

TEST_F(GameState, ClassAndSkillsSetTheIntervalsAndTheIncome)
{
    const struct
    {
        const char *gladiatorClass;
        const char *skills;
        // The last figure is the 20 points granted less those spent: with sk_income:5 and
        // sk_altruist:2 it is 20 - 7 = 13.
        std::array<double, 5> willpowerEndurancePeriodIncomeUnspent;
    } cases[] = {
        {"Slave", "sk_spirit:2", {108, 300, 3600, 100, 18}},
        {"Amazon", "sk_spirit:0,sk_athletic:3", {180, 204, 3600, 100, 17}},
        {"Mercatores", "sk_athletic:0,sk_income:5,sk_altruist:2", {180, 300, 3000, 104, 13}},
        {"Freeman", "sk_income:11,sk_altruist:0", {180, 240, 3600, 132, 9}},
    };
    startAs(1);
    const Model &m = model();
    // The rows run in turn on one model, so a skill raised in one row is sent as 0 in a later one,
    // as sk_spirit is in the second.
    for (const auto &expected : cases) {
        apply({{"upd_class", expected.gladiatorClass},
               {"upd_skills_spent", expected.skills},
               {"upd_income", "100"},
               {"upd_skill_points", "20"}});
        EXPECT_THAT((std::array<double, 5>{m.recoverWillpower, m.recoverEndurance, m.recoverCoin,
                                           m.currentIncome, m.currentSkillPoints}),
                    testing::ElementsAreArray(expected.willpowerEndurancePeriodIncomeUnspent))
            << expected.gladiatorClass;
    }
}

TEST_F(GameState, ListsKeepWhatARecordDoesNotName)
{
    startAs(1);
    apply({{"upd_stockpile", "iron:4,wood:9"}, {"upd_fragments", "red:1:0:0:0:0,blue:0:2:0:0:0"}});
    // Names only some entries, so wood and the blue fragments must keep their earlier values. The
    // trailing comma, the fragment with too few figures and the experience that is no number must
    // not stop the rest from being read.
    apply({{"upd_stockpile", "iron:5,cheese:1,"},
           {"upd_fragments", "red:0:0:0:0:0,pink:1"},
           {"upd_news_list", "3,7,9"},
           {"upd_tribune_last_post", "7"},
           {"upd_experience", "many"}});
    EXPECT_EQ(model().g_iron, 5);
    EXPECT_EQ(model().g_wood, 9);
    // Fragment figures are counted from 1: the first red one went from 1 to 0, and the second blue
    // one is still 2.
    EXPECT_EQ(model().map_red->value(1), "0");
    EXPECT_EQ(model().map_blue->value(2), "2");
    // Of posts 3, 7 and 9 only 9 comes after the last one read, 7.
    EXPECT_EQ(model().unreadTribunePosts, 1);
}

TEST_F(GameState, OnlyACheckedLevelAboveTheRecordsIsConfirmed)
{
    startAs(3);
    net.holding = true;
    // Each of these three records misses one condition: the first has the experience for level 4
    // but is not checked, the second is checked but its experience is not above its level, and the
    // third has no finite experience. None may send a call.
    apply({{"upd_level", "3"}, {"upd_experience", "198"}});
    apply({{"upd_level", "4"}, {"upd_experience", "197"}}, true);
    apply({{"upd_level", "0"}, {"upd_experience", "Infinity"}}, true);
    EXPECT_EQ(model().currentLevel, 3);
    EXPECT_TRUE(net.sent("forgeLevelUp").isEmpty());

    // The refusal has to be in place before the record that triggers the call.
    net.replyOnce("forgeLevelUp", {{"UPDATED", amf::Value::object({{"status", "FAILED"}})}});
    apply({{"upd_level", "3"}, {"upd_experience", "198"}}, true);
    // Only the first three arguments are compared: name, level reached and experience. With no
    // call sent, value(0) gives an empty list and the check fails cleanly.
    EXPECT_EQ(net.sent("forgeLevelUp").value(0).mid(0, 3), QStringList({player, "4", "198"}));
    net.holding = false;
    settle();
    // A refused level shows the alert in place of the level-up panel.
    EXPECT_EQ(alertTitle(), "The Gods Are Not Pleased...");
    EXPECT_TRUE(model().updateTasks());
    EXPECT_FALSE(overlay<LevelUpLayout>().visible);
}

TEST_F(GameState, OnlyARecordWithoutANameForgetsTheGladiator)
{
    startAs(1);
    // A record with no fields, or one made from text, says nothing about the gladiator, so the
    // saved name stays.
    model().updateGladiator(GladiatorRecord(CallResult()));
    model().updateGladiator(GladiatorRecord(amf::Value("garbled")));
    EXPECT_EQ(store.values["zevacharacter"], player);

    // This record does hold a field but no name, which means the gladiator is gone: the saved name
    // is emptied and the player returns to the welcome screen.
    model().updateGladiator(GladiatorRecord({{"upd_coins", "5"}}));
    EXPECT_EQ(store.values["zevacharacter"], "");
    EXPECT_EQ(screenName(), "WelcomeView");
}

TEST_F(GameState, TheOldGladiatorsRecordKeepsTheNameHeldForRebirth)
{
    startAs(1);
    // Model's fields cannot be written from outside, so the test sets this one through ModelStage.
    ModelStage::set(&Model::holdNameForRebirth, player);
    // Sends the player's own name, equal to the one held, so the hold stays. Only the different
    // name below releases it.
    apply({});
    EXPECT_EQ(model().holdNameForRebirth, player);
    apply({{"upd_name", "Novus"}});
    EXPECT_EQ(model().holdNameForRebirth, "");
}

TEST_F(GameState, WoundsAddUpAsVigorFalls)
{
    startAs(1);
    // Columns are vigor, its maximum and the number of marks shown. The pairs sit on the steps: 99
    // shows none and 98 one, 60 one and 59 two. A maximum of 0 must give no marks, although no
    // share can be worked out from it.
    const int cases[][3] = {{100, 100, 0}, {99, 100, 0}, {98, 100, 1}, {60, 100, 1},
                            {59, 100, 2},  {29, 100, 3}, {0, 0, 0}};
    for (const auto &[vigor, maximum, marks] : cases) {
        apply({{"upd_vigor", vigor}, {"upd_vigor_max", maximum}});
        EXPECT_EQ(CharData::bloodylip() + CharData::bruising() + CharData::blackeye(), marks)
            << vigor;
    }
}

TEST_F(GameState, LudusRolesGoByWholeNames)
{
    // Both names asked for are beginnings of listed ones, Max of Maximus and Tyr of Tyranna, so a
    // search within the text would wrongly find them.
    model().updateLudus({{"members_list", "Maximus,Tyr"}, {"members_officers", "Tyranna"}});
    EXPECT_TRUE(model().chkLudusMember("Tyr"));
    EXPECT_FALSE(model().chkLudusMember("Max"));
    EXPECT_FALSE(model().chkLudusElders("Tyr"));
}

TEST_F(GameState, SavingTheNameResetsOnlyTheCharactersKeys)
{
    startAs(1);
    // Notifications start at "0" so that reading "1" afterwards proves the reset. The sound
    // setting does not belong to the character and must keep its value.
    store.values.insert({{"zevanotifications", "0"}, {"zevasettingssound", "1"}});
    model().saveGameData("zevacharacter", "");
    for (const auto &[key, value] : {std::pair{"zevacharacter", "0"},
                                     {"zeva_task", "0"},
                                     {"zevanotifications", "1"},
                                     {"zeva_pits", "1"},
                                     {"zevasettingssound", "1"}})
        EXPECT_EQ(model().getGameData(key), value) << key;

    // With the store broken, saving must not bring the game down, and reading gives an empty text.
    store.broken = true;
    model().saveGameData("zeva_task", "1");
    EXPECT_EQ(model().getGameData("zeva_task"), "");
}

TEST_F(GameState, TheResetMarkerIsNoName)
{
    // The saved name equals the configured marker, so it reads as no gladiator at all.
    world.config.resetMarker = store.values["zevacharacter"] = "Nobody";
    EXPECT_EQ(model().gladiatorName, "");
}

} // namespace
