#pragma once

#include <QColor>
#include <QImage>

/// A glow behind a picture: its silhouette, blurred, made stronger and filled with a colour.
/// A small radius with a great strength is an outline.
struct Glow
{
    QColor colour;
    int radius = 0; ///< How many pixels it reaches beyond the silhouette.
    qreal strength = 1;

    /// The image over its glow, larger by `radius` on every side.
    QImage around(const QImage &image) const;
};
