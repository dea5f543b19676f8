/*
 * Holds the state that the whole game shares, in one Model object for both C++ and QML. Server
 * replies come in through the take, update and cache methods, which copy them into observable
 * fields and tend to keep the old value where a reply is silent. Cached blocks each have a stale
 * flag that tells when to load again. Materials and map colours are found through tables of member
 * pointers, and a few values, such as the gladiator's name, also live in the local store.
 */
#include "com/models/Model.h"

#include "com/utils/Shell.h"
#include "figure/CharData.h"
#include "figure/DamageMarks.h"
#include "platform/Platform.h"

#include <QJSEngine>

namespace {

// One material with its two fields in Model: what the gladiator carries and what the ludus holds.
struct Stock
{
    QStringView id;
    ModelField<double> Model::*gladiator;
    ModelField<double> Model::*ludus;
};

// A material has to be listed here to exist for the lookups: without a row `stockField` returns
// null, and readStockpile and takeLudus pass over its amounts.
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

struct ColourMap
{
    QStringView colour;
    ModelField<QStringList> Model::*field;
};

// The colours that readFragments can store; an entry of another colour remains in map_fragments
// alone.
constexpr ColourMap maps[] = {{u"red", &Model::map_red},
                              {u"purple", &Model::map_purple},
                              {u"green", &Model::map_green},
                              {u"yellow", &Model::map_yellow},
                              {u"blue", &Model::map_blue}};

const Stock *stockOf(QStringView materialId)
{
    const Stock *found = std::ranges::find(stocks, materialId, &Stock::id);
    return found == std::end(stocks) ? nullptr : found;
}

/// One side's field of a material, as constant as the model that it is taken from.
template <class Self>
auto *stockIn(Self &model, QStringView materialId, ModelField<double> Model::*Stock::*side)
{
    const Stock *stock = stockOf(materialId);
    // Two member pointers are followed in turn: `side` picks the column of the row, and the column
    // picks the field of the model. "wood" with &Stock::ludus leads to l_wood.
    return stock ? &(model.*(stock->*side)) : nullptr;
}

template <class Self>
auto *mapIn(Self &model, QStringView colour)
{
    const auto *map = std::ranges::find(maps, colour, &ColourMap::colour);
    return map == std::end(maps) ? nullptr : &(model.*map->field);
}

// What a newly saved character starts with: notifications on, and every other listed key at "0".
// saveGameData writes these over what was stored.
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

constexpr int offensiveStyles = 6;
constexpr int defensiveStyles = 7;
// Used by takeSettings when the settings bring no table of their own.
const QString builtInConscriptTable = "10000:10,8000:20,6000:40,4000:80,2000:100";

// Builds one list of title and description per ludus level. For kind "off", style 3 and level 2,
// the title is read from "off_style_title_3" and the description from "off_style_desc_3_2"; level
// 0 has no suffix and reads "off_style_desc_3". Titles are the same at every level. Style 1 lands
// in place 0 of its list.
StyleTables styleTables(const CallResult &locale, const QString &kind, int styles)
{
    StyleTables tables;
    for (int level = 0; level <= highestLudusLevel; ++level) {
        const QString suffix = level > 0 ? '_' + QString::number(level) : QString();
        for (int style = 1; style <= styles; ++style) {
            tables[level].append(
                {locale[kind + "_style_title_" + QString::number(style)].text(),
                 locale[kind + "_style_desc_" + QString::number(style) + suffix].text()});
        }
    }
    return tables;
}

/// The name of a gladiator who is being reborn, kept until the new one is made.
const QString rebirthKey = "zevarebirth";

} // namespace

// The shell is still being built at this point, so nothing here may call it.
Model::Model()
{
    // These ids are the starting values; takeSettings replaces them when the server sends others.
    const Config &config = platform().config;
    interstitialAndroidID = config.interstitialAndroidId;
    interstitialiOSID = config.interstitialIosId;
    // A stored name equal to the reset marker counts as no name, which then also opens the way to
    // a held rebirth.
    guarded([&] {
        if (const QString name = platform().store->read("zevacharacter");
            name != config.resetMarker)
            gladiatorName = name;
        // A rebirth that a restart broke off goes on where it was.
        if (gladiatorName->isEmpty())
            holdNameForRebirth = platform().store->read(rebirthKey);
    });
    // Registered after the stored name has been read, so that reading does not trigger a write.
    // The handle is kept in a member because a Qt property notifier ends when its handle is
    // destroyed.
    m_keepRebirth = holdNameForRebirth.addNotifier([this] {
        guarded([this] { platform().store->write({{rebirthKey, holdNameForRebirth}}); });
    });
}

Model &Model::instance()
{
    // Built on first use and never deleted, so references to it hold until the process ends.
    static auto *const model = new Model;
    return *model;
}

Model *Model::create(QQmlEngine *, QJSEngine *)
{
    // Without this the QML engine could take ownership and delete the object that C++ code still
    // refers to.
    QJSEngine::setObjectOwnership(&instance(), QJSEngine::CppOwnership);
    return &instance();
}

// Gives the member pointers for a block and its stale flag, so `cache` and `markCached` need no
// switch of their own. A new Block value needs a case here, since running past the switch is
// undefined behaviour.
Model::Cached Model::cachedOf(Block which)
{
    switch (which) {
    case Block::Armory:
        return {&Model::m_armoryObj, &Model::m_updateArmory};
    case Block::Arsenal:
        return {&Model::m_arsenalObj, &Model::m_updateArsenal};
    case Block::Arena:
        return {&Model::m_arenaObj, &Model::m_updateArena};
    case Block::Tasks:
        return {&Model::m_tasksObj, &Model::m_updateTasks};
    case Block::Followers:
        return {&Model::m_followersObj, &Model::m_updateFollowers};
    case Block::Pits:
        return {&Model::m_pitsObj, &Model::m_updatePits};
    case Block::Faqs:
        return {&Model::m_faqsObj, &Model::m_updateFaqs};
    }
    Q_UNREACHABLE();
}

void Model::cacheBlocks(const CallResult &reply)
{
    // The reply's names differ from those of the blocks: ITEMS fills the armory and MYEQ the
    // arsenal.
    for (const auto &[name, which] : {std::pair{"ITEMS", Block::Armory},
                                      {"MYEQ", Block::Arsenal},
                                      {"FOLLOWERS", Block::Followers},
                                      {"TASKS", Block::Tasks},
                                      {"ARENA", Block::Arena},
                                      {"PITS", Block::Pits}}) {
        // A block that the reply leaves out keeps its cached copy and its flag.
        if (reply[name].present())
            cache(which, reply[name]);
    }
}

void Model::cache(Block which, const CallResult &block, ReloadFlag flag)
{
    const Cached cached = cachedOf(which);
    this->*cached.block = block;
    // With any other flag the new block is stored but still counts as stale, so it will be loaded
    // again.
    if (flag == ReloadFlag::Clear)
        this->*cached.stale = false;
}

void Model::markCached(Block which)
{
    this->*cachedOf(which).stale = false;
}

// An absent summary changes nothing. With a crest argument other than Take, the logo shown so far
// stays.
void Model::updateLudus(const CallResult &summary, Crest crest)
{
    if (!summary.present())
        return;
    updateLudusRoster(summary);
    institute = summary["institute"].number();
    gym = summary["gym"].number();
    track = summary["track"].number();
    quarters = summary["quarters"].number();
    messhall = summary["messhall"].number();
    offensiveBonus = summary["offensiveBonus"].number();
    defensiveBonus = summary["defensiveBonus"].number();
    lanista = summary["lanista"].text();
    // The same "bg|fg" form that LudusDetailsRecord::crest returns.
    if (crest == Crest::Take)
        ludusLogo = summary["bg"].text() + '|' + summary["fg"].text();
}

void Model::loadLudus(const CallResult &summary)
{
    updateLudus(summary);
    dailyMsg = summary["dailyMsg"].text();
}

void Model::updateLudusRoster(const CallResult &summary)
{
    ludusEldersArr = summary["members_officers"].list();
    ludusMemberArr = summary["members_list"].list();
}

// The names come separately because the record itself holds only a count of members, such as
// "7/12".
void Model::takeLudus(const LudusDetailsRecord &ludus, const QStringList &memberNames)
{
    lanista = ludus.lanista;
    ludusEldersArr = ludus.members_officers;
    ludusMemberArr = memberNames;
    ludusLvl = ludus.hallLevel();
    for (const auto &[material, amount] : ludus.stockpile.asKeyValueRange()) {
        // Material ids without a row in `stocks` give null and are passed over.
        if (ModelField<double> *stock = stockField(material, true))
            *stock = amount;
    }
}

void Model::leaveLudus()
{
    lanista = QString();
    ludusEldersArr = QStringList();
    ludusMemberArr = QStringList();
}

void Model::setLudusLogo(const QString &crest)
{
    ludusLogo = crest;
}

void Model::markTribuneRead()
{
    unreadTribunePosts = 0;
}

void Model::takeTimers(const CallResult &timers)
{
    remainingEnduranceTime = timers["endurance"].number();
    remainingVigorTime = timers["vigor"].number();
    remainingWillpowerTime = timers["willpower"].number();
    remainingIncomeTime = timers["income"].number();
    remainingPitTime = timers["pits"].number();
}

// Hands a countdown out once: the seconds are returned and the field is set to 0, so a second call
// gives 0 until takeTimers or startPitCountdown sets it again.
double Model::takeCountdown(Countdown which)
{
    // Indexed by the enum's value, so this order must match the order of Countdown. It is not the
    // order in which takeTimers reads.
    ModelField<double> *const remaining[] = {&remainingEnduranceTime, &remainingWillpowerTime,
                                             &remainingVigorTime, &remainingIncomeTime,
                                             &remainingPitTime};
    ModelField<double> &left = *remaining[int(which)];
    // Written as a negation so that NaN, for which every comparison is false, also gives 0.
    if (!(left > 0))
        return 0;
    const double seconds = left;
    left = 0;
    return seconds;
}

void Model::startPitCountdown(double seconds)
{
    remainingPitTime = seconds;
}

// Adds the point without looking at the maximum, so the caller decides whether one is due.
void Model::regainPoint(Countdown energy)
{
    switch (energy) {
    case Countdown::Endurance:
        currentEndurance += 1;
        break;
    case Countdown::Willpower:
        currentWillpower += 1;
        break;
    case Countdown::Vigor:
        currentVigor += 1;
        break;
    // These two restore no energy; income is paid through payIncome.
    case Countdown::Income:
    case Countdown::Pit:
        break;
    }
}

void Model::payIncome()
{
    currentCoin += currentIncome;
}

void Model::setPitTime(const QString &time)
{
    currPitTime = time;
}

void Model::takeArenaSeason(const CallResult &season)
{
    // True for any number but 0 and false for NaN, so a reply without a usable season number
    // leaves the earlier season in place.
    if (const double number = season["SEASON"].number(); number < 0 || number > 0)
        m_arenaSeason = season;
}

void Model::takeLocale(const CallResult &locale)
{
    m_locale = locale;
    // The style texts are copies taken from the locale, so they have to be rebuilt whenever it
    // changes.
    m_offensiveStyleArr = styleTables(m_locale, "off", offensiveStyles);
    m_defensiveStyleArr = styleTables(m_locale, "def", defensiveStyles);
}

void Model::takeSettings(const CallResult &settings)
{
    // Converts a setting to the type of its field. An empty value leaves the field alone, so a
    // default survives a setting that was not sent; for a bool, any other text than "0" means
    // true.
    const auto take = [&settings]<class T>(const char *key, ModelField<T> &field) {
        const CallResult value = settings[key];
        if (value.text().isEmpty())
            return;
        if constexpr (std::is_same_v<T, double>)
            field = value.number();
        else if constexpr (std::is_same_v<T, bool>)
            field = value.text() != u"0";
        else
            field = value.text();
    };
    take("allow_facebook", use_fb);
    take("allow_extra_video", allowExtraVideo);
    take("rdcst", rdcst);
    take("exchange_cost", exchngcst);
    take("ludus_cost", ludusCreationCost);
    take("bounty_cost", bountyCost);
    take("interstitial_ios_id", interstitialiOSID);
    take("interstitial_android_id", interstitialAndroidID);
    take("ad_version", adVersion);
    // Unlike the settings above, this one is assigned every time, falling back on the built-in
    // table.
    conscript_data = splitList(settings["conscript"].present() ? settings["conscript"].text()
                                                               : builtInConscriptTable);
    if (settings["season_data"].present())
        seasonData = settings["season_data"].list(':');
    // Can only switch the offerwall on; another value does not hide one already enabled.
    if (settings["use_offerwall"].text() == u"1")
        showOfferwall = true;
}

void Model::useOfferTokens(bool onApple)
{
    offertokens = true;
    // On Apple this leaves showOfferwall as it was; elsewhere it turns it on.
    showOfferwall = showOfferwall || !onApple;
}

void Model::offerNetworkConnected(bool onApple)
{
    use_fb = use_fb || !onApple;
}

void Model::setOfferwallFound(bool found)
{
    offerwallFound = found;
}

void Model::setAllowNotifications(bool allowed)
{
    allowNotifications = allowed;
}

void Model::setRatingPromptActive(bool active)
{
    ratingPromptActive = active;
}

void Model::setDeviceType(const QString &type)
{
    deviceType = type;
}

void Model::setUpdateURL(const QString &url)
{
    updateURL = url;
}

void Model::setIABReady(bool ready)
{
    IABReady = ready;
}

void Model::setMyPurchases(const QList<Purchase> &owned)
{
    m_myPurchases = owned;
}

void Model::setInterstitialInitiated(bool initiated)
{
    interstitialInitiated = initiated;
}

void Model::setAltInterstitialInitiated(bool initiated)
{
    altInterstitialInitiated = initiated;
}

void Model::setRewardPlayer(bool reward)
{
    rewardPlayer = reward;
}

void Model::setCurrAdScreen(const QString &screen)
{
    currAdScreen = screen;
}

void Model::setGladiatorName(const QString &name)
{
    gladiatorName = name;
}

void Model::keepNameForRebirth()
{
    // The change also reaches the local store through the notifier set in the constructor, so the
    // name survives a restart. updateGladiator clears it once a record with another name arrives.
    holdNameForRebirth = gladiatorName;
}

void Model::forgetNameForRebirth()
{
    holdNameForRebirth = "";
}

void Model::setMyPlayerID(const QString &id)
{
    myPlayerID = id;
}

void Model::enterScreen(const QString &className)
{
    // Screens are stored in the form "[class ArenaView]", so comparisons must use the brackets
    // too.
    currentScreen = QString("[class %1]").arg(className);
}

void Model::startInitialLoad()
{
    initialLoad = true;
}

void Model::endInitialLoad()
{
    // Ends the first load only if an initial load was started; a further call does nothing.
    if (initialLoad) {
        firstLoad = false;
        initialLoad = false;
    }
}

void Model::setGoToBypass(const QString &screen)
{
    goToBypass = screen;
}

void Model::setTribuneDefender(const QString &defender)
{
    tribuneDefender = defender;
}

void Model::setTutorialOverride(const QString &stage)
{
    tutorialOverride = stage;
}

void Model::setNewsPostHold(bool hold)
{
    newsPostHold = hold;
}

void Model::setReloadLudus(bool reload)
{
    reloadLudus = reload;
}

void Model::setAutoBuy(bool autoBuy)
{
    this->autoBuy = autoBuy;
}

void Model::holdViewEnemyRecord(const GladiatorRecord &record)
{
    m_holdViewEnemyObj = record;
    holdViewEnemy = true;
}

GladiatorRecord Model::takeViewEnemyRecord()
{
    holdViewEnemy = false;
    // Moves the record out and leaves an empty one, whose isRecord is false, for a second call.
    return std::exchange(m_holdViewEnemyObj, {});
}

double Model::getHash() const
{
    // The upper bound is excluded, so the result has ten digits, from 1000000000 to 9999999999.
    // The bounds are 64-bit because the upper one does not fit in 32 bits, and a double holds such
    // whole numbers exactly.
    return double(platform().random.bounded(qint64(1'000'000'000), qint64(10'000'000'000)));
}

QString Model::getGameData(const QString &key) const
{
    QString value;
    guarded([&] {
        // A key with nothing stored reads as "0", the value that newCharacterValues gives to most
        // keys.
        const QString stored = platform().store->read(key);
        value = stored.isEmpty() ? "0" : stored;
    });
    return value;
}

// Saving the character's name also resets the values listed in newCharacterValues, in the same
// write.
void Model::saveGameData(const QString &key, const QString &value)
{
    LocalStore::Values values;
    if (key == u"zevacharacter") {
        values = newCharacterValues();
        shell().log("MODEL: CHARACTER SAVED - ALL savedData reset");
    }
    // Comes after the defaults so that the value asked for wins over one of the same key.
    values.insert(key, value);
    guarded([&] { platform().store->write(values); });
}

// Loads the figure from the saved avatar or, failing that, from the default of the class. With
// neither an avatar nor a known class, no figure is loaded, but the damage marks are still set.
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
    // The marks follow from current and maximum vigor together, so both must be up to date before
    // this is called.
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
    // Raised after the field is set, so a listener reads the new class.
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
    // Relies on readSkills having filled the tree from a record.
    return toNumber(m_currentSkillsTree.value(uid));
}

const ModelField<double> *Model::gladiatorStock(QStringView materialId) const
{
    return stockIn(*this, materialId, &Stock::gladiator);
}

const ModelField<double> *Model::ludusStock(QStringView materialId) const
{
    return stockIn(*this, materialId, &Stock::ludus);
}

ModelField<double> *Model::stockField(QStringView materialId, bool ofLudus)
{
    // The writable counterpart of the two lookups above; null for an unknown material, which
    // callers test before assigning.
    return stockIn(*this, materialId, ofLudus ? &Stock::ludus : &Stock::gladiator);
}

const ModelField<QStringList> *Model::mapOfColour(QStringView colour) const
{
    return mapIn(*this, colour);
}

ModelField<QStringList> *Model::mapField(QStringView colour)
{
    return mapIn(*this, colour);
}

#include "moc_Model.cpp"
