#pragma once

#include "com/views/modules/kit/Component.h"

/// A field that the player types in.
class TextField : public Component
{
    Q_OBJECT
    QML_VIEW
public:
    using Component::Component;

    FIELD(QString, text)

    /// The player has changed the text.
    Q_INVOKABLE void edit(const QString &typed)
    {
        text = typed;
        emit edited();
    }

signals:
    void edited();
    /// The player pressed Enter.
    void accepted();
    void focusChanged(bool hasFocus);
};
