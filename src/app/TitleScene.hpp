#pragma once

#include "engine/scene/SceneObject.hpp"

namespace orvalin::app {

/// The first scene: the title picture, and the component that starts the app.
void BuildTitleScene(SceneObject& root);

}  // namespace orvalin::app
