#pragma once

#include <functional>

/// The raycast block. It is not counted: lifting one enables every raycaster that it found, which ends a later one too.
namespace orvalin::framework::KelvoHelper {

/// Keeps the pointer from the UI for `delay` seconds of real time.
void PreventUIRaycastEventsDelay(float delay);

/// Keeps the pointer from the UI until the returned function is called.
[[nodiscard]] std::function<bool()> PreventUIRaycastEventsFunc();

}  // namespace orvalin::framework::KelvoHelper
