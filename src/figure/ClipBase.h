#pragma once

#include "figure/DataClip.h"

/// Shows the frame that the value of its key names, by number or by label.
class ClipBase : public KeyedClip
{
public:
    using KeyedClip::KeyedClip;

protected:
    void init() override;
    virtual void updateFrame();

private:
    void refresh() final { updateFrame(); }
};

/// Is visible while the value of its key is true.
class ClipToggleBase : public KeyedClip
{
public:
    using KeyedClip::KeyedClip;

protected:
    void init() override;

private:
    void refresh() final { updateVisibility(); }
    void updateVisibility();
};

/// The clip of an equipment slot, which glows in the colour of the slot's rarity.
class ItemRarityBase : public ClipBase
{
public:
    using ClipBase::ClipBase;

    void setRarityVar(const QString &key);

private:
    void updateRarity();

    QString m_rarityVar;
    QMetaObject::Connection m_raritySubscription;
};
