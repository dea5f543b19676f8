/*
 * Builds the layered parts of the figure and picks which of their children show for the current
 * body code. The constructors create the children and queue their slot bindings, and init() runs
 * that queue, so nothing follows a CharData slot before then. Afterwards updateFrame() sets the
 * visibility of the bare bodies and of the children kept for one sex. Items pair a man's and a
 * woman's clip on the same slot, so a change of body only swaps which one is seen.
 */
#include "figure/BodyParts.h"

#include "figure/CharData.h"
#include "figure/SimpleTintBase.h"

namespace {

/// In the order of the body codes.
const QStringList classNames{"slave", "mercatores", "freeman", "amazon"};

Frames worn(const QString &art)
{
    return labelledFrames("worn_" + art + '_', CharData::NO_ARMOR);
}

Frames held(const QString &art)
{
    return labelledFrames("held_" + art + '_', CharData::OPEN_HAND);
}

ClipBase &addHand(Clip &parent, const QString &side, const QString &sex, const QString &pose)
{
    const QString art = sex + '_' + side + '_' + pose;
    auto &hand = parent.add<ClipBase>("hand_" + pose, worn(art));
    hand.add<SimpleTintBase>("skin", QString("skin_" + art));
    return hand;
}

} // namespace

WeaponHand::WeaponHand(const QString &side, const QString &sex)
    : ItemRarityBase(held(side + "_front"))
    , m_open(addHand(*this, side, sex, "open"))
    , m_closed(addHand(*this, side, sex, "closed"))
{
}

void WeaponHand::updateFrame()
{
    // The base goes first, because the frame read below is the one it leaves behind.
    ItemRarityBase::updateFrame();
    // Frame 1 is the empty hand. Only the hand that shows is pointed at the glove slot; the other
    // gets it when the grip changes and this runs again.
    const bool empty = currentFrame() == 1;
    m_open.setVisible(empty);
    m_closed.setVisible(!empty);
    (empty ? m_open : m_closed).setUpdateVar(CharData::EQUIP_GLOVES);
}

BodyPart::BodyPart()
    : ClipBase(Frames(classNames.size()))
{
    setLayered();
}

void BodyPart::addBodies(const QString &part)
{
    for (const QString &name : classNames) {
        // The number is taken before the append, so "slave" becomes gfx1 and "amazon" gfx4,
        // matching the body codes. This holds only while a part calls addBodies() once.
        const QString art = name + '_' + part;
        Clip &body = add("gfx" + QString::number(m_bodies.size() + 1), QString("dress_" + art));
        body.add<SimpleTintBase>("skin", QString("skin_" + art));
        m_bodies.append(&body);
    }
}

void BodyPart::reserve(Clip &child, Wearer wearer)
{
    // A child for Anyone is not recorded, so updateFrame() leaves its visibility alone.
    if (wearer != Anyone)
        m_reserved.append({&child, wearer});
}

void BodyPart::wear(ClipBase &child, Wearer wearer, const QString &slot)
{
    reserve(child, wearer);
    // The slot is copied, but the child is held by reference and must live as long as the queued
    // call.
    m_bindings.append([&child, slot] { child.setUpdateVar(slot); });
}

void BodyPart::wear(ItemRarityBase &child, Wearer wearer, const QString &slot,
                    const QString &rarity)
{
    wear(child, wearer, slot);
    m_bindings.append([&child, rarity] { child.setRarityVar(rarity); });
}

void BodyPart::init()
{
    for (const auto &bind : std::as_const(m_bindings))
        bind();
    ClipBase::init();
}

void BodyPart::updateFrame()
{
    ClipBase::updateFrame();
    // Position in the list, counted from 1, stands for the body code: code 3 shows "freeman"
    // alone, and a code outside 1 to 4 hides all of them.
    for (int code = 1; Clip * body : std::as_const(m_bodies))
        body->setVisible(CharData::body() == code++);
    // Only AMAZON counts as female, so with any other code, even an unknown one, the Man children
    // show.
    for (const auto &[child, wearer] : std::as_const(m_reserved))
        child->setVisible((wearer == Woman) == CharData::isFemale());
}

LowerBody::LowerBody()
{
    addBodies("legs");
    wear(add<ClipBase>("footMc", worn("m_feet")), Man, CharData::EQUIP_FEET);
    wear(add<ClipBase>("foot_amazonMc", worn("f_feet")), Woman, CharData::EQUIP_FEET);
    wear(add<ClipBase>("legMc", worn("m_legs")), Man, CharData::EQUIP_LEG);
    wear(add<ClipBase>("leg_amazonMc", worn("f_legs")), Woman, CharData::EQUIP_LEG);
}

UpperBody::UpperBody()
{
    const auto both = [this](ItemRarityBase &his, ItemRarityBase &hers, const QString &slot,
                             const QString &rarity) {
        wear(his, Man, slot, rarity);
        wear(hers, Woman, slot, rarity);
    };
    addBodies("torso");
    both(add<ItemRarityBase>("torsoarmorMc", worn("m_chest")),
         add<ItemRarityBase>("torsoarmor_amazonMc", worn("f_chest")), CharData::EQUIP_TORSO,
         CharData::EQUIP_TORSO_RARITY);
    both(add<ItemRarityBase>("armMc", worn("m_arms")),
         add<ItemRarityBase>("arm_amazonMc", worn("f_arms")), CharData::EQUIP_ARM,
         CharData::EQUIP_ARM_RARITY);
    both(add<WeaponHand>("hand_leftMc", "main"),
         add<WeaponHandAmazon>("hand_left_amazonMc", "main"), CharData::EQUIP_MHAND,
         CharData::EQUIP_MHAND_RARITY);
    both(add<WeaponHand>("hand_rightMc", "off"),
         add<WeaponHandAmazon>("hand_right_amazonMc", "off"), CharData::EQUIP_OFFHAND,
         CharData::EQUIP_OFFHAND_RARITY);
}

UpperBodyRear::UpperBodyRear()
{
    wear(add<ItemRarityBase>("hand_left_rear", held("main_rear")), Anyone, CharData::EQUIP_MHAND,
         CharData::EQUIP_MHAND_RARITY);
    wear(add<ItemRarityBase>("hand_right_rear", held("off_rear")), Anyone, CharData::EQUIP_OFFHAND,
         CharData::EQUIP_OFFHAND_RARITY);
}

CharHead::CharHead()
{
    setCanvas(AvatarHead::canvasRect);
    // The face is created as an argument, so it joins the part before its helmet does.
    addHelmet("helmet", "m_head", add<AvatarHeadMale>("avatar"), Man);
    addHelmet("helmet_amazon", "f_head", add<AvatarHeadFemale>("avatar_amazon"), Woman);
}

void CharHead::addHelmet(const QString &name, const QString &art, AvatarHead &face, Wearer wearer)
{
    auto &helmet = add<ClipBase>(name, worn(art));
    reserve(face, wearer);
    wear(helmet, wearer, CharData::EQUIP_HELMET);
    // Connected at once rather than queued, so the face already listens when init() binds the
    // helmet. Frame 1 is the bare head.
    connect(&helmet, &Clip::changed, &face, [&] { face.setHelmeted(helmet.currentFrame() > 1); });
}
