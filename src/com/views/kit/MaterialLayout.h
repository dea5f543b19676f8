#pragma once

#include "com/views/kit/Component.h"
#include "com/views/kit/Theme.h"

class RowList;

/// A material's picture with a quantity.
class MaterialLayout : public Component
{
    Q_OBJECT
    QML_VIEW
public:
    explicit MaterialLayout(QObject *parent, const QString &materialId = "damascus",
                            double quantity = 0);

    FIELD(QString, myImg)
    FIELD(double, qty)
    FIELD(bool, showQty, true)
    /// Whether a tap opens the material's panel.
    FIELD(bool, opensPanel)
    FIELD(QColor, _fontColor, Theme::green)

    // These follow the fields above.
    FIELD(QString, picture)
    FIELD(QString, qtyLbl)
    FIELD(QString, caption)

    Q_INVOKABLE void tap();
    QString qtyDisplay() const;
    static QString pictureOf(const QString &materialId);
    /// The material's name as a player reads it: "Wood", "Sharpening Stone".
    static QString nameOf(const QString &materialId);
    /// Adds a chip for each material, which follows the gladiator's stock and opens its panel.
    static void addStock(RowList &list, const QStringList &materialIds);
};
