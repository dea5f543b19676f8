#pragma once

#include <QString>

#include <map>
#include <optional>

namespace server {

/// Rows found by their `name` in any letter case. It remembers what each row was before the call
/// under way touched it, so that the call can be saved row by row, or undone.
template <class Row>
class Table
{
public:
    const Row *find(const QString &name) const
    {
        const auto row = m_rows.find(name.toLower());
        return row == m_rows.end() ? nullptr : &row->second;
    }

    /// The row must exist.
    Row &edit(const QString &name) { return m_rows.at(touch(name)); }

    Row &put(Row row)
    {
        const QString key = touch(row.name);
        return m_rows[key] = std::move(row);
    }

    void remove(const QString &name) { m_rows.erase(touch(name)); }

    template <class Test>
    QList<const Row *> where(Test test) const
    {
        QList<const Row *> found;
        for (const auto &[key, row] : m_rows) {
            if (test(row))
                found.append(&row);
        }
        return found;
    }

    QList<const Row *> all() const
    {
        return where([](const Row &) { return true; });
    }

    /// Calls `visit` with the key of each touched row and the row, or null if it is gone.
    template <class Visit>
    void forEachChange(Visit visit) const
    {
        for (const auto &[key, before] : m_before)
            visit(key, find(key));
    }

    void keepChanges() { m_before.clear(); }

    void undoChanges()
    {
        for (auto &[key, before] : m_before) {
            if (before)
                m_rows[key] = std::move(*before);
            else
                m_rows.erase(key);
        }
        m_before.clear();
    }

private:
    QString touch(const QString &name)
    {
        QString key = name.toLower();
        const Row *row = find(key);
        m_before.try_emplace(key, row ? std::optional(*row) : std::nullopt);
        return key;
    }

    std::map<QString, Row> m_rows;
    std::map<QString, std::optional<Row>> m_before;
};

} // namespace server
