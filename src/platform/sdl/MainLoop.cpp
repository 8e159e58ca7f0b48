#include "platform/sdl/MainLoop.hpp"

#include <chrono>
#include <thread>
#include <utility>

#include "engine/render/SceneRenderer.hpp"
#include "engine/scene/Runtime.hpp"
#include "platform/sdl/GameWindow.hpp"
#include "platform/sdl/MixerAudio.hpp"
#include "platform/sdl/WindowEvents.hpp"

namespace orvalin::platform {
namespace {

using Stopwatch = std::chrono::steady_clock;

/// Frames go on this long after pausing, so that the window isn't left showing a popup half open.
constexpr float kSettleSeconds = 0.4f;

/// Holds the frames to the target rate by sleeping.
class FramePacer {
public:
    /// Waits until the next frame is due, and returns the seconds since the one before.
    float AwaitFrame() {
        std::this_thread::sleep_until(_due);
        const Stopwatch::time_point now = Stopwatch::now();
        const auto period = Stopwatch::duration(std::chrono::seconds(1)) / std::max(Time::TargetFrameRate(), 1);
        // Counting from the deadline cancels oversleeping; a frame that ran late is not made up for.
        _due = (now - _due < period / 4 ? _due : now) + period;
        return std::chrono::duration<float>(now - std::exchange(_last, now)).count();
    }

private:
    Stopwatch::time_point _last = Stopwatch::now();
    Stopwatch::time_point _due = _last;
};

}  // namespace

void RunMainLoop(Runtime& runtime, GameWindow& window, MixerAudio& audio) {
    WindowEvents events(window);
    FramePacer pacer;
    float settleLeft = 0;
    const auto isAsleep = [&] { return runtime.IsPaused() && settleLeft <= 0; };

    while (!runtime.IsQuitRequested()) {
        if (isAsleep()) WindowEvents::Await();
        const float delta = pacer.AwaitFrame();
        events.Pump();
        if (events.IsCloseRequested()) runtime.RequestQuit();

        settleLeft -= delta;
        if (events.IsInBackground() != runtime.IsPaused()) {
            audio.SetSuspended(events.IsInBackground());
            runtime.SetPaused(events.IsInBackground());
            settleLeft = kSettleSeconds;
        }

        const bool isDamaged = events.TakeDamage();
        if (!isAsleep() || runtime.IsQuitRequested()) {
            runtime.Frame(delta, true);
            window.Present();
        } else if (isDamaged) {
            SceneRenderer::Instance().Draw();
            window.Present();
        }
    }
    runtime.Quit();
}

}  // namespace orvalin::platform
