/*
 * Gives its arsenal subclasses their figure, area slots, stat totals and equip call.
 * creationComplete draws the body, dresses it and adds up the worn stats before callSettings loads
 * the items. Picking an area goes through loadEquipView to the subclass's listChoices. An equip
 * reply updates the model and then goes to the same screen again.
 */
#include "com/views/gear/ArsenalScreen.h"

#include "com/views/gear/Gear.h"
#include "figure/CharBase.h"

namespace {

constexpr QSizeF figureSize{260, 280};
// The areas beside the figure, left and right in turn from the top down.
const QStringList placeOrder{"head", "hands", "chest",    "legs",
                             "arms", "feet",  "mainhand", "offhand"};

} // namespace

AreaControl::AreaControl(QObject *parent, const BodyArea &bodyArea)
    : Component(parent)
    , area(bodyArea)
{
    const EquippedItemString worn = area.worn();
    areaId = area.id;
    caption = area.caption;
    // Index in placeOrder, so even numbers are left and odd ones right: hands is 1, chest is 2. An
    // area missing from the list would give -1.
    place = int(placeOrder.indexOf(area.id));
    img = Gear::smallPicture(worn.img);
    rarity = worn.rarity;
    cardArt.setBinding([this] { return img->isEmpty() ? QString("card_bg") : "card_" + rarity; });
    slotArt.setBinding([this] { return img->isEmpty() ? "slot_" + areaId : *img; });
}

ArsenalScreen::ArsenalScreen(QObject *parent, ScreenId self)
    : Screen(parent)
    , m_self(self)
{
    for (const BodyArea &area : BodyArea::all()) {
        connect(&areas.add<AreaControl>(area), &AreaControl::tapped, this,
                [this, id = area.id] { loadEquipView(id); });
    }
}

void ArsenalScreen::creationComplete()
{
    setBody();
    setCurrentEQ();
    offerTutorial("arsenal",
                  "The Arsenal is where you equip and prepare your Gladiator for combat! You can "
                  "select areas to place your armour or weapons below. There are 3 main ways of "
                  "setting up for combat (below), which allows for no single spec to rule all.");
    callSettings();
}

void ArsenalScreen::setBody()
{
    static const QHash<QString, int> bodies{{"Mercatores", CharData::MERCATORES},
                                            {"Freeman", CharData::FREEMAN},
                                            {"Amazon", CharData::AMAZON}};
    // A class outside the table gets the SLAVE body.
    CharData::setBody(bodies.value(m.gladiatorClass, CharData::SLAVE));
    m.updateDmg();

    Clip &figure = bodyLayout.show<char_body>();
    figure.setWidth(figureSize.width());
    figure.setHeight(figureSize.height());
}

void ArsenalScreen::setCurrentEQ()
{
    for (const BodyArea &area : BodyArea::all()) {
        area.dress();
        const EquippedItemString worn = area.worn();
        // Remembers what the figure wears now, since the gladiator may change while the screen is
        // open.
        m_worn.insert(area.id, worn);
        if (!worn.isEquipped())
            continue;
        // A shield in a hand counts as armour, so its stats go to _critMit, _dmgMit and
        // _weightMod. The totals are added to and not cleared, so a second run on the same screen
        // would count the items twice.
        const bool isWeapon = BodyArea::isHand(area.id) && !worn.isArmor;
        (isWeapon ? _damage : _critMit) += toNumber(worn.stats[0]);
        (isWeapon ? _precision : _dmgMit) += toNumber(worn.stats[1]);
        (isWeapon ? _parry : _weightMod) += toNumber(worn.stats[2]);
    }
    // Rounds up after the sum, not per item: 1.4 and 1.4 give 3, not 4.
    _dmgMit = std::ceil(_dmgMit);
}

void ArsenalScreen::itemCount(const QStringList &itemAreas)
{
    for (AreaControl *control : areas.rowsOf<AreaControl>()) {
        control->count = int(std::ranges::count_if(
            itemAreas, [control](const QString &area) { return control->area.counts(area); }));
    }
}

void ArsenalScreen::loadEquipView(const QString &area)
{
    // Set before listChoices, which reads it; the view is shown only once its lists are filled.
    currentAreaSelected = area;
    for (const BodyArea &each : BodyArea::all()) {
        if (each.id == area)
            areaCaption = each.caption;
    }
    listChoices();
    equipView = true;
}

void ArsenalScreen::equip(const QString &itemId)
{
    CN.once(this, &ArsenalScreen::onNodeEquipItem);
    CN.sendCall(remote::forgeEquipItem, m.gladiatorName, itemId, currentAreaSelected);
}

void ArsenalScreen::onNodeEquipItem(const CallResult &reply)
{
    const GladiatorRecord gladiator = GladiatorRecord::of(reply);
    // A reply that holds no gladiator leaves the model and the screen as they are.
    if (!gladiator.isRecord)
        return;
    m.updateGladiator(gladiator);
    shell().goTo(m_self);
}

#include "moc_ArsenalScreen.cpp"
