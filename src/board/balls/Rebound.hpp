#pragma once

#include "engine/core/Math.hpp"

/// The directions in which a ball leaves what it hits. They take and give unit vectors, and none ever points into
/// the surface: a ball does not look again at what it has just left, and would sink through it.
namespace orvalin::board {

/// The mirror image, turned a hair away from the normal so that no ball goes to and fro on one line for ever.
Vec2 Rebound(Vec2 direction, Vec2 normal);

/// The mirror image turned counter-clockwise, unless that leads into the surface.
Vec2 StrayRebound(Vec2 direction, Vec2 normal, float strayDegrees);

/// The way out for a ball that touches two surfaces at once: the bisector of their normals.
Vec2 LeaveCorner(Vec2 direction, Vec2 firstNormal, Vec2 secondNormal);

}  // namespace orvalin::board
