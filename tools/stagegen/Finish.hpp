#pragma once

#include "stagegen/Sketch.hpp"

namespace orvalin::stagegen {

/// Turns the plain bricks at the figure's outer corners into triangles.
void RoundCorners(Sketch& sketch);

/// Weighs the bricks in bands, which the game shows as colours: from the rim inward, upward, or from the middle.
void Shade(Sketch& sketch, Dice& dice);

/// Adds a few items and special bricks where they are of use, keeping any symmetry.
void Garnish(Sketch& sketch, Dice& dice);

Kind PickLaser(Dice& dice);
Kind PickBomb(Dice& dice);
Kind PickExtraBalls(Dice& dice);
/// Something worth breaking in for: a laser, thunder or extra balls.
Kind PickPrize(Dice& dice);

}  // namespace orvalin::stagegen
