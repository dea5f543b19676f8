/*
 * Tints SVG text by replacing a fixed set of colour codes. recolour() finds them and map() works
 * out each new colour; other colours stay as they are.
 */
#include "ui/clip/ColorTransform.h"

#include <QColor>

#include <algorithm>
#include <array>

namespace {

/// SKIN and HAIR of assets/draw/palette.py.
constexpr std::array<QByteArrayView, 6> tintableTones{"#f6c99b", "#e3a672", "#bb7c4c",
                                                      "#8a6038", "#61401f", "#422911"};
constexpr qsizetype toneLength = 7;

} // namespace

QRgb ColorTransform::map(QRgb colour) const
{
    const auto channel = [this](int value, int offset) {
        // With a multiplier of 1.5 and an offset of 0, 100 becomes 150 and 200 stops at 255.
        return std::clamp(qRound(value * multiplier + offset), 0, 255);
    };
    return qRgb(channel(qRed(colour), redOffset), channel(qGreen(colour), greenOffset),
                channel(qBlue(colour), blueOffset));
}

QByteArray ColorTransform::recolour(QByteArray svg) const
{
    if (isIdentity())
        return svg;
    // The new code is as long as the old, and the search goes on behind its '#', so no tone is
    // mapped twice.
    for (qsizetype at = svg.indexOf('#'); at >= 0; at = svg.indexOf('#', at + 1)) {
        const QByteArray tone = svg.mid(at, toneLength);
        if (std::ranges::count(tintableTones, QByteArrayView(tone)) > 0) {
            const QColor tinted = map(QColor::fromString(QLatin1StringView(tone)).rgb());
            svg.replace(at, toneLength, tinted.name().toLatin1());
        }
    }
    return svg;
}
