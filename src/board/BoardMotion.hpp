#pragma once

#include "data/GridCoordinate.hpp"
#include "engine/core/Math.hpp"

namespace orvalin::board {

inline constexpr Vec2 kUp{0, 1};
/// Farther than anything on the board.
inline constexpr float kCastDistance = 9999;

/// The centre of a cell in the world.
Vec2 CellPosition(data::GridCoordinate cell);

/// Whether a point that moved straight from `before` to `after` has reached or passed the target.
inline bool HasArrived(Vec2 before, Vec2 after, Vec2 target) {
    return Dot(Normalize(target - after), Normalize(target - before)) <= 0;
}

/// Whether the board stands still in a frame with this step of game time. A pause counts from the moment it begins,
/// though the step only becomes 0 a frame later.
bool IsStandingStill(float delta);

}  // namespace orvalin::board
