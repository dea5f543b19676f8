#include "com/views/store/BundleLayout.h"

#include "com/views/kit/MaterialLayout.h"

void BundleLayout::open(const CallResult &amounts)
{
    materials.clear();
    for (const QString &id : materialIds)
        materials.add<MaterialLayout>(id, amounts[id].number());
}

#include "moc_BundleLayout.cpp"
