/*
 * Collects labelled thumbnails and lays them out in rows on one image. Pictures are scaled as they
 * are added, so save() only has to place them, and it can be called again as it changes nothing.
 * Both sheets and single shots are written by saveShot.
 */
#include "Sheet.h"

#include "ui/Fonts.h"

#include <QDir>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

constexpr int gap = 8;
constexpr int labelHeight = 18;
constexpr QRgb background = 0x6B5138;

} // namespace

// There must be at least one column, as save() divides by the number.
Sheet::Sheet(QSize cell, int columns)
    : m_cell(cell)
    , m_columns(columns)
{
}

void Sheet::add(const QString &label, const QImage &picture)
{
    // Only the scaled copy is kept, not the full picture. Small pictures are enlarged to fit as
    // well.
    m_entries.append(
        {label, picture.scaled(m_cell, Qt::KeepAspectRatio, Qt::SmoothTransformation)});
}

void Sheet::save(const QString &name) const
{
    // From one cell to the next: a cell of 150 by 150 takes a step of 158 by 176, label included.
    const QSize step = m_cell + QSize(gap, gap + labelHeight);
    // Rounds up: 25 pictures in 12 columns give 36 / 12 = 3 rows. An empty sheet has no rows and
    // is saved as a strip as high as the gap.
    const int rows = (int(m_entries.size()) + m_columns - 1) / m_columns;
    QImage sheet(m_columns * step.width() + gap, rows * step.height() + gap, QImage::Format_RGB32);
    sheet.fill(background);

    QPainter painter(&sheet);
    painter.setPen(Qt::white);
    painter.setFont(Fonts::font(Fonts::text, 12, false));
    for (int index = 0; const auto &[label, picture] : m_entries) {
        // In 12 columns, index 13 falls in column 1 of row 1.
        const QPoint corner(gap + index % m_columns * step.width(),
                            gap + index / m_columns * step.height());
        // Centres pictures that do not fill the cell: one of 150 by 50 is moved down by 50.
        const QSize margin = (m_cell - picture.size()) / 2;
        painter.drawImage(corner + QPoint(margin.width(), margin.height()), picture);
        painter.drawText(corner.x(), corner.y() + m_cell.height(), m_cell.width(), labelHeight,
                         Qt::AlignCenter,
                         painter.fontMetrics().elidedText(label, Qt::ElideMiddle, m_cell.width()));
        ++index;
    }
    // Painting has to be over before the image is saved.
    painter.end();
    saveShot(name, sheet);
}

void saveShot(const QString &name, const QImage &image)
{
    // SOURCE_DIR is joined on as a literal, so it has to end with a slash.
    const QFileInfo file(SOURCE_DIR "build/shots/" + name + ".png");
    // The folders are made first, since saving does not create them. A failure is reported under
    // the shot's name, and the test goes on.
    EXPECT_TRUE(file.dir().mkpath(".") && image.save(file.filePath())) << name.toStdString();
}
