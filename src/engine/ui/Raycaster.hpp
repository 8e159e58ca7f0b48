#pragma once

#include <vector>

#include "engine/scene/Component.hpp"

namespace orvalin {

/// Lets the pointer reach the drawables of the canvas on its object, while it is enabled.
class Raycaster : public Component {
public:
    /// Those of every active object, enabled or not.
    static std::vector<Handle<Raycaster>> All();
};

}  // namespace orvalin
