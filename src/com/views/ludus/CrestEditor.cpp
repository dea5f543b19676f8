/*
 * Two choosers pick the parts, and `ludusLogoBuild` joins their raw titles with '|'. The captions
 * are made readable for display only, so changing their wording leaves the crest's value as it is.
 * `startAt` sets both indexes from the names of an existing crest.
 */
#include "com/views/ludus/CrestEditor.h"

namespace {

int placeOf(const QStringList &table, const QString &name)
{
    // A part of an entry is enough to match, and the first such entry wins.
    const auto found =
        std::ranges::find_if(table, [&](const QString &entry) { return entry.contains(name); });
    return found == table.end() ? 0 : int(found - table.begin());
}

} // namespace

CrestEditor::CrestEditor(QObject *parent)
    : Overlay(parent)
{
    background.caption.setBinding([this] { return caption(background.title); });
    emblem.caption.setBinding([this] { return caption(emblem.title); });
    ludusLogoBuild.setBinding([this] { return *background.title + '|' + *emblem.title; });
}

void CrestEditor::startAt(const QString &bg, const QString &fg)
{
    background.index = placeOf(Model::bgLogoArr, bg);
    emblem.index = placeOf(Model::fgLogoArr, fg);
}

void CrestEditor::editIconDone()
{
    visible = false;
    emit done();
}

QString CrestEditor::caption(const QString &name)
{
    return normalisedName(name).replace('-', ' ');
}

#include "moc_CrestEditor.cpp"
