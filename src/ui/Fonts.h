#pragma once

#include <QFont>

/// The two embedded fonts, which the widgets know by these names.
namespace Fonts {

inline const QString title = "CreativeBlockBBBold";
inline const QString text = "CreativeBlockBB";

/// Unhinted, so that a text takes the same room at every scale.
QFont font(const QString &name, int pixelSize, bool bold);

} // namespace Fonts
