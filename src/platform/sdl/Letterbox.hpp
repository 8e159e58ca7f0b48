#pragma once

#include "engine/core/Rect.hpp"

namespace orvalin::platform {

/// The largest rectangle of the screen's shape in the middle of the room, on whole pixels and never empty.
inline Rect Letterbox(Vec2 screenSize, Vec2 room) {
    const float scale = std::min(room.x / screenSize.x, room.y / screenSize.y);
    const auto side = [scale](float length) { return std::max(std::round(length * scale), 1.0f); };
    const Vec2 size(side(screenSize.x), side(screenSize.y));
    const Vec2 corner(std::floor((room.x - size.x) / 2), std::floor((room.y - size.y) / 2));
    return {corner, corner + size};
}

}  // namespace orvalin::platform
