/*
 * Lets the player pick a tint from a swatch that opens a callout. Hovered cells and typed digits
 * both end up in the callout's own previewColor, and closing it reports whether the choice was
 * committed. Only a commit copies that colour to the picker and emits change, so a dismissed
 * callout leaves the picker as it was. The face and the marked cell are bound to the picker's
 * previewColor, where 0 means no tint.
 */
#include "com/views/avatar/ColorPicker.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

/// The low 32 bits of a hexadecimal number; 0 for any other text.
uint fromHex(const QString &text)
{
    static const QRegularExpression digits("^[0-9a-fA-F]+$");
    return digits.match(text).hasMatch() ? text.right(8).toUInt(nullptr, 16) : 0;
}

} // namespace

ColorPickerCallout::ColorPickerCallout(QObject *parent)
    : Component(parent)
{
    visible = false;
    connect(&ti, &TextField::edited, this, [this] { previewColor = fromHex(ti.text); });
    connect(&ti, &TextField::accepted, this, &ColorPickerCallout::commit);
}

QList<int> ColorPickerCallout::dataGroup()
{
    // The web-safe colours as a spectrum of eighteen columns of twelve: the least saturated
    // first, then the others by hue, each column from light to dark.
    constexpr int level = 0x33;
    constexpr int levels = 6;
    constexpr qsizetype rows = 12;
    QList<QColor> colours;
    for (int red = 0; red < levels; ++red) {
        for (int green = 0; green < levels; ++green) {
            for (int blue = 0; blue < levels; ++blue)
                colours.append(QColor(red * level, green * level, blue * level));
        }
    }
    // Negated so that an ascending sort puts light before dark: white gives -255, black 0.
    const auto lightness = [](const QColor &colour) {
        constexpr double redShare = 0.3;
        constexpr double greenShare = 0.59;
        constexpr double blueShare = 0.11;
        return -(redShare * colour.red() + greenShare * colour.green() + blueShare * colour.blue());
    };
    std::ranges::stable_sort(colours, {}, &QColor::hsvSaturationF);
    // The saturation pass has put the six greys and the six palest tints in the first twelve
    // places. They are skipped here, since a grey has no hue to sort by.
    std::ranges::stable_sort(colours.begin() + rows, colours.end(), {}, &QColor::hsvHueF);
    for (auto column = colours.begin(); column != colours.end(); column += rows)
        std::ranges::stable_sort(column, column + rows, {}, lightness);

    const qsizetype columns = colours.size() / rows;
    QList<int> grid;
    // The sorted list runs down the columns but the grid runs along the rows: row 1, column 2
    // takes colours[25] and lands at index 20.
    for (qsizetype row = 0; row < rows; ++row) {
        for (qsizetype column = 0; column < columns; ++column)
            grid.append(int(colours[column * rows + row].rgb() & 0xFFFFFF));
    }
    return grid;
}

void ColorPickerCallout::preview(uint colour)
{
    previewColor = colour;
    ti.text = QString::number(colour, 16);
}

void ColorPickerCallout::close(bool committed)
{
    visible = false;
    emit closed(committed);
}

ColorPicker::ColorPicker(QObject *parent)
    : Component(parent)
{
    faceColor.setBinding(
        [this] { return previewColor == 0 ? untinted.value() : colorOf(previewColor); });
    marked.setBinding([this] {
        // Built once for all pickers. White is found at index 0, while 0 is not looked up,
        // although black is in the grid.
        static const QList<int> grid = ColorPickerCallout::dataGroup();
        return previewColor == 0 ? -1 : int(grid.indexOf(int(previewColor.value())));
    });
    marks.setBinding([this] { return marked >= 0; });
    connect(&callout, &ColorPickerCallout::closed, this, [this](bool committed) {
        if (!committed)
            return;
        // Both colours are set before change goes out, so that its listeners read the new one.
        currentColor = callout.previewColor;
        previewColor = currentColor;
        emit change();
    });
}

void ColorPicker::tap()
{
    callout.visible = true;
    emit tapped();
}
