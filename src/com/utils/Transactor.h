#pragma once

#include "com/utils/CallResult.h"

#include <QObject>

/// The source of result events.
class Transactor : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    /// Hands the next result to a member of `owner`. Asking twice for one member counts once.
    template <class Owner>
    void once(Owner *owner, void (Owner::*handler)(const CallResult &))
    {
        const QMetaObject::Connection connection =
            connect(this, &Transactor::result, owner, handler,
                    Qt::ConnectionType(Qt::SingleShotConnection | Qt::UniqueConnection));
        if (connection)
            m_unclaimed.push_back(connection);
    }

signals:
    void result(const CallResult &reply);

protected:
    void transactEventObj(const CallResult &reply);
    /// The listeners that came since the last request went out, which wait for the next one.
    void claimListeners() { m_unclaimed.clear(); }
    /// Unsubscribes the listeners that no request has claimed yet.
    void dropUnclaimedListeners();
    void dropAllListeners();

private:
    std::vector<QMetaObject::Connection> m_unclaimed;
};
