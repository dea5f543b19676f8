/*
 * Paints a tree of clips into an image. paintInside() and paintPlaced() call each other down the
 * tree, handing on the tint and glow radius in a Context; a clip that is layered or glows is first
 * made into an image of its own by paintAsLayer(). Layered images are cached under what describe()
 * writes, so a new property that alters the drawing has to be written there too.
 */
#include "ui/clip/ClipPainter.h"

#include "ui/Art.h"
#include "ui/Glow.h"
#include "ui/clip/Clip.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QIODevice>
#include <QPainter>

namespace {

constexpr double glowPoints = 3;
constexpr double glowStrength = 3;

/// What a clip takes over from those around it.
struct Context
{
    int glowRadius;
    ColorTransform tint;

    Context inside(const Clip &clip) const
    {
        // The nearest transform replaces the one around it; the two are not combined.
        return {glowRadius, clip.colorTransform().isIdentity() ? tint : clip.colorTransform()};
    }
};

/// Writes down all that decides how the inside of a clip looks.
void describe(QDataStream &look, const Clip &clip, const Context &context)
{
    const auto &[multiplier, red, green, blue] = context.tint;
    look << clip.frame().picture << clip.canvas() << multiplier << red << green << blue;
    for (const Clip *child : clip.clips()) {
        look << child->visible();
        // Nothing inside a hidden child is drawn, so changes there need no new image.
        if (child->visible()) {
            look << child->pose().transform() << child->pose().opacity << child->glow();
            describe(look, *child, context.inside(*child));
        }
    }
}

void paintPlaced(QPainter &painter, const Clip &clip, const Context &context);

void paintInside(QPainter &painter, const Clip &clip, const Context &context)
{
    // Children come first, so the clip's own picture lies on top of them.
    for (const Clip *child : clip.clips()) {
        if (child->visible())
            paintPlaced(painter, *child, context.inside(*child));
    }
    if (const QString picture = clip.frame().picture; !picture.isEmpty())
        Art::paint(painter, context.tint.recolour(Art::markup(picture)), clip.canvas());
}

QImage imageOf(const Clip &clip, const QRectF &area, QSize size, const Context &context)
{
    const auto draw = [&] {
        QImage image = Art::blank(size);
        if (!image.isNull()) {
            QPainter painter(&image);
            // Stretches `area` over the whole image. An area of 120 by 120 from (-10, -10) on 240
            // pixels puts the clip's origin at pixel (20, 20).
            painter.scale(size.width() / area.width(), size.height() / area.height());
            painter.translate(-area.topLeft());
            paintInside(painter, clip, context);
        }
        return image;
    };
    if (!clip.layered())
        return draw();

    // The clip's own pose, opacity and glow stay out of the key, as they are not part of this
    // image; clips that differ only in these can share it.
    QByteArray key;
    QDataStream look(&key, QIODevice::WriteOnly);
    look << area << size << context.glowRadius;
    describe(look, clip, context);
    return Art::cached(QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex(), draw);
}

/// Draws the clip by itself, and lays the result on whole pixels so that it stays sharp.
void paintAsLayer(QPainter &painter, const Clip &clip, const Context &context)
{
    const QRectF target = painter.transform().mapRect(clip.canvas());
    QImage layer = imageOf(clip, clip.canvas(), target.size().toSize(), context);
    QPoint corner = target.topLeft().toPoint();
    if (clip.glow().isValid()) {
        layer = Glow{clip.glow(), context.glowRadius, glowStrength}.around(layer);
        // The glow widens the image by its radius on each side, so the corner moves out to keep
        // the clip in place.
        corner -= QPoint(context.glowRadius, context.glowRadius);
    }
    // The layer is already in device pixels. Only the transform is reset; the opacity from
    // paintPlaced() still applies, to the layer as a whole.
    painter.resetTransform();
    painter.drawImage(corner, layer);
}

void paintPlaced(QPainter &painter, const Clip &clip, const Context &context)
{
    painter.save();
    painter.setTransform(clip.pose().transform(), true);
    painter.setOpacity(painter.opacity() * clip.pose().opacity);
    if (clip.layered() || clip.glow().isValid())
        paintAsLayer(painter, clip, context);
    else
        paintInside(painter, clip, context);
    painter.restore();
}

} // namespace

QRectF paintedArea(const Clip &clip)
{
    return clip.canvas() + (QMarginsF() + clip.bleed());
}

QImage paintClip(const Clip &clip, QSize size, double pixelsPerPoint)
{
    const Context outermost{qRound(glowPoints * pixelsPerPoint), {}};
    return imageOf(clip, paintedArea(clip), size, outermost.inside(clip));
}
