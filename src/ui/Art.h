#pragma once

#include <QImage>

#include <functional>
#include <tuple>

class QPainter;

/// The one provider of pictures. A picture is named by a path, of which only the base name counts,
/// and comes from the art embedded in the program: never from the disk or the network. A name
/// without art gives a placeholder and a trace.
namespace Art {

bool exists(const QString &path);
/// The names of all embedded pictures that begin with `prefix`, sorted.
QStringList names(const QString &prefix = {});
/// The size of the picture's own canvas.
QSizeF naturalSize(const QString &path);
/// The picture's SVG, for drawing it in other colours.
QByteArray markup(const QString &path);

/// Draws such markup as vectors, stretched over `target`.
void paint(QPainter &painter, const QByteArray &svg, const QRectF &target);
/// The picture stretched over `size` pixels, drawn anew.
QImage draw(const QString &path, QSize size);
/// The same from the cache.
QImage image(const QString &path, QSize size);
/// The picture over `size` pixels, its outer quarters at `scale` and only its middle stretched.
QImage sliced(const QString &path, QSize size, qreal scale);

/// Runs `steps` with what the cache holds: as soon as an image would have to be made, every image
/// asked for is null. Gives whether all were found.
bool fromCacheAlone(const std::function<void()> &steps);

/// The image kept under `key`, made first if need be. Those unused for longest are dropped.
QImage cached(const QString &key, const std::function<QImage()> &make);
/// A transparent image in the format that all drawing here uses.
QImage blank(QSize size);

/// A picture by its name, over a size in pixels.
struct Drawing
{
    QString name;
    QSize size;

    auto operator<=>(const Drawing &other) const
    {
        return std::tuple(name, size.width(), size.height())
               <=> std::tuple(other.name, other.size.width(), other.size.height());
    }
    bool operator==(const Drawing &other) const = default;
};
/// From now on, notes each picture that is asked of `image`; or no longer.
void noteDrawings(bool on);
/// What was noted, each once, sorted.
QList<Drawing> notedDrawings();
/// Draws these into the cache on the thread pool, behind any other work there, and returns at
/// once. Whoever asks for one of them meanwhile waits for it instead of drawing it again.
void drawAhead(QList<Drawing> drawings);

} // namespace Art
