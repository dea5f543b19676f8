#pragma once

#include "com/utils/EventDispatcher.h"

#include <QVariant>

/// How the player's own gladiator looks and what it wears. The figure's clips follow it by key.
class CharData
{
public:
    CharData() = delete;

    /// A value whose every assignment is announced, also one that changes nothing.
    template <class T>
    class Property
    {
    public:
        explicit Property(QString key)
            : m_key(std::move(key))
            , m_value()
        {
        }
        Property(QString key, T value)
            : m_key(std::move(key))
            , m_value(std::move(value))
        {
        }
        Q_DISABLE_COPY_MOVE(Property)

        Property &operator=(const T &value)
        {
            m_value = value;
            updateMonitor().dispatchEvent(QString(m_key + UPDATE_EVENT));
            return *this;
        }
        operator const T &() const { return m_value; }
        const T &value() const { return m_value; }
        const QString &key() const { return m_key; }

    private:
        friend CharData;
        QString m_key;
        T m_value;
    };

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
    static inline const QString UPDATE_EVENT = "_DATA_UPDATED";

    static inline Property<int> body{PROP_BODY, SLAVE};
    static inline Property<bool> blackeye{PROP_BLACKEYE};
    static inline Property<bool> bloodylip{PROP_BLOODYLIP};
    static inline Property<bool> bruising{PROP_BRUISING};

    // Frame numbers, counted from 1.
    static inline Property<int> brows{PROP_BROWS, 1};
    static inline Property<int> nose{PROP_NOSE, 1};
    static inline Property<int> eyeshape{PROP_EYESHAPE, 1};
    static inline Property<int> eyeballcolor{PROP_EYEBALLCOLOR, 1};
    static inline Property<int> eyecolor{PROP_EYECOLOR, 1};
    static inline Property<int> facialhair{PROP_FACIALHAIR, 1};
    static inline Property<int> mouth{PROP_MOUTH, 1};
    static inline Property<int> hair{PROP_HAIR, 1};
    static inline Property<int> skin_mods{PROP_SKINMODS, 1};
    static inline Property<int> faceshape{PROP_FACESHAPE, 1};
    static inline Property<int> ears{PROP_EARS, 1};

    // Colours as 0xRRGGBB, and strengths from 0 to 1.
    static inline Property<uint> hairTint{PROP_HAIRTINT};
    static inline Property<double> hairTintMultiplier{PROP_HAIRTINT_MULTIPLIER, qQNaN()};
    static inline Property<uint> beardTint{PROP_BEARDTINT};
    static inline Property<double> beardTintMultiplier{PROP_BEARDTINT_MULTIPLIER, qQNaN()};
    static inline Property<uint> skinTint{PROP_SKINTINT};
    static inline Property<double> skinTintMultiplier{PROP_SKINTINT_MULTIPLIER, qQNaN()};

    // An item's picture name or the empty value, and a RARITY_ text. A null text is unset.
    static inline Property<QString> helmet{EQUIP_HELMET};
    static inline Property<QString> helmet_rarity{EQUIP_HELMET_RARITY};
    static inline Property<QString> torso{EQUIP_TORSO};
    static inline Property<QString> torso_rarity{EQUIP_TORSO_RARITY};
    static inline Property<QString> arm{EQUIP_ARM};
    static inline Property<QString> arm_rarity{EQUIP_ARM_RARITY};
    static inline Property<QString> leg{EQUIP_LEG};
    static inline Property<QString> leg_rarity{EQUIP_LEG_RARITY};
    static inline Property<QString> feet{EQUIP_FEET};
    static inline Property<QString> feet_rarity{EQUIP_FEET_RARITY};
    static inline Property<QString> gloves{EQUIP_GLOVES};
    static inline Property<QString> gloves_rarity{EQUIP_GLOVES_RARITY};
    static inline Property<QString> mainHand{EQUIP_MHAND};
    static inline Property<QString> mainHand_rarity{EQUIP_MHAND_RARITY};
    static inline Property<QString> offHand{EQUIP_OFFHAND};
    static inline Property<QString> offHand_rarity{EQUIP_OFFHAND_RARITY};

    static bool isFemale() { return body == AMAZON; }

    /// The source of the change events, whose type is a key followed by UPDATE_EVENT.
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
    static void nextBrows() { stepForwards(brows, "brows"); }
    static void prevBrows() { stepBackwards(brows, "brows"); }
    static void nextNose() { stepForwards(nose, "nose"); }
    static void prevNose() { stepBackwards(nose, "nose"); }
    static void nextEyeShape() { stepForwards(eyeshape, "eyeshape"); }
    static void prevEyeShape() { stepBackwards(eyeshape, "eyeshape"); }
    static void nextEyeballColor() { stepForwards(eyeballcolor, "eyeballcolor"); }
    static void prevEyeballColor() { stepBackwards(eyeballcolor, "eyeballcolor"); }
    static void nextEyeColor() { stepForwards(eyecolor, "eyecolor"); }
    static void prevEyeColor() { stepBackwards(eyecolor, "eyecolor"); }
    static void nextFacialHair() { stepForwards(facialhair, "facialhair"); }
    static void prevFacialHair() { stepBackwards(facialhair, "facialhair"); }
    static void nextMouth() { stepForwards(mouth, "mouth"); }
    static void prevMouth() { stepBackwards(mouth, "mouth"); }
    static void nextHair() { stepForwards(hair, "hair"); }
    static void prevHair() { stepBackwards(hair, "hair"); }
    static void nextSkinMods() { stepForwards(skin_mods, "skin_mods"); }
    static void prevSkinMods() { stepBackwards(skin_mods, "skin_mods"); }
    static void nextFaceShape() { stepForwards(faceshape, "faceshape"); }
    static void prevFaceShape() { stepBackwards(faceshape, "faceshape"); }
    static void nextEars() { stepForwards(ears, "ears"); }
    static void prevEars() { stepBackwards(ears, "ears"); }

    static uint extractRed(uint colour) { return colour >> 16 & 0xff; }
    static uint extractGreen(uint colour) { return colour >> 8 & 0xff; }
    static uint extractBlue(uint colour) { return colour & 0xff; }

private:
    static void stepForwards(Property<int> &feature, const QString &maximumKey);
    static void stepBackwards(Property<int> &feature, const QString &maximumKey);
};
