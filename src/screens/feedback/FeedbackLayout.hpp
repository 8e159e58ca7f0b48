#pragma once

#include "shell/SceneInstanceManager.hpp"

namespace orvalin::screens {

/// Builds the pools and roots of the flying icons, the "+N" labels and the toasts, and enters them in the registry.
void BuildFeedback(SceneObject& parent, shell::SceneInstanceManager& scene);

}  // namespace orvalin::screens
