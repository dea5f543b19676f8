#pragma once

#include "com/views/kit/RowList.h"
#include "com/views/kit/Screen.h"

#include <QColor>

/// One of the classes to choose from, in colour while it is the one shown.
class ClassChoice : public Component
{
    Q_OBJECT
    QML_VIEW
public:
    ClassChoice(QObject *parent, const QString &name);

    FIELD(QString, className)
    FIELD(bool, chosen)
    FIELD(QString, icon)
    FIELD(QColor, labelColor)
};

/// Where a new player chooses one of the four classes.
class ClassSelectionView : public Screen
{
    Q_OBJECT
    QML_VIEW
public:
    explicit ClassSelectionView(QObject *parent);

    CHILD(RowList, choices)
    FIELD(QString, selectedClass, "Slave")
    /// False until the first class is picked.
    FIELD(bool, displayClass)
    FIELD(QString, classTitle)
    FIELD(QString, charImg)
    FIELD(QString, _str, "1")
    FIELD(QString, _qck, "1")
    FIELD(QString, _fort, "4")
    FIELD(QString, strengthText)
    FIELD(QString, quicknessText)
    FIELD(QString, fortitudeText)
    FIELD(QString, classBonus)
    FIELD(QString, classBonus2)
    FIELD(QString, myHtmlText)

    void creationComplete() override;
    Q_INVOKABLE void viewClass(const QString &name);
    Q_INVOKABLE void selectClass();
};
