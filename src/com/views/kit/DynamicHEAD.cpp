/*
 * Shows a portrait through one of two clips: uic holds the drawn face when there is avatar text,
 * and basic the class picture when there is none. show copies a gladiator's data into the fields
 * and ends in createAvatar, which works from those fields and clears the clip it does not use. The
 * layout's call to added fills in the class picture if no face has been made by then.
 */
#include "com/views/kit/DynamicHEAD.h"

#include "com/models/Model.h"
#include "figure/ClassPortrait.h"

namespace {

const QHash<QString, QString> classPictures{
    {"slave", "assets/images/qd/head/header_head_slave.png"},
    {"freeman", "assets/images/qd/head/freeman_head_base.png"},
    {"mercatores", "assets/images/qd/head/meracatores_head_base.png"},
    {"amazon", "assets/images/qd/head/amazon_head_base.png"},
};

} // namespace

void DynamicHEAD::show(const Sitter &sitter)
{
    gladiatorClass = sitter.gladiatorClass;
    avatard = sitter.avatar;
    gender = sitter.gender;
    vigor = sitter.vigor;
    vigorMax = sitter.vigorMax;
    useCharData = sitter.useCharData;
    // The name must not be empty, or a nameless sitter would be crowned while there is no
    // champion.
    crown = !sitter.name.isEmpty() && sitter.name == *Model::instance().primus;
    createAvatar();
}

void DynamicHEAD::showPlayer(bool live)
{
    const Model &m = Model::instance();
    show({m.gladiatorName, m.gladiatorClass, m.avatar, m.gender, m.currentVigor, m.currentMaxVigor,
          live});
}

void DynamicHEAD::createAvatar()
{
    if (avatard->isEmpty()) {
        uic.clear();
        showClassPicture();
        return;
    }

    // Any other gender leaves the one used for the last head.
    if (*gender == "m" || *gender == "f")
        m_headGender = gender;
    std::unique_ptr<AvatarHead> head = AvatarHead::forGender(m_headGender);
    head->setPose({.x = double(myX), .y = double(myY), .scaleX = myS, .scaleY = myS});
    // myY starts at centredY, which counts as no shift: -15 gives 0, and -5 gives 10.
    headShift = QPointF(myX, myY - centredY);
    if (!useCharData) {
        crownShift = headShift;
        const auto marks = DamageMarks::at(vigor, vigorMax);
        head->proxyString(avatard, marks.bloodylip, marks.bruising, marks.blackeye);
    }
    uic.show(std::move(head));
    basic.clear();
}

void DynamicHEAD::added()
{
    if (!av())
        showClassPicture();
}

void DynamicHEAD::showClassPicture()
{
    // An unknown class keeps the last known picture, at first the slave's, so the lookup below
    // finds an entry.
    if (const QString name = gladiatorClass->toLower(); classPictures.contains(name))
        m_picturedClass = name;
    classImage = classPictures.value(m_picturedClass);
    crownShift = QPointF();
    basic.show<ClassPortrait>(m_picturedClass, *classImage, DamageMarks::at(vigor, vigorMax));
}
