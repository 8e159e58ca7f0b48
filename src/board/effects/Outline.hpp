#pragma once

#include <vector>

#include "engine/physics/Collider.hpp"

namespace orvalin::board {

/// A few points in the world that trace the collider, for lightning to run along.
std::vector<Vec2> OutlineOf(const Collider& collider);

}  // namespace orvalin::board
