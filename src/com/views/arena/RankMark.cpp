/*
 * Derives a badge's looks from its place through bindings: 2 gives "medal_2", 57 gives "57" on
 * "icon_roundel", and 0 gives "-" on the same roundel.
 */
#include "com/views/arena/RankMark.h"

#include "platform/amf/Numbers.h"

namespace {

constexpr double longPlace = 100;

} // namespace

RankMark::RankMark(QObject *parent)
    : QObject(parent)
{
    hasMedal.setBinding([this] { return place == 1 || place == 2 || place == 3; });
    picture.setBinding(
        [this] { return hasMedal ? "medal_" + QString::number(place) : QString("icon_roundel"); });
    text.setBinding([this] { return place > 0 ? toText(place) : QString("-"); });
    isLong.setBinding([this] { return !(place < longPlace); });
}

#include "moc_RankMark.cpp"
