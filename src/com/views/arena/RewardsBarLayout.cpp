/*
 * Counts down to the end of the season and lists its prizes. The constructor reads the final date
 * and builds the prize texts once, and from then on the repeating timer has updateTime() rewrite
 * the four time texts. The rank and the button's sign follow their sources through bindings.
 */
#include "com/views/arena/RewardsBarLayout.h"

#include "com/models/rules/Fights.h"
#include "com/views/kit/Format.h"
#include "platform/Platform.h"

namespace {

QString twoDigits(qint64 number)
{
    return QString::number(number).rightJustified(2, '0');
}

QVariantList listPrizes()
{
    QVariantList prizes;
    for (const rules::SeasonPrize &prize : rules::seasonPrizes) {
        const QString places =
            prize.firstPlace == prize.lastPlace
                ? QString("Rank %1").arg(prize.firstPlace)
                : QString("Ranks %1-%2").arg(prize.firstPlace).arg(prize.lastPlace);
        prizes.append(QVariantMap{{"rank", prize.firstPlace},
                                  {"places", places},
                                  {"tokens", QString("%1 tokens").arg(prize.tokens)},
                                  {"chests", QString("%1 chests").arg(prize.chests)}});
    }
    return prizes;
}

} // namespace

RewardsBarLayout::RewardsBarLayout(QObject *parent)
    : Component(parent)
{
    const auto item = [this](int index) { return m.seasonData->value(index).toInt(); };
    // The items 1, 2 and 3 are year, month and day, and the season ends as that day starts in
    // local time. A missing item reads as 0, which makes the date invalid and leaves the texts at
    // "--".
    finalDate = QDate(item(1), item(2), item(3)).startOfDay();
    prizes = listPrizes();
    rankText.setBinding([this] { return "Your rank: " + Format::rank(m.currentRank); });
    bttn.plusOrMinus.setBinding([this] { return QString(showsRewards ? "minus" : "plus"); });
    connect(&bttn, &DynamicSQ::tapped, this, &RewardsBarLayout::expandRewards);
    timer.start();
}

void RewardsBarLayout::updateTime()
{
    using namespace std::chrono;
    if (!finalDate.isValid())
        return;
    const auto left = milliseconds(finalDate.toMSecsSinceEpoch()) - platform().clock->now();
    if (left <= 0ms)
        return;
    // With 93,784 seconds left, the texts become "01", "02", "03" and "04": each remainder drops
    // the larger units before the division.
    daysText = twoDigits(left / 24h);
    hoursText = twoDigits(left % 24h / 1h);
    minsText = twoDigits(left % 1h / 1min);
    secsText = twoDigits(left % 1min / 1s);
}

void RewardsBarLayout::expandRewards()
{
    showsRewards = !showsRewards;
}

#include "moc_RewardsBarLayout.cpp"
