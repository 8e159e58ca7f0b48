#pragma once

#include "drive/GameState.hpp"

/// Looks at the running game without changing it, and so without making a singleton that it has not made itself.
namespace orvalin::drive::observe {

GameState State();

/// Whether the game is waiting for the player: on a sheet, a popup, the menu or a turn, with the input free.
bool IsReady();

/// Where the volley will leave from, in the world, while a turn is ready to aim.
std::optional<Vec2> AimOrigin();

}  // namespace orvalin::drive::observe
