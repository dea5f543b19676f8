#pragma once

#include "figure/DataClip.h"

/// A face of layered features. It follows CharData unless it is given another gladiator's look.
/// This base has no art, and shows nothing.
class AvatarHead : public DataClip
{
public:
    static constexpr QRectF canvasRect{0, 0, 400, 480};

    AvatarHead();

    /// A male head for "m", a female one for "f", and a bare one for any other text.
    static std::unique_ptr<AvatarHead> forGender(const QString &gender);

    /// Shows the look of an avatar string, with these damage marks.
    void proxyString(const QString &avatar, bool bloodyLip = false, bool bruising = false,
                     bool blackEye = false);
    /// Under a helmet, only the hair that hangs behind the head shows.
    void setHelmeted(bool helmeted);

protected:
    /// `art` begins the names of the head's pictures.
    explicit AvatarHead(const QString &art);
    void init() override;

private:
    struct Binding
    {
        KeyedClip *clip;
        QString key;
    };

    void refresh() final { registerChildren(); }
    void registerChildren();
    void publishMaxima() const;

    QList<Binding> m_features;
    QList<Binding> m_marks;
    QList<DataClip *> m_tints;
    Clip *m_topHair = nullptr;
};

class AvatarHeadMale : public AvatarHead
{
public:
    AvatarHeadMale()
        : AvatarHead("head_m_")
    {
    }
};

class AvatarHeadFemale : public AvatarHead
{
public:
    AvatarHeadFemale()
        : AvatarHead("head_f_")
    {
    }
};
