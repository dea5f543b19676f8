#pragma once

#include "platform/amf/Numbers.h"
#include "platform/amf/Value.h"

#include <QStringList>

/// A reply, or any part of one. Nothing can be read wrongly: a missing key, a row beyond the end
/// and a value of another kind all read as empty. Copies share their data.
class CallResult
{
public:
    CallResult() = default;
    CallResult(amf::Value value);
    /// A record made here, as if it had come in a reply: `{{"season", season}, {"place", place}}`.
    CallResult(std::initializer_list<std::pair<QString, amf::Value>> fields);

    CallResult operator[](QAnyStringView key) const { return m_value[key]; }
    /// A numbered entry, of a list, a mixed array or a map with numeric keys alike.
    CallResult row(qsizetype index) const;
    /// The numbered entries in their order.
    QList<CallResult> rows() const;
    /// The names of the entries that are not numbered.
    QStringList keys() const;

    bool isNull() const { return m_value.isNull(); }
    /// False for null, the empty text, 0 and false. Any table is present, even an empty one.
    bool present() const;

    QString text() const;
    /// 0 when empty, NaN for a text that is no number.
    double number() const;
    int integer() const { return toInt(number()); }
    /// The text split up; no entries when it is empty. Read them with `value(i)`.
    QStringList list(QChar separator = ',') const;

    const amf::Value &value() const { return m_value; }
    /// This record with one field replaced.
    CallResult with(const QString &key, const amf::Value &value) const;

private:
    amf::Value m_value;
};

/// Like QString::split, but an empty text has no entries.
QStringList splitList(const QString &text, QChar separator = ',');
