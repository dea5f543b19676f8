/*
 * Shows one building of the ludus with what its next level costs, and has it built. `open` fills
 * the panel for a building and, where a cost applies, `showNeeds` adds a row for each material and
 * decides whether the build button is enabled. That button sends the call, and success closes the
 * panel and opens the ludus screen anew.
 */
#include "com/views/ludus/LudusBuildingViewLayout.h"

#include "com/models/LudusReplies.h"
#include "com/models/Outcome.h"
#include "com/models/rules/Buildings.h"
#include "com/views/kit/Format.h"

// Stock and colour are taken once, when the row is made; later changes of the ludus's stock do not
// reach it. `open` makes the rows afresh each time.
MaterialNeed::MaterialNeed(QObject *parent, const QString &materialId, double need)
    : MaterialLayout(parent, materialId, need)
{
    showQty = false;
    stock = *m.ludusStock(materialId);
    stockTxt.setBinding([this] { return "has " + Format::amount(stock); });
    _fontColor = isCovered() ? Theme::green : Theme::red;
}

LudusBuildingViewLayout::LudusBuildingViewLayout(QObject *parent)
    : Overlay(parent)
{
    levelTxt.setBinding([this] { return "Level " + Format::amount(lvl); });
    // Also fires when `open` clears the list, so `hasNeeds` falls back to false by itself.
    connect(&needs, &RowList::countChanged, this, [this] { hasNeeds = needs.count() > 0; });
    connect(&bttn, &DynamicSQ::tapped, this, &Overlay::close);
    connect(&bttn2, &DynamicSQ::tapped, this, &LudusBuildingViewLayout::build);
}

void LudusBuildingViewLayout::open(const QString &id, const CallResult &mats, bool hide,
                                   double level)
{
    myID = id;
    lvl = level;
    lbl = buildings::titleOf(id);
    picture = buildings::ids.contains(id) ? "building_" + id : QString();
    desc = description();
    // The panel is used again for every building, so what the last one left must be reset here.
    // The build button starts disabled and only `showNeeds` can enable it: without a cost record
    // it stays so.
    needs.clear();
    waitsForHall = false;
    bttn2.visible = !hide;
    bttn2.enabled = false;

    const auto cost = BuildingCostRecord::find(mats, id);
    // Replaces the description set above. A hall at its highest level gets no rows, and its button
    // stays disabled.
    if (cost && id == buildings::mainHall && level >= rules::highestHallLevel)
        desc = "Your Ludus is at it's max level.";
    else if (cost && !hide)
        showNeeds(*cost);
}

QString LudusBuildingViewLayout::description() const
{
    if (myID == u"vault")
        return "The Vault allows for ...";
    if (myID == u"market")
        return "The Market allows for...";
    return buildings::descriptionIn(m.locale(), myID);
}

void LudusBuildingViewLayout::showNeeds(const BuildingCostRecord &cost)
{
    const bool isMainHall = myID == buildings::mainHall;
    const double factor = rules::buildingCostFactor(isMainHall, lvl);
    for (const auto &[material, amount] : cost.amounts) {
        // The main hall lists even materials it needs none of; other buildings leave those out.
        if (isMainHall || amount != 0)
            needs.add<MaterialNeed>(material, amount * factor);
    }
    waitsForHall = !isMainHall && rules::waitsForHall(lvl, m.ludusLvl);
    // With no rows `all_of` is true, so a building whose amounts are all zero is held back only by
    // the hall's level.
    bttn2.enabled = !waitsForHall
                    && std::ranges::all_of(needs.rowsOf<MaterialNeed>(), &MaterialNeed::isCovered);
}

void LudusBuildingViewLayout::build()
{
    CN.once(this, &LudusBuildingViewLayout::onBuild);
    CN.sendCall(remote::ludusBuild, m.ludus, myID, m.getHash());
}

void LudusBuildingViewLayout::onBuild(const CallResult &reply)
{
    const OutcomeBlock outcome = OutcomeBlock::of(reply);
    // On a refusal the panel stays open with its rows as they were.
    if (!outcome.failed()) {
        close();
        shell().goTo(ScreenId::LudusView);
    } else if (outcome.reason == u"SHORTONMATS") {
        shell().showAlert("More Materials Needed...",
                          "The Ludus does not have enough materials to build.");
    }
}

#include "moc_LudusBuildingViewLayout.cpp"
