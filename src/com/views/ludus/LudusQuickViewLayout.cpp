/*
 * Turns a ludus record into the texts of a small card. onReload() reads the record and copies its
 * fields, and recruitSentence() words the recruitment state, adding the entry requirements unless
 * the ludus is closed.
 */
#include "com/views/ludus/LudusQuickViewLayout.h"

namespace {

// Joins the level and fame demands and leaves out one that is zero or less. A level_req of 10 with
// a fame label of "500" gives " who are level 10+ and 500+ fame"; with neither the clause is
// empty. The leading space lets it follow the sentence directly.
QString requirementClause(const LudusListRecord &ludus)
{
    const QString fame = Model::fameReqArr.value(ludus.fame_req) + "+ fame";
    if (ludus.level_req <= 0)
        return ludus.fame_req > 0 ? " who have " + fame : QString();
    return " who are level " + QString::number(ludus.level_req) + '+'
           + (ludus.fame_req > 0 ? " and " + fame : QString());
}

QString recruitSentence(const LudusListRecord &ludus)
{
    if (ludus.recruitment == LudusListRecord::Closed)
        return ludus.name + " is not currently recruiting.";
    return ludus.name
           + (ludus.recruitment == LudusListRecord::Open
                  ? " is currently recruiting Gladiators"
                  : " is currently accepting REQUESTS from Gladiators")
           + requirementClause(ludus) + '.';
}

} // namespace

void LudusQuickViewLayout::onReload(const CallResult &myData)
{
    const LudusListRecord ludus(myData);
    ludusName = ludus.name;
    ludusLogo = ludus.crest();
    ludusFame = ludus.fame;
    fameTxt = "Fame: " + ludus.fame;
    ludusMembers = "Members: " + ludus.members;
    ludusDesc = ludus.desc;
    recruitText = recruitSentence(ludus);
    iconB = ludus.iconB;
    iconF = ludus.iconF;
    iconS = ludus.iconS;
}

#include "moc_LudusQuickViewLayout.cpp"
