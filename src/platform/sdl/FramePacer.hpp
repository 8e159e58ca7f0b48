#pragma once

#include <chrono>

namespace orvalin::platform {

/// Holds the frames to the target rate by sleeping.
class FramePacer {
public:
    /// Waits until the next frame is due, and returns the seconds since the one before.
    float AwaitFrame();

private:
    using Stopwatch = std::chrono::steady_clock;

    Stopwatch::time_point _last = Stopwatch::now();
    Stopwatch::time_point _due = _last;
};

}  // namespace orvalin::platform
