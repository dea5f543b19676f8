#pragma once

#include "com/views/kit/Component.h"

/// One of a few options, picked with a pair of arrows that never wrap.
class Chooser : public Component
{
    Q_OBJECT
    QML_VIEW
public:
    Chooser(QObject *parent, const QList<Style> &options);
    Chooser(QObject *parent, const QStringList &titles);

    FIELD(int, index)

    // These follow the index.
    FIELD(QString, title)
    FIELD(QString, description)
    FIELD(bool, hasBack)
    FIELD(bool, hasForward)

    Q_INVOKABLE void step(bool forward);
};
