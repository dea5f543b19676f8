#pragma once

#include "server/state/Kinds.h"

#include <array>

// The prices that the game learns from the server's settings.
namespace server::settings {

// In tokens.
inline constexpr Amount extraPicksPrice = 3;
inline constexpr Amount ludusPrice = 50;
inline constexpr Amount hiddenBountyPrice = 1;

struct Conscription
{
    Amount coins;
    int chance;
};

/// For one to five map pieces.
inline constexpr std::array<Conscription, piecesPerMap> conscriptions{
    {{10000, 10}, {8000, 20}, {6000, 40}, {4000, 80}, {2000, 100}}};

} // namespace server::settings
