#pragma once

#include "platform/sdl/Letterbox.hpp"

namespace orvalin::platform {

/// The window's size when it opens in that room: as large as fits when it grows to fit, else the screen's own size,
/// made smaller to fit where that is too large.
inline Vec2 OpeningSize(Vec2 screenSize, Vec2 room, bool growsToFit) {
    const bool screenFits = screenSize.x <= room.x && screenSize.y <= room.y;
    return growsToFit || !screenFits ? Letterbox(screenSize, room).Size() : screenSize;
}

}  // namespace orvalin::platform
