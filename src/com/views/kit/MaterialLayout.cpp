/*
 * Shows a material as picture, name and quantity, all derived by bindings from the two fields
 * `myImg` and `qty`. An owner changes those fields and the rest follows. `addStock` goes one step
 * further and binds `qty` itself to the gladiator's stock.
 */
#include "com/views/kit/MaterialLayout.h"

#include "com/models/RuleTables.h"
#include "com/views/kit/RowList.h"

MaterialLayout::MaterialLayout(QObject *parent, const QString &materialId, double quantity)
    : Component(parent)
{
    myImg = materialId;
    qty = quantity;
    picture.setBinding([this] { return pictureOf(myImg); });
    qtyLbl.setBinding([this] { return qtyDisplay(); });
    caption.setBinding([this] { return nameOf(myImg); });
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
    // Runs from high to low, so the first bound exceeded wins: 45,000 gives "40k+". The comparison
    // is strict, so exactly 40,000 gives "30k+", and 10,000 is still written in full.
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

QString MaterialLayout::nameOf(const QString &materialId)
{
    return materialId == u"sharpen" ? "Sharpening Stone" : normalisedName(materialId);
}

void MaterialLayout::addStock(RowList &list, const QStringList &materialIds)
{
    for (const QString &id : materialIds) {
        auto &chip = list.add<MaterialLayout>(id);
        chip.opensPanel = true;
        // Replaces the constructor's quantity of 0. The stock is looked up once, and its value is
        // read again in the binding.
        chip.qty.setBinding([stock = chip.m.gladiatorStock(id)] { return stock->value(); });
    }
}

#include "moc_MaterialLayout.cpp"
