/*
 * Turns a text into an image in two passes over the same layout code. measure() lays the text out
 * at its natural width, keeps the size in m_measured and publishes it as the implicit size; draw()
 * then works out from that size how far to shrink, and takes the image from Art's cache or has
 * render() lay the text out again and paint it. A change of text or shape measures anew, while a
 * change of look only redraws.
 */
#include "ui/TextItem.h"

#include "ui/Art.h"
#include "ui/Glow.h"

#include <QCache>
#include <QPainter>

namespace {

// Text is laid out this many times larger than its size in points, since fonts come in whole sizes.
constexpr qreal layoutScale = 4;

constexpr qreal lineSpacing = 1.22;
constexpr qreal baseline = 0.95;
constexpr qreal outlinePoints = 1;
constexpr qreal outlineStrength = 10;
constexpr qreal overhang = 2; // Room for glyphs that reach beyond their line's box.
constexpr qreal widestLine = 640;
constexpr qsizetype longestText = 8000;

} // namespace

TextItem::TextItem(QQuickItem *parent)
    : RasterItem(parent)
{
    connect(this, &TextItem::textChanged, this, &TextItem::measure);
    connect(this, &TextItem::shapeChanged, this, &TextItem::measure);
    connect(this, &TextItem::lookChanged, this, &TextItem::redraw);
}

void TextItem::componentComplete()
{
    // Until now measure() has returned early, so properties set during creation cost no layout;
    // this is the first real one.
    RasterItem::componentComplete();
    measure();
}

void TextItem::geometryChange(const QRectF &now, const QRectF &before)
{
    RasterItem::geometryChange(now, before);
    // A single line is measured at its natural width, so only wrapped text depends on the item's
    // width here.
    if (m_wrap && now.width() != before.width())
        measure();
}

FormattedText TextItem::content() const
{
    return read(m_text.left(longestText));
}

QString TextItem::shapeKey() const
{
    // The class name keeps plain and HTML text apart, which read the same string differently. A
    // single line writes -1 for its width, so that items of different widths share one
    // measurement.
    return QString::asprintf("%s %g %d %d %g ", metaObject()->className(), m_size, m_bold,
                             m_maxLines, m_wrap ? width() : -1)
           + m_family + ' ' + m_text.left(longestText);
}

qreal TextItem::lineHeight() const
{
    return m_size * lineSpacing;
}

qreal TextItem::shrink() const
{
    // A line measured at 100 points in an item of 80 shrinks to 0.8; in an item of 50 it stops at
    // m_smallest, 0.72 by default, and is cut.
    return m_wrap || !m_shrinks ? 1 : std::clamp(width() / m_measured.width(), m_smallest, 1.0);
}

bool TextItem::fits() const
{
    // The half point of slack keeps rounding from cutting a line that was shrunk to just its
    // width.
    return m_wrap || m_measured.width() * shrink() <= width() + 0.5;
}

void TextItem::measure()
{
    if (!isComponentComplete())
        return;

    // Rows come and go as a list scrolls, with the same few texts; shaping them is the slow part.
    static QCache<QString, QSizeF> sizes(1 << 18);
    const QString key = shapeKey();
    if (const QSizeF *known = sizes.object(key)) {
        m_measured = *known;
    } else {
        QTextLayout layout;
        // Wrapped text that has no width yet cannot be broken into lines, so it counts as one line
        // high until geometryChange() measures it again.
        m_measured = m_wrap && width() <= 0 ? QSizeF(0, lineHeight()) : layOut(layout, widestLine);
        // The cost is the key's length, so the cache is bounded by the characters it holds and not
        // by the number of texts.
        sizes.insert(key, new QSizeF(m_measured), key.size());
    }
    setImplicitSize(m_wrap ? 0 : std::ceil(m_measured.width()), std::ceil(m_measured.height()));
    redraw();
}

/// Lays the text out, a single line no wider than `cutAt`, and gives its size in points.
QSizeF TextItem::layOut(QTextLayout &layout, qreal cutAt) const
{
    FormattedText shown = content();
    // Within one layout a LineSeparator starts a new line; a single line gets a space instead.
    shown.text.remove('\r').replace('\n', m_wrap ? QChar::LineSeparator : QChar::Space);
    const qreal lineWidth = (m_wrap ? width() : cutAt) * layoutScale;
    const int lines = m_wrap ? std::max(m_maxLines, 1) : 1;

    // A single line is laid out from the left whatever m_align says, since draw() aligns its
    // finished image.
    QTextOption option(m_wrap ? m_align | Qt::AlignAbsolute : Qt::AlignLeft | Qt::AlignAbsolute);
    option.setWrapMode(m_wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere
                              : QTextOption::WrapAnywhere);
    option.setUseDesignMetrics(true);
    layout.setTextOption(option);
    layout.setFont(Fonts::font(m_family, qRound(m_size * layoutScale), m_bold));
    layout.setCacheEnabled(true);

    // Gives how many characters found room.
    qreal widest = 0;
    const auto breakLines = [&] {
        layout.setText(shown.text);
        layout.setFormats(shown.formats);
        layout.beginLayout();
        int placed = 0;
        widest = 0;
        for (int index = 0; index < lines; ++index) {
            QTextLine line = layout.createLine();
            if (!line.isValid())
                break;
            line.setLineWidth(lineWidth);
            // Lines are placed by their baselines, so a font with another ascent does not move
            // them. At size 11 the first baseline lies at 10.45 points and the next 13.42 below
            // it.
            line.setPosition(
                {0, (index * lineHeight() + m_size * baseline) * layoutScale - line.ascent()});
            placed += line.textLength();
            widest = std::max(widest, line.naturalTextWidth());
        }
        layout.endLayout();
        return placed;
    };
    // When 20 of 30 characters fit, the first 17 are kept and the ellipsis is added, which leaves
    // it room. The second pass is needed because the line breaks belong to the old text.
    if (const int placed = breakLines(); placed < shown.text.size()) {
        shown.text = shown.text.left(std::max(placed - 3, 0)) + u'…';
        breakLines();
    }
    return {widest / layoutScale, layout.lineCount() * lineHeight()};
}

QImage TextItem::render(qreal pixelsPerPoint) const
{
    QTextLayout layout;
    const bool overflows = !fits();
    // The layout is cut at the width before shrinking: 60 points at 0.72 allow 83.3, which the
    // painter then scales down to 60.
    QSizeF box = layOut(layout, overflows ? width() / shrink() : widestLine);
    if (m_wrap || overflows)
        box.setWidth(width() / shrink());

    const int margin = qCeil(overhang * pixelsPerPoint);
    const qreal scale = pixelsPerPoint * shrink();
    QImage image = Art::blank((box * scale).toSize() + QSize(2 * margin, 2 * margin));
    QPainter painter(&image);
    painter.translate(margin, margin);
    painter.scale(scale / layoutScale, scale / layoutScale);
    painter.setPen(m_color);
    layout.draw(&painter, {});

    // SourceIn keeps the glyphs' coverage and replaces their colour, including colours from the
    // text's formats. The gradient is given in image pixels, hence the reset of the transform.
    if (m_bottomColor.isValid()) {
        QLinearGradient fill(0, margin, 0, image.height() - margin);
        fill.setStops({{0.25, m_color}, {0.8, m_bottomColor}});
        painter.resetTransform();
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(image.rect(), fill);
    }
    painter.end();
    const int radius = std::max(qRound(outlinePoints * pixelsPerPoint), 1);
    return m_outline ? Glow{Qt::black, radius, outlineStrength}.around(image) : image;
}

RasterItem::Raster TextItem::draw(qreal pixelsPerPoint)
{
    // A measured width of zero must not get past here, since shrink() divides by it.
    if (m_text.isEmpty() || !(width() > 0 && m_measured.width() > 0))
        return {};
    const qreal room = m_wrap ? width() : std::min(width(), m_measured.width());
    // These are the parts of the look that shapeKey() leaves out. A short line enters with its own
    // width as `room`, so wider items can share its image.
    const QString key =
        QString::asprintf("%g %g %g %x %x %d %d ", pixelsPerPoint, room, shrink(), m_color.rgba(),
                          m_bottomColor.rgba(), m_outline, m_align.toInt());
    const QImage image = Art::cached(key + shapeKey(), [&] { return render(pixelsPerPoint); });

    // The image has equal margins on every side, so it is placed by its centre.
    const qreal centre = m_align & Qt::AlignHCenter ? width() / 2
                         : m_align & Qt::AlignRight ? width() - room / 2
                                                    : room / 2;
    const QSizeF half = QSizeF(image.size()) / pixelsPerPoint / 2;
    return {image, {centre - half.width(), height() / 2 - half.height()}};
}

#include "moc_TextItem.cpp"
