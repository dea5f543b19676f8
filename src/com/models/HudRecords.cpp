/*
 * Turns a help row, the daily reward block and the name choice reply into typed structs,
 * converting every field once, when the struct is built.
 */
#include "com/models/HudRecords.h"

FaqRecord::FaqRecord(const CallResult &row)
    : title(row["title"].text())
    , desc(row["desc"].text())
    , url(row["url"].text())
{
}

DailyRewardRecord::DailyRewardRecord(const CallResult &block)
    : logins(block["logins"].integer())
    , comms(block["comms"].text())
    , comm_amt(block["comm_amt"].integer())
{
}

NameChoiceReply::NameChoiceReply(const CallResult &reply)
    : outcome(reply.row(0).text())
    , gladiator(GladiatorRecord::of(reply))
{
}
