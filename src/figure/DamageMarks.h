#pragma once

/// The wounds that a face shows. They add up as vigor falls.
struct DamageMarks
{
    bool bloodylip = false;
    bool bruising = false;
    bool blackeye = false;

    static DamageMarks at(double vigor, double maxVigor)
    {
        const double ratio = vigor >= maxVigor ? 1 : vigor / maxVigor;
        return {ratio < 0.99, ratio < 0.6, ratio < 0.3};
    }
};
