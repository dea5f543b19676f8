#pragma once

#include "com/utils/CallNode.h"
#include "com/views/kit/DynamicSQ.h"
#include "com/views/kit/RowList.h"

/// A title that the gladiator may bear.
class TitleLayout : public Component
{
    Q_OBJECT
    QML_VIEW
public:
    TitleLayout(QObject *parent, QString title, const QString &caption);

    FIELD(QString, lbl)
    FIELD(bool, isBorne)
    const QString myTitle;

    Q_INVOKABLE void selectTitle();
};

/// A collapsible list of the gladiator's titles, from which the player picks one, or none.
class TitleDisplayLayout : public Component
{
    Q_OBJECT
    QML_VIEW
public:
    explicit TitleDisplayLayout(QObject *parent);

    FIELD(bool, expanded)
    CHILD(DynamicSQ, bttn)
    CHILD(RowList, moduleLayout2)

    void onLoad();

private:
    void expandTitles();
    void setNewTitle(const TitleChoice &choice);
    void onsetNewTitle(const CallResult &reply);

    CallNode CN{this};
};
