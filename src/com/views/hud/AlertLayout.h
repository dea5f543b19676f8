#pragma once

#include "com/views/kit/Overlay.h"

/// The game's one message box.
class AlertLayout : public Overlay
{
    Q_OBJECT
    QML_VIEW
public:
    using Overlay::Overlay;

    FIELD(QString, title)
    FIELD(QString, desc)
    /// With a link, the button opens it and the alert stays.
    FIELD(QString, url)

    Q_INVOKABLE void closeMe();
};
