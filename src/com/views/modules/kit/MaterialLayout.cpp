/*
 * Shows one material's picture and shortened quantity. The constructor binds both to myImg and
 * qty, so they follow later changes. Where opensPanel is set, a tap opens the material's panel.
 */
#include "com/views/modules/kit/MaterialLayout.h"

MaterialLayout::MaterialLayout(QObject *parent, const QString &materialId, double quantity)
    : Component(parent)
{
    myImg = materialId;
    qty = quantity;
    picture.setBinding([this] { return pictureOf(myImg); });
    qtyLbl.setBinding([this] { return qtyDisplay(); });
}

void MaterialLayout::tap()
{
    if (opensPanel)
        shell().showMat(myImg);
}

QString MaterialLayout::qtyDisplay() const
{
    const int quantity = toInt(qty);
    if (quantity > 1'000'000)
        return "1mil+";
    // The first threshold exceeded wins, so the order must stay descending. 35,000 gives "30k+",
    // while exactly 10,000 passes none and is written in full.
    for (const int thousands : {500, 100, 50, 40, 30, 20, 10}) {
        if (quantity > thousands * 1000)
            return QString::number(thousands) + "k+";
    }
    return QString::number(quantity);
}

QString MaterialLayout::pictureOf(const QString &materialId)
{
    const QString name = materialId == u"damascus"  ? "damascus_ingot"
                         : materialId == u"sharpen" ? "sharpening_stone"
                                                    : materialId;
    return "assets/images/qd/icons/" + name + ".png";
}

#include "moc_MaterialLayout.cpp"
