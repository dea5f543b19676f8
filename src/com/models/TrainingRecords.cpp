#include "com/models/TrainingRecords.h"

#include <cmath>

FollowerRecord::FollowerRecord(const CallResult &row)
    : id(row["id"].text())
    , name(row["name"].text())
    , align_lvl(row["align_lvl"].number())
    , cost(row["cost"].number())
    , costText(row["cost"].text())
    , paidInCoin(row["cost_type"].text() == u"coin")
    , payout(row["payout"].text())
    , benefit_1(row["benefit_1"].text())
    , unique(row["unique"].text() == u"1")
{
}

double FollowerRecord::ownedIn(const QStringList &entries) const
{
    const qsizetype number = toInt(toNumber(id));
    return toNumber(entries.value(number - 1).section(':', 1, 1));
}

SkillRecord::SkillRecord(const CallResult &row)
    : uid(row["uid"].text())
    , name(row["name"].text())
    , desc(row["desc"].text())
    , pts(row["pts"].number())
    , req_pts(row["req_pts"].number())
    , entry(row)
{
    if (std::isnan(req_pts))
        req_pts = std::numeric_limits<double>::infinity();
}

QList<SkillRecord> skillsOf(const CallResult &reply)
{
    QList<SkillRecord> skills;
    for (const CallResult &entry : reply.rows()) {
        if (SkillRecord::endsList(entry))
            break;
        skills.emplaceBack(entry);
    }
    return skills;
}

QString SkillRecord::picture(double treePoints) const
{
    return uid + (isUnlockedBy(treePoints) ? ".png" : "_dis.png");
}
