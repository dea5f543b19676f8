/*
 * Pins down when the shared character data announces a write. Parsed text announces only items
 * that differ from what is held, setters announce even an equal value, and loading a default look
 * announces nothing. The data is static, so values written by one step are still there for the
 * next.
 */
#include "figure/CharData.h"

#include "support/Printers.h"

namespace {

TEST(CharData, ParsingAnnouncesOnlyWhatItWrites)
{
    QStringList announced;
    const QObject listener;
    CharData::updateMonitor().listen(
        CharData::UPDATE_EVENT, &listener,
        [&announced](const CharData::Update &update) { announced.append(update.key); });

    // The rows build on each other, so their order matters. The second repeats the first and is
    // silent, as 0.50 equals 0.5. Keys are case-sensitive here, and helmet is not the key of the
    // helmet slot. The text 3abc is announced, although it reads as 3 again.
    const std::pair<const char *, QStringList> cases[] = {
        {"hair:3,nose:2,skintintmultiplier:0.5", {"hair", "nose", "skintintmultiplier"}},
        {"hair:3,nose:2,skintintmultiplier:0.50,", {}},
        {"bloodylip:0,helmet:x,Hair:1", {}},
        {"bloodylip:true,hair:3abc,EQUIP_HELMET:cap", {"bloodylip", "hair", "EQUIP_HELMET"}},
        {"nose,hairtint:-1", {"nose", "hairtint"}},
        // An unset item stays unset, and an unknown key without a value changes nothing.
        {"EQUIP_OFFHAND,Hair", {}},
    };
    for (const auto &[text, keys] : cases) {
        announced.clear();
        CharData::parseData(text);
        EXPECT_EQ(announced, keys) << text;
    }
    EXPECT_EQ(CharData::hair(), 3);
    // A key without a value wrote 0, and -1 wrapped to the highest unsigned colour.
    EXPECT_EQ(CharData::nose(), 0);
    EXPECT_EQ(CharData::hairTint(), 0xffffffff);

    announced.clear();
    CharData::loadAmazonDefault();
    EXPECT_TRUE(announced.isEmpty());
    EXPECT_TRUE(CharData::isFemale());
    EXPECT_EQ(CharData::currState()["skin_mods"].toInt(), 6);
    EXPECT_EQ(CharData::currState()["hairTintColor"].toUInt(), 0xFF7A00);
    // The default look leaves the gear as it was.
    EXPECT_EQ(CharData::helmet(), "cap");
}

// A write that a load without announcements made stale is announced all the same, so that the
// figure shows it: the wounds after a class's look, for one.
TEST(CharData, EveryWriteIsAnnouncedAlsoWhenItChangesNothing)
{
    CharData::setNose(1);
    QStringList announced;
    const QObject listener;
    CharData::updateMonitor().listen(
        CharData::UPDATE_EVENT, &listener,
        [&announced](const CharData::Update &update) { announced.append(update.key); });

    CharData::setBloodylip(false);
    CharData::set(&CharData::Values::helmet, QString());
    CharData::nextNose();
    CharData::setNose(CharData::nose());
    EXPECT_EQ(announced, QStringList({"bloodylip", "EQUIP_HELMET", "nose", "nose"}));
    EXPECT_EQ(CharData::nose(), 1);
    EXPECT_TRUE(CharData::helmet().isNull());
}

TEST(CharData, SteppingWrapsAtThePublishedMaximum)
{
    CharData::setMax("hair", 5);
    // Start, next and previous, with a maximum of 5. A start beyond it is not pulled back first:
    // from 7, next wraps to 1 but previous is 6.
    const int cases[][3] = {{5, 1, 4}, {7, 1, 6}, {1, 2, 5}, {0, 1, 5}};
    for (const auto &[from, next, previous] : cases) {
        CharData::setHair(from);
        CharData::nextHair();
        EXPECT_EQ(CharData::hair(), next);
        CharData::setHair(from);
        CharData::prevHair();
        EXPECT_EQ(CharData::hair(), previous);
    }
}

} // namespace
