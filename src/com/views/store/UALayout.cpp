/*
 * Lets the player dig out a find, then shows it and offers to sell or exchange it. Taps through
 * dig() and the timer behind openMe() both feed advance(), which moves `tapCnt` and the animation
 * together, while sinkBack() takes progress away between taps. The find appears only when the
 * animation signals its end and reveal() runs. clear() returns everything to the start, both
 * before a new find and when the overlay is hidden.
 */
#include "com/views/store/UALayout.h"

#include "com/views/kit/Theme.h"
#include "com/views/store/UAItemLayout.h"
#include "figure/UnearthAnim.h"

namespace {

// Without any sinking back, 34 taps finish the dig at 102, so the progress can pass 100.
constexpr int progressOfATap = 3;
constexpr int dugOut = 100;
constexpr QColor epicColour(0xFF, 0x00, 0xFC);

struct Caption
{
    QString text;
    QColor colour;
    double size = Theme::title;
};

const Caption tokenCaption{"An Epic Cache of Tokens!", epicColour};
const Caption neutralCaption{"An Item has been found!", Theme::cream};
const QMap<QString, Caption> captions{
    {"comm", {"A Common Item has been found!", Theme::white}},
    {"unco", {"An Uncommon Item has been found!", QColor(0x18, 0xFF, 0x00), 14}},
    {"rare", {"A Rare Item has been found!", QColor(0xFF, 0x7E, 0x00)}},
    {"epic", {"An Epic Item has been found!", epicColour}},
};

} // namespace

UALayout::UALayout(QObject *parent)
    : Overlay(parent)
{
    foundTokens.setBinding([this] { return !tokensTxt->isEmpty(); });
}

void UALayout::open(const FoundItemRecord &item)
{
    // Clears the previous find and its clip first, as another find may be shown without the
    // overlay being hidden in between.
    clear();
    armoryObj = item;
    connect(&uic.show<UnearthAnim>(), &UnearthAnim::animComplete, this, &UALayout::reveal);
    showsInstructions = true;
    canOpen = true;
    showCaption();
}

void UALayout::onHidden()
{
    clear();
}

void UALayout::clear()
{
    // The timers stop before the clip goes, because advance() uses the clip without checking that
    // there is one.
    m_countdown.stop();
    m_countUp.stop();
    armoryObj = {};
    tapCnt = 0;
    canOpen = false;
    isRevealed = false;
    tokensTxt = "";
    moduleLayout.clear();
    uic.clear();
}

void UALayout::showCaption()
{
    // A token cache has its own caption whatever its rarity, and an unlisted rarity falls back to
    // the neutral one.
    const Caption caption =
        armoryObj.isTokenCache() ? tokenCaption : captions.value(armoryObj.rarity, neutralCaption);
    chestLbl = caption.text;
    captionColor = caption.colour;
    captionSize = caption.size;
}

void UALayout::dig()
{
    if (!uic.clip() || tapCnt >= dugOut)
        return;
    showsInstructions = false;
    // Each tap starts the 100 ms wait anew, so taps that come faster than that lose no progress.
    m_countdown.restart();
    advance(progressOfATap);
}

void UALayout::openMe()
{
    if (!canOpen)
        return;
    showsInstructions = false;
    // Cleared at once, so a second tap cannot start the opening again. From 0, seven steps of 15
    // reach 105 in about 350 ms.
    canOpen = false;
    m_countUp.start();
}

void UALayout::advance(int progress)
{
    tapCnt += progress;
    // The cast holds because open() puts an UnearthAnim, and no other clip, into `uic`.
    static_cast<UnearthAnim *>(uic.clip())->setPercentage(tapCnt);
    if (tapCnt >= dugOut) {
        m_countdown.stop();
        m_countUp.stop();
        canOpen = false;
    }
}

void UALayout::sinkBack()
{
    if (tapCnt > 0) {
        advance(-1);
        return;
    }
    m_countdown.stop();
    // Back at the start, the instructions return only if the quick opening has not been used.
    showsInstructions = canOpen;
}

void UALayout::reveal()
{
    if (armoryObj.isTokenCache())
        tokensTxt = "You have found " + armoryObj.amount + " Tokens!";
    else if (armoryObj.isArmour())
        itemID = moduleLayout.add<UAArmoryLayout>(armoryObj).myID;
    else
        itemID = moduleLayout.add<UAWeaponryLayout>(armoryObj).myID;
    isRevealed = true;
}

void UALayout::sellMe()
{
    CN.once(this, &UALayout::onSoldBack);
    CN.sendCall(remote::sellBack, m.gladiatorName, itemID, m.getHash());
}

void UALayout::exchangeMe()
{
    CN.once(this, &UALayout::onExchanged);
    CN.sendCall(remote::exchangeItem, m.gladiatorName, itemID, m.getHash());
}

void UALayout::onSoldBack(const CallResult &reply)
{
    m.updateGladiator(GladiatorRecord::of(reply));
    m.cacheBlocks(reply);
    close();
}

void UALayout::onExchanged(const CallResult &reply)
{
    // Handled like a sale first, which updates the model and closes this overlay, so that the new
    // find is shown after that. A reply without an item leaves it closed.
    onSoldBack(reply);
    if (const auto item = FoundItemRecord::of(reply))
        shell().showUA(*item);
}

#include "moc_UALayout.cpp"
