#pragma once

#include <QImage>

/// The item pictures and the parts of a crest, by their names.
namespace AssetBase {

inline constexpr QSize naturalSize(208, 208);

void init();

/// An item's picture file without its extension: its name here, and its label on the figure.
QString baseName(const QString &pictureFile);

/// The picture in `size` pixels. It is drawn once, and all who ask share its pixels.
QImage getBitmap(const QString &name, QSize size = naturalSize);
/// The picture with pixels of its own.
QImage getBitmap2(const QString &name, QSize size = naturalSize);

/// A crest such as "chainframe|gold-pile": the emblem over the background.
QImage getCrest(const QString &crest, QSize size = naturalSize);

} // namespace AssetBase
