#pragma once

#include "server/state/Gladiator.h"

namespace server {

struct Task
{
    int id = 0;
    QString name;
    QString area;
    int level = 0;
    int willpower = 0;
    Amount experience = 0;
    Amount coinMin = 0;
    Amount coinMax = 0;
    Stats needs;
    JSON_FIELDS(id, name, area, level, willpower, experience, coinMin, coinMax, needs)
};

struct Follower
{
    int id = 0;
    QString name;
    int level = 0;
    Amount cost = 0;
    Amount payout = 0;
    /// Paid in tokens, owned once at most, and kept for a benefit instead of a payout.
    bool special = false;
    QString benefit;
    Effects effects;
    JSON_FIELDS(id, name, level, cost, payout, special, benefit, effects)
};

struct Skill
{
    QString uid;
    QString name;
    int maxPoints = 0;
    int unlockedAt = 0;
    QString description;
    /// For each point.
    Effects effects;
    JSON_FIELDS(uid, name, maxPoints, unlockedAt, description, effects)
};

struct Card
{
    static constexpr int lastArmourId = 80;

    int id = 0;
    QString name;
    QString picture;
    QString area;
    QString type;
    QString trait;
    Rarity rarity = Rarity::Common;
    int level = 0;
    QString material;
    /// Damage, precision and parry, or protection, deflection and weight.
    QList<double> stats;
    JSON_FIELDS(id, name, picture, area, type, trait, rarity, level, material, stats)

    bool isWeapon() const { return id > lastArmourId; }
};

struct PitFighter
{
    int id = 0;
    QString name;
    int level = 0;
    Amount cost = 0;
    Amount vigor = 0;
    double damage = 0;
    double mitigation = 0;
    /// The chance in percent to dodge, and to land a critical hit.
    double agility = 0;
    Amount fame = 0;
    Rarity chest = Rarity::Common;
    Amount slain = 0;
    Amount defeats = 0;
    JSON_FIELDS(id, name, level, cost, vigor, damage, mitigation, agility, fame, chest, slain,
                defeats)
};

struct Title
{
    QString name;
    Deed deed = Deed::Levels;
    Amount count = 0;
    JSON_FIELDS(name, deed, count)
};

struct Perk
{
    QString title;
    /// %1 stands for the size of the effect.
    QString description;
    Effect effect = Effect::Damage;
    double step = 0;
    JSON_FIELDS(title, description, effect, step)

    double strength(int hallLevel) const { return step * (hallLevel + 2); }
};

struct Building
{
    QString id;
    QString description;
    Stock cost;
    /// For each level.
    Effects effects;
    JSON_FIELDS(id, description, cost, effects)
};

/// A ludus that rivals run.
struct House
{
    QString name;
    QString description;
    QString motto;
    int recruitment = 0;
    QString background;
    QString emblem;
    int hall = 0;
    int members = 0;
    JSON_FIELDS(name, description, motto, recruitment, background, emblem, hall, members)
};

struct LudusContent
{
    QList<Perk> offensivePerks;
    QList<Perk> defensivePerks;
    QList<Building> buildings;
    QList<House> houses;
    JSON_FIELDS(offensivePerks, defensivePerks, buildings, houses)
};

struct RivalContent
{
    QString tutor;
    QStringList men;
    QStringList women;
    QStringList skinTints;
    QStringList hairTints;
    QStringList chatter;
    JSON_FIELDS(tutor, men, women, skinTints, hairTints, chatter)
};

/// In a round %1 is its winner, %2 its loser and %3 the damage; in a verdict %1 is the attacker.
struct Narration
{
    QStringList hits;
    QStringList criticals;
    QStringList standoffs;
    /// Both kept the same wounds; the first to step in takes the round.
    QStringList evens;
    QStringList answers;
    QStringList dodges;
    QStringList parries;
    QStringList falls;
    QStringList victories;
    QStringList defeats;
    QStringList draws;
    JSON_FIELDS(hits, criticals, standoffs, evens, answers, dodges, parries, falls, victories,
                defeats, draws)
};

struct Texts
{
    struct News
    {
        QString id;
        QString version;
        QString message;
        JSON_FIELDS(id, version, message)
    };
    struct Sale
    {
        QString title;
        QString text;
        JSON_FIELDS(title, text)
    };
    struct Question
    {
        QString question;
        QString answer;
        JSON_FIELDS(question, answer)
    };
    struct Promo
    {
        QString code;
        Amount tokens = 0;
        Amount chests = 0;
        bool expired = false;
        JSON_FIELDS(code, tokens, chests, expired)
    };

    QMap<QString, QString> locale;
    News news;
    Sale sale;
    QString greeting;
    QList<Question> faq;
    QList<Promo> promos;
    QStringList swearWords;
    JSON_FIELDS(locale, news, sale, greeting, faq, promos, swearWords)
};

/// The JSON files of this folder, read once.
struct Content
{
    /// By level. Progress is matched to tasks by position.
    QList<Task> tasks;
    QList<Follower> followers;
    QList<Skill> skills;
    /// By id, from 1.
    QList<Card> cards;
    QList<PitFighter> pitFighters;
    QList<Title> titles;
    LudusContent ludus;
    RivalContent rivals;
    Narration narration;
    Texts texts;

    const Card &card(int id) const { return cards.at(id - 1); }
};

const Content &content();

/// The first entry whose `member` equals `key`, or null.
template <class List, class Member, class Key>
auto findBy(List &list, Member member, const Key &key) -> decltype(&list.front())
{
    const auto found = std::ranges::find(list, key, member);
    return found == list.end() ? nullptr : &*found;
}

} // namespace server
