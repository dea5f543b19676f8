#include "com/models/ShellRecords.h"

namespace {

bool isCompleteLoad(const CallResult &reply, const GladiatorRecord &gladiator)
{
    if (!reply["TIMER"].present() || !gladiator.isRecord)
        return false;
    // Only a record without any name says that the gladiator is gone; an empty one is garbled.
    return !gladiator.hasName
           || (!gladiator.name.isEmpty() && reply["DAILY"].present()
               && reply["GAMEUPDATES"].row(0).present());
}

} // namespace

NewsItemRecord::NewsItemRecord(const CallResult &row)
    : id(row["id"].text())
    , version(row["version"].text())
    , msg(row["msg"].text())
{
}

GladiatorLoadRecord::GladiatorLoadRecord(const CallResult &reply)
    : hasAccess(reply["ACCESS"].present())
    , access(reply["ACCESS"]["msg"].text())
    , gladiator(GladiatorRecord::of(reply))
    , complete(isCompleteLoad(reply, gladiator))
    , ludus(reply["LUDUS"].row(0))
    , dailyMsgUnseen(reply["DAILYMSG"].text() == u"0")
    , arenaSeason(reply["ARENASEASON"])
    , timers(reply["TIMER"])
    , enduranceLeft(timers["endurance"].text())
    , daily(reply["DAILY"])
    , dailyLogins(daily["logins"].text())
    , news(reply["GAMEUPDATES"].row(0))
{
}

ServerSettingsRecord::ServerSettingsRecord(const CallResult &reply)
    : usable(reply["UPDATED"].present() && !OutcomeBlock::of(reply).failed()
             && reply.row(0).present())
    , locale(reply["LOCALE"])
    , settings(reply.row(0))
    , offerTokens(settings["offer_tokens"].text())
    , showSale(settings["show_sale"].text() == u"1")
    , saleTitle(settings["sale_title"].text())
    , saleText(settings["sale_text"].text())
    , requiredAppVersion(settings["required_app_version"].text())
    , requiredVersionNumber(settings["required_app_version"].number())
    , iosUpdateUrl(settings["ios_update_url"].text())
    , androidUpdateUrl(settings["android_update_url"].text())
{
}

LevelUpRecord::LevelUpRecord(const CallResult &reply)
    : outcome(OutcomeBlock::of(reply))
    , ludus(reply["LUDUS"].row(0))
    , gladiator(GladiatorRecord::of(reply))
    , level(reply["GLADIATOR"]["upd_level"].text())
{
}

GladiatorStatsRecord::GladiatorStatsRecord(const CallResult &reply)
    : arena(reply["ARENA"])
{
}
