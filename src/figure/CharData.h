#pragma once

#include "com/utils/EventDispatcher.h"

#include <QVariant>

// clang-format off

/// Reads a value of the look by its name, and writes it through `set`: CHARDATA_VALUE(hair, setHair).
#define CHARDATA_VALUE(name, setter)                                                              \
    static const decltype(Values::name) &name() { return values().name; }                         \
    static void setter(const decltype(Values::name) &value) { set(&Values::name, value); }

// clang-format on

/// How the player's own gladiator looks and what it wears. The figure's clips follow it by key:
/// each write goes out as an UPDATE_EVENT on `updateMonitor`, also one that changes nothing.
class CharData
{
public:
    CharData() = delete;

    enum BodyCode { SLAVE = 1, MERCATORES, FREEMAN, AMAZON };

    static constexpr uint GLOW_UNCOMMON = 0x79E942;
    static constexpr uint GLOW_RARE = 0xFF8D40;
    static constexpr uint GLOW_EPIC = 0xFF73BC;

    static inline const QString PROP_BODY = "body";
    static inline const QString PROP_BLACKEYE = "blackeye";
    static inline const QString PROP_BLOODYLIP = "bloodylip";
    static inline const QString PROP_BRUISING = "bruising";
    static inline const QString PROP_BROWS = "brows";
    static inline const QString PROP_NOSE = "nose";
    static inline const QString PROP_EYESHAPE = "eyeshape";
    static inline const QString PROP_EYEBALLCOLOR = "eyeballcolor";
    static inline const QString PROP_EYECOLOR = "eyecolor";
    static inline const QString PROP_FACIALHAIR = "facialhair";
    static inline const QString PROP_MOUTH = "mouth";
    static inline const QString PROP_HAIR = "hair";
    static inline const QString PROP_SKINMODS = "skinmods";
    static inline const QString PROP_FACESHAPE = "faceshape";
    static inline const QString PROP_EARS = "ears";
    static inline const QString PROP_HAIRTINT = "hairtint";
    static inline const QString PROP_HAIRTINT_MULTIPLIER = "hairtintmultiplier";
    static inline const QString PROP_BEARDTINT = "beardtint";
    static inline const QString PROP_BEARDTINT_MULTIPLIER = "beardtintmultiplier";
    static inline const QString PROP_SKINTINT = "skintint";
    static inline const QString PROP_SKINTINT_MULTIPLIER = "skintintmultiplier";
    static inline const QString EQUIP_HELMET = "EQUIP_HELMET";
    static inline const QString EQUIP_HELMET_RARITY = "EQUIP_HELMET_RARITY";
    static inline const QString EQUIP_TORSO = "EQUIP_TORSO";
    static inline const QString EQUIP_TORSO_RARITY = "EQUIP_TORSO_RARITY";
    static inline const QString EQUIP_ARM = "EQUIP_ARM";
    static inline const QString EQUIP_ARM_RARITY = "EQUIP_ARM_RARITY";
    static inline const QString EQUIP_LEG = "EQUIP_LEG";
    static inline const QString EQUIP_LEG_RARITY = "EQUIP_LEG_RARITY";
    static inline const QString EQUIP_FEET = "EQUIP_FEET";
    static inline const QString EQUIP_FEET_RARITY = "EQUIP_FEET_RARITY";
    static inline const QString EQUIP_GLOVES = "EQUIP_GLOVES";
    static inline const QString EQUIP_GLOVES_RARITY = "EQUIP_GLOVES_RARITY";
    static inline const QString EQUIP_MHAND = "EQUIP_MHAND";
    static inline const QString EQUIP_MHAND_RARITY = "EQUIP_MHAND_RARITY";
    static inline const QString EQUIP_OFFHAND = "EQUIP_OFFHAND";
    static inline const QString EQUIP_OFFHAND_RARITY = "EQUIP_OFFHAND_RARITY";

    static inline const QString NO_ARMOR = "no armor";
    static inline const QString OPEN_HAND = "open hand";
    static inline const QString RARITY_COMMON = "RARITY_COMMON";
    static inline const QString RARITY_UNCOMMON = "RARITY_UNCOMMON";
    static inline const QString RARITY_RARE = "RARITY_RARE";
    static inline const QString RARITY_EPIC = "RARITY_EPIC";

    /// Every value of the look and of the gear.
    struct Values
    {
        int body = SLAVE;
        bool blackeye = false;
        bool bloodylip = false;
        bool bruising = false;

        // Frame numbers, counted from 1.
        int brows = 1;
        int nose = 1;
        int eyeshape = 1;
        int eyeballcolor = 1;
        int eyecolor = 1;
        int facialhair = 1;
        int mouth = 1;
        int hair = 1;
        int skin_mods = 1;
        int faceshape = 1;
        int ears = 1;

        // Colours as 0xRRGGBB, and strengths from 0 to 1.
        uint hairTint = 0;
        double hairTintMultiplier = qQNaN();
        uint beardTint = 0;
        double beardTintMultiplier = qQNaN();
        uint skinTint = 0;
        double skinTintMultiplier = qQNaN();

        // An item's picture name or the empty value, and a RARITY_ text. A null text is unset.
        QString helmet;
        QString helmet_rarity;
        QString torso;
        QString torso_rarity;
        QString arm;
        QString arm_rarity;
        QString leg;
        QString leg_rarity;
        QString feet;
        QString feet_rarity;
        QString gloves;
        QString gloves_rarity;
        QString mainHand;
        QString mainHand_rarity;
        QString offHand;
        QString offHand_rarity;
    };

    /// A value that was written, by its key. Its listener reads the value from CharData.
    struct Update
    {
        QString key;
    };
    static constexpr EventKind<Update> UPDATE_EVENT{u"dataupdated"};

    template <class T>
    static const T &get(T Values::*value)
    {
        return values().*value;
    }
    /// Stores the value and announces it, also when it was the value held already.
    template <class T>
    static void set(T Values::*value, const std::type_identity_t<T> &to);

    CHARDATA_VALUE(body, setBody)
    CHARDATA_VALUE(blackeye, setBlackeye)
    CHARDATA_VALUE(bloodylip, setBloodylip)
    CHARDATA_VALUE(bruising, setBruising)

    CHARDATA_VALUE(brows, setBrows)
    CHARDATA_VALUE(nose, setNose)
    CHARDATA_VALUE(eyeshape, setEyeshape)
    CHARDATA_VALUE(eyeballcolor, setEyeballcolor)
    CHARDATA_VALUE(eyecolor, setEyecolor)
    CHARDATA_VALUE(facialhair, setFacialhair)
    CHARDATA_VALUE(mouth, setMouth)
    CHARDATA_VALUE(hair, setHair)
    CHARDATA_VALUE(skin_mods, setSkin_mods)
    CHARDATA_VALUE(faceshape, setFaceshape)
    CHARDATA_VALUE(ears, setEars)

    CHARDATA_VALUE(hairTint, setHairTint)
    CHARDATA_VALUE(hairTintMultiplier, setHairTintMultiplier)
    CHARDATA_VALUE(beardTint, setBeardTint)
    CHARDATA_VALUE(beardTintMultiplier, setBeardTintMultiplier)
    CHARDATA_VALUE(skinTint, setSkinTint)
    CHARDATA_VALUE(skinTintMultiplier, setSkinTintMultiplier)

    CHARDATA_VALUE(helmet, setHelmet)
    CHARDATA_VALUE(helmet_rarity, setHelmet_rarity)
    CHARDATA_VALUE(torso, setTorso)
    CHARDATA_VALUE(torso_rarity, setTorso_rarity)
    CHARDATA_VALUE(arm, setArm)
    CHARDATA_VALUE(arm_rarity, setArm_rarity)
    CHARDATA_VALUE(leg, setLeg)
    CHARDATA_VALUE(leg_rarity, setLeg_rarity)
    CHARDATA_VALUE(feet, setFeet)
    CHARDATA_VALUE(feet_rarity, setFeet_rarity)
    CHARDATA_VALUE(gloves, setGloves)
    CHARDATA_VALUE(gloves_rarity, setGloves_rarity)
    CHARDATA_VALUE(mainHand, setMainHand)
    CHARDATA_VALUE(mainHand_rarity, setMainHand_rarity)
    CHARDATA_VALUE(offHand, setOffHand)
    CHARDATA_VALUE(offHand_rarity, setOffHand_rarity)

    static bool isFemale() { return body() == AMAZON; }

    /// The source of UPDATE_EVENT.
    static EventDispatcher &updateMonitor();

    /// Invalid for an unknown key and for an unset slot or rarity.
    static QVariant getProp(const QString &key);
    /// Sets a value from its text, unless it has that value already. A null text is a missing one.
    static void setProp(const QString &key, const QString &text);
    /// Applies a list such as "hair:3,nose:2".
    static void parseData(const QString &text = {});

    /// A snapshot of the appearance, without the equipment.
    static QVariantMap currState();
    /// Replaces the whole appearance from a map by key, without change events.
    static void setCurrState(const QVariantMap &state);
    static void loadSlaveDefault();
    static void loadMercatoresDefault();
    static void loadFreemanDefault();
    static void loadAmazonDefault();

    /// Says how many choices a feature has, for the steps below.
    static void setMax(const QString &key, uint count);
    static void nextBrows() { stepForwards(&Values::brows, "brows"); }
    static void prevBrows() { stepBackwards(&Values::brows, "brows"); }
    static void nextNose() { stepForwards(&Values::nose, "nose"); }
    static void prevNose() { stepBackwards(&Values::nose, "nose"); }
    static void nextEyeShape() { stepForwards(&Values::eyeshape, "eyeshape"); }
    static void prevEyeShape() { stepBackwards(&Values::eyeshape, "eyeshape"); }
    static void nextEyeballColor() { stepForwards(&Values::eyeballcolor, "eyeballcolor"); }
    static void prevEyeballColor() { stepBackwards(&Values::eyeballcolor, "eyeballcolor"); }
    static void nextEyeColor() { stepForwards(&Values::eyecolor, "eyecolor"); }
    static void prevEyeColor() { stepBackwards(&Values::eyecolor, "eyecolor"); }
    static void nextFacialHair() { stepForwards(&Values::facialhair, "facialhair"); }
    static void prevFacialHair() { stepBackwards(&Values::facialhair, "facialhair"); }
    static void nextMouth() { stepForwards(&Values::mouth, "mouth"); }
    static void prevMouth() { stepBackwards(&Values::mouth, "mouth"); }
    static void nextHair() { stepForwards(&Values::hair, "hair"); }
    static void prevHair() { stepBackwards(&Values::hair, "hair"); }
    static void nextSkinMods() { stepForwards(&Values::skin_mods, "skin_mods"); }
    static void prevSkinMods() { stepBackwards(&Values::skin_mods, "skin_mods"); }
    static void nextFaceShape() { stepForwards(&Values::faceshape, "faceshape"); }
    static void prevFaceShape() { stepBackwards(&Values::faceshape, "faceshape"); }
    static void nextEars() { stepForwards(&Values::ears, "ears"); }
    static void prevEars() { stepBackwards(&Values::ears, "ears"); }

    static uint extractRed(uint colour) { return colour >> 16 & 0xff; }
    static uint extractGreen(uint colour) { return colour >> 8 & 0xff; }
    static uint extractBlue(uint colour) { return colour & 0xff; }

private:
    static Values &values()
    {
        static Values held;
        return held;
    }
    static void stepForwards(int Values::*feature, const QString &maximumKey);
    static void stepBackwards(int Values::*feature, const QString &maximumKey);
};

#undef CHARDATA_VALUE
