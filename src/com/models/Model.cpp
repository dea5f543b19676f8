#include "com/models/Model.h"

#include "com/utils/Shell.h"
#include "figure/CharData.h"
#include "figure/DamageMarks.h"
#include "platform/Platform.h"

#include <QJSEngine>

namespace {

struct Stock
{
    QStringView id;
    Field<double> Model::*gladiator;
    Field<double> Model::*ludus;
};

constexpr Stock stocks[] = {
    {u"stone", &Model::g_stone, &Model::l_stone},
    {u"wood", &Model::g_wood, &Model::l_wood},
    {u"straw", &Model::g_straw, &Model::l_straw},
    {u"brick", &Model::g_brick, &Model::l_brick},
    {u"iron", &Model::g_iron, &Model::l_iron},
    {u"damascus", &Model::g_damascus, &Model::l_damascus},
    {u"copper", &Model::g_copper, &Model::l_copper},
    {u"cloth", &Model::g_cloth, &Model::l_cloth},
    {u"leather", &Model::g_leather, &Model::l_leather},
    {u"rope", &Model::g_rope, &Model::l_rope},
    {u"oak", &Model::g_oak, &Model::l_oak},
    {u"mahogany", &Model::g_mahogany, &Model::l_mahogany},
    {u"silver", &Model::g_silver, &Model::l_silver},
    {u"gold", &Model::g_gold, &Model::l_gold},
    {u"barbs", &Model::g_barbs, &Model::l_barbs},
    {u"bronze", &Model::g_bronze, &Model::l_bronze},
    {u"sharpen", &Model::g_sharpen, &Model::l_sharpen},
    {u"spikes", &Model::g_spikes, &Model::l_spikes},
};

const Stock *stockOf(QStringView materialId)
{
    const Stock *found = std::ranges::find(stocks, materialId, &Stock::id);
    return found == std::end(stocks) ? nullptr : found;
}

LocalStore::Values newCharacterValues()
{
    LocalStore::Values values{{"zevanotifications", "1"}};
    for (const char *key : {"zeva_class", "zeva_task", "zeva_arena", "zeva_arsenal", "zeva_armory",
                            "zeva_gladiator", "zeva_followers", "zeva_duel", "zeva_wanted",
                            "show_sales", "zevarewards", "zeva_season_rewards", "zeva_global_chat",
                            "purchasepause", "theatrepause", "offerseen"}) {
        values.insert(key, "0");
    }
    return values;
}

/// The name of a gladiator who is being reborn, kept until the new one is made.
const QString rebirthKey = "zevarebirth";

} // namespace

// The shell is still being built at this point, so nothing here may call it.
Model::Model()
{
    const Config &config = platform().config;
    interstitialAndroidID = config.interstitialAndroidId;
    interstitialiOSID = config.interstitialIosId;
    guarded([&] {
        if (const QString name = platform().store->read("zevacharacter");
            name != config.resetMarker)
            gladiatorName = name;
        // A rebirth that a restart broke off goes on where it was.
        if (gladiatorName->isEmpty())
            holdNameForRebirth = platform().store->read(rebirthKey);
    });
    m_keepRebirth = holdNameForRebirth.addNotifier([this] {
        guarded([this] { platform().store->write({{rebirthKey, holdNameForRebirth}}); });
    });
}

Model &Model::instance()
{
    static auto *const model = new Model;
    return *model;
}

Model *Model::create(QQmlEngine *, QJSEngine *)
{
    QJSEngine::setObjectOwnership(&instance(), QJSEngine::CppOwnership);
    return &instance();
}

void Model::cacheBlocks(const CallResult &reply)
{
    const auto cache = [&reply](const char *name, CallResult &block, bool &needsReload) {
        if (reply[name].present()) {
            block = reply[name];
            needsReload = false;
        }
    };
    cache("ITEMS", armoryObj, updateArmory);
    cache("MYEQ", arsenalObj, updateArsenal);
    cache("FOLLOWERS", followersObj, updateFollowers);
    cache("TASKS", tasksObj, updateTasks);
    cache("ARENA", arenaObj, updateArena);
    cache("PITS", pitsObj, updatePits);
}

void Model::updateLudus(const CallResult &summary, Crest crest)
{
    if (!summary.present())
        return;
    ludusEldersArr = summary["members_officers"].list();
    ludusMemberArr = summary["members_list"].list();
    institute = summary["institute"].number();
    gym = summary["gym"].number();
    track = summary["track"].number();
    quarters = summary["quarters"].number();
    messhall = summary["messhall"].number();
    offensiveBonus = summary["offensiveBonus"].number();
    defensiveBonus = summary["defensiveBonus"].number();
    lanista = summary["lanista"].text();
    if (crest == Crest::Take)
        ludusLogo = summary["bg"].text() + '|' + summary["fg"].text();
}

double Model::getHash() const
{
    return double(platform().random.bounded(qint64(1'000'000'000), qint64(10'000'000'000)));
}

QString Model::getGameData(const QString &key) const
{
    QString value;
    guarded([&] {
        const QString stored = platform().store->read(key);
        value = stored.isEmpty() ? "0" : stored;
    });
    return value;
}

void Model::saveGameData(const QString &key, const QString &value)
{
    LocalStore::Values values;
    if (key == u"zevacharacter") {
        values = newCharacterValues();
        shell().log("MODEL: CHARACTER SAVED - ALL savedData reset");
    }
    values.insert(key, value);
    guarded([&] { platform().store->write(values); });
}

void Model::chkAvatar() const
{
    if (!avatar->isEmpty())
        CharData::parseData(avatar->toLower());
    else if (*gladiatorClass == u"Slave")
        CharData::loadSlaveDefault();
    else if (*gladiatorClass == u"Freeman")
        CharData::loadFreemanDefault();
    else if (*gladiatorClass == u"Mercatores")
        CharData::loadMercatoresDefault();
    else if (*gladiatorClass == u"Amazon")
        CharData::loadAmazonDefault();
    updateDmg();
}

void Model::updateDmg() const
{
    const auto marks = DamageMarks::at(currentVigor, currentMaxVigor);
    CharData::setBloodylip(marks.bloodylip);
    CharData::setBruising(marks.bruising);
    CharData::setBlackeye(marks.blackeye);
}

bool Model::chkLudusMember(const QString &name) const
{
    return ludusMemberArr->contains(name);
}

bool Model::chkLudusElders(const QString &name) const
{
    return ludusEldersArr->contains(name);
}

void Model::setGladiatorClass(const QString &name)
{
    gladiatorClass = name;
    dispatchEvent(CustomEvent::LOAD_GLADIATOR_CLASS);
}

void Model::dispatchUpdates()
{
    dispatchEvent(CustomEvent::STATUS_UPDATE);
}

void Model::resetButtons()
{
    dispatchEvent(CustomEvent::RESET_BUTTONS);
}

double Model::skillPoints(const QString &uid) const
{
    return toNumber(currentSkillsTree.value(uid));
}

Field<double> *Model::gladiatorStock(QStringView materialId)
{
    const Stock *stock = stockOf(materialId);
    return stock ? &(this->*stock->gladiator) : nullptr;
}

Field<double> *Model::ludusStock(QStringView materialId)
{
    const Stock *stock = stockOf(materialId);
    return stock ? &(this->*stock->ludus) : nullptr;
}

Field<QStringList> *Model::mapOfColour(QStringView colour)
{
    const QMap<QStringView, Field<QStringList> *> maps{{u"red", &map_red},
                                                       {u"purple", &map_purple},
                                                       {u"green", &map_green},
                                                       {u"yellow", &map_yellow},
                                                       {u"blue", &map_blue}};
    return maps.value(colour);
}

#include "moc_Model.cpp"
