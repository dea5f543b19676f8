/*
 * Finds the values that a clip shows, and refreshes the clip when its key is announced.
 * findDataObj copies the object of the nearest holder, so a later change to that holder reaches
 * this clip only through another search.
 */
#include "figure/DataClip.h"

#include "figure/CharData.h"

void DataClip::setDataObj(const DataObj &dataObj)
{
    m_dataObj = dataObj;
    refresh();
}

void DataClip::findDataObj(const Clip *from)
{
    for (; from; from = from->parentClip()) {
        if (const auto *holder = qobject_cast<const DataClip *>(from);
            holder && holder->m_dataObj) {
            m_dataObj = holder->m_dataObj;
            return;
        }
    }
    // An object taken earlier must not outlast a search that finds none.
    m_dataObj.reset();
}

QVariant DataClip::ownValue(const QString &key) const
{
    return m_dataObj ? m_dataObj->value(key) : QVariant();
}

QVariant DataClip::valueOf(const QString &key) const
{
    const QVariant own = ownValue(key);
    // Validity decides, not truth: an own 0 still wins over CharData.
    return own.isValid() ? own : CharData::getProp(key);
}

QMetaObject::Connection DataClip::subscribe(const QString &key, std::function<void()> action)
{
    return CharData::updateMonitor().listen(
        CharData::UPDATE_EVENT, this,
        [key, action = std::move(action)](const CharData::Update &update) {
            if (update.key == key)
                action();
        });
}

void KeyedClip::setUpdateVar(const QString &key)
{
    m_updateVar = key;
    disconnect(m_subscription);
    m_subscription = subscribe(key, [this] { refresh(); });
    refresh();
}
