/*
 * Sells armor and weapons from a catalogue that is fetched once per level and outlives the screen.
 * Opening the screen either shows the kept wares or asks for new ones, and each tab then filters
 * that one catalogue by section. A purchase notes the chosen item in members, sends it, and on the
 * reply updates the Model before drawing the item's tab again. The catalogue itself is not fetched
 * again after a purchase.
 */
#include "com/views/classic/ArmoryView.h"

#include "com/views/classic/ShopRow.h"
#include "com/views/gear/Gear.h"

namespace {

/// The wares, kept between visits for as long as the gladiator stays at their level.
struct Catalogue
{
    // Empty until the first reply, so it equals no level and the first visit has to fetch.
    std::optional<double> level;
    QList<ShopItemRecord> wares;
};

Catalogue &catalogue()
{
    // A single instance for the whole run, shared by every ArmoryView, which is how the wares last
    // from one visit to the next.
    static Catalogue kept;
    return kept;
}

QString glossary(const QString &lead, const QList<std::pair<QString, QString>> &entries)
{
    // Each pair becomes one bullet with the term in green bold: "Parry" and its meaning read as
    // "Parry: Chance to deflect an attack".
    QString html = lead + "<br/><ul>";
    for (const auto &[term, meaning] : entries)
        html += "<li><b><font color=\"#2cbc00\">" + term + "</font></b>: " + meaning + "</li>";
    return html + "</ul>";
}

QString armourGlossary()
{
    return glossary(
        "Armor has attributes and modifiers that may effect you in combat:",
        {{"Protection", "Helps you mitigate damage"},
         {"Deflection", "Reduces the chance for critical hits"},
         {"Weight", "Slows you, effecting your quickness"},
         {"Hardened", "Increases your BASE mitigation by the protection stat of the item"}});
}

QString weaponGlossary()
{
    return glossary("Weapons have attributes and modifiers that may effect you in combat:",
                    {{"Damage", "Increases your damage..."},
                     {"Precision", "Increases your chance for criticals"},
                     {"Parry", "Chance to deflect an attack"},
                     {"Overpower", "Your weapon reduces the enemy's parry and mitigation"},
                     {"Marksman", "Your precision is added to your critical damage"},
                     {"*Nets", "Nets will give your other held weapons the Marksman trait"}});
}

} // namespace

ArmoryView::ArmoryView(QObject *parent)
    : Screen(parent)
{
    connect(&armoryBttn, &BannerButton::tapped, this, &ArmoryView::loadArmory);
    connect(&weaponryBttn, &BannerButton::tapped, this, &ArmoryView::loadWeaponry);
    listen(CustomEvent::BUY_ITEM, this, &ArmoryView::doWeEquip);
}

void ArmoryView::creationComplete()
{
    shell().log("ARMORY: Loaded");
    offerTutorial("armory", Gear::armoryTutorial);
    // The wares depend on the level: those kept at level 4 are shown again at 4, but at 5 they are
    // fetched anew.
    if (catalogue().level == *m.currentLevel) {
        loadArmory();
        return;
    }
    shell().log("ARMORY: Update Needed");
    callSettings();
}

void ArmoryView::callSettings()
{
    shell().log("ARMORY: callSettings()");
    // The catalogue travels on a fresh node, not on CN, whose busy state is what doWeEquip checks
    // before a purchase.
    CallNode &node = CallNode::fresh(this);
    node.once(this, &ArmoryView::onNode);
    node.sendCall(remote::getEquipment, m.currentLevel);
}

void ArmoryView::onNode(const CallResult &reply)
{
    shell().log("ARMORY: callSettings() Returned");
    // Level and wares are replaced together, so that the check on the next visit matches what is
    // kept. This must come before either list is drawn, since both read the catalogue.
    catalogue() = {*m.currentLevel, recordsOf<ShopItemRecord>(reply)};
    if (*currentArmoryScreen == u"armory")
        loadArmory();
    else
        loadWeaponry();
}

void ArmoryView::beginList(BannerButton &tab, const QString &title, const QString &description)
{
    // Both tabs start here: the old rows are cleared and the glossary becomes the first row, so
    // wares must be added afterwards.
    tab.selected();
    ttl.titleLbl = title;
    moduleLayout.clear();
    moduleLayout.add<DescLayout>(description);
}

void ArmoryView::loadArmory()
{
    beginList(armoryBttn, "Armory", armourGlossary());
    const QStringList owned = splitList(m.ownedArmoryItems);
    for (const ShopItemRecord &item : std::as_const(catalogue().wares)) {
        // Armor that the player owns is left out, whereas loadWeaponry lists weapons whether owned
        // or not.
        if (item.section == u"armor" && !owned.contains(item.id))
            moduleLayout.add<ArmoryLayout>(item);
    }
    moduleLayout.add<StubBlock>();
}

void ArmoryView::loadWeaponry()
{
    beginList(weaponryBttn, "Weaponry", weaponGlossary());
    for (const ShopItemRecord &item : std::as_const(catalogue().wares)) {
        if (item.section == u"weapon")
            moduleLayout.add<WeaponryLayout>(item);
    }
    moduleLayout.add<StubBlock>();
}

void ArmoryView::doWeEquip(const ItemChoice &choice)
{
    // A second choice is ignored while a purchase is under way. It would otherwise overwrite
    // itemSection, which the pending reply needs in order to pick the tab.
    if (CN.busy())
        return;
    const ShopItemRecord item(choice.item);
    itemSection = item.section;
    itemBuyCost = item.cost;
    itemBuyID = item.id;
    buyItem(false);
}

void ArmoryView::buyItem(bool flag)
{
    shell().setTabBarEnabled(true);
    CN.once(this, &ArmoryView::onNodeBuyItem);
    CN.sendCall(remote::buyItem, m.gladiatorName, itemBuyID, itemBuyCost, flag, m.getHash());
}

void ArmoryView::onNodeBuyItem(const CallResult &reply)
{
    // The Model is brought up to date before the list is drawn, because loadArmory reads the owned
    // items from it.
    m.updateGladiator(GladiatorRecord::of(reply));
    m.cacheBlocks(reply);
    if (itemSection == u"armor")
        loadArmory();
    else
        loadWeaponry();
}

#include "moc_ArmoryView.cpp"
