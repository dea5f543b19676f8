/*
 * Translates between the wire's AMF values and the QVariants that handlers work with. Arguments
 * keep their kind on the way in, while replies are walked recursively and their leaves, numbers
 * and flags included, leave as text.
 */
#include "server/wire/Values.h"

#include "platform/amf/Numbers.h"

namespace server {
namespace {

QVariant argumentFromWire(const amf::Value &value)
{
    if (const QString *text = value.text())
        return *text;
    if (const double *number = value.number())
        return *number;
    if (const bool *flag = value.flag())
        return *flag;

    const amf::Table *list = value.table();
    // Only a pure array passes: one named member rules the table out, and so does one entry below
    // that is not text. An empty array gives a valid, empty list.
    if (!list || !list->isArray || !list->named.empty())
        return {};
    QStringList texts;
    for (const amf::Value &entry : list->numbered) {
        if (!entry.text())
            return {};
        texts.append(*entry.text());
    }
    return texts;
}

amf::Value recordToWire(const QVariantMap &record)
{
    amf::Value::List numbered;
    amf::Value::Members named;
    // The key "0" becomes the first numbered entry, which makes the whole record an array. For
    // example, {"0": a, "SEASON": b} leaves as an array holding a, with SEASON as a named member.
    for (const auto &[key, entry] : record.asKeyValueRange()) {
        if (key == u"0")
            numbered.push_back(replyToWire(entry));
        else
            named.emplace_back(key, replyToWire(entry));
    }
    return numbered.empty() ? amf::Value::object(std::move(named))
                            : amf::Value::array(std::move(numbered), std::move(named));
}

} // namespace

QVariantList argumentsFromWire(const amf::Value::List &arguments)
{
    QVariantList converted;
    for (const amf::Value &argument : arguments)
        converted.append(argumentFromWire(argument));
    return converted;
}

amf::Value replyToWire(const QVariant &reply)
{
    // An invalid variant becomes a default value here, before the default case could turn it into
    // text.
    if (!reply.isValid())
        return {};
    switch (reply.typeId()) {
    case QMetaType::QVariantMap:
        return recordToWire(reply.toMap());
    case QMetaType::QVariantList: {
        amf::Value::List rows;
        for (const QVariant &row : reply.toList())
            rows.push_back(replyToWire(row));
        return amf::Value::array(std::move(rows));
    }
    // Doubles go through toText rather than toString, so the number format is the one that toText
    // sets.
    case QMetaType::Double:
        return toText(reply.toDouble());
    default:
        return reply.toString();
    }
}

} // namespace server
