/*
 * Takes the alpha of an image as a mask with a margin, blurs it, maps each blurred value through a
 * table of shades and paints the image on top.
 */
#include "ui/Glow.h"

#include "ui/Art.h"

#include <QPainter>

#include <array>
#include <vector>

namespace {

using Mask = std::vector<uchar>;

/// Blurs the rows of a mask and gives them as columns, so that two passes blur both ways.
Mask blurAndTranspose(const Mask &mask, int width, int height, int radius)
{
    Mask result(mask.size());
    // The division by the box width as 16-bit fixed point. With radius 2 it is 65536 / 5 = 13107,
    // and a full sum of 1275 still comes out as 255. Rounded down, it cannot push a value past a
    // byte.
    const int reciprocal = 65536 / (2 * radius + 1);
    for (int y = 0; y < height; ++y) {
        const uchar *row = mask.data() + y * width;
        uchar *column = result.data() + y;
        int sum = 0;
        // Starts left of the row to fill the sliding sum before the first output. Pixels beyond
        // either end count as 0.
        for (int x = -radius; x < width; ++x) {
            if (x + radius < width)
                sum += row[x + radius];
            if (x > radius)
                sum -= row[x - radius - 1];
            if (x >= 0)
                column[x * height] = uchar((sum * reciprocal + 32768) >> 16);
        }
    }
    return result;
}

} // namespace

QImage Glow::around(const QImage &image) const
{
    if (image.isNull() || radius <= 0)
        return image;
    const int width = image.width() + 2 * radius;
    const int height = image.height() + 2 * radius;

    Mask mask(size_t(width) * height);
    for (int y = 0; y < image.height(); ++y) {
        // Relies on 32-bit pixels with alpha in the top byte, the format of Art::blank().
        const auto *pixel = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        uchar *alpha = mask.data() + (y + radius) * width + radius;
        for (const QRgb *end = pixel + image.width(); pixel != end; ++pixel)
            *alpha++ = uchar(*pixel >> 24);
    }
    // One wide box would show its corners; two of half the width make a round falloff.
    const int passes = radius > 5 ? 2 : 1;
    for (int pass = 0; pass < passes; ++pass) {
        mask = blurAndTranspose(mask, width, height, radius / passes);
        // The mask now lies on its side, so width and height change places; this call turns it
        // upright again.
        mask = blurAndTranspose(mask, height, width, radius / passes);
    }

    std::array<QRgb, 256> shades{};
    const QRgb rgba = colour.rgba();
    for (int alpha = 0; alpha < 256; ++alpha) {
        // With strength 2.5 and an opaque colour, alpha 64 becomes 160 and 128 is capped at 255.
        const auto opacity = uint(std::min(alpha * strength, 255.0) * qAlpha(rgba) / 255);
        shades[alpha] = qPremultiply((rgba & RGB_MASK) | opacity << 24);
    }
    QImage result = Art::blank({width, height});
    // Rows of 32-bit pixels have no padding, so the image can be filled in one run.
    std::ranges::transform(mask, reinterpret_cast<QRgb *>(result.bits()),
                           [shade = shades.data()](uchar alpha) { return shade[alpha]; });
    QPainter(&result).drawImage(radius, radius, image);
    return result;
}
