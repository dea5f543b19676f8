#pragma once

#include "com/views/modules/kit/Overlay.h"

// UNBUILT
class PitsAlertLayout : public Overlay
{
    Q_OBJECT
    QML_VIEW
public:
    using Overlay::Overlay;

    void open(const QString & /*kind*/, const QString & /*text*/, const QString & /*random*/,
              const QString & /*rare*/, const QString & /*epic*/, const QString & /*fame*/)
    {
    }
};
