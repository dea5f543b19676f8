/*
 * Turns the rows of ludus replies into typed records, converting texts, numbers and lists as each
 * record is built. A finder row is read twice: LudusDetailsRecord takes the common fields, then
 * LudusListRecord adds its own. The building ids serve both as keys of the row and as keys of
 * `levels`.
 */
#include "com/models/LudusRecords.h"

#include "com/models/RuleTables.h"

#include <cmath>

namespace {

LudusDetailsRecord::Recruitment recruitmentOf(const QString &code)
{
    if (code == u"0")
        return LudusDetailsRecord::Open;
    return code == u"1" ? LudusDetailsRecord::OnRequest : LudusDetailsRecord::Closed;
}

/// What is no number selects no perk.
int perkOf(const CallResult &field)
{
    // -1 is a place in no table, and so differs from 0, a valid first place.
    return std::isnan(field.number()) ? -1 : field.integer();
}

} // namespace

QString buildings::titleOf(const QString &id)
{
    // The main hall's id is "ludus", which says nothing of a hall, so its title is spelt out here.
    if (id == mainHall)
        return "Main Hall";
    return id == u"messhall" ? "Mess Hall" : normalisedName(id);
}

LudusDetailsRecord::LudusDetailsRecord(const CallResult &row)
    : name(row["name"].text())
    , fame(row["fame"].text())
    , bg(row["bg"].text())
    , fg(row["fg"].text())
    , desc(row["desc"].text())
    , ludus_msg(row["ludus_msg"].text())
    , recruitment(recruitmentOf(row["recruitment"].text()))
    , members(row["members_curr"].text() + '/' + row["members_max"].text())
    , members_officers(row["members_officers"].list())
    , lanista(row["lanista"].text())
    , style1(perkOf(row["style1"]))
    , style2(perkOf(row["style2"]))
{
    // Every building gets an entry, so hallLevel finds the main hall under its own id.
    for (const QString &id : buildings::ids)
        levels.insert(id, row[id].number());
    for (const QString &entry : row["stockpile"].list()) {
        // "wood:40" is stored as 40 under "wood"; an entry without a colon is skipped.
        if (const QStringList fields = entry.split(':'); fields.size() > 1)
            stockpile.insert(fields[0], toNumber(fields[1]));
    }
}

LudusRole LudusDetailsRecord::roleOf(const QString &gladiator) const
{
    // Tested first, so a lanista who is also listed among the officers stays Lanista. Any name
    // found in neither place counts as Member.
    if (gladiator == lanista)
        return LudusRole::Lanista;
    return members_officers.contains(gladiator) ? LudusRole::Elder : LudusRole::Member;
}

LudusListRecord::LudusListRecord(const CallResult &row)
    : LudusDetailsRecord(row)
    , level_req(row["level_req"].integer())
    , fame_req(row["fame_req"].integer())
    , iconB(row["iconB"].integer())
    , iconF(row["iconF"].integer())
    , iconS(row["iconS"].integer())
{
}

LudusMemberRecord::LudusMemberRecord(const CallResult &row)
    : name(row["name"].text())
    , fame(row["fame"].text())
    , rank(row["rank"].number())
    , donations(row["donations"].text())
    , clss(row["clss"].text())
    , avatar(row["avatar"].text())
    , gender(row["gender"].text())
{
}

BuildingCostRecord::BuildingCostRecord(const CallResult &row)
{
    // `amounts` is a list, so this order is the one its readers meet.
    for (const char *material : {"stone", "iron", "wood", "straw", "brick", "leather", "rope",
                                 "cloth", "oak", "mahogany", "silver", "gold"}) {
        amounts.emplace_back(material, row[material].number());
    }
}

std::optional<BuildingCostRecord> BuildingCostRecord::find(const CallResult &block,
                                                           const QString &id)
{
    // The first row of that name wins; without one the result is empty.
    for (const CallResult &row : block.rows()) {
        if (row["name"].text() == id)
            return BuildingCostRecord(row);
    }
    return {};
}
