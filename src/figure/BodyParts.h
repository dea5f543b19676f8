#pragma once

#include "figure/AvatarHead.h"
#include "figure/ClipBase.h"

/// A hand in front of the body: what it holds, over the open or the closed hand in its glove.
class WeaponHand : public ItemRarityBase
{
public:
    /// `side` is "main" or "off".
    explicit WeaponHand(const QString &side, const QString &sex = "m");

protected:
    void updateFrame() override;

private:
    ClipBase &m_open;
    ClipBase &m_closed;
};

class WeaponHandAmazon : public WeaponHand
{
public:
    explicit WeaponHandAmazon(const QString &side)
        : WeaponHand(side, "f")
    {
    }
};

/// A part of the figure, which shows the children that belong to the current body code.
class BodyPart : public ClipBase
{
protected:
    enum Wearer { Anyone, Man, Woman };

    BodyPart();

    /// Adds `gfx1` to `gfx4`, this part of each class's bare body.
    void addBodies(const QString &part);
    /// Shows a child on this wearer's body only.
    void reserve(Clip &child, Wearer wearer);
    /// Makes a child follow a slot from the time this part reaches the stage.
    void wear(ClipBase &child, Wearer wearer, const QString &slot);
    void wear(ItemRarityBase &child, Wearer wearer, const QString &slot, const QString &rarity);

    void init() override;
    void updateFrame() override;

private:
    QList<Clip *> m_bodies;
    QList<std::pair<Clip *, Wearer>> m_reserved;
    QList<std::function<void()>> m_bindings;
};

class LowerBody : public BodyPart
{
public:
    LowerBody();
};

class UpperBody : public BodyPart
{
public:
    UpperBody();
};

/// What the hands hold behind the body.
class UpperBodyRear : public BodyPart
{
public:
    UpperBodyRear();
};

class CharHead : public BodyPart
{
public:
    CharHead();

private:
    void addHelmet(const QString &name, const QString &art, AvatarHead &face, Wearer wearer);
};
