#pragma once

#include <QString>

// Checks on what players type.
namespace server {

bool swears(const QString &text);
/// A typed line as HTML that shows just what was typed, cut to a sensible length.
QString lineToHtml(const QString &text);

} // namespace server
