#include "figure/CharData.h"

#include "platform/Trace.h"

#include <QRegularExpression>

#include <cmath>

namespace {

template <class Visit>
void forEachAppearanceValue(const Visit &visit)
{
    using C = CharData;
    const auto each = [&visit](auto &...property) { (visit(property), ...); };
    each(C::body, C::blackeye, C::bloodylip, C::bruising, C::brows, C::nose, C::eyeshape,
         C::eyeballcolor, C::eyecolor, C::facialhair, C::mouth, C::hair, C::skin_mods, C::faceshape,
         C::ears, C::hairTint, C::hairTintMultiplier, C::beardTint, C::beardTintMultiplier,
         C::skinTint, C::skinTintMultiplier);
}

template <class Visit>
void forEachValue(const Visit &visit)
{
    using C = CharData;
    forEachAppearanceValue(visit);
    for (auto *slot :
         {&C::helmet, &C::helmet_rarity, &C::torso, &C::torso_rarity, &C::arm, &C::arm_rarity,
          &C::leg, &C::leg_rarity, &C::feet, &C::feet_rarity, &C::gloves, &C::gloves_rarity,
          &C::mainHand, &C::mainHand_rarity, &C::offHand, &C::offHand_rarity}) {
        visit(*slot);
    }
}

QHash<QString, uint> &maxima()
{
    static QHash<QString, uint> table;
    return table;
}

int maximumOf(const QString &key)
{
    return int(std::max(maxima().value(key), 1U));
}

/// The number that the text begins with; NaN when it begins with none.
double leadingNumber(const QString &text, bool wholeOnly)
{
    static const QRegularExpression whole(R"(^\s*[+-]?\d+)");
    static const QRegularExpression real(R"(^\s*[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?)");
    const auto match = (wholeOnly ? whole : real).match(text);
    return match.hasMatch() ? toNumber(match.captured()) : qQNaN();
}

template <class T>
bool readsAs(const QString &text, const T &value)
{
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
    for (const DefaultLook &look : defaultLooks)
        state.insert(look.key, look.byBody[body - 1]);
    CharData::setCurrState(state);
}

} // namespace

EventDispatcher &CharData::updateMonitor()
{
    static auto *const monitor = new EventDispatcher;
    return *monitor;
}

QVariant CharData::getProp(const QString &key)
{
    std::optional<QVariant> found;
    forEachValue([&]<class T>(const Property<T> &property) {
        if (property.key() != key)
            return;
        found = QVariant(property.value());
        if constexpr (std::is_same_v<T, QString>) {
            if (property.value().isNull())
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
    forEachValue([&]<class T>(Property<T> &property) {
        if (property.key() != key)
            return;
        known = true;
        if (!readsAs(text, property.value()))
            property = fromText<T>(text);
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
    forEachAppearanceValue([&](const auto &property) {
        state.insert(snapshotKeys.value(property.key(), property.key()), property.value());
    });
    return state;
}

void CharData::setCurrState(const QVariantMap &state)
{
    forEachAppearanceValue([&]<class T>(Property<T> &property) {
        const QVariant missing = std::is_same_v<T, double> ? qQNaN() : 0.0;
        property.m_value = qvariant_cast<T>(state.value(property.key(), missing));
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
    maxima().insert(key, count);
}

void CharData::stepForwards(Property<int> &feature, const QString &maximumKey)
{
    feature = feature >= maximumOf(maximumKey) ? 1 : feature + 1;
}

void CharData::stepBackwards(Property<int> &feature, const QString &maximumKey)
{
    feature = feature <= 1 ? maximumOf(maximumKey) : feature - 1;
}
