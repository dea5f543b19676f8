#pragma once

#include "server/wire/Call.h"

// The gladiators that the server runs.
namespace server {

/// Fills an empty world with rivals, their ludi and bounties, past seasons and some chat.
void foundWorld(Call &call);

/// Lets the rivals do what they would have done by now.
void letRivalsAct(Call &call);

} // namespace server
