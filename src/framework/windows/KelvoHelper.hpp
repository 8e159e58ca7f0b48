#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.hpp"

/// The raycast block. It is not counted: lifting one enables every raycaster that it found, which ends a later one too.
namespace orvalin::framework::KelvoHelper {

/// Keeps the pointer from the UI for `delay` seconds of real time.
void PreventUIRaycastEventsDelay(float delay);

/// Keeps the pointer from the UI until the returned function is called.
[[nodiscard]] std::function<bool()> PreventUIRaycastEventsFunc();

/// Where the screen is touched, in screen pixels from the top left.
std::vector<Vec2> GetTouches();

}  // namespace orvalin::framework::KelvoHelper
