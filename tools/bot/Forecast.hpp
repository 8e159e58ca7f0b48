#pragma once

#include "engine/core/Math.hpp"

namespace orvalin::bot {

/// What a volley in this direction looks worth on the ready board. It follows a few balls by eye, as a player would,
/// and values most the damage to the bricks that are about to end the game.
double ForecastVolley(Vec2 direction);

}  // namespace orvalin::bot
