#pragma once

#include "drive/GameState.hpp"

/// Looks at the running game without changing it, and so without making a singleton that it has not made itself.
namespace orvalin::drive::observe {

GameState State();

/// The part of the state that is cheap enough to look at in every frame.
struct Outline {
    std::string_view Scene;
    std::vector<std::string> Popups;
    /// By the counted input block.
    bool IsBlocked = false;
    float TimeScale = 1;
    /// The name of the world's state.
    std::string_view World;

    bool operator==(const Outline&) const = default;
};

Outline Glance();

/// Whether the game is waiting for the player: on a sheet, a popup, the menu or a turn, with the input free.
bool IsReady();

/// Where the volley will leave from, in the world, while a turn is ready to aim.
std::optional<Vec2> AimOrigin();

}  // namespace orvalin::drive::observe
