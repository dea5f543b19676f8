/*
 * Builds the skill tree from the server's skills and the points the player has spent. The
 * constructor makes a node for each known uid, and these nodes are reused for good. Each onLoad
 * asks for the skills; the reply counts the points, refreshes the nodes and groups them into tiers
 * by the points they require. Tiers are rebuilt only when that grouping changes. A tapped node
 * opens its skill through the shell.
 */
#include "com/views/progress/GladiatorSkillTreeLayout.h"

#include "com/models/TrainingRecords.h"
#include "com/views/kit/Format.h"
#include "com/views/kit/Theme.h"

namespace {

constexpr const char *skillUids[] = {
    "sk_altruist",  "sk_athletic", "sk_berserk",  "sk_blood",  "sk_brutal",      "sk_crit",
    "sk_defiance",  "sk_deny",     "sk_dmg",      "sk_dmgdef", "sk_dodge",       "sk_dual",
    "sk_exp",       "sk_focus",    "sk_fof",      "sk_forged", "sk_gift",        "sk_income",
    "sk_influence", "sk_ironwill", "sk_mercy",    "sk_mob",    "sk_offend",      "sk_paid",
    "sk_parry",     "sk_reddmg",   "sk_regen",    "sk_roar",   "sk_sac",         "sk_sidestep",
    "sk_sight",     "sk_spirit",   "sk_stalwart", "sk_str",    "sk_unforgiving", "sk_unyielding"};

// One point while still locked gives "Unlocks at 1 point in the tree". Zero or less gives "Open to
// all", whatever unlocked says.
QString tierCaption(double needed, bool unlocked)
{
    if (needed <= 0)
        return "Open to all";
    return (unlocked ? "Unlocked at " : "Unlocks at ") + Format::amount(needed)
           + (needed == 1 ? " point" : " points") + " in the tree";
}

} // namespace

GladiatorSkillTreeLayout::GladiatorSkillTreeLayout(QObject *parent)
    : Component(parent)
{
    for (const char *uid : skillUids) {
        auto *node = new ButtonSkillTreeLayout(this);
        connect(node, &ButtonSkillTreeLayout::tapped, this, [this, node] { viewSkill(*node); });
        m_nodes.insert(uid, node);
    }
    statPtsTxt.setBinding([this] {
        return Format::amount(m.currentSkillPoints)
               + (m.currentSkillPoints == 1 ? " skill point to spend" : " skill points to spend");
    });
    statPtsColor.setBinding(
        [this] { return m.currentSkillPoints > 0 ? Theme::green : Theme::white; });
    spentTxt.setBinding([this] { return Format::amount(ptsSpent) + " in the tree"; });
    connect(&tiers, &RowList::countChanged, this, [this] { nothingToTeach = tiers.count() == 0; });
    // An INCREASE_SKILL event runs onLoad again, so the tree catches up after a point is spent.
    shell().listen(CustomEvent::INCREASE_SKILL, this, &GladiatorSkillTreeLayout::onLoad);
}

void GladiatorSkillTreeLayout::onLoad()
{
    CN.once(this, &GladiatorSkillTreeLayout::onGetSkills);
    CN.sendCall(remote::getSkills);
}

void GladiatorSkillTreeLayout::onGetSkills(const CallResult &skillsObj)
{
    // Must come before the loop, which uses ptsSpent to choose each node's unlocked state and
    // picture.
    countPoints();
    Arrangement arrangement;
    QSet<QString> filled;
    for (const SkillRecord &skill : skillsOf(skillsObj)) {
        ButtonSkillTreeLayout *button = node(skill.uid);
        // Skips skills that have no node. Of records that share a uid the first wins, so that no
        // node lands in two tiers.
        if (!button || filled.contains(skill.uid))
            continue;
        filled.insert(skill.uid);
        button->myData = skill.entry;
        button->lbl = skill.name;
        button->posPts = skill.pts;
        button->unlocked = skill.isUnlockedBy(ptsSpent);
        button->picture = "assets/skills/" + skill.picture(ptsSpent);
        // The map keeps its keys sorted, so tiers come out from the fewest required points to the
        // most.
        arrangement[skill.req_pts].append(button);
    }
    // Building the same tiers anew would scroll the tree back to its top after each spend.
    if (arrangement != m_arrangement)
        arrange(arrangement);
}

void GladiatorSkillTreeLayout::countPoints()
{
    double total = 0;
    for (const QString &entry : *m.currentSkillsSpent) {
        // An entry is a uid and a count: "sk_crit:3" gives that node 3 points and adds 3 to the
        // total. Entries for unknown uids don't count.
        if (ButtonSkillTreeLayout *button = node(entry.section(':', 0, 0))) {
            button->spentPts = toNumber(entry.section(':', 1, 1));
            total += button->spentPts;
        }
    }
    // Assigned once with the full sum, so bindings on ptsSpent never see a partial total.
    ptsSpent = total;
}

void GladiatorSkillTreeLayout::arrange(const Arrangement &arrangement)
{
    m_arrangement = arrangement;
    QList<Component *> rows;
    for (auto entry = arrangement.begin(); entry != arrangement.end(); ++entry) {
        auto *tier = new SkillTier(&tiers);
        const double needed = entry.key();
        // Bound rather than set, because a spend that leaves the grouping unchanged builds no new
        // tiers. With 5 needed, the tier opens when ptsSpent goes from 4 to 5, and its caption
        // follows.
        tier->unlocked.setBinding([this, needed] { return needed <= ptsSpent; });
        tier->caption.setBinding([tier, needed] { return tierCaption(needed, tier->unlocked); });
        tier->nodes.show(entry.value());
        rows.append(tier);
    }
    tiers.show(rows);
}

void GladiatorSkillTreeLayout::viewSkill(const ButtonSkillTreeLayout &node)
{
    shell().showSkills(node.myData, ptsSpent, node.spentPts);
}

#include "moc_GladiatorSkillTreeLayout.cpp"
