#pragma once

#include "com/models/HudRecords.h"
#include "com/views/kit/Component.h"

/// One question with its answer.
class FaqLayout : public Component
{
    Q_OBJECT
    QML_VIEW
public:
    FaqLayout(QObject *parent, const FaqRecord &faq);

    FIELD(QString, title)
    FIELD(QString, desc)
    FIELD(QString, targetURL)
    FIELD(bool, hasLink)
    /// A link is written in blue.
    FIELD(QColor, descColor)

    Q_INVOKABLE void openLink();
};
