#pragma once

#include "board/view/BrickLook.hpp"
#include "engine/scene/SceneObject.hpp"

namespace orvalin::board::view {

/// A brick for the board, with its `ObjectBrick`.
void BuildBrick(SceneObject& root, const BrickLook& look);

/// The same brick for a canvas, 64 pixels a cell. The root holds the body's image and may be resized. A kind with hit
/// points has an empty label, "HPText", to write them in.
void BuildBrickPreview(SceneObject& root, const BrickLook& look);

}  // namespace orvalin::board::view
