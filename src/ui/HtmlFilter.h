#pragma once

#include <QTextLayout>

struct FormattedText
{
    QString text; ///< Its lines are joined by '\n'.
    QList<QTextLayout::FormatRange> formats;
};

/// Reads HTML from anyone. Only b, i, u, br, p, ul, li and the colour of font have an effect;
/// other tags are dropped. What comes out is no longer markup, so it cannot load anything.
FormattedText filterHtml(QStringView html);
