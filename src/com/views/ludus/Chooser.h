#pragma once

#include "com/views/kit/Component.h"

/// One of a few options, picked with a pair of arrows that never wrap.
class Chooser : public Component
{
    Q_OBJECT
    QML_VIEW
public:
    /// `name` says what is being chosen: "Recruitment".
    Chooser(QObject *parent, const QString &name, const QList<Style> &options);
    Chooser(QObject *parent, const QString &name, const QStringList &titles);

    FIELD(int, index)
    /// "Recruitment: Open", unless its owner shows the title otherwise.
    FIELD(QString, caption)
    // The names of the arrows: "Next Recruitment".
    FIELD(QString, backName)
    FIELD(QString, forwardName)

    // These follow the index.
    FIELD(QString, title)
    FIELD(QString, description)
    FIELD(bool, hasBack)
    FIELD(bool, hasForward)

    Q_INVOKABLE void step(bool forward);
};
