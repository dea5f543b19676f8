#pragma once

#include <QString>

// Checks on what players type.
namespace server {

/// Letters and digits with single blanks, hyphens or apostrophes between them. Names travel in
/// lists joined by "," and ":" and inside HTML, so they can hold nothing else.
bool isWellFormedName(const QString &name, qsizetype longest);
bool swears(const QString &text);
/// A typed line as HTML that shows just what was typed, cut to a sensible length.
QString lineToHtml(const QString &text);

} // namespace server
