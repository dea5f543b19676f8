#pragma once

#include "server/wire/Call.h"

namespace server {

/// The game leaves the gladiator of this id out of its lists, except in the arena tutorial.
inline constexpr Amount tutorId = 2;

/// By fame, and among equals by seniority.
QList<const Gladiator *> ranking(const World &world);
qsizetype rankOf(const World &world, const Gladiator &gladiator);
const Gladiator &primusOf(const World &world);
/// Everyone above level 0, the closest to `level` first.
QList<const Gladiator *> nearestInLevel(const World &world, int level);

void recordWinners(Realm &realm, const QList<const Gladiator *> &podium);
void beginSeason(Call &call);
/// Crowns and pays the winners of a season whose time is up, and begins the next.
void closeSeasonIfDue(Call &call);

} // namespace server
