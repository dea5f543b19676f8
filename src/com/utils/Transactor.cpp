/*
 * Delivers results and keeps track of the listeners that no request has claimed yet.
 */
#include "com/utils/Transactor.h"

#include "com/utils/Shell.h"

void Transactor::transactEventObj(const CallResult &reply)
{
    // The overlay comes down first, so a listener that raises it for a further call keeps it up.
    shell().deactivateLoading();
    emit result(reply);
}

void Transactor::dropUnclaimedListeners()
{
    for (const QMetaObject::Connection &connection : std::exchange(m_unclaimed, {}))
        disconnect(connection);
}

void Transactor::dropAllListeners()
{
    m_unclaimed.clear();
    disconnect(this, &Transactor::result, nullptr, nullptr);
}

#include "moc_Transactor.cpp"
