#pragma once

#include "com/views/kit/Overlay.h"

#include <QList>

/// An overlay's place in the stack.
class OverlayLayer : public QObject
{
    Q_OBJECT
    QML_VIEW
    Q_PROPERTY(Component *view MEMBER view CONSTANT)
public:
    using QObject::QObject;

    Component *view = nullptr;
    int effects = 0;
    FIELD(double, z)
};

/// Shows and hides the overlays, the latest on top, and switches off what lies under them.
class OverlayStack : public QObject
{
    Q_OBJECT
    QML_VIEW
    Q_PROPERTY(QList<QObject *> layers READ layers CONSTANT)
public:
    enum Effect {
        None = 0,
        /// Hiding it gives the tab bar and the screen back, if no watched overlay is left.
        GivesBack = 1,
        Watched = 2 | GivesBack,
        TabBarOff = 4 | GivesBack,
        ScreenOff = 8 | TabBarOff,
        /// Hiding it hides the dimming layer, whoever showed it.
        ClearsDimmingLayer = 16,
        DimmingLayer = 32 | ClearsDimmingLayer,
        AboveOthers = 64,
        OnTop = 128,
    };

    OverlayStack(QObject *parent, Component &tabBar, Component &screenArea);

    /// The dimming layer, which all overlays that have one share.
    FIELD(bool, tutBG)

    void add(Overlay &overlay, int effects);
    void show(Overlay &overlay);
    void hide(Overlay &overlay);
    void chkUnhide();

    QList<QObject *> layers() const { return children(); }

private:
    OverlayLayer &layerOf(const Overlay &overlay) const;
    void markCovered();

    Component &m_tabBar;
    Component &m_screenArea;
    QList<OverlayLayer *> m_layers;
    double m_shows = 0;
};
