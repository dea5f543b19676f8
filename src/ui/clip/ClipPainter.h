#pragma once

#include <QImage>

class Clip;

/// The clip's canvas and bleed over `size` pixels, whatever the clip's own pose. Layered
/// clips come from the cache. `pixelsPerPoint` sets the reach of the glows.
QImage paintClip(const Clip &clip, QSize size, double pixelsPerPoint);

/// The part of the clip's own coordinates that paintClip covers.
QRectF paintedArea(const Clip &clip);
