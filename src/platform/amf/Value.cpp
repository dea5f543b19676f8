/*
 * Builds tables and finds their entries. A Table is moved into a shared const object and not
 * changed afterwards, so copies of a Value can share it.
 */
#include "platform/amf/Value.h"

namespace amf {

Value::Value(Table table)
    : m_data(std::make_shared<const Table>(std::move(table)))
{
}

Value Value::array(List numbered, Members named)
{
    return Table{.isArray = true, .numbered = std::move(numbered), .named = std::move(named)};
}

Value Value::object(Members members, QString className)
{
    return Table{.className = std::move(className), .named = std::move(members)};
}

const Table *Value::table() const
{
    const auto *table = std::get_if<std::shared_ptr<const Table>>(&m_data);
    return table ? table->get() : nullptr;
}

// Since a miss gives the static null, lookups can be chained without checks. A hit points into the
// table and lives as long as that does.
const Value &Value::operator[](QAnyStringView name) const
{
    static const Value null;
    if (const Table *entries = table()) {
        // From the back: of two entries with one name, the later holds.
        for (auto entry = entries->named.rbegin(); entry != entries->named.rend(); ++entry) {
            if (entry->first.size() == name.size() && QAnyStringView(entry->first) == name)
                return entry->second;
        }
    }
    return null;
}

} // namespace amf
