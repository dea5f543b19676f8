/*
 * Tracks work under way so that an object is deleted only when nothing below it is still busy.
 * dismiss() marks work as unwanted but ends none; retire() waits for the release of each engaged
 * Hold.
 */
#include "com/utils/Hold.h"

namespace {

/// Set on an object that is gone for good.
constexpr const char *retiredMark = "retired";

bool isUnderRetired(const QObject *object)
{
    for (; object; object = object->parent()) {
        if (object->property(retiredMark).toBool())
            return true;
    }
    return false;
}

} // namespace

Hold::~Hold()
{
    release();
}

void Hold::engage(Need need)
{
    m_engaged = true;
    m_need = need;
    // Looks up the whole parent chain, so work begun under a screen already gone for good starts
    // out unwanted.
    m_wanted = need == Need::Always || !isUnderRetired(parent());
}

void Hold::release()
{
    // Clearing the flag before the signal makes a second release silent and lets a listener engage
    // the Hold anew.
    if (std::exchange(m_engaged, false))
        emit released();
}

void dismiss(QObject *object, Gone gone)
{
    if (gone == Gone::ForGood)
        object->setProperty(retiredMark, true);
    for (Hold *hold : object->findChildren<Hold *>()) {
        if (hold->m_engaged && hold->m_need == Hold::Need::WhileShown)
            hold->m_wanted = false;
    }
}

void retire(QObject *object)
{
    // Queued, because the handler that is running may yet start new work.
    const auto deleteWhenIdle = [object] {
        for (const Hold *hold : object->findChildren<Hold *>()) {
            if (hold->engaged()) {
                // Waiting for one Hold is enough, as its release starts the whole check again and
                // finds the others.
                QObject::connect(
                    hold, &Hold::released, object, [object] { retire(object); },
                    Qt::SingleShotConnection);
                return;
            }
        }
        object->deleteLater();
    };
    QMetaObject::invokeMethod(object, deleteWhenIdle, Qt::QueuedConnection);
}

#include "moc_Hold.cpp"
