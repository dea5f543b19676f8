#pragma once

#include "com/models/StoreRecords.h"
#include "com/views/kit/MaterialLayout.h"
#include "com/views/kit/Overlay.h"
#include "com/views/kit/RowList.h"

/// A material that a bundle delivered, with the amount received.
class BundleMaterial : public MaterialLayout
{
    Q_OBJECT
    QML_VIEW
public:
    BundleMaterial(QObject *parent, const QString &materialId, double quantity);

    /// "+5".
    FIELD(QString, gainText)
};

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

    /// A BundleMaterial for each of the above.
    CHILD(RowList, materials)

    void open(const MaterialBundle &amounts);
};
