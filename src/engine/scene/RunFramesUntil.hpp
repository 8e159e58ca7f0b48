#pragma once

#include <functional>

#include "engine/scene/Time.hpp"

namespace orvalin {

/// Runs `frame` until the condition holds, and tells whether it did within `maxSeconds` of the runtime's real time.
/// The condition is asked first, so one that holds already costs no frame.
inline bool RunFramesUntil(const std::function<bool()>& condition, double maxSeconds,
                           const std::function<void()>& frame) {
    const double deadline = Time::RealNow() + maxSeconds;
    while (!condition()) {
        if (Time::RealNow() >= deadline) return false;
        frame();
    }
    return true;
}

}  // namespace orvalin
