#pragma once

#include <string>
#include <vector>

#include "engine/scene/SceneObject.hpp"

namespace orvalin::soak {

/// Something on the screen that answers a press.
struct Control {
    /// Its panel's name and its own, as in "UIMainMenuPanel/ShopBtn".
    std::string Name() const;
    /// In whole screen pixels.
    Vec2 Center() const;
    /// Whether a touch at its centre gets to it now.
    bool IsInReach() const;

    Handle<SceneObject> Object;
};

/// Those that are shown and not locked, covered or not.
std::vector<Control> ShownControls();

/// Those that exist, shown or not.
std::vector<Control> AllControls();

}  // namespace orvalin::soak
