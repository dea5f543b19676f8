/*
 * Fills a ludus card from a details record: name, crest, fame, members, recruitment, perks and a
 * tile for each building. The show method calls showPerks itself, while showBuildings is a
 * separate step with its own ids and costs. A tapped tile hands its building to the shell.
 */
#include "com/views/modules/ludus/LudusCard.h"

#include "com/views/modules/kit/Theme.h"

namespace {

struct RecruitmentLook
{
    const char *text;
    QColor colour;
};

// Indexed by the recruitment value, so the rows must keep that enum's order.
constexpr RecruitmentLook recruitmentLooks[] = {
    {"Open Recruitment", Theme::softGreen},
    {"Request Only", Theme::blue},
    {"Recruitment Closed", Theme::orange},
};

// A perk without a title, such as an unknown style's, gives an empty line instead of a bare
// prefix.
QString perkLine(const QString &kind, const Style &perk)
{
    return perk.title.isEmpty() ? QString() : kind + perk.title;
}

} // namespace

BuildingTile::BuildingTile(QObject *parent, const QString &id, double level,
                           std::optional<CallResult> costs)
    : Component(parent)
    , mats(std::move(costs))
{
    myID = id;
    title = buildings::titleOf(id);
    lvl = level;
}

void BuildingTile::viewBuilding()
{
    // Without costs the panel gets an empty result, and the third argument turns true to tell that
    // apart from costs that are merely empty.
    shell().showBuilding(myID, mats.value_or(CallResult()), !mats, lvl);
}

void LudusCard::show(const LudusDetailsRecord &ludus, double perkLevel)
{
    ludusName = ludus.name;
    ludusLogo = ludus.crest();
    // As the server writes it; a long figure shrinks to stay clear of the member count.
    fameTxt = ludus.fame;
    membersTxt = ludus.members;
    recruitmentTxt = recruitmentLooks[ludus.recruitment].text;
    recruitmentColor = recruitmentLooks[ludus.recruitment].colour;
    details = ludus.desc;
    showPerks(ludus, perkLevel);
}

void LudusCard::showPerks(const LudusDetailsRecord &ludus, double level)
{
    offPerk = perkLine("Offensive Perk: ", m.offensiveStyleArr[0].value(ludus.style1));
    defPerk = perkLine("Defensive Perk: ", m.defensiveStyleArr[0].value(ludus.style2));
    // Names come from entry 0, but descriptions depend on the level. A level outside the range,
    // such as -1, leaves the detail texts as they were.
    if (level >= 0 && level <= highestLudusLevel) {
        offPerkDetail = m.offensiveStyleArr[toInt(level)].value(ludus.style1).description;
        defPerkDetail = m.defensiveStyleArr[toInt(level)].value(ludus.style2).description;
    }
}

void LudusCard::showBuildings(const LudusDetailsRecord &ludus, const QStringList &ids,
                              const std::optional<CallResult> &costs)
{
    // Cleared first, so a second call replaces the tiles and doesn't add to them.
    buildingTiles.clear();
    for (const QString &id : ids)
        buildingTiles.add<BuildingTile>(id, ludus.levels.value(id), costs);
}

bool holdsLudusOrAlerts(const CallResult &reply)
{
    const bool exists = reply.row(0).present();
    if (!exists)
        shell().showAlert("Only Ruins Remain...", "This Ludus no longer exists.");
    return exists;
}

#include "moc_LudusCard.cpp"
