#pragma once

#include <QObject>

/// Marks work under way: a call, a purchase, an advert. While a Hold is engaged, retire() keeps
/// every object above it alive, so that the work ends as it would have on screen.
class Hold : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    ~Hold() override;

    void engage() { m_engaged = true; }
    void release();
    bool engaged() const { return m_engaged; }

signals:
    void released();

private:
    bool m_engaged = false;
};

/// Deletes the object once no Hold below it is engaged, and never from inside a running handler.
void retire(QObject *object);
