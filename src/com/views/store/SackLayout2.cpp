/*
 * Reads a reward out of its text and shows it in an opened satchel. The constructor's bindings
 * derive the tap and the look of the box from `enabled` and `used`, so resetLayout() and open()
 * need to change just the plain fields.
 */
#include "com/views/store/SackLayout2.h"

#include "com/views/gear/Gear.h"

namespace {

const QStringList commonMaterials{"brick",   "stone", "iron", "wood",     "straw",  "cloth",
                                  "leather", "rope",  "oak",  "mahogany", "silver", "gold"};

} // namespace

SatchelReward::SatchelReward(const QString &chest)
{
    // Values go by position, not by label: "type:wood,amt:5,rarity:unco" gives wood, 5 and unco,
    // and a missing part gives an empty text.
    const auto valueAt = [&chest](int index) {
        return chest.section(',', index, index).section(':', 1, 1);
    };
    kind = valueAt(0);
    amount = valueAt(1);
    rarity = valueAt(2);
}

QString SatchelReward::picture() const
{
    return (commonMaterials.contains(kind) ? "assets/images/qd/"
                                           : "assets/images/qd/rewards/reward_")
           + kind + ".png";
}

QString SatchelReward::takenEntry() const
{
    // If the part before the first '_' has a map, both parts are reported and the amount is left
    // out; otherwise wood and 5 give "wood,5".
    const QString colour = kind.section('_', 0, 0);
    if (Model::instance().mapOfColour(colour))
        return colour + ',' + kind.section('_', 1, 1);
    return kind + ',' + amount;
}

SackLayout2::SackLayout2(QObject *parent, int satchelNumber)
    : Component(parent)
{
    number = satchelNumber;
    satchelName.setBinding([this] { return "Satchel " + QString::number(number); });
    takesTap.setBinding([this] { return enabled && !used; });
    lit.setBinding([this] { return enabled || used; });
}

void SackLayout2::resetLayout()
{
    used = false;
    rewardsItem = "";
    amount = "";
    glow = QColor();
}

void SackLayout2::open(const SatchelReward &reward)
{
    rewardsItem = reward.picture();
    amount = reward.amount;
    const bool glows = reward.rarity == u"unco" || reward.rarity == u"rare";
    // A rarity without a glow gets an invalid QColor, the same value that resetLayout() sets.
    glow = glows ? QColor(Gear::glow(reward.rarity).rgb()) : QColor();
    used = true;
}

#include "moc_SackLayout2.cpp"
