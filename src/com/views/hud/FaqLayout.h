#pragma once

#include "com/views/kit/Component.h"

/// One question with its answer.
class FaqLayout : public Component
{
    Q_OBJECT
    QML_VIEW
public:
    FaqLayout(QObject *parent, const CallResult &record);

    FIELD(QString, title)
    FIELD(QString, desc)
    FIELD(QString, targetURL)

    Q_INVOKABLE void openLink();
};
