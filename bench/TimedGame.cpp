/*
 * Runs the game frame by frame on a virtual clock, and times the logic and the scene of each
 * frame. RunUntil calls Frame over and over and keeps the worst total; the other runs are built on
 * it, each with a condition of its own.
 */
#include "TimedGame.hpp"

#include <stdexcept>

#include "Timings.hpp"
#include "app/Game.hpp"
#include "drive/Observe.hpp"
#include "drive/ReturningPlayer.hpp"
#include "engine/render/SceneRenderer.hpp"
#include "shell/SceneStateManager.hpp"

namespace orvalin::bench {
namespace {

// Measured by Time::RealNow, like the end of RunFor, so RunFor(400) would throw.
constexpr double kPatienceSeconds = 300;

}  // namespace

// Members are made in the order of the header: the folder before the launch that takes its path,
// and the launch before the screen that takes its size.
TimedGame::TimedGame(int clearedStages, std::string locale, platform::GameWindow* window)
    : _launch({.DataFolder = _folder.Path(),
               .Assignments = {"ads.interstitial=false"},
               .Size = window ? std::optional(window->ScreenSize()) : std::nullopt,
               .Seed = 1,
               .Locale = std::move(locale)}),
      _screen(_launch.TheDevice.ScreenSize),
      _window(window) {
    _virtual.TheDevice.Facts = _launch.TheDevice;
    // With a window the game draws into that, and _screen records nothing.
    Graphics& graphics = window ? static_cast<Graphics&>(*window) : _screen;
    const Backends backends{_virtual.TheClock, _disk, _virtual.TheWeb, _virtual.TheAudio, _virtual.TheDevice,
                            graphics,          _text};
    _runtime.emplace(backends, _launch.TheEnvironment, _launch.TheSettings);
    app::StartGame();
    drive::BecomeReturningPlayer(clearedStages);
}

TimedGame::FrameCost TimedGame::Frame(float seconds) {
    _virtual.TheClock.Advance(seconds);
    // Braces evaluate from left to right, so the logic runs before the scene is drawn. Present
    // comes after both and is not in the cost.
    const FrameCost cost{TimeOf([&] { _runtime->Frame(seconds); }), TimeOf([] { SceneRenderer::Instance().Draw(); })};
    if (_window && _window->Present()) ++_shown;
    return cost;
}

double TimedGame::RunFor(double seconds) {
    const double end = Time::RealNow() + seconds;
    return RunUntil([end] { return Time::RealNow() >= end; });
}

double TimedGame::RunUntil(const std::function<bool()>& condition) {
    const double deadline = Time::RealNow() + kPatienceSeconds;
    double worst = 0;
    // The condition is tested after a frame, so at least one runs even if it holds from the start.
    do {
        if (Time::RealNow() > deadline) throw std::runtime_error("the game did not get to where it is measured");
        worst = std::max(worst, Frame().Total());
    } while (!condition());
    return worst;
}

double TimedGame::RunUntilReady() {
    return RunUntil(drive::observe::IsReady);
}

double TimedGame::EnterStage(int stage) {
    shell::SceneChangeStateMessage message(shell::SceneState::Game);
    // Stage 1 is sent as 0.
    message.IntValue = stage - 1;
    const double start = TimeOf([&] { shell::SceneStateManager::Instance().SendMessage(message); });
    // The message's work holds up the first frame, so the two count as one: 3000 and 2000
    // microseconds make 5000, which outweighs a later worst of 4000.
    const double firstFrame = start + Frame().Total();
    return std::max(firstFrame, RunUntil([] { return drive::observe::AimOrigin().has_value(); }));
}

}  // namespace orvalin::bench
