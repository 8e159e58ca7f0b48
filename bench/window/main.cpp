// The busy volley in a real window, in real time as the game's main loop runs it: the frames a second that the window
// shows, and the processor time of all the process's threads a frame.
//
//   orvalin-window-bench [--size WxH] [--seconds S]
//   orvalin-window-bench [--size WxH] --shot FILE.png
//
// With --shot it measures nothing: it plays two seconds of frames of 1/70 s each, as fast as it can, and saves the
// window's picture, which is then the same from one run to the next.

#include <sys/resource.h>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <string_view>

#include "BusyGame.hpp"
#include "engine/core/Log.hpp"
#include "engine/render/SceneRenderer.hpp"
#include "platform/sdl/DrawingEnvironment.hpp"
#include "platform/sdl/FramePacer.hpp"
#include "platform/sdl/GameWindow.hpp"
#include "platform/sdl/PictureFile.hpp"
#include "platform/sdl/WindowEvents.hpp"

namespace orvalin::bench {
namespace {

/// At the volley's fastest, 2.334.
constexpr float kVolleySeconds = 13;
/// Time for the window to show and the frames to settle before they count, and what is played before a picture.
constexpr double kSettleSeconds = 2;

struct Plan {
    Vec2 Size{1280, 1400};
    double Seconds = 6;
    std::string Shot;
};

double Number(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value <= 0) {
        throw std::invalid_argument(fmt::format("'{}' is not a positive number", text));
    }
    return value;
}

Plan ReadPlan(int argc, char** argv) {
    Plan plan;
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        if (i + 1 == argc) throw std::invalid_argument(fmt::format("{} wants a value", option));
        const std::string_view value = argv[++i];
        if (option == "--seconds") {
            plan.Seconds = Number(value);
        } else if (option == "--shot") {
            plan.Shot = value;
        } else if (const std::size_t cross = value.find('x'); option == "--size" && cross != value.npos) {
            plan.Size = {Number(value.substr(0, cross)), Number(value.substr(cross + 1))};
        } else {
            throw std::invalid_argument(fmt::format("unknown option {} {}", option, value));
        }
    }
    return plan;
}

double Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// Of all the threads of this process, those that have ended included.
double ProcessorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void Measure(const Plan& plan) {
    platform::PrepareDrawingEnvironment("orvalin-bench");
    platform::GameWindow window({.Title = "Orvalin", .ScreenSize = plan.Size, .OpensAsLargeAsFits = false});
    platform::WindowEvents events(window);
    BusyGame busy(kVolleySeconds, &window);
    if (!plan.Shot.empty()) {
        for (int i = 0; i < kSettleSeconds * Time::kFrameRate; ++i) busy.Frame();
        // The last frame again, as the window shows it.
        SceneRenderer::Instance().Draw();
        window.Present(true);
        platform::SavePng(window.ReadScreen(), plan.Shot);
        return;
    }

    platform::FramePacer pacer;
    // Returns how many frames ran.
    const auto play = [&](double seconds) {
        int frames = 0;
        for (const double end = Now() + seconds; Now() < end; ++frames) {
            const float delta = pacer.AwaitFrame();
            events.Pump();
            busy.Frame(delta);
        }
        return frames;
    };
    play(kSettleSeconds);

    const int shownBefore = busy.Game().ShownCount();
    const double processorBefore = ProcessorSeconds();
    const double started = Now();
    const int frames = play(plan.Seconds);
    const double seconds = Now() - started;
    const double processor = ProcessorSeconds() - processorBefore;
    const int shown = busy.Game().ShownCount() - shownBefore;
    if (!BusyGame::IsFull()) throw std::runtime_error("balls got out of the cage");
    fmt::print(
        "window, busy volley: {:.1f} frames a second, {:.1f} drawn; {:.1f} ms of processor time a frame, "
        "{:.2f} cores\n",
        frames / seconds, shown / seconds, processor * 1000 / frames, processor / seconds);
}

}  // namespace
}  // namespace orvalin::bench

int main(int argc, char** argv) {
    try {
        orvalin::Log::SetThreshold(orvalin::Log::Level::Warning);
        orvalin::bench::Measure(orvalin::bench::ReadPlan(argc, argv));
        return 0;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "orvalin-window-bench: %s\n", failure.what());
        return 1;
    }
}
