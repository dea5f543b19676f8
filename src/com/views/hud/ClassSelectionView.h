#pragma once

#include "com/views/kit/Screen.h"

/// Where a new player chooses one of the four classes.
class ClassSelectionView : public Screen
{
    Q_OBJECT
    QML_VIEW
public:
    using Screen::Screen;

    FIELD(QString, selectedClass, "Slave")
    /// False until the first class is picked.
    FIELD(bool, displayClass)
    FIELD(QString, classTitle)
    FIELD(QString, charImg)
    FIELD(QString, _str, "1")
    FIELD(QString, _qck, "1")
    FIELD(QString, _fort, "4")
    FIELD(QString, classBonus)
    FIELD(QString, classBonus2)
    FIELD(QString, myHtmlText)

    void creationComplete() override;
    Q_INVOKABLE void viewClass(const QString &name);
    Q_INVOKABLE void selectClass();
};
