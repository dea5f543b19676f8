#pragma once

#include "com/views/kit/TextField.h"

#include <QColor>

/// A grid of colours and a field for one in hexadecimal digits, with a preview of either.
class ColorPickerCallout : public Component
{
    Q_OBJECT
    QML_VIEW
    Q_PROPERTY(QList<int> dataGroup READ dataGroup CONSTANT)
public:
    explicit ColorPickerCallout(QObject *parent);

    /// The web-safe colours, in rows of 18.
    static QList<int> dataGroup();

    FIELD(uint, previewColor)
    CHILD(TextField, ti)

    /// The pointer has come over a swatch.
    Q_INVOKABLE void preview(uint colour);
    /// Closes with the previewed colour.
    Q_INVOKABLE void commit() { close(true); }
    /// Closes without a colour.
    Q_INVOKABLE void dismiss() { close(false); }

signals:
    void closed(bool committed);

private:
    void close(bool committed);
};

/// A swatch that opens a callout, in which the player picks a colour. Colours are 0xRRGGBB.
class ColorPicker : public Component
{
    Q_OBJECT
    QML_VIEW
public:
    explicit ColorPicker(QObject *parent);

    /// The colour on its face.
    FIELD(uint, previewColor)
    /// The colour committed last.
    FIELD(uint, currentColor)
    /// What the face shows for 0, which leaves a part in the colours that it is drawn in.
    FIELD(QColor, untinted, Qt::black)
    /// The colour that the face is painted.
    FIELD(QColor, faceColor)
    /// Where the callout's grid has the colour on the face; -1 where it has none, or for 0.
    FIELD(int, marked, -1)
    FIELD(bool, marks)
    CHILD(ColorPickerCallout, callout)

    Q_INVOKABLE void tap();
    Q_INVOKABLE static QColor colorOf(uint rgb) { return QColor::fromRgb(rgb); }

signals:
    void tapped();
    void change();
};
