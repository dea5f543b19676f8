#pragma once

#include "com/utils/CallNode.h"
#include "com/views/avatar/ColorPicker.h"
#include "com/views/kit/DynamicSQ.h"
#include "com/views/kit/Overlay.h"
#include "ui/clip/ClipHost.h"

/// The avatar editor. It changes CharData as the player goes, so that every live face follows;
/// closing it brings back the stored look.
class AvatarLayout : public Overlay
{
    Q_OBJECT
    QML_VIEW
public:
    explicit AvatarLayout(QObject *parent);

    /// Loads the stored look, or that of the class when there is none.
    void setUp();
    Q_INVOKABLE void selectGender(const QString &chosen);
    void goback() { choosingGender = true; }
    Q_INVOKABLE void nextArea() { stepArea(1); }
    Q_INVOKABLE void prevArea() { stepArea(-1); }
    Q_INVOKABLE void nextChoice() { stepChoice(true); }
    Q_INVOKABLE void prevChoice() { stepChoice(false); }
    /// Moves the strength slider, from 0 to 10.
    Q_INVOKABLE void slide(double value);
    void saveAvatar();
    Q_INVOKABLE void closeMe();

    /// The fields as the server stores them.
    QString avatarString() const;

    int areaNum = 0;
    QString gender;

    QString hair = "1";
    QString faceshape = "1";
    QString facialhair = "1";
    QString mouth = "1";
    QString nose = "1";
    QString brows = "1";
    QString ears = "1";
    QString skinmods = "1";
    QString eyeshape = "1";
    double hairTint = 0;
    double beardTint = 0;
    double skinTint = 0;
    double hairTintMultiplier = firstStrength;
    double beardTintMultiplier = firstStrength;
    double skinTintMultiplier = firstStrength;

    FIELD(bool, choosingGender, true)
    FIELD(QString, titleText)
    FIELD(QString, areaLbl)
    /// The area's name as its plate shows it: "Hair".
    FIELD(QString, areaTitle)
    FIELD(double, mys, 5)
    /// The colour that the current area is drawn in while it has no tint of its own.
    FIELD(uint, untintedTone)
    CHILD(ColorPicker, cp)
    CHILD(DynamicSQ, backBttn, "BACK", "red")
    CHILD(DynamicSQ, doneBttn, "DONE")
    CHILD(ClipHost, uic)

private:
    static constexpr double firstStrength = 0.5;

    void loadStoredLook();
    void loadShownLook();
    void showPreview();
    void stepArea(int step);
    void stepChoice(bool forwards);
    void onColourChosen();
    void enableButtons(bool on);
    void onSaved(const CallResult &reply);

    CallNode CN{this};
};
