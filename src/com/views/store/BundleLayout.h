#pragma once

#include "com/views/kit/Overlay.h"
#include "com/views/kit/RowList.h"

/// Shows the materials that a bundle has just delivered.
class BundleLayout : public Overlay
{
    Q_OBJECT
    QML_VIEW
public:
    static inline const QStringList materialIds{"brick",  "stone", "wood",    "iron", "cloth",
                                                "straw",  "rope",  "leather", "oak",  "mahogany",
                                                "silver", "gold",  "bronze"};

    using Overlay::Overlay;

    /// A MaterialLayout for each of the above, with the amount received.
    CHILD(RowList, materials)

    void open(const CallResult &amounts);
};
