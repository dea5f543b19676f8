/*
 * Shows one gladiator's profile and sends what the player does with it. open() works out which
 * buttons the player sees, then reload() blanks the old profile and either takes a record held in
 * the model or asks the server; both ways end in fill(). The constructor's bindings switch the
 * title from the name looked up to the record's once isFilled is set. Lookups, posts and orders
 * each have a CallNode of their own, so their replies do not mix.
 */
#include "com/views/arena/ViewEnemyLayout.h"

#include "com/models/ArenaReplies.h"
#include "com/models/rules/Fights.h"
#include "com/views/arena/GladiatorRow.h"
#include "com/views/kit/Format.h"
#include "com/views/kit/Theme.h"

namespace {

constexpr double headScale = 0.15;
constexpr QRgb unmarkedColor = 0xF79548;
constexpr int doctoreEntry = 21;

QString specLine(QString spec, const QString &followers)
{
    // The entry has the form "key:count", and the part after the first colon is the number wanted.
    // The negated test below also turns down NaN, which a plain "less than 1" would let through.
    const double doctores = toNumber(splitList(followers).value(doctoreEntry).section(':', 1, 1));
    if (!(doctores >= 1))
        return {};
    const QString guide = "Victorinus";
    if (const qsizetype at = spec.indexOf(guide); at >= 0)
        spec.replace(at, guide.size(), "The Doctore");
    return '\'' + spec + '\'';
}

} // namespace

ViewEnemyLayout::ViewEnemyLayout(QObject *parent)
    : Overlay(parent)
{
    head.myS = headScale;
    bttnMark._bttnType = "wanted";
    bttnPost.enabled = false;
    // The marks may change while the profile is open, so the button and the name colour follow the
    // list and not just the record.
    m_followMarks = m.marksList.addNotifier([this] { showMark(); });
    lookUpText.setBinding([this] {
        return isUnknown ? QString("No gladiator of that name walks these lands.")
                         : QString("The scribes are searching their scrolls...");
    });
    titleName.setBinding([this] { return isFilled ? *gladiatorname : *enemyGladiator; });
    titleColor.setBinding([this] { return isFilled ? *nameColor : Theme::gold; });
    showsMark.setBinding([this] { return isFilled && isMarked; });
    levelLine.setBinding([this] { return "Level " + lvlTxt + ' ' + head.gladiatorClass; });
    fameText.setBinding([this] { return Format::amount(_fame) + " fame"; });
    hasLudus.setBinding([this] { return !enemyLudus->isEmpty(); });

    connect(&bttnAttack, &DynamicSQ::tapped, this, &ViewEnemyLayout::attack);
    connect(&bttnMark, &DynamicSQ::tapped, this, [this] { shell().showBounty(enemyGladiator); });
    connect(&commentField, &TextField::edited, this, [this] { bttnPost.enabled = true; });
    connect(&bttnPost, &DynamicSQ::tapped, this, &ViewEnemyLayout::post);
    connect(&bttnLead, &DynamicSQ::tapped, this, [this] { updateMember("lead"); });
    connect(&bttnPromote, &DynamicSQ::tapped, this, [this] { updateMember("promote"); });
    connect(&bttnDemote, &DynamicSQ::tapped, this, [this] { updateMember("demote"); });
    connect(&bttnOust, &DynamicSQ::tapped, this, [this] { updateMember("oust"); });
}

void ViewEnemyLayout::open(const QString &name, bool hideAttack)
{
    const bool isPlayer = name == *m.gladiatorName;
    // The lanista is nobody's subordinate, so no order is ever offered about them. Elder and plain
    // member exclude each other, which keeps "demote" and "promote" from showing together.
    const bool isSubordinate = !isPlayer && name != *m.lanista;
    const bool isElder = isSubordinate && m.chkLudusElders(name);
    const bool isMember = isSubordinate && !isElder && m.chkLudusMember(name);
    // The orders that the player's own rank allows: the lanista gives them all, an elder may
    // only oust a plain member, and a plain member gives none.
    const bool leads = !m.gladiatorName->isEmpty() && *m.lanista == *m.gladiatorName;
    const bool isOfficer = leads || m.chkLudusElders(m.gladiatorName);
    bttnAttack.visible = bttnMark.visible = !isPlayer && !hideAttack;
    bttnDemote.visible = bttnLead.visible = isElder && leads;
    bttnPromote.visible = isMember && leads;
    bttnOust.visible = isMember && isOfficer;
    // Two buttons stand for all four: "lead" shows exactly when "demote" does, and "promote" never
    // shows without "oust", since whoever leads is an officer too.
    hasOrders = bttnDemote.visible || bttnOust.visible;
    reload(name);
}

void ViewEnemyLayout::reload(const QString &name)
{
    enemyGladiator = name;
    // Both flags fall before the new record is sought, so the title goes back to the name looked
    // up and lookUpText says that the search is on.
    isFilled = isUnknown = false;
    gladiatorname = lvlTxt = vicLbl = commentField.text = "";
    showCounters(GladiatorRecord());

    if (m.holdViewEnemy) {
        const GladiatorRecord held = m.takeViewEnemyRecord();
        // A lookup from an earlier opening may still be under way; without this its reply would
        // overwrite the held record.
        m_lookUp.reset();
        fill(held);
    } else {
        m_lookUp.emplace(this).once(this, &ViewEnemyLayout::onLookUp);
        m_lookUp->sendCall(remote::getGladiatorData, name);
    }
}

void ViewEnemyLayout::onLookUp(const CallResult &reply)
{
    fill(GladiatorRecord(reply));
}

void ViewEnemyLayout::fill(const GladiatorRecord &record)
{
    isUnknown = record.name.isEmpty();
    // isFilled stays false here, so the title keeps the name that was asked for and lookUpText
    // changes to the "no gladiator" text.
    if (isUnknown)
        return;

    gladiatorname = record.title.isEmpty() ? record.name : record.name + ", " + record.title;
    lvlTxt = toText(record.level);
    vicLbl = specLine(record.spec, m.followersList);
    showCounters(record);
    showMark();
    head.show(
        {record.name, record.clss, record.avatar, record.gender, record.vigor, record.vigor_max});
    enemyLudus = record.ludus;
    // Background and foreground are joined by a bar, as in "bg|fg"; without a ludus the logo is
    // empty.
    ludusLogo = enemyLudus->isEmpty() ? QString() : record.ludus_bg + '|' + record.ludus_fg;
    // Set last, so that the bindings turn to the record's fields when these already hold their new
    // values.
    isFilled = true;
}

void ViewEnemyLayout::showCounters(const GladiatorRecord &record)
{
    // Fame below zero shows as 0. NaN does too, because std::max returns its first argument when
    // the comparison fails.
    _fame = std::max(0.0, record.fame);
    _arenaRanking = record.rank;
    _fightsWon = record.win;
    _fightsLost = record.loss;
    _kills = record.kills;
    _deaths = record.deaths;
    _duelsWon = record.duels_won;
    _duelsLost = record.duels_lost;
}

void ViewEnemyLayout::showMark()
{
    const QStringList marks = splitList(m.marksList);
    isMarked = marks.contains(*enemyGladiator);
    bttnMark._bttnLabel = isMarked ? "UNMARK" : "MARK";
    // At the limit of marks no new one can be set, but a marked gladiator can still be unmarked.
    bttnMark.enabled = isMarked || marks.size() < rules::mostMarks;
    nameColor = QColor(isMarked ? markedColor : unmarkedColor);
}

void ViewEnemyLayout::attack()
{
    shell().hideChat();
    close();
    // The duels screen is already open, so it is told to start the fight itself; from any other
    // screen the shell goes to the duel.
    if (*m.currentScreen == u"[class ArenaDuelsView]")
        shell().activeScreen()->dispatchEvent(CustomEvent::INIT_COMBAT, {*enemyGladiator});
    else
        shell().goToDuel(enemyGladiator);
}

void ViewEnemyLayout::post()
{
    m_posting.once(this, &ViewEnemyLayout::onPost);
    m_posting.sendCall(remote::addTribunePost, enemyGladiator, m.gladiatorName, "chat",
                       commentField.text);
}

void ViewEnemyLayout::onPost(const CallResult &reply)
{
    if (OutcomeBlock::of(reply).failed()) {
        shell().showAlert("Not Posted...", "Your words did not reach this gladiator's tribune.");
        return;
    }
    // The text is cleared only after a post that went through, so a failed one can be sent again.
    // The button is disabled after the field, in case clearing it reports an edit.
    commentField.text = "";
    bttnPost.enabled = false;
}

void ViewEnemyLayout::updateMember(const QString &action)
{
    m_ordering.once(this, &ViewEnemyLayout::onMemberUpdated);
    m_ordering.sendCall(remote::ludusUpdateMember, m.gladiatorName, enemyGladiator, enemyLudus,
                        action);
}

void ViewEnemyLayout::onMemberUpdated(const CallResult &reply)
{
    const MemberOrderReply order(reply);
    if (order.outcome.failed()) {
        shell().showAlert("Order Refused...", "The ludus did not carry out your order.");
        return;
    }
    // The ludus is updated before the profile reopens, because open() decides on the buttons from
    // the elders and members in the model.
    m.updateLudus(order.ludus, Model::Crest::Keep);
    close();
    // Passes a copy, since reload() writes enemyGladiator while it still has the name to send.
    shell().showEnemy(QString(enemyGladiator));
    m.setReloadLudus(true);
}

void ViewEnemyLayout::viewLudus()
{
    visitLudus(this, enemyLudus);
}

#include "moc_ViewEnemyLayout.cpp"
