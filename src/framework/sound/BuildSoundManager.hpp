#pragma once

#include "engine/scene/SceneObject.hpp"

namespace orvalin::framework {

/// The template `SoundManager::kTemplateName`: the manager with the game's effects and its music.
void BuildSoundManager(SceneObject& root);

}  // namespace orvalin::framework
