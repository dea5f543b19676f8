#pragma once

#include "com/views/kit/Component.h"

/// A panel over the screen. It lives for the run; the shell shows it, and it closes itself.
class Overlay : public Component
{
    Q_OBJECT
    QML_ANONYMOUS
public:
    explicit Overlay(QObject *parent)
        : Component(parent)
    {
        visible = false;
    }

    /// Another overlay is shown over it, so its own way out is not the one to take.
    FIELD(bool, covered)

    /// Has the shell hide it, and do what closing it brings with it.
    Q_INVOKABLE void close() { shell().hide(*this); }

    /// Runs each time the shell has hidden it.
    virtual void onHidden() {}
};
