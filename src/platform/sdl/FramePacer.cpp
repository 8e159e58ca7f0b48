#include "platform/sdl/FramePacer.hpp"

#include <algorithm>
#include <thread>
#include <utility>

#include "engine/scene/Time.hpp"

namespace orvalin::platform {

float FramePacer::AwaitFrame() {
    std::this_thread::sleep_until(_due);
    const Stopwatch::time_point now = Stopwatch::now();
    const auto period = Stopwatch::duration(std::chrono::seconds(1)) / std::max(Time::TargetFrameRate(), 1);
    // Counting from the deadline cancels oversleeping; a frame that ran late is not made up for.
    _due = (now - _due < period / 4 ? _due : now) + period;
    return std::chrono::duration<float>(now - std::exchange(_last, now)).count();
}

}  // namespace orvalin::platform
