/*
 * Turns plain structs into JSON and back without code for each struct. JSON_FIELDS gives a struct
 * its member names as text and the members as a tuple of references, and forEachField walks the
 * two side by side. write and read choose a branch by type at compile time and call themselves for
 * nested values, so the two must keep matching branches. Input of the wrong kind throws Mismatch,
 * which leaves read without a result.
 */
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QMetaEnum>

#include <optional>
#include <stdexcept>
#include <tuple>

/// Lists the members of a struct that are read from and written to JSON, under their own names.
/// A key that is missing leaves its member at the default, so older saves stay readable.
#define JSON_FIELDS(...)                                                                           \
    static constexpr const char *fieldNames = #__VA_ARGS__;                                        \
    auto fields()                                                                                  \
    {                                                                                              \
        return std::tie(__VA_ARGS__);                                                              \
    }                                                                                              \
    auto fields() const                                                                            \
    {                                                                                              \
        return std::tie(__VA_ARGS__);                                                              \
    }

namespace server::json {

struct Mismatch : std::runtime_error
{
    Mismatch()
        : std::runtime_error("a JSON value is not of the kind expected")
    {
    }
};

// These concepts recognise a type by one telltale member each. Whatever matches none of them, nor
// the simple types, is handled as a list.
template <class T>
concept Struct = requires
{
    T::fieldNames;
};
template <class T>
concept Map = requires
{
    typename T::mapped_type;
};
template <class T>
concept Optional = requires(T value)
{
    value.has_value();
};

inline void expect(bool holds)
{
    if (!holds)
        throw Mismatch();
}

// The names come from the macro's argument text, split at the commas, so "rank, percent" gives
// "rank" and "percent" in the order of the tuple. The list is made once per type. The comma fold
// visits fields from left to right, which keeps each name with its field.
template <class T, class Visit>
void forEachField(T &object, Visit visit)
{
    static const QStringList names = QString::fromLatin1(T::fieldNames).remove(u' ').split(u',');
    auto name = names.begin();
    std::apply([&](auto &...field) { (visit(*name++, field), ...); }, object.fields());
}

template <class T>
QString toKey(const T &key)
{
    if constexpr (std::is_enum_v<T>)
        return QString::fromLatin1(QMetaEnum::fromType<T>().valueToKey(int(key)));
    else if constexpr (std::is_integral_v<T>)
        return QString::number(key);
    else
        return key;
}

// The reverse of toKey. An unknown enum name, or text such as "12x" for a number, throws Mismatch.
// Whole-number keys must fit an int.
template <class T>
T fromKey(const QString &text)
{
    bool known = true;
    T key;
    if constexpr (std::is_enum_v<T>)
        key = T(QMetaEnum::fromType<T>().keyToValue(qPrintable(text), &known));
    else if constexpr (std::is_integral_v<T>)
        key = text.toInt(&known);
    else
        key = text;
    expect(known);
    return key;
}

// Enums are stored by name, not number, so reordering their values does not alter what a save
// means. QString must be caught before the last branch, or it would be walked as a list of
// characters.
template <class T>
QJsonValue write(const T &value)
{
    if constexpr (std::is_enum_v<T>) {
        return toKey(value);
    } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, QString>) {
        return value;
    } else if constexpr (Optional<T>) {
        // An empty optional is written as null, which read turns back into an empty one.
        return value ? write(*value) : QJsonValue();
    } else if constexpr (Struct<T>) {
        QJsonObject object;
        forEachField(value, [&](const QString &name, const auto &field) {
            object.insert(name, write(field));
        });
        return object;
    } else if constexpr (Map<T>) {
        QJsonObject object;
        for (const auto &[key, entry] : value.asKeyValueRange())
            object.insert(toKey(key), write(entry));
        return object;
    } else {
        QJsonArray array;
        for (const auto &entry : value)
            array.append(write(entry));
        return array;
    }
}

// Starts from a value-initialised T and fills in what the source holds. The bool branch must
// precede the arithmetic one, since bool counts as arithmetic but is stored as true or false.
template <class T>
T read(const QJsonValue &source)
{
    T value{};
    if constexpr (std::is_enum_v<T> || std::is_same_v<T, QString>) {
        expect(source.isString());
        value = fromKey<T>(source.toString());
    } else if constexpr (std::is_same_v<T, bool>) {
        expect(source.isBool());
        value = source.toBool();
    } else if constexpr (std::is_arithmetic_v<T>) {
        expect(source.isDouble());
        value = std::is_integral_v<T> ? T(source.toInteger()) : T(source.toDouble());
    } else if constexpr (Optional<T>) {
        if (!source.isNull())
            value = read<typename T::value_type>(source);
    } else if constexpr (Struct<T>) {
        expect(source.isObject());
        const QJsonObject object = source.toObject();
        forEachField(value, [&]<class Field>(const QString &name, Field &field) {
            // Only an absent key keeps the default. A null is present and is passed on to read,
            // which accepts it for optionals and throws for the other kinds.
            if (const QJsonValue stored = object[name]; !stored.isUndefined())
                field = read<Field>(stored);
        });
    } else if constexpr (Map<T>) {
        expect(source.isObject());
        const QJsonObject object = source.toObject();
        // JSON keys are text, so each goes through fromKey, and one bad key rejects the whole map.
        for (auto entry = object.begin(); entry != object.end(); ++entry)
            value[fromKey<typename T::key_type>(entry.key())] =
                read<typename T::mapped_type>(entry.value());
    } else {
        expect(source.isArray());
        const QJsonArray array = source.toArray();
        for (const QJsonValue entry : array)
            value.append(read<typename T::value_type>(entry));
    }
    return value;
}

} // namespace server::json
