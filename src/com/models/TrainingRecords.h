#pragma once

#include "com/utils/CallResult.h"

/// A row of the FOLLOWERS block: one kind of follower.
struct FollowerRecord
{
    explicit FollowerRecord(const CallResult &row);

    /// How many of this kind the gladiator's list of "id:count" entries holds.
    double ownedIn(const QStringList &entries) const;

    QString id;
    QString name;
    double align_lvl;
    double cost;
    /// `cost` as the server wrote it.
    QString costText;
    bool paidInCoin;
    QString payout;
    QString benefit_1;
    bool unique;
};

/// A skill of the tree, as the server describes it.
struct SkillRecord
{
    explicit SkillRecord(const CallResult &row);

    /// The server may end the list of skills with an empty entry.
    static bool endsList(const CallResult &entry)
    {
        return entry.keys().isEmpty() && entry.text().isEmpty();
    }

    bool isUnlockedBy(double treePoints) const { return req_pts <= treePoints; }
    /// The name of its picture, unlocked or locked.
    QString picture(double treePoints) const;

    QString uid;
    QString name;
    QString desc;
    double pts;
    /// Infinite when the server gives no number.
    double req_pts;
    /// The entry as it came, for the skill's panel, which reads it as its own record.
    CallResult entry;
};

/// The skills of a reply in their order, up to the empty entry with which the server may end them.
QList<SkillRecord> skillsOf(const CallResult &reply);
