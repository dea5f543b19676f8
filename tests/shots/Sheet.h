#pragma once

#include <QImage>

/// A contact sheet: pictures in a grid, each over its label.
class Sheet
{
public:
    Sheet(QSize cell, int columns);

    /// The picture is made to fit a cell.
    void add(const QString &label, const QImage &picture);
    void save(const QString &name) const;

private:
    QSize m_cell;
    int m_columns;
    QList<std::pair<QString, QImage>> m_entries;
};

/// Saves build/shots/<name>.png. The name may begin with folders.
void saveShot(const QString &name, const QImage &image);
