#pragma once

#include <QByteArray>
#include <QRgb>

/// Turns each channel of a colour into `channel * multiplier + offset`.
struct ColorTransform
{
    double multiplier = 1;
    int redOffset = 0;
    int greenOffset = 0;
    int blueOffset = 0;

    bool operator==(const ColorTransform &) const = default;
    bool isIdentity() const { return *this == ColorTransform{}; }

    QRgb map(QRgb colour) const;
    /// The SVG with its skin and hair tones transformed. Outlines, cloth and metal stay as drawn.
    QByteArray recolour(QByteArray svg) const;
};
