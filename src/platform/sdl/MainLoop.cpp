/*
 * Drives the game in real time. Each turn waits for the next frame, pumps the window's events,
 * brings the pause of the runtime and the audio in line with whether the window is in the
 * background, then runs and presents a frame. Once paused and settled, the loop waits for events
 * and redraws only for damage. A close request still gets one last frame before the runtime ends.
 */
#include "platform/sdl/MainLoop.hpp"

#include <chrono>

#include "engine/core/Log.hpp"
#include "engine/render/SceneRenderer.hpp"
#include "engine/scene/Runtime.hpp"
#include "platform/desktop/Variable.hpp"
#include "platform/sdl/FramePacer.hpp"
#include "platform/sdl/GameWindow.hpp"
#include "platform/sdl/MixerAudio.hpp"
#include "platform/sdl/WindowEvents.hpp"

namespace orvalin::platform {
namespace {

using Stopwatch = std::chrono::steady_clock;

/// Frames go on this long after pausing, so that the window isn't left showing a popup half open.
constexpr float kSettleSeconds = 0.4f;

/// With ORVALIN_COUNT_FRAMES set, tells once a second how many frames ran, how many of them had to be drawn, and how
/// much of the screen they drew.
class FrameCounter {
public:
    void Count(bool isDrawn, GameWindow& window) {
        if (!_isOn) return;
        ++_frames;
        _drawn += isDrawn ? 1 : 0;
        const Stopwatch::time_point now = Stopwatch::now();
        if (now - _since < std::chrono::seconds(1)) return;
        const Vec2 screen = window.OutputSize();
        // In whole screens: pixels worth 3 screens over 6 drawn frames are logged as 50 %.
        const double screens = static_cast<double>(window.TakeDrawnPixels()) / (screen.x * screen.y);
        Log::Info("{} frames a second, {} of them drawn; they drew {:.1f} % of the screen each", _frames, _drawn,
                  _drawn > 0 ? screens / _drawn * 100 : 0.0);
        _since = now;
        _frames = _drawn = 0;
    }

private:
    bool _isOn = !Variable("ORVALIN_COUNT_FRAMES").empty();
    Stopwatch::time_point _since = Stopwatch::now();
    int _frames = 0;
    int _drawn = 0;
};

}  // namespace

void RunMainLoop(Runtime& runtime, GameWindow& window, MixerAudio& audio) {
    WindowEvents events(window);
    FramePacer pacer;
    FrameCounter counter;
    float settleLeft = 0;
    // Asked anew at each use, since the pause may be switched between the two tests of one turn.
    const auto isAsleep = [&] { return runtime.IsPaused() && settleLeft <= 0; };

    while (!runtime.IsQuitRequested()) {
        if (isAsleep()) WindowEvents::Await();
        const float delta = pacer.AwaitFrame();
        events.Pump();
        if (events.IsCloseRequested()) runtime.RequestQuit();

        // Taken off before the pause is switched, so that a new pause gets its full 0.4 s, about
        // 25 frames of 16 ms.
        settleLeft -= delta;
        if (events.IsInBackground() != runtime.IsPaused()) {
            audio.SetSuspended(events.IsInBackground());
            runtime.SetPaused(events.IsInBackground());
            settleLeft = kSettleSeconds;
        }

        const bool isDamaged = events.TakeDamage();
        if (!isAsleep() || runtime.IsQuitRequested()) {
            runtime.Frame(delta, true);
            counter.Count(window.Present(isDamaged), window);
        } else if (isDamaged) {
            // The runtime isn't stepped here, so the game stands still while its picture is
            // restored.
            SceneRenderer::Instance().Draw();
            window.Present(true);
        }
    }
    runtime.Quit();
}

}  // namespace orvalin::platform
