#pragma once

#include "screens/kit/Place.hpp"

namespace orvalin::screens::kit {

/// An object that keeps its active children side by side, centred, and closes up when one is hidden. They are `gap`
/// apart, or less where there is no room for that.
SceneObject& AddRow(SceneObject& parent, std::string name, const Place& place, float gap);

}  // namespace orvalin::screens::kit
