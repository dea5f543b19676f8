#pragma once

#include <QObject>

/// How an object has left the player's sight.
enum class Gone {
    /// As a panel that is hidden, and may be shown again.
    ForNow,
    /// As a screen that the player has left.
    ForGood,
};

/// Marks work under way: a call, a purchase, an advert. While a Hold is engaged, retire() keeps
/// every object above it alive, so that the work ends as it would have on screen.
class Hold : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    ~Hold() override;

    enum class Need {
        /// The work must end, whoever still looks: it changes what the player has.
        Always,
        /// The work serves only what the player sees above it, such as a list to show.
        WhileShown,
    };

    void engage(Need need = Need::Always);
    void release();
    bool engaged() const { return m_engaged; }
    /// False for work of use only while shown, once what it serves has left the player's sight.
    bool wanted() const { return m_wanted; }

signals:
    void released();

private:
    friend void dismiss(QObject *object, Gone gone);

    bool m_engaged = false;
    bool m_wanted = true;
    Need m_need = Need::Always;
};

/// Deletes the object once no Hold below it is engaged, and never from inside a running handler.
void retire(QObject *object);

/// The object has left the player's sight. Work below it that served only what the player sees is
/// no longer wanted; once it has gone for good, neither is such work that it starts later.
void dismiss(QObject *object, Gone gone);
