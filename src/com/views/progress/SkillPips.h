#pragma once

#include <QColor>
#include <QList>

/// What a skill shows of its points: a row of pips and a glow.
struct SkillPips
{
    /// No skill shows more pips than this.
    static constexpr int mostShown = 10;

    /// One pip for each point that the skill can hold, lit for those that it does.
    static QList<bool> of(double most, double spent);
    /// A skill that holds points glows gold.
    static QColor glow(double spent);
};
