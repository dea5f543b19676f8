/*
 * Serves the requests about a ludus: showing, finding, founding, editing, building and donating,
 * along with the summary, crest and texts that other features use. A ludus lists its members by
 * name while each gladiator names its ludus, and the functions here read both sides, so the two
 * must agree. Requests that change something check their input first, refusing with a short code
 * or a sentence. The records sent out share basicRecord as their core.
 */
#include "server/features/Ludi.h"

#include "com/models/rules/Buildings.h"
#include "com/models/rules/Names.h"
#include "server/features/Boards.h"
#include "server/features/Rankings.h"
#include "server/features/Settings.h"
#include "server/features/Words.h"
#include "server/wire/Procedure.h"
#include "server/wire/Records.h"

#include <QRegularExpression>

namespace server {
namespace {

// Applies to the description and the message alike. Longer text is cut, not refused.
constexpr qsizetype longestText = 500;

// Filters the whole ranking instead of reading the ludus's own list, so that the members come out
// in ranking order.
QList<const Gladiator *> membersOf(const World &world, const Ludus &ludus)
{
    QList<const Gladiator *> members = ranking(world);
    members.removeIf([&](const Gladiator *other) { return other->ludus != ludus.name; });
    return members;
}

// Each listed name must belong to a gladiator in the world, as the result of find is used
// directly.
Amount fameOf(const World &world, const Ludus &ludus)
{
    Amount fame = 0;
    for (const QString &member : ludus.members)
        fame += world.gladiators.find(member)->fame;
    return fame;
}

Record basicRecord(const Ludus &ludus)
{
    Record record{{"lanista", ludus.lanista},
                  {"members_officers", ludus.elders.join(u',')},
                  {"bg", ludus.background},
                  {"fg", ludus.emblem}};
    // Building levels go out under the ids of the buildings. One that has no entry yet reads as 0.
    for (const Building &building : content().ludus.buildings)
        record[building.id] = ludus.buildings[building.id];
    return record;
}

Record detailsRecord(const World &world, const Ludus &ludus)
{
    Record record = basicRecord(ludus);
    record.insert(Record{
        {"name", ludus.name},
        {"fame", fameOf(world, ludus)},
        {"desc", ludus.description},
        {"ludus_msg", ludus.message},
        {"recruitment", ludus.recruitment},
        {"members_curr", ludus.members.size()},
        {"members_max", capacityOf(ludus)},
        {"stockpile", stockText(ludus.stock)},
        {"style1", ludus.offensivePerk},
        {"style2", ludus.defensivePerk},
        // Read only by the quick card.
        {"level_req", 0},
        {"fame_req", 0},
        {"iconB", 0},
        {"iconF", 0},
        {"iconS", 0},
    });
    return record;
}

// Lists the basic cost, before build multiplies it for the level. Materials that serve only for
// forging are left out, matching donate, which refuses them.
Record costRecord(const Building &building)
{
    Record record{{"name", building.id}};
    for (const QString &material : commonMaterials + fineMaterials + preciousMaterials) {
        if (!forgeOnlyMaterials.contains(material))
            record[material] = building.cost[material];
    }
    return record;
}

Record getLudus(Call &call, const QString &name)
{
    const Ludus *ludus = call.world.ludi.find(name);
    require(ludus, "There is no ludus of that name.");
    // Rows keep the order of membersOf, so the best-ranked member comes first.
    const Rows members = rowsOf(membersOf(call.world, *ludus), [&](const Gladiator *member) {
        return Record{
            {"name", member->name},
            {"fame", member->fame},
            {"rank", rankOf(call.world, *member)},
            {"donations", member->donations},
            {"clss", member->gladiatorClass},
            {"avatar", member->avatar},
            {"gender", member->gender},
        };
    });
    return {{"0", detailsRecord(call.world, *ludus)},
            {"BUILDING", rowsOf(content().ludus.buildings, costRecord)},
            {"MEMBERS", members}};
}

Rows findLudi(Call &call)
{
    QList<const Ludus *> ludi = call.world.ludi.all();
    // The stable sort leaves ludi of equal fame in the order in which the world lists them.
    std::stable_sort(ludi.begin(), ludi.end(), [&](const Ludus *one, const Ludus *other) {
        return fameOf(call.world, *one) > fameOf(call.world, *other);
    });
    return rowsOf(ludi, [&](const Ludus *ludus) { return detailsRecord(call.world, *ludus); });
}

/// Takes over what the founding form and the edit form share, if it is all acceptable.
bool setCharter(Ludus &ludus, const QString &description, Amount recruitment, const QString &emblem,
                const QString &background)
{
    // The whole text must be 1 to 24 lowercase letters or hyphens, so "red-lion" passes and "Red"
    // does not. This also keeps out the bar with which crestOf joins the two parts.
    static const QRegularExpression crestPart(R"(\A[a-z\-]{1,24}\z)");
    // Everything is checked before the first assignment, so a refused form leaves the ludus as it
    // was.
    if (recruitment > Ludus::Closed || swears(description) || !crestPart.match(emblem).hasMatch()
        || !crestPart.match(background).hasMatch())
        return false;
    ludus.description = description.left(longestText);
    ludus.recruitment = int(recruitment);
    ludus.emblem = emblem;
    ludus.background = background;
    return true;
}

Record found(Call &call, Gladiator &founder, const QString &typedName, const QString &description,
             Amount recruitment, Amount /*fameNeeded*/, Amount /*levelNeeded*/,
             Amount offensivePerk, Amount defensivePerk, const QString &emblem,
             const QString &background, const QString & /*unused*/)
{
    // Trims the name and joins runs of spaces, so "  Red   House " is looked up and stored as "Red
    // House". The ludus stays a local draft until the checks have passed.
    Ludus ludus{.name = typedName.simplified(), .lanista = founder.name};
    if (call.world.ludi.find(ludus.name))
        refuseUpdate("NAMETAKEN");
    if (!founder.ludus.isEmpty())
        refuseUpdate("ALREADYJOINED");
    if (founder.tokens < settings::ludusPrice)
        refuseUpdate("NOFUNDS");
    // The perks arrive as indexes that must lie within their lists. setCharter comes last because
    // it also fills in the draft, which should happen only once the rest is acceptable.
    if (!rules::isName(ludus.name, rules::ludusName) || swears(ludus.name)
        || offensivePerk >= content().ludus.offensivePerks.size()
        || defensivePerk >= content().ludus.defensivePerks.size()
        || !setCharter(ludus, description, recruitment, emblem, background))
        refuseUpdate("INVALID");

    ludus.offensivePerk = int(offensivePerk);
    ludus.defensivePerk = int(defensivePerk);
    founder.tokens -= settings::ludusPrice;
    // The founder has to be admitted to the stored ludus, not to the draft.
    admit(call, call.world.ludi.put(ludus), founder);
    // Looked up again because the draft does not know of its new member.
    return accepted(call, founder, {{"LUDUS", ludusSummary(*call.world.ludi.find(ludus.name))}});
}

Record update(Call &, Gladiator &officer, Ludus &ludus, const QString &description,
              Amount recruitment, const QString &emblem, const QString &background,
              const QString &message)
{
    require(ludus.isOfficer(officer.name), "Only the lanista and the elders may change the ludus.");
    // The message is checked first, as setCharter changes the ludus as soon as it accepts. The
    // other way round, a refused message would leave a half-edited ludus.
    require(!swears(message) && setCharter(ludus, description, recruitment, emblem, background),
            "The heralds refuse to proclaim that.");
    ludus.message = message.left(longestText);
    return {{"UPDATED", outcome("OK")}};
}

Record build(Call &call, Ludus &ludus, const QString &id)
{
    // The request does not say who sends it. All that can be told is whether anyone could have.
    const auto isPlayingOfficer = [&](const QString &member) {
        // Rivals do not count, so a ludus whose officers are all rivals cannot be built up by
        // request.
        return ludus.isOfficer(member) && !call.world.gladiators.find(member)->rival;
    };
    require(std::ranges::any_of(ludus.members, isPlayingOfficer),
            "Only the lanista and the elders may build.");
    const Building *building = findBy(content().ludus.buildings, &Building::id, id);
    require(building, "There is no such building.");

    // The main hall is the building with the id "ludus". It has a fixed highest level, while the
    // others are held back by the level of the hall.
    const bool isHall = id == u"ludus";
    const int level = ludus.buildings.value(id);
    require(!isHall || level < rules::highestHallLevel, "The main hall can rise no higher.");
    require(isHall || !rules::waitsForHall(level, ludus.hallLevel()), "Raise the main hall first.");
    // A copy, since the loop multiplies the amounts and the content must keep the basic cost.
    Stock cost = building->cost;
    for (Amount &amount : cost)
        amount *= Amount(rules::buildingCostFactor(isHall, level));
    if (!takeMaterials(ludus.stock, cost))
        refuseUpdate("SHORTONMATS");

    // The level was read before this, which is why the announcement adds 1 to it.
    ++ludus.buildings[id];
    announce(call, ludus,
             {.category = "good",
              .html = QString("The %1 has reached level %2.")
                          .arg(isHall ? "main hall" : id)
                          .arg(level + 1)});
    return {{"UPDATED", outcome("OK")}};
}

Record donate(Call &call, Gladiator &donor, const QString &material, const QString &amountText)
{
    // Text that is not a number gives 0 and is refused with the negative amounts, which would
    // otherwise move materials from the ludus to the donor.
    const Amount amount = amountText.toLongLong();
    // takeMaterials stands last because it does the taking, so it runs only once the other
    // conditions are met.
    if (donor.ludus.isEmpty() || amount <= 0 || forgeOnlyMaterials.contains(material)
        || !takeMaterials(donor.materials, {{material, amount}}))
        refuseUpdate("INVALID");

    Ludus &ludus = call.world.ludi.edit(donor.ludus);
    ludus.stock[material] += amount;
    // One running total for all materials, so 3 wood and 2 iron add 5.
    donor.donations += amount;
    announce(
        call, ludus,
        {.sender = donor.name,
         .category = "donation",
         .html = QString("%1 donated %2 %3.").arg(donor.name, QString::number(amount), material)});
    return accepted(call, donor);
}

// Writes one title per perk and one description for each hall level, as the strength in the text
// depends on it.
void addPerkTexts(Record &texts, const QString &prefix, const QList<Perk> &perks)
{
    for (qsizetype index = 0; index < perks.size(); ++index) {
        const Perk &perk = perks[index];
        // The texts count perks from 1, while a ludus stores its perk as an index from 0.
        const QString number = QString::number(index + 1);
        texts[prefix + "_style_title_" + number] = perk.title;
        for (int level = 0; level <= rules::highestHallLevel; ++level) {
            // Level 0 has no suffix: the second offensive perk gets off_style_desc_2, then
            // off_style_desc_2_1 for level 1 and so on.
            const QString suffix = level == 0 ? QString() : u'_' + QString::number(level);
            // A strength can be negative, and the text shows just its size.
            texts[prefix + "_style_desc_" + number + suffix] =
                perk.description.arg(std::abs(perk.strength(level)));
        }
    }
}

} // namespace

Rows ludusSummary(const Ludus &ludus)
{
    // Uses the present level of the hall, so the bonuses shown change when the hall rises.
    const auto strength = [&](const QList<Perk> &perks, int index) {
        return std::abs(perks.value(index).strength(ludus.hallLevel()));
    };
    Record record = basicRecord(ludus);
    record.insert(Record{
        {"members_list", ludus.members.join(u',')},
        {"offensiveBonus", strength(content().ludus.offensivePerks, ludus.offensivePerk)},
        {"defensiveBonus", strength(content().ludus.defensivePerks, ludus.defensivePerk)},
        {"dailyMsg", ludus.message},
    });
    // The single record is wrapped in a list, since the result is a set of rows.
    return {record};
}

// Gives the background first, then the emblem, as in "red|lion". Without a ludus the text is
// empty.
QString crestOf(const World &world, const Gladiator &gladiator)
{
    const Ludus *ludus = world.ludi.find(gladiator.ludus);
    return ludus ? ludus->background + u'|' + ludus->emblem : QString();
}

Record ludusTexts()
{
    Record texts;
    addPerkTexts(texts, "off", content().ludus.offensivePerks);
    addPerkTexts(texts, "def", content().ludus.defensivePerks);
    for (const Building &building : content().ludus.buildings)
        texts["ludus_" + building.id + "_desc"] = building.description;
    return texts;
}

Procedures ludusProcedures()
{
    // Founding, building and donating, which use up tokens or materials, carry Nonce::Last.
    // Editing and the two lookups do not.
    return {
        {"ludusGet_2", getLudus},
        {"ludusFind", findLudi},
        {"ludusCreate", found, Nonce::Last},
        {"ludusUpdate", update},
        {"ludusBuild", build, Nonce::Last},
        {"ludusDonate", donate, Nonce::Last},
    };
}

} // namespace server
