/*
 * Keeps the rows in `m_rows` and reports each change to the views through the model's begin and
 * end calls. Ownership is told by the parent: rows whose parent is this list are retired on
 * leaving it, others are left alone.
 */
#include "com/views/kit/RowList.h"

#include "com/utils/Hold.h"

RowList::RowList(QObject *parent)
    : QAbstractListModel(parent)
{
}

void RowList::insert(int index, Component *row)
{
    beginInsertRows({}, index, index);
    m_rows.insert(index, row);
    endInsertRows();
    emit countChanged();
}

void RowList::remove(int index)
{
    beginRemoveRows({}, index, index);
    Component *row = m_rows.takeAt(index);
    endRemoveRows();
    // Retired only after `endRemoveRows`, when the views no longer count the row as theirs.
    if (row->parent() == this)
        retire(row);
    emit countChanged();
}

void RowList::show(const QList<Component *> &rows)
{
    beginResetModel();
    const QList<Component *> before = std::exchange(m_rows, rows);
    endResetModel();
    for (Component *row : before) {
        // A row that is in both the old and the new list stays alive.
        if (row->parent() == this && !m_rows.contains(row))
            retire(row);
    }
    emit countChanged();
}

int RowList::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant RowList::data(const QModelIndex &index, int role) const
{
    return role == Qt::UserRole ? QVariant::fromValue(m_rows.value(index.row())) : QVariant();
}

QHash<int, QByteArray> RowList::roleNames() const
{
    return {{Qt::UserRole, "row"}};
}

#include "moc_RowList.cpp"
