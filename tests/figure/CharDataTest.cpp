#include "figure/CharData.h"

#include "support/Printers.h"

namespace {

TEST(CharData, ParsingAnnouncesOnlyWhatItWrites)
{
    QStringList announced;
    const QObject listener;
    QObject::connect(&CharData::updateMonitor(), &EventDispatcher::dispatched, &listener,
                     [&announced](const CustomEvent &event) {
                         announced.append(event.type.toString().remove("_DATA_UPDATED"));
                     });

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
    EXPECT_EQ(CharData::hair, 3);
    EXPECT_EQ(CharData::nose, 0);
    EXPECT_EQ(CharData::hairTint, 0xffffffff);

    announced.clear();
    CharData::loadAmazonDefault();
    EXPECT_TRUE(announced.isEmpty());
    EXPECT_TRUE(CharData::isFemale());
    EXPECT_EQ(CharData::currState()["skin_mods"].toInt(), 6);
    EXPECT_EQ(CharData::currState()["hairTintColor"].toUInt(), 0xFF7A00);
    EXPECT_EQ(CharData::helmet.value(), "cap");
}

TEST(CharData, SteppingWrapsAtThePublishedMaximum)
{
    CharData::setMax("hair", 5);
    const int cases[][3] = {{5, 1, 4}, {7, 1, 6}, {1, 2, 5}, {0, 1, 5}};
    for (const auto &[from, next, previous] : cases) {
        CharData::hair = from;
        CharData::nextHair();
        EXPECT_EQ(CharData::hair, next);
        CharData::hair = from;
        CharData::prevHair();
        EXPECT_EQ(CharData::hair, previous);
    }
}

} // namespace
