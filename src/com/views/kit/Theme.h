/*
 * Gives C++ and QML one set of constants. Each macro line declares a name twice: as a static
 * constexpr member, which C++ reads as `Theme::green` without an object, and as a CONSTANT
 * property, which QML reads from the singleton. A property so marked has no change signal, so the
 * values must stay fixed for the run. Colours are given as 0xRRGGBB and come out opaque.
 */
#pragma once

#include "ui/Fonts.h"

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// clang-format off
#define THEME_COLOR(name, rgb)                                                                     \
    Q_PROPERTY(QColor name MEMBER name CONSTANT)                                                   \
    static constexpr QColor name{qRed(rgb), qGreen(rgb), qBlue(rgb)};
// The property line names the member declared right after it, so both must keep the same `name`.
#define THEME_SIZE(name, points)                                                                   \
    Q_PROPERTY(qreal name MEMBER name CONSTANT)                                                    \
    static constexpr qreal name = points;
// clang-format on

/// The colours and sizes of the interface, for classes and layouts alike.
class Theme : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString titleFont MEMBER titleFont CONSTANT)
public:
    // Written out by hand because a QString is set up at run time and cannot go through the
    // constexpr macros. For the same reason, other static objects should not read it while they
    // are being initialised.
    static inline const QString titleFont = Fonts::title;

    // Text on dark panels.
    THEME_COLOR(white, 0xFFFFFF)
    THEME_COLOR(cream, 0xF7E9C6)
    THEME_COLOR(muted, 0xBEAE85)
    THEME_COLOR(gold, 0xFFB200)
    THEME_COLOR(brightGold, 0xFFC800)
    THEME_COLOR(yellow, 0xE2DA00)
    THEME_COLOR(orange, 0xFF8D40)
    THEME_COLOR(deepOrange, 0xE55303)
    THEME_COLOR(green, 0x12FE00)
    THEME_COLOR(softGreen, 0x9BE564)
    THEME_COLOR(blue, 0x8FD0FF)
    THEME_COLOR(red, 0xFF0000)

    // Text on parchment.
    THEME_COLOR(ink, 0x3A2210)
    THEME_COLOR(fadedInk, 0x8A6F4A)
    THEME_COLOR(crimson, 0x9C1C18)

    THEME_SIZE(small, 9.5)
    THEME_SIZE(body, 11.5)
    THEME_SIZE(heading, 14)
    THEME_SIZE(title, 18)

    THEME_SIZE(rowWidth, 304)
    THEME_SIZE(gap, 4)
    THEME_SIZE(padding, 10)
    THEME_SIZE(touchTarget, 30)

    Q_INVOKABLE static QFont inputFont(int size) { return Fonts::font(Fonts::text, size, false); }
};
