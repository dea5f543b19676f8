/*
 * Builds a head from clips of features, marks and tints, and lets a map of values choose what they
 * show. The constructor with art records each clip beside the key it follows, and
 * registerChildren() later hands out the data and those keys. proxyString() turns an avatar text
 * into that map. A head without data instead reports how many frames its features have, which
 * become the maxima in CharData.
 */
#include "figure/AvatarHead.h"

#include "figure/CharData.h"
#include "figure/ClipBase.h"
#include "figure/SimpleTintBase.h"
#include "platform/Trace.h"
#include "platform/amf/Numbers.h"

namespace {

/// The name of a feature's clip and of its maximum, which is its key for all but one.
QString nameOf(const QString &key)
{
    return key == CharData::PROP_SKINMODS ? "skin_mods" : key;
}

} // namespace

AvatarHead::AvatarHead()
{
    setCanvas(canvasRect);
    setLayered();
}

AvatarHead::AvatarHead(const QString &art)
    : AvatarHead()
{
    // Remembers the clip for registerChildren() and returns it as a plain Clip, so that features
    // can be nested inside the tint.
    const auto tint = [this](DataClip &clip) -> Clip & { return *m_tints.emplace_back(&clip); };
    const auto feature = [&](Clip &parent, const QString &key, const QString &layer = {}) {
        // A feature for which this art has no frames is left out, and so has neither a clip nor a
        // maximum.
        if (const Frames frames = numberedFrames(art + key + layer + '_'); !frames.isEmpty())
            m_features.append({&parent.add<ClipBase>(nameOf(key) + layer + "Mc", frames), key});
    };
    const auto mark = [&](const QString &key) {
        m_marks.append({&add<ClipToggleBase>(key + "Mc", QString(art + key)), key});
    };

    // The back hair is added first and the top hair last. Both follow PROP_HAIR, so one value
    // changes them together.
    feature(tint(add<SimpleTintBase_Hair>("backHairClip")), CharData::PROP_HAIR, "_back");
    Clip &skin = tint(add<SimpleTintBase>("cheekbonesClip"));
    for (const QString &key :
         {CharData::PROP_EARS, CharData::PROP_FACESHAPE, CharData::PROP_EYEBALLCOLOR,
          CharData::PROP_EYECOLOR, CharData::PROP_EYESHAPE})
        feature(skin, key);
    skin.add("cheekbones", QString(art + "cheekbones"));
    feature(skin, CharData::PROP_SKINMODS);
    mark(CharData::PROP_BRUISING);
    mark(CharData::PROP_BLACKEYE);
    feature(tint(add<SimpleTintBase_Hair>("browsClip")), CharData::PROP_BROWS);
    feature(tint(add<SimpleTintBase>("mouthClip")), CharData::PROP_MOUTH);
    feature(tint(add<SimpleTintBase_Beard>("beardClip")), CharData::PROP_FACIALHAIR);
    mark(CharData::PROP_BLOODYLIP);
    feature(tint(add<SimpleTintBase>("noseClip")), CharData::PROP_NOSE);
    // Kept so that setHelmeted() can hide it; the back hair stays visible under a helmet.
    m_topHair = &tint(add<SimpleTintBase_Hair>("hairClip"));
    feature(*m_topHair, CharData::PROP_HAIR);
}

std::unique_ptr<AvatarHead> AvatarHead::forGender(const QString &gender)
{
    if (gender == "m")
        return std::make_unique<AvatarHeadMale>();
    if (gender == "f")
        return std::make_unique<AvatarHeadFemale>();
    // Any other gender gives a head without feature clips, which is why setHelmeted() checks for
    // the top hair.
    return std::make_unique<AvatarHead>();
}

void AvatarHead::proxyString(const QString &avatar, bool bloodyLip, bool bruising, bool blackEye)
{
    QVariantMap look;
    // "Hair:3,brows:nan,ears:,nose" gives hair 3, brows 0 and nose NaN, and leaves ears out.
    // Lowering the case first lets "NaN" match too.
    for (const QString &piece : avatar.toLower().split(',')) {
        const QStringList parts = piece.split(':');
        if (parts.size() == 1)
            look[piece] = qQNaN();
        else if (!parts[1].isEmpty())
            look[parts[0]] = parts[1] == "nan" ? 0 : toNumber(parts[1]);
    }
    // Written after the pieces, so the arguments win over marks of the same name in the text.
    look[CharData::PROP_BLOODYLIP] = bloodyLip;
    look[CharData::PROP_BRUISING] = bruising;
    look[CharData::PROP_BLACKEYE] = blackEye;
    setDataObj(look);

    for (const auto &[key, value] : look.asKeyValueRange())
        trace('\t' + key + " = " + value.toString());
}

void AvatarHead::setHelmeted(bool helmeted)
{
    if (m_topHair)
        m_topHair->setVisible(!helmeted);
}

void AvatarHead::init()
{
    registerChildren();
    publishMaxima();
}

void AvatarHead::registerChildren()
{
    for (const auto &[clip, key] : m_marks + m_features) {
        clip->setDataObj(dataObj());
        clip->setUpdateVar(key);
    }
    // Tints receive the data but no key, unlike the features and marks above.
    for (DataClip *tint : std::as_const(m_tints))
        tint->setDataObj(dataObj());
}

void AvatarHead::publishMaxima() const
{
    // Only a head without data publishes maxima; one that shows an avatar leaves them alone.
    if (dataObj())
        return;
    // Hair can be published twice under one name, first for the back layer and then for the top.
    for (const auto &[clip, key] : m_features)
        CharData::setMax(nameOf(key), clip->totalFrames());
}
