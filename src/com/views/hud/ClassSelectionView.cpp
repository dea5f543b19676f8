/*
 * Lets the player look through four classes and confirm one. Each choice binds its picture and
 * label colour to chosen, which is itself bound to the screen's selectedClass, so viewClass()
 * moves the highlight just by setting that field. Viewing stays within this screen; selectClass()
 * is what writes the class to the model and goes on to the name.
 */
#include "com/views/hud/ClassSelectionView.h"

#include "com/models/GladiatorClasses.h"
#include "com/views/kit/Theme.h"

ClassChoice::ClassChoice(QObject *parent, const QString &name)
    : Component(parent)
{
    className = name;
    icon.setBinding([this] {
        return "assets/images/qd/select/charselect_" + className->toLower() + "_icon"
               + (chosen ? "" : "_gray") + ".png";
    });
    labelColor.setBinding([this] { return chosen ? Theme::gold : Theme::cream; });
}

ClassSelectionView::ClassSelectionView(QObject *parent)
    : Screen(parent)
{
    for (const QString name : {"Slave", "Freeman", "Mercatores", "Amazon"}) {
        // The name is captured by value, as the binding outlives the loop. Without displayClass,
        // "Slave" would be lit from the start, because selectedClass begins with it.
        choices.add<ClassChoice>(name).chosen.setBinding(
            [this, name] { return displayClass && *selectedClass == name; });
    }
    strengthText.setBinding([this] { return _str + " Strength"; });
    quicknessText.setBinding([this] { return _qck + " Quickness"; });
    fortitudeText.setBinding([this] { return _fort + " Fortitude"; });
}

void ClassSelectionView::creationComplete()
{
    shell().showTuts("class", "Most of Rome's gladiators were slaves, with no say in the matter. "
                              "But old soldiers, wealthy merchants and even women stepped onto the "
                              "sands of their own free will. Which class of Gladiator are you?");
}

void ClassSelectionView::viewClass(const QString &name)
{
    const GladiatorClass shown = GladiatorClass::named(name);
    displayClass = true;
    selectedClass = name;
    classTitle = shown.title;
    // The name keeps its capital here, as in "Slave_Full.png", while the icon's path has it in
    // lower case.
    charImg = "assets/images/qd/select/" + name + "_Full.png";
    _str = toText(shown.strength);
    _qck = toText(shown.quickness);
    _fort = toText(shown.fortitude);
    classBonus = shown.bonus;
    classBonus2 = shown.levelBonus;
    myHtmlText = shown.invitation;
}

void ClassSelectionView::selectClass()
{
    m.setGladiatorClass(selectedClass);
    shell().goTo(ScreenId::NameSelectionView);
}

#include "moc_ClassSelectionView.cpp"
