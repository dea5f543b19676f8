#pragma once

#include "com/models/GearRecords.h"
#include "com/views/kit/DynamicSQ.h"
#include "com/views/kit/RowList.h"

/// One way to forge a card: what it adds, what it takes, and its button.
class ForgeRow : public Component
{
    Q_OBJECT
    QML_VIEW
public:
    ForgeRow(QObject *parent, QString forgeKind, const QString &title);

    const QString kind;
    FIELD(QString, caption)
    FIELD(QString, icon)
    FIELD(QString, gain)
    FIELD(double, cost)
    /// Red while the coins do not reach the price.
    FIELD(QColor, costColor)
    /// A chip for each material that is needed.
    CHILD(RowList, needs)
    /// More chips than fit at full size.
    FIELD(bool, crowded)
    CHILD(DynamicSQ, bttn, "FORGE")
    /// The button's name, which says what it forges.
    FIELD(QString, forgeName)

    void reset();
    void showNeeds(const ItemCardRecord &card);
    /// Shows the price, and disables the button if coin or a material is short. It never enables.
    void price(const ItemCardRecord &card);
};
