#pragma once

#include "com/views/kit/Component.h"

/// The switch of the background tune.
class SoundMenuIcon : public Component
{
    Q_OBJECT
    QML_VIEW
public:
    explicit SoundMenuIcon(QObject *parent);

    FIELD(bool, iconOn)

    Q_INVOKABLE void switchSound();
};
