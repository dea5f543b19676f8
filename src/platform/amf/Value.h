#pragma once

#include <QString>

#include <concepts>
#include <memory>
#include <variant>
#include <vector>

namespace amf {

struct Table;

/// An immutable AMF value: null, a flag, a number, a text or a table. Copies share their data.
class Value
{
public:
    using List = std::vector<Value>;
    using Members = std::vector<std::pair<QString, Value>>;

    Value() = default;
    Value(QString text)
        : m_data(std::move(text))
    {
    }
    Value(const char *text)
        : m_data(QString::fromUtf8(text))
    {
    }
    Value(double number)
        : m_data(number)
    {
    }
    // A template, so that neither an int nor a pointer turns into a flag.
    template <std::same_as<bool> Flag>
    Value(Flag flag)
        : m_data(flag)
    {
    }
    Value(Table table);

    /// An array; `named` makes it a mixed one.
    static Value array(List numbered, Members named = {});
    static Value object(Members members, QString className = {});

    bool isNull() const { return std::holds_alternative<std::monostate>(m_data); }
    const bool *flag() const { return std::get_if<bool>(&m_data); }
    const double *number() const { return std::get_if<double>(&m_data); }
    const QString *text() const { return std::get_if<QString>(&m_data); }
    const Table *table() const;

    /// The entry of a table that has this (ASCII) name; null when there is none.
    const Value &operator[](QAnyStringView name) const;

private:
    std::variant<std::monostate, bool, double, QString, std::shared_ptr<const Table>> m_data;
};

/// An array or an object. Only an array has numbered entries, and only an object a class.
struct Table
{
    bool isArray = false;
    QString className;
    Value::List numbered;
    Value::Members named;
};

} // namespace amf
