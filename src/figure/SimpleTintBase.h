#pragma once

#include "figure/DataClip.h"

/// Blends its art, and that of its children, towards the colour of the skin.
class SimpleTintBase : public DataClip
{
public:
    using DataClip::DataClip;

protected:
    struct Keys
    {
        QString colour;
        QString strength;
    };

    virtual Keys keys() const;
    /// What a data object lacks is missing here: it is not taken from the player's own look.
    virtual QVariant read(const QString &key) const;
    void init() override;

private:
    void refresh() final { updateTint(); }
    void registerListeners();
    void updateTint();
    void setTint(uint colour, double strength);
};

class SimpleTintBase_Hair : public SimpleTintBase
{
public:
    using SimpleTintBase::SimpleTintBase;

protected:
    Keys keys() const override;
};

class SimpleTintBase_Beard : public SimpleTintBase
{
public:
    using SimpleTintBase::SimpleTintBase;

protected:
    Keys keys() const override;
    QVariant read(const QString &key) const override { return valueOf(key); }
};
