#pragma once

#include "support/GameTest.h"

// What an action may cost the player, as the server has it.
using Cost = double (*)(const server::Game &);

inline double coins(const server::Game &game)
{
    return double(game.gladiator(GameTest::player).coins);
}
inline double tokens(const server::Game &game)
{
    return double(game.gladiator(GameTest::player).tokens);
}
inline double willpower(const server::Game &game)
{
    return double(game.gladiator(GameTest::player).willpower.value);
}
