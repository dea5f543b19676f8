/*
 * Lets the player add points to one skill and sends them as a single request. open() loads the
 * skill and resets the count, step() moves tempPts and spentPts together, and the bindings derive
 * the pips, texts, colours and button states from them. takeAction() sends tempPts and closes the
 * popup, and the reply updates the gladiator and announces the change.
 */
#include "com/views/progress/SkillViewLayout2.h"

#include "com/models/ChangeReply.h"
#include "com/models/TrainingRecords.h"
#include "com/views/kit/Format.h"
#include "com/views/kit/Theme.h"

SkillViewLayout2::SkillViewLayout2(QObject *parent)
    : Overlay(parent)
{
    pips.setBinding([this] { return SkillPips::of(posPts, spentPts); });
    glow.setBinding([this] { return SkillPips::glow(spentPts); });
    pointsColor.setBinding([this] { return tempPts > 0 ? Theme::green : Theme::white; });
    pointsTxt.setBinding([this] { return Format::outOf(spentPts, posPts); });
    // step() checks no limits itself, so this binding and the next keep it in range. With 3 of 5
    // points spent and 1 free, one step is possible, after which tempPts equals totalPts.
    inc.enabled.setBinding([this] { return spentPts < posPts && tempPts < totalPts; });
    // Only points added during this opening can be taken back.
    dec.enabled.setBinding([this] { return tempPts > 0; });
    bttn._bttnLabel.setBinding([this] { return QString(tempPts > 0 ? "CONFIRM" : "CLOSE"); });
    bttn._bttnColor.setBinding([this] { return QString(tempPts > 0 ? "green" : "red"); });
    statusTxt.setBinding([this] { return status(); });
    connect(&inc, &DynamicSQ::tapped, this, [this] { step(1); });
    connect(&dec, &DynamicSQ::tapped, this, [this] { step(-1); });
    connect(&bttn, &DynamicSQ::tapped, this, &SkillViewLayout2::takeAction);
}

void SkillViewLayout2::open(const CallResult &record, double treePoints, double skillPoints)
{
    const SkillRecord skill(record);
    myID = skill.uid;
    lbl = skill.name;
    desc = skill.desc;
    skimg = "assets/dynskills/" + skill.picture(treePoints);
    unlocked = skill.isUnlockedBy(treePoints);
    m_pointsToUnlock = skill.req_pts - treePoints;
    posPts = skill.pts;
    spentPts = skillPoints;
    tempPts = 0;
    // With a total of 0 the plus button stays off, so a locked skill needs no check of its own
    // there.
    totalPts = unlocked && m.currentSkillPoints > 0 ? *m.currentSkillPoints : 0;
}

void SkillViewLayout2::step(int points)
{
    tempPts += points;
    spentPts += points;
}

void SkillViewLayout2::takeAction()
{
    if (tempPts > 0) {
        CN.once(this, &SkillViewLayout2::onNodeSkills);
        CN.sendCall(remote::updateSkillPts, m.gladiatorName, myID, tempPts, m.getHash());
    }
    close();
}

void SkillViewLayout2::onNodeSkills(const CallResult &reply)
{
    const ChangeReply spent = ChangeReply::of(reply);
    // The skill tree's refusal alone is written in lower case.
    if (spent.outcome.status == u"failed")
        return;
    m.updateGladiator(spent.gladiator, true);
    dispatchEvent(CustomEvent::INCREASE_SKILL);
}

QString SkillViewLayout2::status() const
{
    if (!unlocked)
        return "Spend " + Format::amount(m_pointsToUnlock) + " more in the tree to unlock it.";
    // The test of tempPts limits this to a skill that was full at the opening. One that is filled
    // just now still shows the points left.
    if (tempPts == 0 && spentPts >= posPts)
        return "You have mastered this skill.";
    return "Skill points left: " + Format::amount(totalPts - tempPts);
}

#include "moc_SkillViewLayout2.cpp"
