#pragma once

#include "com/models/rules/Progression.h"
#include "server/wire/Call.h"

// How a gladiator begins, grows and recovers.
namespace server {

/// Adds a gladiator of level 0 with the starting kit to the world.
Gladiator &enrol(Call &call, const QString &name, const QString &gladiatorClass);

/// The level that the experience has reached, confirmed or not.
int levelOf(const Gladiator &gladiator);
/// The experience that a level spans.
Amount experienceBand(int level);
/// Hands out the gains of each level up to this one, raising the experience if it falls short.
void raiseToLevel(Gladiator &gladiator, int level);
void awardTitles(Gladiator &gladiator);

rules::Intervals intervalsOf(const Gladiator &gladiator);
Amount baseIncome(const Gladiator &gladiator);
/// Applies all that time has done since the gladiator was last looked at.
void settle(const Call &call, Gladiator &gladiator);
Gladiator settled(const Call &call, Gladiator gladiator);

/// The sum of what skills, followers and the ludus give.
Effects effectsOn(const World &world, const Gladiator &gladiator);

} // namespace server
