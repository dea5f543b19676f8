#pragma once

#include "com/views/modules/kit/Component.h"

/// A panel over the screen. It lives for the run, and the shell shows and hides it.
class Overlay : public Component
{
public:
    explicit Overlay(QObject *parent)
        : Component(parent)
    {
        visible = false;
    }

    /// Runs each time the shell has hidden it.
    virtual void onHidden() {}
};
