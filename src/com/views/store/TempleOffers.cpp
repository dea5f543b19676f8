/*
 * Runs the temple's offers, from the state of the buttons to the effect of the server's answer.
 * checkTokens() derives the buttons from the model and runs again on each STATUS_UPDATE. A tap on
 * an offer leads to buyOffer(), whose reply onBuyOffer() puts into the model before it shows what
 * was found. The skill reset also goes through the server, while rebirth only changes local data
 * and the screen; both wait for the player's confirmation.
 */
#include "com/views/store/TempleOffers.h"

#include "com/models/rules/Trade.h"
#include "com/views/kit/Format.h"

// `held` points to a field of the model, so one class serves every rarity. The bindings read the
// field through it, and the count and the fading follow the model without a call from here.
ChestPile::ChestPile(QObject *parent, const QString &name, const QString &image,
                     const ModelField<double> Model::*held)
    : Component(parent)
{
    rarity = name;
    picture = image;
    countText.setBinding([this, held] { return Format::amount(m.*held); });
    hasChests.setBinding([this, held] { return m.*held > 0; });
}

TempleOffers::TempleOffers(QObject *parent)
    : Component(parent)
{
    piles.add<ChestPile>("Common", "chest_comm", &Model::currChests);
    piles.add<ChestPile>("Uncommon", "chest_unco", &Model::currChestsUnco);
    piles.add<ChestPile>("Rare", "chest_rare", &Model::currChestsRare);
    piles.add<ChestPile>("Epic", "chest_epic", &Model::currChestsEpic);
    // The kind is captured by value, since the connection outlives this constructor and its
    // temporary strings.
    const auto sell = [this](DynamicSQ &button, const QString &kind) {
        connect(&button, &DynamicSQ::tapped, this, [this, kind] { buyOffer(kind); });
    };
    sell(bttnChest, "chest");
    sell(bttnBundle, "bundle");
    sell(bttnEndurance, "refill_endurance");
    sell(bttnWillpower, "refill_willpower");
    bttnBundle._tkns = toText(rules::bundlePrice);
    bttnEndurance._tkns = bttnWillpower._tkns = toText(rules::refillPrice);
    bttnReset._tkns = toText(rules::resetPrice);

    // A pack or a promo code brings tokens and chests while the temple is open.
    m.listen(CustomEvent::STATUS_UPDATE, this, &TempleOffers::checkTokens);

    connect(&bttnReset, &DynamicSQ::tapped, this, [this] {
        confirm.ask("Are you sure you want to reset your skill points?", {},
                    [this] { resetSkills(); });
    });
    connect(&bttnRebirth, &DynamicSQ::tapped, this, [this] {
        confirm.ask("Are you sure you want to be reborn, once you enter the Elysian Fields, there "
                    "is no return...",
                    "You will begin again as a new gladiator.", [this] { resetGladiator(); });
    });
}

double TempleOffers::chestsOwned() const
{
    return m.currChests + m.currChestsUnco + m.currChestsRare + m.currChestsEpic;
}

void TempleOffers::checkTokens()
{
    const bool ownsChests = chestsOwned() > 0;
    // Owning a chest outweighs the price: with 3 chests the button says "OPEN" and is enabled
    // however few tokens there are, beside "3 Left to Open". With none it says "BUY" and needs at
    // least `chestPrice` tokens.
    bttnChest._bttnLabel = ownsChests ? "OPEN" : "BUY";
    bttnChest.enabled = ownsChests || m.currentTokens >= rules::chestPrice;
    txtChest = ownsChests ? toText(chestsOwned()) + " Left to Open"
                          : "Costs " + toText(rules::chestPrice) + " Tokens";
    bttnReset.enabled = m.currentTokens >= rules::resetPrice;
    bttnBundle.enabled = m.currentTokens >= rules::bundlePrice;
}

void TempleOffers::buyOffer(const QString &kind)
{
    // With two or more chests, "chest" only raises the question of one or all, and nothing is
    // sent. The answer comes back here as "onechest", which passes this test and goes to the
    // server as "chest"; "allchests" goes out unchanged. Any call that gets past this point also
    // takes the question down.
    openall = kind == u"chest" && chestsOwned() > 1;
    if (openall)
        return;
    CN.once(this, &TempleOffers::onBuyOffer);
    CN.sendCall(remote::buyOffer, m.gladiatorName, kind == u"onechest" ? QString("chest") : kind,
                m.getHash());
}

void TempleOffers::onBuyOffer(const CallResult &reply)
{
    // Directly connected listeners run here at once, so they still see the model as it was before
    // this reply.
    emit answered();
    m.updateGladiator(GladiatorRecord::of(reply), true);
    const TempleOfferRecord bought(reply);
    // A block is cached only if the reply carries it, so an offer that leaves the arsenal alone
    // does not overwrite it with nothing.
    if (bought.myeq.present())
        m.cache(Model::Block::Arsenal, bought.myeq);

    const QString &offer = bought.offer;
    if ((offer == u"chest" || offer == u"allchests") && bought.items.present())
        m.cache(Model::Block::Armory, bought.items, Model::ReloadFlag::Keep);
    if (offer == u"chest" && bought.item)
        shell().showUA(*bought.item);
    if (bought.materials)
        shell().showBundle(*bought.materials);
    if (offer == u"allchests")
        showOpenedChests(bought);
}

void TempleOffers::showOpenedChests(const TempleOfferRecord &bought)
{
    comm_items = bought.commFound;
    unco_items = bought.uncoFound;
    rare_items = bought.rareFound;
    epic_items = bought.epicFound;
    // Raised last, so that the four counts are already those of this reply when the finds come on
    // show.
    openedchests = true;
}

void TempleOffers::resetSkills()
{
    CN.once(this, &TempleOffers::onResetSkills);
    CN.sendCall(remote::resetSkills, m.gladiatorName, m.getHash());
}

void TempleOffers::onResetSkills(const CallResult &reply)
{
    m.updateGladiator(GladiatorRecord::of(reply), true);
    // Set before goTo(), so that the model already holds it when the gladiator view opens.
    m.setGoToBypass("skills");
    shell().goTo(ScreenId::GladiatorView);
}

// The server hears of it only when the new gladiator is created.
void TempleOffers::resetGladiator()
{
    // The name is kept first, because the next line blanks the saved character.
    m.keepNameForRebirth();
    m.saveGameData("zevacharacter", "");
    shell().goTo(ScreenId::WelcomeView);
}

#include "moc_TempleOffers.cpp"
