#pragma once

#include "figure/AvatarHead.h"
#include "ui/clip/ClipHost.h"

/// A gladiator's portrait: their own face or else that of their class, crowned for the champion.
///
///     CHILD(DynamicHEAD, head)                    DynamicHEADForm { view: row.head }
///     head.show({name, clss, avatar, gender, vigor, vigorMax});
///
/// Either call show(), or set the fields and call createAvatar() or reload().
class DynamicHEAD : public QObject
{
    Q_OBJECT
    QML_VIEW
public:
    using QObject::QObject;

    struct Sitter
    {
        QString name;
        QString gladiatorClass;
        QString avatar;
        QString gender;
        double vigor = 0;
        double vigorMax = 0;
        /// Whether the face follows the player's live look and wounds instead of the above.
        bool useCharData = false;
    };

    void show(const Sitter &sitter);
    /// Shows the player as the Model has them.
    void showPlayer(bool live = true);

    void createAvatar();
    void reload() { createAvatar(); }
    /// The layout tells that it has put the portrait on display.
    Q_INVOKABLE void added();
    /// Null while the class picture shows.
    AvatarHead *av() const { return static_cast<AvatarHead *>(uic.clip()); }

    FIELD(QString, avatard)
    FIELD(QString, gender)
    FIELD(QString, gladiatorClass, "Slave")
    FIELD(bool, useCharData)
    FIELD(double, vigor)
    FIELD(double, vigorMax)
    FIELD(bool, crown)

    /// The head's offset and scale. It is never drawn larger than fits the layout's box.
    FIELD(int, myX)
    FIELD(int, myY, centredY)
    FIELD(double, myS, 1)
    FIELD(int, myW, 63)
    FIELD(int, myH, 74)

    /// How far the head and the crown lie from their places in the middle of the box.
    FIELD(QPointF, headShift)
    FIELD(QPointF, crownShift)
    FIELD(QString, classImage)
    CHILD(ClipHost, basic)
    CHILD(ClipHost, uic)

private:
    static constexpr int centredY = -15;

    void showClassPicture();

    QString m_picturedClass = "slave";
    QString m_headGender;
};
