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
        connect(this, &Transactor::result, owner, handler,
                Qt::ConnectionType(Qt::SingleShotConnection | Qt::UniqueConnection));
    }

signals:
    void result(const CallResult &reply);

protected:
    void transactEventObj(const CallResult &reply);
};
