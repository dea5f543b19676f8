/*
 * Checks how a full ludus reply is split into the ludus in row 0, the member records and the block
 * of building costs, and how building descriptions are found among the game's texts. Small helpers
 * assemble a reply from parts, and the cases leave out or garble one part at a time. A lost part
 * must leave the others readable, so each case compares all of them.
 */
#include "com/models/LudusReplies.h"

#include "support/Printers.h"

namespace {

// Packs the rows in the order given, which the member checks rely on.
amf::Value rows(std::initializer_list<CallResult> entries)
{
    amf::Value::List list;
    for (const CallResult &entry : entries)
        list.push_back(entry.value());
    return amf::Value::array(list);
}

// "gym" appears both here, as the building's level, and in the costs below, as the name of the row
// with its needs.
const CallResult ironhold{{"name", "Ironhold"}, {"lanista", "Maximus"}, {"gym", "2"}};
const amf::Value members =
    rows({{{"name", "Maximus"}, {"rank", "1"}}, {{"name", "Crixus"}, {"rank", "2"}}});
const amf::Value costs = rows({{{"name", "gym"}, {"stone", "40"}, {"iron", "5"}}});

// Puts the ludus at index 0 and the named blocks beside it in the same array value. A first value
// of text stands for a garbled row 0.
CallResult ludusReply(const amf::Value &first, amf::Value::Members blocks)
{
    return amf::Value::array({first}, std::move(blocks));
}

TEST(LudusReply, HoldsTheLudusItsMembersAndTheCostsOfItsBuildings)
{
    const struct
    {
        const char *sees;
        CallResult reply;
        // Null when no ludus is expected from the reply.
        const char *ludus;
        QStringList members;
        // The stone needed for the gym, or -1 when no cost row is found. 0 would not do, as it is
        // also the amount of a material that is not needed.
        double gymStone;
    } cases[] = {
        {"the ludus in full",
         ludusReply(ironhold.value(), {{"MEMBERS", members}, {"BUILDING", costs}}),
         "Ironhold",
         {"Maximus", "Crixus"},
         40},
        {"\"Only Ruins Remain...\" without row 0",
         amf::Value::object({{"MEMBERS", members}, {"BUILDING", costs}}),
         nullptr,
         {"Maximus", "Crixus"},
         40},
        {"\"Only Ruins Remain...\" for a row 0 of text",
         ludusReply("Ironhold", {{"MEMBERS", members}, {"BUILDING", costs}}),
         nullptr,
         {"Maximus", "Crixus"},
         40},
        {"no members listed",
         ludusReply(ironhold.value(), {{"BUILDING", costs}}),
         "Ironhold",
         {},
         40},
        {"no members listed for MEMBERS of text",
         ludusReply(ironhold.value(), {{"MEMBERS", "Maximus"}, {"BUILDING", costs}}),
         "Ironhold",
         {},
         40},
        {"a building panel without needs",
         ludusReply(ironhold.value(), {{"MEMBERS", members}}),
         "Ironhold",
         {"Maximus", "Crixus"},
         -1},
        {"a building panel without needs for BUILDING of text",
         ludusReply(ironhold.value(), {{"MEMBERS", members}, {"BUILDING", "gym"}}),
         "Ironhold",
         {"Maximus", "Crixus"},
         -1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.sees);
        const LudusReply reply(c.reply);
        // Stops here when presence is wrong, so that the name is compared only when both the
        // record and the expected name exist.
        ASSERT_EQ(reply.ludus.has_value(), c.ludus != nullptr);
        if (reply.ludus) {
            EXPECT_EQ(reply.ludus->name, c.ludus);
            EXPECT_EQ(reply.ludus->levels.value("gym"), 2);
        }
        EXPECT_EQ(reply.memberNames(), c.members);
        // The reply hands over the cost block as it came, and the row is looked up in it by name.
        // Stone is the first amount, hence front().
        const auto gym = BuildingCostRecord::find(reply.costs, "gym");
        EXPECT_EQ(gym ? gym->amounts.front().second : -1, c.gymStone);
    }
    // The table compares names only; this shows that the members are full records in the order
    // sent, with Crixus second and of rank 2.
    const LudusReply full(ludusReply(ironhold.value(), {{"MEMBERS", members}}));
    ASSERT_EQ(full.members.size(), 2);
    EXPECT_EQ(full.members[1].rank, 2);
}

TEST(Buildings, TakeTheirDescriptionsFromTheGamesTexts)
{
    // The building's name goes into the middle of the key: "gym" is looked up as "ludus_gym_desc".
    const CallResult locale{{"ludus_gym_desc", "Trains the members."}, {"ludus_track_desc", 3.0}};
    EXPECT_EQ(buildings::descriptionIn(locale, "gym"), "Trains the members.");
    // A text that is missing leaves the panel without a description; a figure is shown as it is.
    EXPECT_EQ(buildings::descriptionIn(locale, "quarters"), "");
    EXPECT_EQ(buildings::descriptionIn(locale, "track"), "3");
    // Texts that came as a bare text, with no keys at all, also give an empty description.
    EXPECT_EQ(buildings::descriptionIn(CallResult(amf::Value("texts")), "gym"), "");
}

} // namespace
