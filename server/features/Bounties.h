#pragma once

#include "server/wire/Call.h"

namespace server {

/// Takes the bounty on `target` off the list, if there is one, and tells its payer who won it.
/// Without a `hunter` the stake goes back to the payer.
std::optional<Bounty> takeBounty(Call &call, const QString &target, const QString &hunter = {});

} // namespace server
