#pragma once

#include "com/views/kit/Component.h"

// The rows that only explain, divide and pad a list.

/// A spacer: the last row of a list, or a small gap in it.
class StubBlock : public Component
{
    Q_OBJECT
    QML_VIEW
public:
    explicit StubBlock(QObject *parent, double points = 53);

    FIELD(double, height)
};

/// A section's title, or the one line of an empty list.
class TitleBarLayout : public Component
{
    Q_OBJECT
    QML_VIEW
public:
    explicit TitleBarLayout(QObject *parent, const QString &title = "Title Bar");

    FIELD(QString, titleLbl)
};

/// A slim title over one row.
class HeaderBarLayout : public TitleBarLayout
{
    Q_OBJECT
    QML_VIEW
public:
    explicit HeaderBarLayout(QObject *parent, const QString &title = "Title Bar");
};

/// A block of formatted text at the head of a list.
class DescLayout : public Component
{
    Q_OBJECT
    QML_VIEW
public:
    explicit DescLayout(QObject *parent, const QString &html = {});

    FIELD(QString, desc)
};
