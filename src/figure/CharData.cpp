/*
 * Holds one shared set of values and links each to a text key. Two visitor tables pair keys with
 * members, and lookup, text parsing and snapshots all walk them, so a new value needs a row there.
 * Typed setters, setProp() and the feature steps end in set(), which stores the value and then
 * announces its key. setCurrState() and the default looks write directly and announce nothing.
 */
#include "figure/CharData.h"

#include "platform/Trace.h"

#include <QRegularExpression>

#include <cmath>

namespace {

using Values = CharData::Values;

/// Calls `visit` with the key and the place of each value of the look.
template <class Visit>
void forEachAppearanceValue(const Visit &visit)
{
    using C = CharData;
    // The members have several types, so a visitor must be a generic callable that compiles for
    // each of them.
    visit(C::PROP_BODY, &Values::body);
    visit(C::PROP_BLACKEYE, &Values::blackeye);
    visit(C::PROP_BLOODYLIP, &Values::bloodylip);
    visit(C::PROP_BRUISING, &Values::bruising);
    visit(C::PROP_BROWS, &Values::brows);
    visit(C::PROP_NOSE, &Values::nose);
    visit(C::PROP_EYESHAPE, &Values::eyeshape);
    visit(C::PROP_EYEBALLCOLOR, &Values::eyeballcolor);
    visit(C::PROP_EYECOLOR, &Values::eyecolor);
    visit(C::PROP_FACIALHAIR, &Values::facialhair);
    visit(C::PROP_MOUTH, &Values::mouth);
    visit(C::PROP_HAIR, &Values::hair);
    visit(C::PROP_SKINMODS, &Values::skin_mods);
    visit(C::PROP_FACESHAPE, &Values::faceshape);
    visit(C::PROP_EARS, &Values::ears);
    visit(C::PROP_HAIRTINT, &Values::hairTint);
    visit(C::PROP_HAIRTINT_MULTIPLIER, &Values::hairTintMultiplier);
    visit(C::PROP_BEARDTINT, &Values::beardTint);
    visit(C::PROP_BEARDTINT_MULTIPLIER, &Values::beardTintMultiplier);
    visit(C::PROP_SKINTINT, &Values::skinTint);
    visit(C::PROP_SKINTINT_MULTIPLIER, &Values::skinTintMultiplier);
}

/// The same for every value, the gear included.
template <class Visit>
void forEachValue(const Visit &visit)
{
    using C = CharData;
    // The gear is kept out of the table above because snapshots and default looks must leave it
    // untouched.
    forEachAppearanceValue(visit);
    visit(C::EQUIP_HELMET, &Values::helmet);
    visit(C::EQUIP_HELMET_RARITY, &Values::helmet_rarity);
    visit(C::EQUIP_TORSO, &Values::torso);
    visit(C::EQUIP_TORSO_RARITY, &Values::torso_rarity);
    visit(C::EQUIP_ARM, &Values::arm);
    visit(C::EQUIP_ARM_RARITY, &Values::arm_rarity);
    visit(C::EQUIP_LEG, &Values::leg);
    visit(C::EQUIP_LEG_RARITY, &Values::leg_rarity);
    visit(C::EQUIP_FEET, &Values::feet);
    visit(C::EQUIP_FEET_RARITY, &Values::feet_rarity);
    visit(C::EQUIP_GLOVES, &Values::gloves);
    visit(C::EQUIP_GLOVES_RARITY, &Values::gloves_rarity);
    visit(C::EQUIP_MHAND, &Values::mainHand);
    visit(C::EQUIP_MHAND_RARITY, &Values::mainHand_rarity);
    visit(C::EQUIP_OFFHAND, &Values::offHand);
    visit(C::EQUIP_OFFHAND_RARITY, &Values::offHand_rarity);
}

// Finds the key by comparing member pointers. Pointers to members of different types cannot be
// compared, so other types are skipped at compile time. A member without a row in the tables has
// no key, and the assertion stops on it.
template <class T>
const QString &keyOf(T Values::*value)
{
    const QString *found = nullptr;
    forEachValue([&]<class U>(const QString &key, U Values::*each) {
        if constexpr (std::is_same_v<T, U>) {
            if (each == value)
                found = &key;
        }
    });
    Q_ASSERT(found);
    return *found;
}

QHash<QString, uint> &maxima()
{
    static QHash<QString, uint> table;
    return table;
}

int maximumOf(const QString &key)
{
    // An unregistered key reads as 0 and is raised to 1, so stepping forwards without a count
    // lands on 1.
    return int(std::max(maxima().value(key), 1U));
}

/// The number that the text begins with; NaN when it begins with none.
double leadingNumber(const QString &text, bool wholeOnly)
{
    // Only the start of the text has to match: "12px" gives 12, and "3.7" gives 3 when read as
    // whole.
    static const QRegularExpression whole(R"(^\s*[+-]?\d+)");
    static const QRegularExpression real(R"(^\s*[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?)");
    const auto match = (wholeOnly ? whole : real).match(text);
    return match.hasMatch() ? toNumber(match.captured()) : qQNaN();
}

template <class T>
bool readsAs(const QString &text, const T &value)
{
    // QString treats null and empty as equal, but here null means unset, so nullness is compared
    // as well. In the numeric branch a held NaN equals nothing, so an unset strength is always
    // written.
    if constexpr (std::is_same_v<T, QString>)
        return text == value && text.isNull() == value.isNull();
    else
        return !text.isNull() && toNumber(text) == double(value);
}

template <class T>
T fromText(const QString &text)
{
    if constexpr (std::is_same_v<T, QString>) {
        return text;
    } else if constexpr (std::is_same_v<T, bool>) {
        return text == u"true";
    } else if constexpr (std::is_same_v<T, double>) {
        return leadingNumber(text, false);
    } else {
        // Whole numbers wrap at 32 bits: "4294967301" becomes 5, and "-1" becomes 0xFFFFFFFF in a
        // uint. The remainder also keeps the value within the range of the qint64 cast. Text
        // without a leading number gives 0.
        const double number = leadingNumber(text, true);
        return std::isfinite(number) ? T(qint64(std::fmod(number, 0x1p32))) : 0;
    }
}

struct DefaultLook
{
    const char *key;
    double byBody[4];
};

// The columns are the Slave, the Mercatores, the Freeman and the Amazon.
constexpr DefaultLook defaultLooks[] = {
    {"body", {1, 2, 3, 4}},
    {"brows", {2, 3, 1, 1}},
    {"nose", {1, 3, 2, 1}},
    {"eyeshape", {2, 3, 1, 1}},
    {"eyeballcolor", {2, 1, 1, 1}},
    {"eyecolor", {4, 6, 1, 1}},
    {"facialhair", {3, 5, 2, 1}},
    {"mouth", {1, 4, 1, 1}},
    {"hair", {1, 5, 4, 4}},
    {"skinmods", {2, 1, 1, 6}},
    {"faceshape", {2, 5, 2, 1}},
    {"ears", {3, 1, 1, 1}},
    {"hairtint", {0, 0x010101, 0, 0xFF7A00}},
    {"hairtintmultiplier", {0.01, 0.7, 0.01, 0.2}},
    {"beardtint", {0xE75204, 0x010101, 0, 0}},
    {"beardtintmultiplier", {0.3, 0.7, 0.01, 0.01}},
    {"skintintmultiplier", {0.01, 0.01, 0.01, 0.01}},
};

void traceUnknown(const QString &key)
{
    trace("!!! CHARDATA ERROR -- CANNOT FIND PROPERTY '" + key + "'");
}

void loadDefault(CharData::BodyCode body)
{
    QVariantMap state;
    // Body codes start at 1 and the columns at 0. Keys that the table lacks, such as the damage
    // marks and the skin tint, are reset by setCurrState().
    for (const DefaultLook &look : defaultLooks)
        state.insert(look.key, look.byBody[body - 1]);
    CharData::setCurrState(state);
}

} // namespace

template <class T>
void CharData::set(T Values::*value, const std::type_identity_t<T> &to)
{
    // The value must be stored before the event goes out, because the event carries only the key
    // and listeners read the value back.
    values().*value = to;
    updateMonitor().dispatchEvent(UPDATE_EVENT, {keyOf(value)});
}

// The template body is visible only here, so each type used in Values needs its own instantiation
// for callers elsewhere to link.
template void CharData::set(int Values::*, const int &);
template void CharData::set(uint Values::*, const uint &);
template void CharData::set(bool Values::*, const bool &);
template void CharData::set(double Values::*, const double &);
template void CharData::set(QString Values::*, const QString &);

EventDispatcher &CharData::updateMonitor()
{
    // Never deleted, so it can still be reached while other static objects are destroyed at exit.
    static auto *const monitor = new EventDispatcher;
    return *monitor;
}

QVariant CharData::getProp(const QString &key)
{
    // The outer optional tells whether the key is known, the inner QVariant whether the value is
    // set. A null text becomes an invalid QVariant, since wrapping it would give a valid one.
    std::optional<QVariant> found;
    forEachValue([&]<class T>(const QString &each, T Values::*value) {
        if (each != key)
            return;
        found = QVariant(get(value));
        if constexpr (std::is_same_v<T, QString>) {
            if (get(value).isNull())
                found = QVariant();
        }
    });
    if (!found)
        traceUnknown(key);
    return found.value_or(QVariant());
}

void CharData::setProp(const QString &key, const QString &text)
{
    bool known = false;
    forEachValue([&]<class T>(const QString &each, T Values::*value) {
        if (each != key)
            return;
        known = true;
        // Unlike a direct set(), text that matches the held value causes no event.
        if (!readsAs(text, get(value)))
            set(value, fromText<T>(text));
    });
    if (known)
        return;
    traceUnknown(key);
    if (!text.isNull())
        trace("!!! CHARDATA ERROR -- CANNOT SET PROPERTY '" + key + "' TO '" + text + "'");
}

void CharData::parseData(const QString &text)
{
    for (const QString &pair : text.split(',')) {
        const QStringList parts = pair.split(':');
        // A pair without a colon yields a null text, so "nose" alone writes 0 while a gear key
        // alone unsets its slot. Anything after a second colon is dropped. An empty list still
        // gives one empty key, which is traced as unknown.
        setProp(parts.first(), parts.value(1));
    }
}

QVariantMap CharData::currState()
{
    static const QHash<QString, QString> snapshotKeys{
        {PROP_SKINMODS, "skin_mods"},
        {PROP_SKINTINT, "tintColor"},
        {PROP_SKINTINT_MULTIPLIER, "tintMultiplier"},
        {PROP_HAIRTINT, "hairTintColor"},
        {PROP_HAIRTINT_MULTIPLIER, "hairTintMultiplier"},
        {PROP_BEARDTINT, "beardTintColor"},
        {PROP_BEARDTINT_MULTIPLIER, "beardTintMultiplier"},
    };
    QVariantMap state;
    forEachAppearanceValue([&](const QString &key, auto value) {
        // A key with no entry above keeps its own name: "skinmods" goes out as "skin_mods", but
        // "hair" stays "hair".
        state.insert(snapshotKeys.value(key, key), get(value));
    });
    return state;
}

void CharData::setCurrState(const QVariantMap &state)
{
    // Straight into the values: no write is announced.
    forEachAppearanceValue([&]<class T>(const QString &key, T Values::*value) {
        // An absent key does not keep its old value: strengths become NaN, numbers 0 and flags
        // false.
        const QVariant missing = std::is_same_v<T, double> ? qQNaN() : 0.0;
        values().*value = qvariant_cast<T>(state.value(key, missing));
    });
}

void CharData::loadSlaveDefault()
{
    loadDefault(SLAVE);
}

void CharData::loadMercatoresDefault()
{
    loadDefault(MERCATORES);
}

void CharData::loadFreemanDefault()
{
    loadDefault(FREEMAN);
}

void CharData::loadAmazonDefault()
{
    loadDefault(AMAZON);
}

void CharData::setMax(const QString &key, uint count)
{
    // The key must be the one the step methods pass, which for skin_mods is "skin_mods" and not
    // the update key "skinmods".
    maxima().insert(key, count);
}

void CharData::stepForwards(int Values::*feature, const QString &maximumKey)
{
    // With a count of 5, 4 goes to 5 and 5 wraps to 1, as does any higher value.
    const int now = get(feature);
    set(feature, now >= maximumOf(maximumKey) ? 1 : now + 1);
}

void CharData::stepBackwards(int Values::*feature, const QString &maximumKey)
{
    // With a count of 5, 1 or anything lower wraps to 5. A value above the count just goes down by
    // one.
    const int now = get(feature);
    set(feature, now <= 1 ? maximumOf(maximumKey) : now - 1);
}
