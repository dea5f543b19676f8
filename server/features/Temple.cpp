/*
 * Serves the temple's requests: token packs, the offers, promo codes and the coffers. Each
 * procedure gets the caller's gladiator by reference, changes it in place and mostly ends in
 * accepted, which builds the reply. Refusals are relied on not to return, so the checks stand
 * before the changes they protect. The promo and pack handlers share the gladiator's Account,
 * whose lists remember what has been used already.
 */
#include "com/models/rules/Trade.h"
#include "server/features/Treasure.h"
#include "server/wire/Procedure.h"
#include "server/wire/Records.h"

namespace server {
namespace {

constexpr Amount invitationTokens = 100;

/// Whether an Android report is the first for its purchase. The store screen reports a pack with
/// its order id, and the next start reports it again without one.
bool isFirstReport(Account &account, const QString &product, const QString &orderId)
{
    // For example, a report with order id A credits the pack and notes the product; the next one
    // without an id removes that note and yields false. A report without an id and with no note to
    // remove counts as a first one.
    if (orderId == u"postIdNotSet")
        return !account.unconsumedPacks.removeOne(product);
    if (account.orders.contains(orderId))
        return false;
    account.orders.append(orderId);
    account.unconsumedPacks.append(product);
    return true;
}

/// No money changes hands on a practice server, so the proof is not checked with any store.
Record buyTokens(Call &call, Gladiator &gladiator, const QString &product, const QString &proof)
{
    for (const Amount tokens : {10, 75, 175, 400, 1100, 2500}) {
        const bool isApple = product == "com.vornacite.zeva.TOKENS" + QString::number(tokens);
        if (!isApple && product != "zeva_tokens_" + QString::number(tokens))
            continue;
        // Only the "zeva_tokens_" names pass through isFirstReport. A repeated report is still
        // accepted, just without tokens being added.
        if (isApple || isFirstReport(gladiator.account, product, proof))
            gladiator.tokens += tokens;
        return accepted(call, gladiator);
    }
    refuse("The temple sells no such pack.");
}

// The price is taken before the draws, so a gladiator who cannot pay gets no materials. The reply
// lists the amounts drawn now, not the stock they are added to.
Record buyBundle(Call &call, Gladiator &gladiator)
{
    payTokens(gladiator, rules::bundlePrice);
    Record amounts;
    const auto add = [&](const QStringList &materials, Amount least, Amount most) {
        for (const QString &material : materials) {
            const Amount amount = call.dice.between(least, most);
            gladiator.materials[material] += amount;
            amounts[material] = amount;
        }
    };
    add(commonMaterials, 12, 24);
    add(fineMaterials, 5, 10);
    add(preciousMaterials, 2, 5);
    return {{"MAT", amounts}};
}

Record buyRefill(Gladiator &gladiator, Pool &pool)
{
    // The temple's buttons are live at any time, so a full energy is simply not charged for.
    if (pool.value < pool.max) {
        payTokens(gladiator, rules::refillPrice);
        pool.fill();
    }
    return {};
}

// Each branch returns only the blocks peculiar to its offer, perhaps none. The offer's name is
// added afterwards, and accepted is called once for all of them.
Record buyOffer(Call &call, Gladiator &gladiator, const QString &offer)
{
    Record blocks;
    if (offer == u"chest")
        blocks = openOneChest(call, gladiator);
    else if (offer == u"allchests")
        blocks = openAllChests(call, gladiator);
    else if (offer == u"bundle")
        blocks = buyBundle(call, gladiator);
    else if (offer == u"refill_endurance")
        blocks = buyRefill(gladiator, gladiator.endurance);
    else if (offer == u"refill_willpower")
        blocks = buyRefill(gladiator, gladiator.willpower);
    else
        refuse("The temple makes no such offer.");
    blocks["OFFER"] = offer;
    return accepted(call, gladiator, blocks);
}

// Finds the player whose account holds the code in the field that `kind` points to, so one search
// serves both promo and transfer codes. Rivals are passed over. The result is null when nobody
// matches, which callers must test.
const Gladiator *holderOf(const World &world, QString Account::*kind, const QString &code)
{
    const auto holds = [&](const Gladiator &other) {
        return !other.rival && other.account.*kind == code;
    };
    return world.gladiators.where(holds).value(0);
}

// Tries the code as the player's own, as one used before, as a transfer code, as a promo from the
// content and last as another player's invitation. The first match decides. Codes are compared in
// upper case without outer blanks, so " abc1 " is looked up and remembered as "ABC1".
Record usePromo(Call &call, Gladiator &gladiator, const QString &typed)
{
    const auto refusePromo = [](const char *status) {
        refuseWith(Record{{"PROMO", Record{{"status", status}}}});
    };
    const QString code = typed.trimmed().toUpper();
    Account &account = gladiator.account;
    if (code == account.promoCode || code == account.transferCode)
        refusePromo("YOURCODE");
    if (account.promosUsed.contains(code))
        refusePromo("PROMOUSED");
    // A transfer code only names the gladiator it belongs to. Nothing is changed here and the code
    // is not marked as used.
    if (const Gladiator *other = holderOf(call.world, &Account::transferCode, code))
        return {{"PROMO", Record{{"status", "REBIRTH"}, {"iamalive", other->name}}}};

    if (const auto *promo = findBy(content().texts.promos, &Texts::Promo::code, code)) {
        if (promo->expired)
            refusePromo("FAILED");
        gladiator.tokens += promo->tokens;
        gladiator.chests[Rarity::Uncommon] += promo->chests;
    } else if (holderOf(call.world, &Account::promoCode, code)) {
        // The exchange sets the flag and yields its old value, so an account is rewarded for one
        // invitation only, even if the next code comes from someone else.
        if (std::exchange(account.invited, true))
            refusePromo("FAILED");
        gladiator.tokens += invitationTokens;
    } else {
        refusePromo("NOTFOUND");
    }
    account.promosUsed.append(code);
    return accepted(call, gladiator, {{"PROMO", Record{{"status", "OK"}}}});
}

// A deposit and a withdrawal move coins between purse and coffers one for one. An exchange buys
// `amount` tokens with coins from the purse, not from the coffers.
Record changeCoffers(Call &call, Amount amount, const QString &action, Gladiator &gladiator)
{
    if (action == u"deposit") {
        payCoins(gladiator, amount);
        gladiator.coffers += amount;
    } else if (action == u"withdraw") {
        require(amount <= gladiator.coffers, "Your coffers do not hold that much.");
        gladiator.coffers -= amount;
        gladiator.coins += amount;
    } else {
        require(action == u"exchange", "The coffers do no such business.");
        const double price =
            rules::exchangePrice(double(amount), double(gladiator.tokensExchanged));
        // Compared as doubles before the cast, since converting a double too large for Amount
        // would be undefined.
        require(price <= double(gladiator.coins), "You do not have enough coin.");
        gladiator.coins -= Amount(price);
        gladiator.tokens += amount;
        // The running total feeds the next exchangePrice, so it has to grow with each exchange,
        // and only after this one has been priced.
        gladiator.tokensExchanged += amount;
    }
    return accepted(call, gladiator);
}

} // namespace

Procedures templeProcedures()
{
    return {
        {"buyTokens_2", buyTokens, Nonce::Last},
        {"forgeBuyOffer2", buyOffer, Nonce::Last},
        {"usePromo", usePromo, Nonce::Last},
        {"changeCoffers", changeCoffers, Nonce::Last},
    };
}

} // namespace server
