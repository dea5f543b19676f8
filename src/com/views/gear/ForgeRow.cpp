/*
 * Fills a row from a card: a chip for each material needed, the price, and whether the button can
 * be pressed. Call reset() before price() for a new card, since price() only disables and an
 * earlier shortage would otherwise stay. The colours are bindings that follow coin and stock,
 * while the button's state is settled only when price() runs.
 */
#include "com/views/gear/ForgeRow.h"

#include "com/views/kit/Format.h"
#include "com/views/kit/MaterialLayout.h"

namespace {

// The chips that fit beside the caption at full size.
constexpr int fullSizeChips = 2;

bool isBeyond(double wanted, double held)
{
    return wanted > 0 && wanted > held;
}

} // namespace

ForgeRow::ForgeRow(QObject *parent, QString forgeKind, const QString &title)
    : Component(parent)
    , kind(std::move(forgeKind))
{
    caption = title;
    icon = "icon_" + title.toLower();
    forgeName = "Forge " + title;
    costColor.setBinding(
        [this] { return isBeyond(cost, m.currentCoin) ? Theme::red : Theme::cream; });
}

void ForgeRow::reset()
{
    needs.clear();
    crowded = false;
    bttn.enabled = true;
}

void ForgeRow::showNeeds(const ItemCardRecord &card)
{
    needs.clear();
    for (const QString &material : ItemCardRecord::forgeMaterials) {
        const int need = toInt(card.need(material, kind));
        if (need <= 0)
            continue;
        // The need is captured by value because the binding outlives this loop. A need of 5 with 5
        // in stock is still green.
        needs.add<MaterialLayout>(material, need)
            ._fontColor.setBinding([need, stock = m.gladiatorStock(material)] {
                return need > stock->value() ? Theme::red : Theme::green;
            });
    }
    crowded = needs.count() > fullSizeChips;
}

void ForgeRow::price(const ItemCardRecord &card)
{
    cost = card.cost(kind);
    bttn._coins = Format::amount(cost);
    const auto isShort = [&](const QString &material) {
        return isBeyond(card.need(material, kind), *m.gladiatorStock(material));
    };
    if (isBeyond(cost, m.currentCoin)
        || std::ranges::any_of(ItemCardRecord::forgeMaterials, isShort))
        bttn.enabled = false;
}

#include "moc_ForgeRow.cpp"
