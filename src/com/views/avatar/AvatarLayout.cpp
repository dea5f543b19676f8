/*
 * Edits a gladiator's look area by area and keeps it twice: in the editor's own fields, which are
 * saved, and in the shown values of CharData. setUp() fills the fields from the stored avatar
 * string or, if that is empty, from the shown look. The tables tie names to members of both, so
 * that stepping, sliding, colouring and saving need no code per area. saveAvatar() sends the
 * fields as one string, and the reply updates the model before the overlay closes.
 */
#include "com/views/avatar/AvatarLayout.h"

#include "com/models/ChangeReply.h"
#include "figure/AvatarHead.h"
#include "figure/CharData.h"

#include <cmath>
#include <variant>

namespace {

using Editor = AvatarLayout;
using TextMember = QString Editor::*;
using NumberMember = double Editor::*;

constexpr double previewWidth = 139;
constexpr double sliderEnd = 10;
// The slider runs from 0 to 10 and the strength from 0 to 1, so a knob at 4 means 0.4.
constexpr double strengthPerStep = 0.1;
constexpr uint rgbBits = 0xFFFFFF;

/// The pairs of an avatar string, in their order.
const QList<std::pair<QString, std::variant<TextMember, NumberMember>>> format{
    {"hair", &Editor::hair},
    {"hairTint", &Editor::hairTint},
    {"hairTintMultiplier", &Editor::hairTintMultiplier},
    {"faceshape", &Editor::faceshape},
    {"skinTint", &Editor::skinTint},
    {"skinTintMultiplier", &Editor::skinTintMultiplier},
    {"facialhair", &Editor::facialhair},
    {"beardTint", &Editor::beardTint},
    {"beardTintMultiplier", &Editor::beardTintMultiplier},
    {"brows", &Editor::brows},
    {"eyeshape", &Editor::eyeshape},
    {"nose", &Editor::nose},
    {"mouth", &Editor::mouth},
    {"skinmods", &Editor::skinmods},
    {"ears", &Editor::ears},
};

/// A colour and its strength, as the editor and as CharData hold them.
struct Tint
{
    // Pointers to members, so one piece of code can tint skin, hair and beard. A change must be
    // written to both sides, the editor's and the shown one, or the saved look and the shown look
    // drift apart.
    NumberMember colour;
    NumberMember strength;
    uint CharData::Values::*shownColour;
    double CharData::Values::*shownStrength;
    /// The middle tone in which the art draws the part.
    uint drawnIn;
};

constexpr uint skinTone = 0xE3A672;
constexpr uint hairTone = 0x61401F;
using Shown = CharData::Values;
const Tint skinTones{&Editor::skinTint, &Editor::skinTintMultiplier, &Shown::skinTint,
                     &Shown::skinTintMultiplier, skinTone};
const Tint hairTones{&Editor::hairTint, &Editor::hairTintMultiplier, &Shown::hairTint,
                     &Shown::hairTintMultiplier, hairTone};
const Tint beardTones{&Editor::beardTint, &Editor::beardTintMultiplier, &Shown::beardTint,
                      &Shown::beardTintMultiplier, hairTone};

struct Area
{
    const char *name;
    TextMember field;
    int Shown::*shown;
    void (*next)();
    void (*prev)();
    // Null for an area that cannot be coloured; code that uses it has to check first.
    const Tint *tint = nullptr;
};

using C = CharData;
// The order of the rows is the order in which stepArea() walks. The constructor takes its first
// label and the skin tone to match the first row, "head", so a new first row needs both looked at.
const std::array<Area, 9> areaArr{{
    {"head", &Editor::faceshape, &Shown::faceshape, C::nextFaceShape, C::prevFaceShape, &skinTones},
    {"hair", &Editor::hair, &Shown::hair, C::nextHair, C::prevHair, &hairTones},
    {"facial", &Editor::facialhair, &Shown::facialhair, C::nextFacialHair, C::prevFacialHair,
     &beardTones},
    {"mouth", &Editor::mouth, &Shown::mouth, C::nextMouth, C::prevMouth},
    {"nose", &Editor::nose, &Shown::nose, C::nextNose, C::prevNose},
    {"eyes", &Editor::eyeshape, &Shown::eyeshape, C::nextEyeShape, C::prevEyeShape},
    {"brows", &Editor::brows, &Shown::brows, C::nextBrows, C::prevBrows},
    {"ears", &Editor::ears, &Shown::ears, C::nextEars, C::prevEars},
    {"misc", &Editor::skinmods, &Shown::skin_mods, C::nextSkinMods, C::prevSkinMods},
}};

} // namespace

AvatarLayout::AvatarLayout(QObject *parent)
    : Overlay(parent)
{
    areaLbl = areaArr.front().name;
    areaTitle.setBinding([this] { return areaLbl->left(1).toUpper() + areaLbl->mid(1); });
    untintedTone = skinTone;
    cp.untinted.setBinding([this] { return ColorPicker::colorOf(untintedTone); });
    titleText.setBinding(
        [this] { return QString(choosingGender ? "Choose Your Gender" : "Shape Your Face"); });
    // The shown values do not belong to this editor and may come from an earlier look, so the
    // three strengths start afresh.
    for (const Tint *tint : {&skinTones, &hairTones, &beardTones})
        CharData::set(tint->shownStrength, firstStrength);

    connect(&backBttn, &DynamicSQ::tapped, this, &AvatarLayout::goback);
    connect(&doneBttn, &DynamicSQ::tapped, this, &AvatarLayout::saveAvatar);
    // Back and done are off while the colour callout is open, and its closing turns them on again.
    connect(&cp, &ColorPicker::tapped, this, [this] { enableButtons(false); });
    connect(&cp.callout, &ColorPickerCallout::closed, this, [this] { enableButtons(true); });
    connect(&cp, &ColorPicker::change, this, &AvatarLayout::onColourChosen);
}

void AvatarLayout::setUp()
{
    if (m.avatar->isEmpty())
        loadShownLook();
    else
        loadStoredLook();
}

void AvatarLayout::loadStoredLook()
{
    // From "hair:3,hairTintMultiplier:0.5" the hair becomes the text "3" and its strength the
    // number 0.5. A pair with an unknown key or without a value is skipped, and a field that no
    // pair names keeps what it had.
    for (const QString &pair : m.avatar->split(',')) {
        const QStringList parts = pair.split(':');
        const auto known = std::ranges::find_if(
            format, [&](const auto &entry) { return entry.first == parts.first(); });
        if (known == format.end() || parts.size() < 2)
            continue;
        if (const auto *text = std::get_if<TextMember>(&known->second))
            this->**text = parts[1];
        else
            this->*std::get<NumberMember>(known->second) = toNumber(parts[1]);
    }
}

void AvatarLayout::loadShownLook()
{
    for (const Area &area : areaArr) {
        // The shown choice is a number but the field is text, the form in which it is saved.
        this->*area.field = QString::number(CharData::get(area.shown));
        if (const Tint *tint = area.tint) {
            // A class leaves its untinted parts at almost no strength, where no colour would show.
            if (CharData::get(tint->shownColour) == 0u)
                CharData::set(tint->shownStrength, firstStrength);
            this->*tint->colour = CharData::get(tint->shownColour);
            this->*tint->strength = CharData::get(tint->shownStrength);
        }
    }
    // The look of a class is loaded without events, so an older preview has missed it.
    if (uic.clip())
        showPreview();
}

void AvatarLayout::selectGender(const QString &chosen)
{
    // Set before the preview is made, because showPreview() picks the head by gender.
    gender = chosen;
    choosingGender = false;
    showPreview();
}

void AvatarLayout::showPreview()
{
    uic.show(AvatarHead::forGender(gender)).setWidth(previewWidth);
}

void AvatarLayout::stepArea(int step)
{
    constexpr int count = std::tuple_size_v<decltype(areaArr)>;
    do
        areaNum = (areaNum + step + count) % count;
    while (gender == "f" && areaArr[areaNum].field == &Editor::facialhair);

    const Area &area = areaArr[areaNum];
    cp.visible = area.tint != nullptr;
    if (const Tint *tint = area.tint) {
        // The slider only shows the strength: read back through it, 0.7 would become
        // 0.7000000000000001, and creep further at every visit.
        const double strength = this->*tint->strength;
        // NaN has to be caught apart, since std::clamp hands it back unchanged. A strength of 0.5
        // puts the knob at 5.
        mys = std::isnan(strength) ? 0 : std::clamp(strength * sliderEnd, 0.0, sliderEnd);
        CharData::set(tint->shownStrength, strength);
        cp.previewColor = toInt(this->*tint->colour);
        untintedTone = tint->drawnIn;
    }
    areaLbl = area.name;
}

void AvatarLayout::stepChoice(bool forwards)
{
    const Area &area = areaArr[areaNum];
    (forwards ? area.next : area.prev)();
    // The step functions work on CharData alone, so the new choice is read back into the field
    // that will be saved.
    this->*area.field = QString::number(CharData::get(area.shown));
}

void AvatarLayout::slide(double value)
{
    constexpr double sameStrength = 1e-9;
    mys = std::isnan(value) ? 0 : std::clamp(value, 0.0, sliderEnd);
    const Tint *tint = areaArr[areaNum].tint;
    if (!tint)
        return;
    // A press that leaves the knob where the strength was keeps that strength as it came.
    const double strength = mys * strengthPerStep;
    // A stored 0.7 puts the knob at 7, and 7 * 0.1 comes out as 0.7000000000000001. The gap is far
    // below 1e-9, so the stored 0.7 stays.
    if (std::abs(strength - this->*tint->strength) < sameStrength)
        return;
    this->*tint->strength = strength;
    CharData::set(tint->shownStrength, strength);
}

void AvatarLayout::onColourChosen()
{
    if (const Tint *tint = areaArr[areaNum].tint) {
        // Keeps the lower 24 bits, red, green and blue, so that no alpha gets into the saved
        // number: 0xFF61401F becomes 0x61401F.
        const uint colour = cp.currentColor & rgbBits;
        this->*tint->colour = colour;
        CharData::set(tint->shownColour, colour);
    }
}

void AvatarLayout::enableButtons(bool on)
{
    backBttn.enabled = on;
    doneBttn.enabled = on;
}

QString AvatarLayout::avatarString() const
{
    // Writes what loadStoredLook() reads, from the same table, so a new entry there is both saved
    // and loaded. Values must hold no comma or colon, as the reader splits at them.
    QStringList pairs;
    for (const auto &[key, field] : format) {
        const auto *text = std::get_if<TextMember>(&field);
        pairs.append(key + ':'
                     + (text ? this->**text : toText(this->*std::get<NumberMember>(field))));
    }
    return pairs.join(',');
}

void AvatarLayout::saveAvatar()
{
    CN.once(this, &AvatarLayout::onSaved);
    CN.sendCall(remote::updateAvatar, m.gladiatorName, avatarString(), gender);
}

void AvatarLayout::onSaved(const CallResult &reply)
{
    // The model takes the reply first, so that chkAvatar(), called from closeMe(), runs on the
    // updated gladiator.
    m.updateGladiator(ChangeReply::of(reply).gladiator, true);
    closeMe();
}

void AvatarLayout::closeMe()
{
    // The callout goes before the overlay that it belongs to.
    cp.callout.dismiss();
    m.chkAvatar();
    close();
}
