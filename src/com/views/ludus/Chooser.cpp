/*
 * Everything shown follows from `index`: the bindings look up the title and description in their
 * own copy of the options and work out which arrows apply. `step` moves the index, and the arrows'
 * flags are its only bounds check.
 */
#include "com/views/ludus/Chooser.h"

namespace {

QList<Style> withoutDescriptions(const QStringList &titles)
{
    QList<Style> options;
    for (const QString &title : titles)
        options.append({title, {}});
    return options;
}

} // namespace

Chooser::Chooser(QObject *parent, const QString &name, const QList<Style> &options)
    : Component(parent)
{
    caption.setBinding([this, name] { return name + ": " + title; });
    backName = "Previous " + name;
    forwardName = "Next " + name;
    title.setBinding([this, options] { return options.value(index).title; });
    description.setBinding([this, options] { return options.value(index).description; });
    hasBack.setBinding([this] { return index > 0; });
    // With no options `last` is -1, so neither arrow applies at index 0.
    hasForward.setBinding([this, last = options.size() - 1] { return index < last; });
}

Chooser::Chooser(QObject *parent, const QString &name, const QStringList &titles)
    : Chooser(parent, name, withoutDescriptions(titles))
{
}

void Chooser::step(bool forward)
{
    if (forward ? hasForward : hasBack)
        index += forward ? 1 : -1;
}

#include "moc_Chooser.cpp"
