#pragma once

#include "com/utils/CallNode.h"
#include "com/views/kit/DynamicMAP.h"
#include "com/views/kit/DynamicSQ.h"
#include "com/views/kit/RowList.h"

/// The temple's treasure maps, and the search party that their pieces and some coin send out.
class Conscription : public Component
{
    Q_OBJECT
    QML_VIEW
public:
    explicit Conscription(QObject *parent);

    CHILD(RowList, maps)
    /// Whether the panel of the chosen map is on show.
    FIELD(bool, mapfragments)
    CHILD(DynamicMAP, mapType)
    FIELD(QString, piecesTxt)
    FIELD(QString, chance)
    FIELD(QString, concost)
    CHILD(DynamicSQ, conBttn, "CONSCRIPT")

private:
    void loadMap(const QString &colour, const QString &prize);
    void conscript();
    void onConscription(const CallResult &reply);

    double m_price = 0;
    CallNode CN{this};
};
