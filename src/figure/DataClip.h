#pragma once

#include "ui/clip/Clip.h"

#include <QVariantMap>

#include <optional>

/// Another gladiator's look, by the keys of CharData.
using DataObj = std::optional<QVariantMap>;

/// A clip that shows values of a look: those of its data object, or else those of CharData.
class DataClip : public Clip
{
    Q_OBJECT
public:
    using Clip::Clip;

    const DataObj &dataObj() const { return m_dataObj; }
    void setDataObj(const DataObj &dataObj);

protected:
    /// Makes the clip show its values.
    virtual void refresh() = 0;

    /// Takes over the data object of `from`, or of the nearest clip around it that has one.
    void findDataObj(const Clip *from);
    /// Invalid when there is no data object, or it lacks the key.
    QVariant ownValue(const QString &key) const;
    /// The clip's own value, or else that of CharData.
    QVariant valueOf(const QString &key) const;
    /// Runs `action` whenever CharData announces the key, for as long as this clip lives.
    QMetaObject::Connection subscribe(const QString &key, std::function<void()> action);

private:
    DataObj m_dataObj;
};

/// A clip that shows the value of one key, and follows it until it leaves the stage.
class KeyedClip : public DataClip
{
public:
    using DataClip::DataClip;

    const QString &updateVar() const { return m_updateVar; }
    void setUpdateVar(const QString &key);

protected:
    void cleanUp() override { disconnect(m_subscription); }

private:
    QString m_updateVar;
    QMetaObject::Connection m_subscription;
};
