/*
 * Serves the calls that create a gladiator, open it for play with the day's reward, hand out
 * settings and texts, and store what the device reports. In create the checks come before the
 * first change; then a first gladiator goes through enrolPlayer and a later one through rebirth,
 * which carries the account over. A refusal leaves through refuseWith or require, and the lines
 * after one count on it not returning. The table at the end binds wire names to these functions.
 */
#include "server/features/Accounts.h"

#include "com/models/rules/Names.h"

#include "server/features/Boards.h"
#include "server/features/Bounties.h"
#include "server/features/Growth.h"
#include "server/features/Ludi.h"
#include "server/features/Settings.h"
#include "server/features/Words.h"
#include "server/wire/Procedure.h"
#include "server/wire/Records.h"

#include <QDateTime>
#include <QRegularExpression>

namespace server {
namespace {

constexpr Amount longestStreak = 5;
constexpr Seconds saleLength = 3 * day;

QString randomCode(Dice &dice, int length)
{
    // I, O, 0 and 1 are left out because they are easily confused when a code is copied by hand.
    // That leaves 32 characters.
    const QString letters = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    QString code;
    while (code.size() < length)
        code += letters[dice.between(0, letters.size() - 1)];
    return code;
}

// Call this only once the account has its transfer code, since the text quotes it. The category
// must stay "note", which is what keeps the post on the tribune when older ones are dropped.
void welcome(Call &call, Gladiator &gladiator)
{
    notify(call, gladiator,
           {.category = "note",
            .html = "Welcome to the sands! To take up this gladiator on another device, enter the "
                    "promo code <b>"
                    + gladiator.account.transferCode + "</b> there."});
}

Gladiator &rebirth(Call &call, const Gladiator &old, const QString &name, const QString &newClass)
{
    // A copy, because `old` refers to the stored gladiator that is removed below. The removal
    // comes before the enrolment so that the new gladiator may take the same name again.
    const Gladiator past = old;
    leaveLudus(call, call.world.gladiators.edit(past.name));
    takeBounty(call, past.name);
    call.world.gladiators.remove(past.name);

    Gladiator &gladiator = enrol(call, name, newClass);
    // The account moves over whole, with its codes, visit streak and linked id. Apart from it and
    // the tokens, nothing of the old gladiator is carried over here.
    gladiator.account = past.account;
    gladiator.rebornFrom = past.name;
    gladiator.tokens = past.tokens;
    welcome(call, gladiator);
    return gladiator;
}

// Key "0" holds "OK" here and the refusal word in create, so the caller finds the outcome in the
// same place either way.
Record created(const Call &call, const Gladiator &gladiator)
{
    Record reply = accepted(call, gladiator, catalogues(call, gladiator));
    reply["0"] = "OK";
    return reply;
}

// `rebornFrom` names the gladiator to give up; if nobody has that name, this is a first enrolment.
// Say Rufus is reborn as Magnus and the reply is lost: the repeated call finds no Rufus, but a
// Magnus who was reborn from Rufus, and gets the reply for him instead of NAMETAKEN.
Record create(Call &call, const QString &name, const QString &gladiatorClass,
              const QString &rebornFrom)
{
    const auto refuseName = [](const char *word) { refuseWith(Record{{"0", word}}); };
    const Gladiator *old = call.world.gladiators.find(rebornFrom);
    const Gladiator *namesake = call.world.gladiators.find(name);
    // There is no nonce, and a lost reply to a rebirth must not strand the player's tokens.
    if (namesake && !old && !rebornFrom.isEmpty() && namesake->rebornFrom == rebornFrom)
        return created(call, *namesake);
    if (!rules::isName(name, rules::gladiatorName) || !gladiatorClasses.contains(gladiatorClass)
        || (old && old->rival))
        refuseName("INVALID");
    if (swears(name))
        refuseName("SWEAR");
    // Chat and the lists show a name without its end blank, so a name with one would pass for
    // the name without it. The name rule allows no other blank at either end.
    if ((namesake && namesake != old) || name.endsWith(u' ')
        || QStringList{gameSender, hiddenSender}.contains(name, Qt::CaseInsensitive))
        refuseName("NAMETAKEN");

    return created(call, old ? rebirth(call, *old, name, gladiatorClass)
                             : enrolPlayer(call, name, gladiatorClass));
}

// Rewards the first load of a day. With a streak of 3, a visit the day after the last one at level
// 10 makes the streak 4 and gives 5 * 4 + 10 = 30 of one material and 4 common chests; after a
// missed day it would be 15 and 1. Comparing with >= also withholds the reward if the clock has
// gone back.
Record dailyReward(Call &call, Gladiator &gladiator)
{
    Account &account = gladiator.account;
    if (account.lastVisitDay >= call.today())
        return {{"logins", ""}, {"comms", ""}, {"comm_amt", ""}};

    const bool cameYesterday = account.lastVisitDay == call.today() - 1;
    account.visitStreak = cameYesterday ? std::min(account.visitStreak + 1, longestStreak) : 1;
    account.lastVisitDay = call.today();

    const QString material = call.dice.pick(commonMaterials + fineMaterials);
    const Amount amount = 5 * account.visitStreak + levelOf(gladiator);
    gladiator.materials[material] += amount;
    // The overlay shows the count of logins on a crate.
    gladiator.chests[Rarity::Common] += account.visitStreak;
    return {{"logins", account.visitStreak}, {"comms", material}, {"comm_amt", amount}};
}

// Tells whether this text was already shown today, and records it as shown. A new text therefore
// counts as unseen on the same day, and an old one does again the next day.
bool markMessageSeen(const Call &call, Gladiator &gladiator, const Ludus &ludus)
{
    const bool seenBefore =
        gladiator.messageSeen == ludus.message && gladiator.messageSeenDay == call.today();
    gladiator.messageSeen = ludus.message;
    gladiator.messageSeenDay = call.today();
    return seenBefore;
}

Record load(Call &call, const QString &name, const QString &gameCentreId, double /*clientTime*/)
{
    const bool hasId = !gameCentreId.isEmpty() && gameCentreId != u"-";
    const auto hasThisId = [&](const Gladiator &other) {
        return hasId && other.account.gameCentreId == gameCentreId;
    };
    // Null if no gladiator has this id. An empty id or "-" matches nobody, or all the gladiators
    // without one would match each other.
    const Gladiator *linked = call.world.gladiators.where(hasThisId).value(0);
    const Gladiator *found = name.isEmpty() ? linked : call.world.gladiators.find(name);
    if (found && found->rival)
        refuseWith(Record{{"ACCESS", Record{{"msg", "That gladiator serves another master."}}}});

    const Record access{{"msg", "OK"}};
    if (!found) {
        // A record without a name sends the player to the welcome screen.
        return {{"ACCESS", access},
                {"GLADIATOR", Record{{"upd_level", 0}}},
                {"TIMER", timerRecord(call, {})}};
    }

    Gladiator &gladiator = call.world.gladiators.edit(found->name);
    settle(call, gladiator);
    // An id that already belongs to a gladiator is not given to a second one, so that a load by id
    // alone stays unambiguous.
    if (hasId && !linked)
        gladiator.account.gameCentreId = gameCentreId;

    const Texts::News &news = content().texts.news;
    Record reply = catalogues(call, gladiator);
    reply["ACCESS"] = access;
    // Changes the gladiator as well as the reply, so it must run once for each load: a second call
    // would find today's visit recorded and return blanks.
    reply["DAILY"] = dailyReward(call, gladiator);
    reply["TIMER"] = timerRecord(call, gladiator);
    reply["ARENASEASON"] = lastSeasonRecord(call.world);
    reply["GAMEUPDATES"] =
        Rows{Record{{"id", news.id}, {"version", news.version}, {"msg", news.message}}};
    if (const Ludus *ludus = call.world.ludi.find(gladiator.ludus))
        reply["DAILYMSG"] = markMessageSeen(call, gladiator, *ludus) ? 1 : 0;
    return accepted(call, gladiator, reply);
}

Record localeTexts()
{
    Record texts;
    for (const auto &[key, text] : content().texts.locale.asKeyValueRange())
        texts[key] = text;
    texts.insert(ludusTexts());
    return texts;
}

Record gameSettings(Call &call)
{
    const Realm &realm = call.world.realm();
    // The date is that of the server's own time zone, as no other is given.
    const QDate end = QDateTime::fromSecsSinceEpoch(realm.seasonEnds).date();
    QStringList conscriptions;
    for (const auto &[coins, chance] : settings::conscriptions)
        conscriptions.append(tuple(coins, chance));

    const Record row{
        {"conscript", conscriptions.join(u',')},
        {"season_data", tuple(realm.season, end.year(), end.month(), end.day())},
        {"rdcst", settings::extraPicksPrice},
        {"ludus_cost", settings::ludusPrice},
        {"bounty_cost", settings::hiddenBountyPrice},
        {"show_sale", realm.seasonEnds - call.now <= saleLength ? 1 : 0},
        {"sale_title", content().texts.sale.title},
        {"sale_text", content().texts.sale.text},
        {"allow_facebook", 1},
        {"allow_extra_video", 1},
        {"offer_tokens", 1},
        {"use_offerwall", 1},
        {"force_show_on_load", ""},
        {"exchange_cost", ""},
        {"interstitial_ios_id", ""},
        {"interstitial_android_id", ""},
        {"ad_version", ""},
        {"required_app_version", ""},
        {"ios_update_url", ""},
        {"android_update_url", ""},
    };
    return {{"0", row}, {"UPDATED", outcome("OK")}, {"LOCALE", localeTexts()}};
}

Rows questions(Call &)
{
    return rowsOf(content().texts.faq, [](const Texts::Question &entry) {
        return Record{{"title", entry.question}, {"desc", entry.answer}, {"url", ""}};
    });
}

Record updateAvatar(Call &call, Gladiator &gladiator, const QString &look, const QString &gender)
{
    // Fourteen pairs with a comma and one without, at most 15 * 45 + 14 = 689 characters, which
    // bounds what is stored. \z is used because $ would also accept a line break at the end.
    static const QRegularExpression fifteenPairs(
        R"(\A(\w{1,20}:[\w.+\-]{1,24},){14}\w{1,20}:[\w.+\-]{1,24}\z)");
    require(fifteenPairs.match(look).hasMatch() && (gender == u"m" || gender == u"f"),
            "Nobody could look like that.");
    gladiator.avatar = look;
    gladiator.gender = gender;
    return accepted(call, gladiator);
}

Record markNewsRead(Call &, Gladiator &gladiator, const QString &id)
{
    // Only the id of the current news is kept, and once, so callers cannot make the list grow with
    // ids of their own.
    if (id == content().texts.news.id && !gladiator.account.newsRead.contains(id))
        gladiator.account.newsRead.append(id);
    return {{"UPDATED", outcome("OK")}};
}

// These three may come before there is a gladiator.

Record updateDevice(Call &call, const QString &name, const QString &report)
{
    constexpr qsizetype longestReport = 200;
    if (call.world.gladiators.find(name))
        call.world.gladiators.edit(name).account.device = report.left(longestReport);
    return {{"UPDATED", outcome("OK")}};
}

Record addToJournal(Call &call, const QString &name, const QString &text)
{
    constexpr qsizetype entriesKept = 20;
    constexpr qsizetype longestEntry = 20'000;
    // Names that belong to no gladiator share the journal with the empty name, so they create no
    // journals of their own.
    const QString owner = call.world.gladiators.find(name) ? name : QString();
    const Journal *kept = call.world.journals.find(owner);
    // The newest entry comes first: 19 earlier ones and the new one make the 20 that are kept.
    const QStringList earlier = kept ? kept->entries.mid(0, entriesKept - 1) : QStringList();
    call.world.journals.put({owner, QStringList{text.left(longestEntry)} + earlier});
    return {{"UPDATED", outcome("OK")}};
}

Record addHistory(Call &call, const QString &name, const QString &action, const QString &result)
{
    return addToJournal(call, name, action + u' ' + result);
}

} // namespace

Gladiator &enrolPlayer(Call &call, const QString &name, const QString &gladiatorClass)
{
    Gladiator &gladiator = enrol(call, name, gladiatorClass);
    Account &account = gladiator.account;
    // The random part has a fixed length, so codes with different ids always differ: id 17 may
    // give K7P17.
    account.promoCode = randomCode(call.dice, 3) + QString::number(gladiator.id);
    account.transferCode = randomCode(call.dice, 10);
    // The day of enrolment counts as the first visit, without a reward. A load on the next day
    // brings the first one, already with a streak of 2.
    account.lastVisitDay = call.today();
    account.visitStreak = 1;
    welcome(call, gladiator);
    return gladiator;
}

Procedures accountProcedures()
{
    // Of the calls without a nonce, a repeated updateReadUpdates or updateDevice leaves the same
    // state, while a repeated sendLog or addHistory adds another entry.
    return {
        {"createGladiator_2", create},
        {"getGladiatorInit_forge2", load},
        {"getZevaData", gameSettings},
        {"loadFAQs", questions},
        {"updateAvatar", updateAvatar},
        {"updateReadUpdates", markNewsRead, Nonce::None, ReplyUse::Ignored},
        {"updateDevice", updateDevice, Nonce::None, ReplyUse::Ignored},
        {"sendLog", addToJournal, Nonce::None, ReplyUse::Ignored},
        {"addHistory", addHistory, Nonce::None, ReplyUse::Ignored},
    };
}

} // namespace server
