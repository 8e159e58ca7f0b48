#pragma once

#include "engine/scene/SceneObject.hpp"

namespace orvalin::app {

/// The scene that the game lives in: the registry, the board, and every screen and popup.
void BuildMainScene(SceneObject& root);

}  // namespace orvalin::app
