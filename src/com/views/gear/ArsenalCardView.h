#pragma once

#include "com/views/gear/ArsenalScreen.h"
#include "com/views/gear/CardGrid.h"

/// The Arsenal, where the gladiator is equipped with the player's cards.
class ArsenalCardView : public ArsenalScreen
{
    Q_OBJECT
    QML_VIEW
public:
    explicit ArsenalCardView(QObject *parent);

    CHILD(CardGrid, grid)
    /// The card that is worn on the selected area; hidden when there is none.
    CHILD(ArmoryCardLayout, currEquiped)
    FIELD(QString, img)
    FIELD(QString, itemLbl)

private:
    void callSettings() override;
    void listChoices() override;
    void viewCard(const QString &id);

    QList<ItemCardRecord> armoryObj;
};
