#pragma once

#include <QStringList>

#include <array>

struct Style
{
    QString title;
    QString description;
};

inline constexpr int highestLudusLevel = 10;
using StyleTables = std::array<QList<Style>, highestLudusLevel + 1>;

/// The fixed tables of the Model.
struct RuleTables
{
    static const QStringList materialIds;

    static const QList<Style> trainingStyleArr;
    static const QList<Style> secondaryStyleArr;
    /// By a ludus's recruitment code.
    static const QStringList recruitMethodArr;
    /// By a ludus's fame-requirement code.
    static const QStringList fameReqArr;

    /// The backgrounds and the emblems of a crest.
    static const QStringList bgLogoArr;
    static const QStringList fgLogoArr;

    static const QStringList baseIconArr;
    static const QStringList symIconArr;
    static const QStringList midIconArr;
};

/// The name as the server keeps it: "mAxImUs" is "Maximus".
QString normalisedName(const QString &name);
