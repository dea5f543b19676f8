#pragma once

#include "com/utils/CallResult.h"

#include <QMap>

/// The six buildings of a ludus.
namespace buildings {

inline const QString mainHall = "ludus";
inline const QStringList ids{mainHall, "institute", "gym", "track", "quarters", "messhall"};

/// "Mess Hall" for "messhall".
QString titleOf(const QString &id);

} // namespace buildings

enum class LudusRole { Lanista, Elder, Member };

/// A ludus in full: row 0 of the reply that loads it.
struct LudusDetailsRecord
{
    enum Recruitment { Open, OnRequest, Closed };

    explicit LudusDetailsRecord(const CallResult &row = {});

    QString crest() const { return bg + '|' + fg; }
    double hallLevel() const { return levels.value(buildings::mainHall); }
    LudusRole roleOf(const QString &gladiator) const;

    QString name;
    QString fame;
    QString bg;
    QString fg;
    QString desc;
    QString ludus_msg;
    /// By building id.
    QMap<QString, double> levels;
    /// A code that is not known counts as closed.
    Recruitment recruitment;
    /// "7/12": how many there are, and may be.
    QString members;
    QStringList members_officers;
    QString lanista;
    /// By material id.
    QMap<QString, double> stockpile;
    /// The offensive and the defensive perk, as places in their tables.
    int style1;
    int style2;
};

/// A ludus as the finder lists it.
struct LudusListRecord : LudusDetailsRecord
{
    explicit LudusListRecord(const CallResult &row);

    int level_req;
    /// A place in the table of fame steps.
    int fame_req;
    int iconB;
    int iconF;
    int iconS;
};

/// A row of the MEMBERS block.
struct LudusMemberRecord
{
    explicit LudusMemberRecord(const CallResult &row);

    QString name;
    QString fame;
    double rank;
    QString donations;
    QString clss;
    QString avatar;
    QString gender;
};

/// A row of the BUILDING block: what the first level of a building costs.
struct BuildingCostRecord
{
    explicit BuildingCostRecord(const CallResult &row);

    static std::optional<BuildingCostRecord> find(const CallResult &block, const QString &id);

    /// Each of the twelve building materials, with its amount.
    QList<std::pair<QString, double>> amounts;
};
