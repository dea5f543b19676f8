#pragma once

#include "com/views/kit/DynamicSQ.h"
#include "com/views/kit/TextField.h"

/// The field and the button with which a line is posted.
class Composer : public Component
{
    Q_OBJECT
    QML_VIEW
public:
    explicit Composer(QObject *parent);

    CHILD(TextField, commentField)
    CHILD(DynamicSQ, bttnPost, "POST")

    /// Empties the field, and disables the button until the player types again.
    void clear();

signals:
    void posted(const QString &text);
};
