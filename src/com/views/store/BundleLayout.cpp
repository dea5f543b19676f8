/*
 * Rebuilds the list at each opening, with a row for each material id, and binds each gain text to
 * the row's quantity label.
 */
#include "com/views/store/BundleLayout.h"

BundleMaterial::BundleMaterial(QObject *parent, const QString &materialId, double quantity)
    : MaterialLayout(parent, materialId, quantity)
{
    gainText.setBinding([this] { return '+' + qtyLbl; });
}

void BundleLayout::open(const MaterialBundle &amounts)
{
    materials.clear();
    for (const QString &id : materialIds)
        materials.add<BundleMaterial>(id, amounts.amount(id));
}

#include "moc_BundleLayout.cpp"
