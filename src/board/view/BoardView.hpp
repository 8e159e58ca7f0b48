#pragma once

namespace orvalin {
class SceneObject;
}

namespace orvalin::board {

struct BoardScene;

/// Adds "Bricks/<id>" and "BrickPreviews/<id>" to the resources, for every kind of brick.
void RegisterTemplates();

/// Builds the board's part of the main scene below `parent`, which should still be inactive, and fills in `scene`.
/// It does not register `scene`.
void BuildBoardScene(SceneObject& parent, BoardScene& scene);

}  // namespace orvalin::board
