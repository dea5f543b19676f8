/*
 * Lets the user pick a colour from a grid or type it in hexadecimal. Typing and preview() change
 * only the callout's previewColor; ColorPicker adopts it and emits change() once the callout
 * reports a committed close.
 */
#include "com/views/modules/avatar/ColorPicker.h"

#include <QRegularExpression>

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
    // Six squares of six by six, one for each level of red.
    constexpr int level = 0x33;
    QList<int> colours;
    for (int row = 0; row < 12; ++row) {
        for (int column = 0; column < 18; ++column) {
            // Integer division picks the square and the remainders the place within it. Row 7,
            // column 8 gives red 1 * 3 + 1 = 4, green 1 and blue 2, which makes 0xCC3366.
            const int red = row / 6 * 3 + column / 6;
            colours.append((red * level) << 16 | (row % 6 * level) << 8 | (column % 6 * level));
        }
    }
    return colours;
}

void ColorPickerCallout::preview(uint colour)
{
    previewColor = colour;
    // Written without leading zeros: 0x0000ff shows as "ff", which fromHex() reads back as the
    // same number.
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
    connect(&callout, &ColorPickerCallout::closed, this, [this](bool committed) {
        // A close without commit leaves currentColor as it was and emits nothing.
        if (!committed)
            return;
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
