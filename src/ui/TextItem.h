#pragma once

#include "ui/Fonts.h"
#include "ui/HtmlFilter.h"
#include "ui/RasterItem.h"

/// What the two text items share. A single line that is wider than its item shrinks a little and
/// is then cut with an ellipsis. With `wrap` the text fills the item's width, which must be given,
/// and breaks anywhere if it has to. Either way it is centred in the item's height.
class TextItem : public RasterItem
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString text MEMBER m_text NOTIFY textChanged)
    Q_PROPERTY(qreal size MEMBER m_size NOTIFY shapeChanged)
    Q_PROPERTY(QString family MEMBER m_family NOTIFY shapeChanged)
    Q_PROPERTY(bool bold MEMBER m_bold NOTIFY shapeChanged)
    Q_PROPERTY(bool wrap MEMBER m_wrap NOTIFY shapeChanged)
    Q_PROPERTY(int maxLines MEMBER m_maxLines NOTIFY shapeChanged)
    Q_PROPERTY(bool shrinks MEMBER m_shrinks NOTIFY shapeChanged)
    /// How far a single line may shrink before it is cut, as a share of its size.
    Q_PROPERTY(qreal smallest MEMBER m_smallest NOTIFY lookChanged)
    Q_PROPERTY(Qt::Alignment align MEMBER m_align NOTIFY lookChanged)
    Q_PROPERTY(QColor color MEMBER m_color NOTIFY lookChanged)
    /// When set, the glyphs fade from `color` at the top to this at the bottom.
    Q_PROPERTY(QColor bottomColor MEMBER m_bottomColor NOTIFY lookChanged)
    /// The black outline around the glyphs.
    Q_PROPERTY(bool outline MEMBER m_outline NOTIFY lookChanged)
public:
    explicit TextItem(QQuickItem *parent = nullptr);

    /// The characters that the player reads.
    QString shownText() const { return content().text; }
    /// False when a single line is cut to its width.
    bool fits() const;

signals:
    void textChanged();
    void shapeChanged();
    void lookChanged();

protected:
    virtual FormattedText read(const QString &text) const = 0;

    void componentComplete() override;
    void geometryChange(const QRectF &now, const QRectF &before) override;
    Raster draw(qreal pixelsPerPoint) override;
    /// Qt keeps the shapes of glyphs for each thread apart, and the GUI thread has them already.
    bool drawsAnywhere() const override { return false; }

private:
    FormattedText content() const;
    QString shapeKey() const;
    qreal lineHeight() const;
    qreal shrink() const;
    void measure();
    QSizeF layOut(QTextLayout &layout, qreal cutAt) const;
    QImage render(qreal pixelsPerPoint) const;

    QString m_text;
    qreal m_size = 11;
    QString m_family = Fonts::text;
    bool m_bold = false;
    bool m_wrap = false;
    int m_maxLines = 200;
    bool m_shrinks = true;
    qreal m_smallest = 0.72;
    Qt::Alignment m_align = Qt::AlignLeft;
    QColor m_color = Qt::white;
    QColor m_bottomColor;
    bool m_outline = false;
    QSizeF m_measured;
};

/// Shows its text as it stands, whatever markup is in it.
class PlainText : public TextItem
{
    Q_OBJECT
    QML_ELEMENT
protected:
    FormattedText read(const QString &text) const override { return {text, {}}; }
};

/// Shows what the HTML filter leaves of its text.
class HtmlText : public TextItem
{
    Q_OBJECT
    QML_ELEMENT
protected:
    FormattedText read(const QString &text) const override { return filterHtml(text); }
};
