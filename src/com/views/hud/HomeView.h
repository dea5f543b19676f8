#pragma once

#include "com/views/kit/Screen.h"

/// The Capital, from whose nine places the other screens open.
class HomeView : public Screen
{
    Q_OBJECT
    QML_VIEW
public:
    enum Place { Theatre, Ludus, Temple, Tribune, Followers, Pits, Coffers, Wanted, Gladiator };
    Q_ENUM(Place)

    explicit HomeView(QObject *parent);

    // Counts for the badges, beside those that the Model holds as they are.
    FIELD(double, unspentPoints)
    FIELD(double, unopenedChests)

    void creationComplete() override;
    Q_INVOKABLE void visit(HomeView::Place place);
};
