#pragma once

#include "com/utils/CallResult.h"

/// Whether the server turned a request down, going by the block of its reply that holds the status.
inline bool hasFailed(const CallResult &outcome)
{
    return outcome["status"].text() == u"FAILED";
}
