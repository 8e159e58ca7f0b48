#pragma once

#include "engine/core/Color.hpp"
#include "engine/core/Math.hpp"

namespace orvalin {

/// The shadow under a text.
struct TextMaterial {
    /// In reference pixels; negative y is down.
    Vec2 ShadowOffset{0, 0};
    Color ShadowColor = kClear;
};

}  // namespace orvalin
