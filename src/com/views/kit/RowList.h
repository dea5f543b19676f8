#pragma once

#include "com/views/kit/Component.h"

#include <QAbstractListModel>

/// The rows of a list, which RowListView, RowGridView or Rows shows. A row that the list made
/// is retired when it leaves the list; one that was only shown in it stays with its owner.
class RowList : public QAbstractListModel
{
    Q_OBJECT
    QML_VIEW
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    explicit RowList(QObject *parent);

    /// Makes a row at the end. The arguments follow the parent into its constructor.
    template <class Row, class... Arguments>
    Row &add(Arguments &&...arguments)
    {
        return insert<Row>(count(), std::forward<Arguments>(arguments)...);
    }
    template <class Row, class... Arguments>
    Row &insert(int index, Arguments &&...arguments)
    {
        auto *row = new Row(this, std::forward<Arguments>(arguments)...);
        insert(index, row);
        return *row;
    }
    void insert(int index, Component *row);
    void remove(int index);
    /// Shows these rows in place of all others.
    void show(const QList<Component *> &rows);
    void clear() { show({}); }

    int count() const { return int(m_rows.size()); }
    const QList<Component *> &rows() const { return m_rows; }
    template <class Row>
    QList<Row *> rowsOf() const
    {
        QList<Row *> found;
        for (Component *row : m_rows) {
            if (auto *wanted = qobject_cast<Row *>(row))
                found.append(wanted);
        }
        return found;
    }

    int rowCount(const QModelIndex &parent) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    QList<Component *> m_rows;
};
