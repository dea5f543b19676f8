/*
 * Fills one Content from JSON files in the Qt resources when content() is first called, and hands
 * out that same constant object from then on.
 */
#include "server/content/Content.h"

#include <QFile>
#include <QJsonDocument>

namespace server {
namespace {

template <class T>
void load(T &target, const QString &name)
{
    QFile file(":/server/content/" + name + ".json");
    json::expect(file.open(QIODevice::ReadOnly));
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    json::expect(!document.isNull());
    target = json::read<T>(document.isArray() ? QJsonValue(document.array()) : document.object());
}

} // namespace

const Content &content()
{
    // Threads that arrive together wait here for a single load; should a load throw, the next call
    // starts again from the first file.
    static const Content loaded = [] {
        Content all;
        load(all.tasks, "tasks");
        load(all.followers, "followers");
        load(all.skills, "skills");
        load(all.cards, "cards");
        load(all.pitFighters, "pits");
        load(all.titles, "titles");
        load(all.ludus, "ludus");
        load(all.rivals, "rivals");
        load(all.narration, "narration");
        load(all.texts, "texts");
        return all;
    }();
    return loaded;
}

} // namespace server
