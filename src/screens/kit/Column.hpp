#pragma once

#include "screens/kit/Place.hpp"

namespace orvalin::screens::kit {

/// An object that stacks its active children from its top down, `gap` apart, and closes up when one is hidden. Each
/// child is placed with `TopBand(height)`: as wide as the column, and as tall as it was made.
SceneObject& AddColumn(SceneObject& parent, std::string name, const Place& place, float gap);

}  // namespace orvalin::screens::kit
