#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.hpp"

namespace orvalin::drive {

struct BrickState {
    std::string Id;
    int Column = 0;
    int Row = 0;
    int HitPoints = 0;

    bool operator==(const BrickState&) const = default;
};

struct WorldState {
    /// The name of the world's state, such as "AllBallReady".
    std::string State = "None";
    /// "Normal" or "Infinity".
    std::string Mode = "Normal";
    /// As the player counts it, from 1; 0 in endless mode and before the first game.
    int Stage = 0;
    int Turn = 0;
    int Score = 0;
    /// How many a volley has.
    int Balls = 0;
    /// In world units.
    std::vector<Vec2> Flying;
    std::vector<BrickState> Bricks;
};

/// What an observer can tell of the game at one moment.
struct GameState {
    /// "Title", "Main" or "Game".
    std::string Scene;
    /// Their objects' names, the top one last, the local providers' sheets included.
    std::vector<std::string> Popups;
    /// Whether the counted input block or the raycast block is on.
    bool IsBlocked = false;
    float TimeScale = 1;
    std::int64_t Gold = 0;
    std::int64_t Stars = 0;
    std::vector<std::string> Texts;
    WorldState World;
};

}  // namespace orvalin::drive
