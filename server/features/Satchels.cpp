/*
 * Fills the satchels a gladiator has earned, shows them, and hands over those that were picked.
 * offerSatchels takes the payment, one owed satchel reward or one theatre show, and stores the
 * contents in satchelsOffered. takeSatchels then matches the picks against that stored offer and
 * empties it. The game names its picks as text, so entryOf has to write a satchel exactly as the
 * game does.
 */
#include "server/features/Growth.h"
#include "server/features/Settings.h"
#include "server/wire/Procedure.h"
#include "server/wire/Records.h"

namespace server {
namespace {

constexpr Amount satchelCount = 8;
/// Two, and two more for an advert, which only the game can see.
constexpr qsizetype freePicks = 4;
constexpr qsizetype picksPerPurchase = 2;
constexpr qsizetype mostPurchases = 3;

// Map pieces are told apart by the underscore in their kind, as in "red_3", so no other kind may
// contain one.
bool isMapPiece(const Satchel &satchel)
{
    return satchel.kind.contains(u'_');
}

/// The pieces that are neither held nor on offer: a map has no use for a second of one.
QStringList missingPieces(const Gladiator &gladiator)
{
    QStringList missing;
    for (const QString &colour : mapColours) {
        for (int number = 1; number <= piecesPerMap; ++number) {
            const QString piece = mapPiece(colour, number);
            if (!gladiator.fragments.contains(piece)
                && !findBy(gladiator.satchelsOffered, &Satchel::kind, piece))
                missing.append(piece);
        }
    }
    return missing;
}

// One roll picks the content: 12 in 100 for coins, 48 for common, 14 for fine and 6 for precious
// materials, 10 for a map piece and 10 for tokens. When no piece is missing, its share goes to the
// tokens. Coins grow with the level: at level 3 they are 5 times a draw from 10 to 20, so 50 to
// 100.
Satchel fillSatchel(Dice &dice, const Gladiator &gladiator, double bonus)
{
    const auto materials = [&](const QStringList &kinds, Amount usual, Rarity rarity) {
        const Amount amount = dice.between(usual, 2 * usual);
        return Satchel{dice.pick(kinds), raisedBy(amount, bonus + 5 * levelOf(gladiator)), rarity};
    };
    const Amount roll = dice.between(1, 100);
    if (roll <= 12)
        return {"coin", dice.between(10, 20) * (2 + levelOf(gladiator)), Rarity::Common};
    if (roll <= 60)
        return materials(commonMaterials, 3, Rarity::Common);
    if (roll <= 74)
        return materials(fineMaterials, 2, Rarity::Uncommon);
    if (roll <= 80)
        return materials(preciousMaterials, 1, Rarity::Rare);
    if (const QStringList pieces = missingPieces(gladiator); roll <= 90 && !pieces.isEmpty())
        return {dice.pick(pieces), 1, Rarity::Rare};
    return {"token", dice.between(1, 4), Rarity::Uncommon};
}

Record offerSatchels(Call &call, Gladiator &gladiator, Amount count, const QString &occasion)
{
    require(count == satchelCount, "The editor of the games offers eight satchels.");
    // An offer that was never taken, as when the game ended with the picker open, is offered
    // again: it was paid for when it was made.
    if (gladiator.satchelsOffered.isEmpty()) {
        // Reached only when a new offer is made. An offer still standing is shown again without
        // charge, whatever the occasion.
        if (occasion == u"theatre")
            require(gladiator.account.theatreShows-- > 0, "There are no more shows today.");
        else
            require(gladiator.satchelsOwed-- > 0, "You have earned no reward.");
        const double bonus = effectsOn(call.world, gladiator)[Effect::Satchels];
        // Each satchel is stored before the next is filled, which lets missingPieces see it and
        // keeps one offer from holding the same piece twice.
        for (Amount number = 1; number <= count; ++number)
            gladiator.satchelsOffered.append(fillSatchel(call.dice, gladiator, bonus));
    }

    Record rewards;
    for (qsizetype index = 0; index < gladiator.satchelsOffered.size(); ++index) {
        const Satchel &satchel = gladiator.satchelsOffered[index];
        rewards["CHEST_" + QString::number(index + 1)] =
            QString("kind:%1,amount:%2,rarity:%3")
                .arg(satchel.kind, QString::number(satchel.amount), rarityCode(satchel.rarity));
    }
    return {{"REWARDS", rewards}};
}

/// How the game names an opened satchel: "iron,4", or "red,3" for the third red piece.
QString entryOf(const Satchel &satchel)
{
    return isMapPiece(satchel) ? QString(satchel.kind).replace(u'_', u',')
                               : satchel.kind + u',' + QString::number(satchel.amount);
}

void credit(Gladiator &gladiator, const Satchel &satchel)
{
    if (isMapPiece(satchel))
        gladiator.fragments.append(satchel.kind);
    else if (satchel.kind == u"coin")
        gladiator.coins += satchel.amount;
    else if (satchel.kind == u"token")
        gladiator.tokens += satchel.amount;
    else
        gladiator.materials[satchel.kind] += satchel.amount;
}

Record takeSatchels(Call &call, Gladiator &gladiator, QStringList entries)
{
    // A purchase of extra picks arrives as an entry of its own, "token,-3" at a price of 3. These
    // are taken out first, so they are counted as purchases and not as picks. Two of them cost 6
    // tokens and allow 4 + 2 * 2 = 8 picks.
    const qsizetype purchases =
        entries.removeAll("token,-" + QString::number(settings::extraPicksPrice));
    require(purchases <= mostPurchases
                && entries.size() <= freePicks + purchases * picksPerPurchase,
            "You have opened more satchels than you may.");
    payTokens(gladiator, purchases * settings::extraPicksPrice);

    // Empties the offer, so satchels that were not picked are lost and the next call to
    // offerSatchels has to be paid for.
    QList<Satchel> offered = std::exchange(gladiator.satchelsOffered, {});
    for (const QString &entry : std::as_const(entries)) {
        // What is credited comes from the stored satchel; the entry only finds it. Each one found
        // is struck off, so "iron,4" sent twice needs two such satchels.
        const auto found = std::ranges::find(offered, entry, entryOf);
        require(found != offered.end(), "No satchel held that.");
        credit(gladiator, *found);
        offered.erase(found);
    }
    return accepted(call, gladiator);
}

} // namespace

Procedures satchelProcedures()
{
    return {
        {"forgeChestRewards", offerSatchels, Nonce::Last},
        {"forgeRewardsUpdate", takeSatchels, Nonce::Last},
    };
}

} // namespace server
