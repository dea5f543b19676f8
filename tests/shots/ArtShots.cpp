/*
 * Draws the game's pictures at a common size and gathers them on contact sheets, one for each art
 * folder. A second test does the same for the screens found in build/shots, so it shows only those
 * saved before it runs.
 */
#include "Sheet.h"
#include "support/GameTest.h"
#include "ui/Art.h"

#include <QCoreApplication>
#include <QDir>

using ArtShots = GameTest;

TEST_F(ArtShots, EveryPictureByFamily)
{
    constexpr QSize pictureSize{360, 360};
    // Only the folders that the art is drawn into tell the families apart.
    const QDir art(QCoreApplication::applicationDirPath() + "/../art");
    for (const QFileInfo &family : art.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        Sheet sheet({150, 150}, 12);
        for (const QFileInfo &file : QDir(family.filePath()).entryInfoList({"*.svg"})) {
            const QString name = file.baseName();
            // A picture of 720 by 360 is drawn at 360 by 180, and the sheet then shrinks it to 150
            // by 75.
            const QSize size =
                Art::naturalSize(name).scaled(pictureSize, Qt::KeepAspectRatio).toSize();
            const QImage picture = Art::draw(name, size);
            saveShot("art/" + name, picture);
            sheet.add(name, picture);
        }
        sheet.save("sheets/art_" + family.fileName());
    }
}

TEST(ContactSheet, Screens)
{
    constexpr QSize screenSize{640, 1040};
    Sheet sheet(screenSize / 2.5, 12);
    // Folders below build/shots are not entered. Files of another size, or that cannot be read,
    // are passed over.
    for (const QFileInfo &file : QDir(SOURCE_DIR "build/shots").entryInfoList({"*.png"})) {
        if (const QImage shot(file.filePath()); shot.size() == screenSize)
            sheet.add(file.baseName(), shot);
    }
    sheet.save("sheets/screens");
}
