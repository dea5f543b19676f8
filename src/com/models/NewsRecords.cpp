/*
 * Reads news posts and chat messages from reply rows and words their age for display, both from
 * one count of whole minutes between the row's timestamp and the caller's `now`, in seconds.
 */
#include "com/models/NewsRecords.h"

#include <cmath>

namespace {

constexpr int minutesPerHour = 60;
constexpr int hoursPerDay = 24;

/// A time ahead of this device's clock counts as now.
std::optional<int> minutesSince(double timestamp, double now)
{
    // Without a usable time there is no count, and both callers then return an empty text.
    if (timestamp == 0 || std::isnan(timestamp))
        return {};
    return std::max(toInt((now - timestamp) / 60), 0);
}

} // namespace

NewsPostRecord::NewsPostRecord(const CallResult &row)
    : id(row["id"].text())
    , attacker_id(row["attacker_id"].text())
    , category(row["category"].text())
    , desc(row["desc"].text())
    , timestamp_post(row["timestamp_post"].number())
{
}

QString NewsPostRecord::ageText(double now) const
{
    const std::optional<int> minutes = minutesSince(timestamp_post, now);
    if (!minutes)
        return {};
    const int hours = *minutes / minutesPerHour;
    // Whole hours are compared, longest span first: 49 and up give "Days ago", 25 to 48 "A day
    // past", while 24 still reads "24 hrs ago".
    if (hours > 2 * hoursPerDay)
        return "Days ago";
    if (hours > hoursPerDay)
        return "A day past";
    if (hours > 0)
        return hours == 1 ? "1 hr ago" : QString::number(hours) + " hrs ago";
    return *minutes == 0 ? "< 1 min ago" : QString::number(*minutes) + " min ago";
}

ChatMessageRecord::ChatMessageRecord(const CallResult &row)
    : id(row["id"].text())
    , character_id(row["character_id"].text())
    , desc(row["desc"].text())
    , timestamp_post(row["timestamp_post"].number())
{
}

QString ChatMessageRecord::ageText(double now) const
{
    const std::optional<int> minutes = minutesSince(timestamp_post, now);
    if (!minutes)
        return {};
    const int hours = *minutes / minutesPerHour;
    // The bounds are inclusive here, unlike those for news: 24 hours already gives "A Day Past",
    // 48 "Days Ago".
    if (hours >= 2 * hoursPerDay)
        return "Days Ago";
    if (hours >= hoursPerDay)
        return "A Day Past";
    // 135 minutes leave 15 beyond 2 hours: "2hrs, 15 min ago".
    const QString rest = QString::number(*minutes % minutesPerHour) + " min ago";
    return hours > 0 ? QString::number(hours) + "hrs, " + rest : rest;
}
