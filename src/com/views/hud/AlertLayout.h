#pragma once

#include "com/views/kit/Overlay.h"

/// The game's one message box.
class AlertLayout : public Overlay
{
    Q_OBJECT
    QML_VIEW
public:
    explicit AlertLayout(QObject *parent);

    FIELD(QString, title)
    FIELD(QString, desc)
    /// With a link, the button opens it and the alert stays.
    FIELD(QString, url)
    /// "UPDATE" for a link, "OK" otherwise.
    FIELD(QString, buttonText)

    Q_INVOKABLE void closeMe();
};
