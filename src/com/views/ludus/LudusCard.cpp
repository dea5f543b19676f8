/*
 * Fills the card that several views of a ludus share. show() copies the record's figures and goes
 * on to showPerks(), while showBuildings() rebuilds the tiles on its own, so a view that wants
 * both calls both. A tile keeps the costs and the edit flag it was built with and hands them to
 * the shell when it is tapped. holdsLudusOrAlerts() lets a caller stop before it reads a reply
 * without a ludus.
 */
#include "com/views/ludus/LudusCard.h"

#include "com/views/kit/Theme.h"

namespace {

struct RecruitmentLook
{
    const char *text;
    QColor colour;
};

// Indexed directly by a record's recruitment value, which must therefore lie in 0 to 2. A further
// kind needs its row here at the matching position.
constexpr RecruitmentLook recruitmentLooks[] = {
    {"Open Recruitment", Theme::softGreen},
    {"Request Only", Theme::blue},
    {"Recruitment Closed", Theme::orange},
};

// An empty title gives an empty line rather than a bare "Offensive Perk: ".
QString perkLine(const QString &kind, const Style &perk)
{
    return perk.title.isEmpty() ? QString() : kind + perk.title;
}

} // namespace

BuildingTile::BuildingTile(QObject *parent, const QString &id, double level, CallResult costs,
                           bool hideEdits)
    : Component(parent)
    , mats(std::move(costs))
    , hideEdits(hideEdits)
{
    myID = id;
    title = buildings::titleOf(id);
    lvl = level;
}

void BuildingTile::viewBuilding()
{
    shell().showBuilding(myID, mats, hideEdits, lvl);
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
    // The titles come from entry 0 at any level; only the descriptions below follow the level.
    offPerk = perkLine("Offensive Perk: ", m.offensiveStyleArr()[0].value(ludus.style1));
    defPerk = perkLine("Defensive Perk: ", m.defensiveStyleArr()[0].value(ludus.style2));
    // The level is used as an index, so outside 0 to highestLudusLevel the two descriptions stay
    // as they were.
    if (level >= 0 && level <= highestLudusLevel) {
        offPerkDetail = m.offensiveStyleArr()[toInt(level)].value(ludus.style1).description;
        defPerkDetail = m.defensiveStyleArr()[toInt(level)].value(ludus.style2).description;
    }
}

void LudusCard::showBuildings(const LudusDetailsRecord &ludus, const QStringList &ids,
                              const CallResult &costs, bool hideEdits)
{
    // Cleared first, so that a repeated call replaces the tiles instead of adding to them.
    buildingTiles.clear();
    for (const QString &id : ids)
        buildingTiles.add<BuildingTile>(id, ludus.levels.value(id), costs, hideEdits);
}

bool holdsLudusOrAlerts(const LudusReply &reply)
{
    if (!reply.ludus)
        shell().showAlert("Only Ruins Remain...", "This Ludus no longer exists.");
    return reply.ludus.has_value();
}

#include "moc_LudusCard.cpp"
