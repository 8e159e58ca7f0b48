#pragma once

#include <string>

#include "engine/core/Color.hpp"
#include "engine/ui/ScrollView.hpp"
#include "screens/kit/Place.hpp"

namespace orvalin::screens::kit {

/// A scroll view that shows when there is more: it has a thumb at its right edge, and fades into `ground` at the foot.
ScrollView& AddScrollArea(SceneObject& parent, std::string name, const Place& place, Color ground);

}  // namespace orvalin::screens::kit
