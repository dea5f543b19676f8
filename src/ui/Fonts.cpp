/*
 * Builds fonts from the files embedded under :/fonts, which the first call registers.
 */
#include "ui/Fonts.h"

#include <QDir>
#include <QFontDatabase>

QFont Fonts::font(const QString &name, int pixelSize, bool bold)
{
    [[maybe_unused]] static const bool loaded = [] {
        for (const QFileInfo &file : QDir(":/fonts").entryInfoList())
            QFontDatabase::addApplicationFont(file.filePath());
        return true;
    }();

    QFont font(name == title ? "Averia Serif GWF" : "Cabin");
    // Qt refuses a pixel size of zero or less, so a tiny scale still gives 1.
    font.setPixelSize(std::max(pixelSize, 1));
    // The title is bold whatever the caller asks.
    font.setWeight(bold || name == title ? QFont::Bold : QFont::Medium);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}
