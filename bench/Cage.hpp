#pragma once

#include "board/world/OVWorld.hpp"

/// Boards that keep a volley in play for ever: a warp lets the balls in, and none gets out.
namespace orvalin::bench {

/// A lattice of every shape over a closed floor.
data::StageMapData LatticeCage();

/// 132 bricks, one in every cell that may hold one. The balls fly through the items among them, a laser included.
data::StageMapData FullCage();

/// Call it before each frame. It gives every ball a line of its own, and holds the volley at the speed it has after so
/// many seconds: none keeps it at 1, 12 or more bring it to its fastest.
void SpreadVolley(board::OVWorld& world, float volleySeconds = 0);

}  // namespace orvalin::bench
