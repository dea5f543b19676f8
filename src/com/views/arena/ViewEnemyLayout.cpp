#include "com/views/arena/ViewEnemyLayout.h"

#include "com/models/Outcome.h"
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
    hasOrders = bttnDemote.visible || bttnOust.visible;
    reload(name);
}

void ViewEnemyLayout::reload(const QString &name)
{
    enemyGladiator = name;
    isFilled = isUnknown = false;
    gladiatorname = lvlTxt = vicLbl = commentField.text = "";
    showCounters({});

    if (m.holdViewEnemy) {
        const CallResult held = m.takeViewEnemyRecord();
        m_lookUp.reset();
        fill(held);
    } else {
        m_lookUp.emplace(this).once(this, &ViewEnemyLayout::fill);
        m_lookUp->sendCall(remote::getGladiatorData, name);
    }
}

void ViewEnemyLayout::fill(const CallResult &record)
{
    const QString name = record["upd_name"].text();
    isUnknown = name.isEmpty();
    if (isUnknown)
        return;

    const QString title = record["upd_title"].text();
    gladiatorname = title.isEmpty() ? name : name + ", " + title;
    lvlTxt = record["upd_level"].text();
    vicLbl = specLine(record["upd_spec"].text(), m.followersList);
    showCounters(record);
    showMark();
    head.show({name, record["upd_class"].text(), record["upd_avatar"].text(),
               record["upd_gender"].text(), record["upd_vigor"].number(),
               record["upd_vigor_max"].number()});
    enemyLudus = record["upd_ludus"].text();
    ludusLogo = enemyLudus->isEmpty()
                    ? QString()
                    : record["upd_ludus_bg"].text() + '|' + record["upd_ludus_fg"].text();
    isFilled = true;
}

void ViewEnemyLayout::showCounters(const CallResult &record)
{
    _fame = std::max(0.0, record["upd_fame"].number());
    _arenaRanking = record["upd_rank"].number();
    _fightsWon = record["upd_win"].number();
    _fightsLost = record["upd_loss"].number();
    _kills = record["upd_kills"].number();
    _deaths = record["upd_deaths"].number();
    _duelsWon = record["upd_duels_won"].number();
    _duelsLost = record["upd_duels_lost"].number();
}

void ViewEnemyLayout::showMark()
{
    const QStringList marks = splitList(m.marksList);
    isMarked = marks.contains(*enemyGladiator);
    bttnMark._bttnLabel = isMarked ? "UNMARK" : "MARK";
    bttnMark.enabled = isMarked || marks.size() < rules::mostMarks;
    nameColor = QColor(isMarked ? markedColor : unmarkedColor);
}

void ViewEnemyLayout::attack()
{
    shell().hideChat();
    close();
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
    if (hasFailed(reply["UPDATED"])) {
        shell().showAlert("Not Posted...", "Your words did not reach this gladiator's tribune.");
        return;
    }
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
    if (hasFailed(reply["UPDATED"])) {
        shell().showAlert("Order Refused...", "The ludus did not carry out your order.");
        return;
    }
    m.updateLudus(reply["LUDUS"].row(0), Model::Crest::Keep);
    close();
    shell().showEnemy(QString(enemyGladiator));
    m.setReloadLudus(true);
}

void ViewEnemyLayout::viewLudus()
{
    visitLudus(this, enemyLudus);
}

#include "moc_ViewEnemyLayout.cpp"
