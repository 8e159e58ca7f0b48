#pragma once

namespace orvalin::bot {

/// What a volley this far from vertical looks worth on the ready board. It follows a few balls by eye, as a player
/// would, and values most the damage to the bricks that are about to end the game.
double ForecastVolley(float degrees);

}  // namespace orvalin::bot
