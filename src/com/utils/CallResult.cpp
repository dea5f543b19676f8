/*
 * Reads a reply leniently: each accessor tries the kinds of value it can use and falls back to an
 * empty result. Numbered entries may sit in a table's numbered part or under named keys made of
 * digits, and the row and key methods treat both as one numbering. Nothing here changes a value in
 * place, as with() builds a new record.
 */
#include "com/utils/CallResult.h"

#include <QMap>

#include <cmath>

namespace {

// Gives the number that a key spells in decimal, or nothing: "12" gives 12, while "-1", "1a" and
// the empty key are names.
std::optional<uint> rowNumber(const QString &key)
{
    bool isNumber = false;
    const uint number = key.toUInt(&isNumber);
    return isNumber ? std::optional(number) : std::nullopt;
}

} // namespace

CallResult::CallResult(amf::Value value)
    : m_value(std::move(value))
{
}

CallResult::CallResult(std::initializer_list<std::pair<QString, amf::Value>> fields)
    : m_value(amf::Value::object(fields))
{
}

CallResult CallResult::row(qsizetype index) const
{
    const amf::Table *table = m_value.table();
    if (table && index >= 0 && index < std::ssize(table->numbered))
        return table->numbered[index];
    // Reached for a list too short as well as for a map with numeric keys, so row(3) also finds
    // the value under the key "3".
    return m_value[QString::number(index)];
}

QList<CallResult> CallResult::rows() const
{
    const amf::Table *table = m_value.table();
    if (!table)
        return {};
    // Sorted by number, not by text, so that "10" comes after "9" rather than before "2".
    QMap<uint, CallResult> keyed;
    for (const auto &[key, value] : table->named) {
        if (const auto number = rowNumber(key))
            keyed.insert(*number, value);
    }
    // Positions here need not match the keys: values under "3" and "5" alone come out at 0 and 1,
    // where row() wants 3 and 5.
    return QList<CallResult>(table->numbered.begin(), table->numbered.end()) + keyed.values();
}

QStringList CallResult::keys() const
{
    QStringList keys;
    if (const amf::Table *table = m_value.table()) {
        for (const auto &member : table->named) {
            if (!rowNumber(member.first))
                keys.append(member.first);
        }
    }
    return keys;
}

// Goes by the kind of the value, so the text "0" is present while the number 0 is not.
bool CallResult::present() const
{
    if (const QString *text = m_value.text())
        return !text->isEmpty();
    if (const double *number = m_value.number())
        return *number != 0 && !std::isnan(*number);
    if (const bool *flag = m_value.flag())
        return *flag;
    return !isNull();
}

QString CallResult::text() const
{
    if (const QString *text = m_value.text())
        return *text;
    if (const double *number = m_value.number())
        return toText(*number);
    if (const bool *flag = m_value.flag())
        return *flag ? "true" : "false";
    return {};
}

double CallResult::number() const
{
    if (const double *number = m_value.number())
        return *number;
    if (const bool *flag = m_value.flag())
        return *flag ? 1 : 0;
    return toNumber(text());
}

QStringList CallResult::list(QChar separator) const
{
    return splitList(text(), separator);
}

CallResult CallResult::with(const QString &key, const amf::Value &value) const
{
    amf::Table table = m_value.table() ? *m_value.table() : amf::Table();
    // Removing the old field first keeps the key single; the new one goes to the end, so the order
    // of the fields can change.
    std::erase_if(table.named, [&](const auto &member) { return member.first == key; });
    table.named.emplace_back(key, value);
    return amf::Value(std::move(table));
}

QStringList splitList(const QString &text, QChar separator)
{
    return text.isEmpty() ? QStringList() : text.split(separator);
}
