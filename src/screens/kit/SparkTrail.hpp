#pragma once

#include "engine/ui/Selectable.hpp"

namespace orvalin::screens::kit {

/// Sparks that run around a control for as long as it can be used, to draw the eye to it.
void AddSparkTrail(Selectable& control);

}  // namespace orvalin::screens::kit
