#pragma once

#include "com/models/StoreRecords.h"
#include "com/utils/CallNode.h"
#include "com/views/kit/Overlay.h"
#include "com/views/kit/RowList.h"
#include "ui/clip/ClipHost.h"

#include <QColor>

/// The reveal of a find, which the player digs out. The server has credited it already.
class UALayout : public Overlay
{
    Q_OBJECT
    QML_VIEW
public:
    explicit UALayout(QObject *parent);

    FIELD(QString, chestLbl)
    FIELD(QColor, captionColor)
    FIELD(double, captionSize)
    CHILD(ClipHost, uic)
    /// The progress of the dig, which is done at 100.
    FIELD(int, tapCnt)
    FIELD(bool, showsInstructions)
    FIELD(bool, canOpen)
    FIELD(bool, isRevealed)
    /// Once it is revealed, a find is either this text or the one row of the list.
    FIELD(QString, tokensTxt)
    FIELD(bool, foundTokens)
    CHILD(RowList, moduleLayout)

    void open(const FoundItemRecord &item);
    void onHidden() override;

    Q_INVOKABLE void dig();
    Q_INVOKABLE void openMe();
    void sellMe();
    void exchangeMe();

private:
    void clear();
    void showCaption();
    void advance(int progress);
    void sinkBack();
    void reveal();
    void onSoldBack(const CallResult &reply);
    void onExchanged(const CallResult &reply);

    static constexpr int progressOfOpening = 15;

    FoundItemRecord armoryObj;
    QString itemID;
    Timer m_countdown{100ms, Timer::Repeating, [this] { sinkBack(); }};
    Timer m_countUp{50ms, Timer::Repeating, [this] { advance(progressOfOpening); }};
    CallNode CN{this};
};
