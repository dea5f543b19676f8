#pragma once

#include "com/views/kit/Overlay.h"

/// Announces a sale, in the words of the server's settings.
class SalesLayout : public Overlay
{
    Q_OBJECT
    QML_VIEW
public:
    using Overlay::Overlay;

    FIELD(QString, saleTitle)
    FIELD(QString, saleTxt)
};
