#pragma once

#include "engine/anim/ParticleSystem.hpp"

/// The strokes that the board's effects are painted with. Lengths are in world units; all are white, to be tinted.
namespace orvalin::board::view {

/// A spot of light that swells and fades.
ParticleSettings Flash(float size, float seconds);

/// A ring that spreads to `size`.
ParticleSettings Shockwave(float size, float seconds);

/// A band of light along the x axis, which thins as it fades.
ParticleSettings Beam(float length, float width, float seconds);

/// The outline of the eight cells around the object.
ParticleSettings Neighbourhood(float seconds);

/// Streaks that shoot out and slow down.
ParticleSettings Sparks(int count, float speed);

/// Four-pointed glints that drift apart.
ParticleSettings Glints(int count, float speed);

/// Puffs of flame within a box.
ParticleSettings Flames(int count, Vec2 area);

/// Glowing specks that stay behind while the object moves on.
ParticleSettings Trail(float rate, float size, float seconds);

}  // namespace orvalin::board::view
