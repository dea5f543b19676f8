#pragma once

#include "server/wire/Call.h"

namespace server {

/// Enrols a player's first gladiator, with the codes of a new account.
Gladiator &enrolPlayer(Call &call, const QString &name, const QString &gladiatorClass);

} // namespace server
