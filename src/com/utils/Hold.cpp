#include "com/utils/Hold.h"

Hold::~Hold()
{
    release();
}

void Hold::release()
{
    if (std::exchange(m_engaged, false))
        emit released();
}

void retire(QObject *object)
{
    // Queued, because the handler that is running may yet start new work.
    const auto deleteWhenIdle = [object] {
        for (const Hold *hold : object->findChildren<Hold *>()) {
            if (hold->engaged()) {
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
