#pragma once

#include "server/wire/Call.h"

namespace server {

qsizetype capacityOf(const Ludus &ludus);
bool isFull(const Ludus &ludus);
void admit(Call &call, Ludus &ludus, Gladiator &gladiator);
/// Hands the ludus on if the gladiator led it, and dissolves it if nobody is left.
void leaveLudus(Call &call, Gladiator &gladiator);
void askToJoin(Call &call, Ludus &ludus, const Gladiator &applicant);
/// Turns the request into its answer, which it also returns.
Post answerRequest(Call &call, Ludus &ludus, Amount requestId, bool accept);
bool hasAsked(const Ludus &ludus, const QString &applicant);

/// The locale texts of perks and buildings.
Record ludusTexts();

} // namespace server
