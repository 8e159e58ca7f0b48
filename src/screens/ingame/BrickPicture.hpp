#pragma once

#include <string_view>

#include "engine/scene/SceneObject.hpp"

namespace orvalin::screens {

/// Shows a brick on a canvas, 64 pixels a cell, numbered and coloured as on a board whose strongest brick has
/// `highestHitPoints`. `cellCenter` is that of its lower left cell, from the middle of `parent`.
SceneObject& AddBrickPicture(SceneObject& parent, std::string_view dataID, Vec2 cellCenter, int hitPoints,
                             int highestHitPoints);

}  // namespace orvalin::screens
