#pragma once

#include "com/utils/CallNode.h"
#include "com/views/hud/Reminders.h"
#include "com/views/kit/Component.h"
#include "com/views/kit/DynamicHEAD.h"

/// The strip at the top of the game, and the game's clock. It counts down the energies, the income
/// and the pit fight, and has the server confirm each interval that ends.
class StatusBar : public Component
{
    Q_OBJECT
    QML_VIEW
public:
    explicit StatusBar(QObject *parent);

    CHILD(DynamicHEAD, head)
    FIELD(QString, nameAndTitle)
    FIELD(QString, ludusLogo)
    FIELD(double, levelProgress)
    /// "Level 5".
    FIELD(QString, levelText)
    FIELD(QString, appVer)
    FIELD(QString, chatPlayer)
    FIELD(QString, chatDesc)
    /// "Crixus:", or nothing before the first line.
    FIELD(QString, chatSpeaker)
    /// The latest line, or a note in a muted colour while there is none.
    FIELD(QString, chatLine)
    FIELD(QColor, chatColor)

    // Each shows a countdown, or its name while nothing is pending.
    FIELD(QString, enduranceLbl, "Endurance")
    FIELD(QString, willpowerLbl, "Willpower")
    FIELD(QString, vigorLbl, "Vigor")
    FIELD(QString, coinLbl, "Coins")
    // Each energy against its most: "3 / 10".
    FIELD(QString, enduranceAmount)
    FIELD(QString, willpowerAmount)
    FIELD(QString, vigorAmount)

    Reminders reminders;

    /// Refreshes what is shown, and starts no new countdown.
    void recheck() { loadStats(false); }
    void updateLogo();
    /// 65 is "1:05".
    static QString parseTime(double seconds);

    Q_INVOKABLE void tapChat();
    Q_INVOKABLE void tapHead();
    Q_INVOKABLE void tapVersion();
    Q_INVOKABLE void checkEndurance();

private:
    struct Energy
    {
        QString name;
        Model::Countdown kind;
        Field<QString> &label;
        const ModelField<double> &current;
        const ModelField<double> &maximum;
        const ModelField<double> &interval;
        std::optional<Reminders::Id> reminder;
        double countdown = 0;

        bool isFull() const { return !(current < maximum); }
    };

    void loadStats(bool restart);
    bool isCounting() const;
    void timerTick();
    void tickEnergy(Energy &energy);
    void tickIncome();
    void tickPit();
    void updateTheStats(const QString &kind);
    void onStatUpdate(const CallResult &reply);

    CallNode CN{this};
    std::array<Energy, 3> m_energies;
    double _cntIncome = 0;
    double _cntPit = 0;
    int debugCnt = 0;
    Timer _cntDwnTimer{1s, Timer::InStep, [this] { timerTick(); }};
};
