#pragma once

#include "engine/scene/Component.hpp"

namespace orvalin {

/// Cuts what is below its object to that object's rectangle, for the eye and the pointer.
class ClipRect : public Component {};

}  // namespace orvalin
