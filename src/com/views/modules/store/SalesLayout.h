/*
 * An overlay that holds a sale's title and text.
 */
#pragma once

#include "com/views/modules/kit/Overlay.h"

// UNBUILT
class SalesLayout : public Overlay
{
    Q_OBJECT
    QML_VIEW
public:
    using Overlay::Overlay;

    FIELD(QString, saleTitle)
    FIELD(QString, saleTxt)
};
