#pragma once

#include "server/wire/Call.h"

namespace server {

/// Opens the finest chest owned, or else buys one. Both give the blocks of their reply.
Record openOneChest(Call &call, Gladiator &gladiator);
Record openAllChests(Call &call, Gladiator &gladiator);

} // namespace server
