/*
 * Runs the game one frame at a time on a virtual clock, and turns commands into input that is
 * posted and then followed by the frames in which it takes effect. Frames go through `RunFrame`,
 * which gives outside work its time, moves the clock, runs the runtime's frame and notes in
 * `_hasQuit` whether the game has ended. Commands that wait check a condition between frames. The
 * ways into a stage build on one another: `OpenStage` calls `EnterStage`, which calls `TapStage`
 * and then waits. The backends and the runtime they serve live in `Rig`.
 */
#include "drive/Driver.hpp"

#include <fmt/core.h>

#include <chrono>
#include <thread>

#include "app/Game.hpp"
#include "app/Launch.hpp"
#include "data/tables/DataManager.hpp"
#include "drive/ObjectPath.hpp"
#include "drive/Observe.hpp"
#include "drive/ReturningPlayer.hpp"
#include "drive/StageCell.hpp"
#include "engine/headless/HeadlessBackends.hpp"
#include "engine/io/Dispatcher.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SceneRenderer.hpp"
#include "engine/scene/RunFramesUntil.hpp"
#include "platform/sdl/OffscreenGraphics.hpp"
#include "platform/sdl/PictureFile.hpp"
#include "platform/text/PangoText.hpp"
#include "platform/web/CurlWeb.hpp"

namespace orvalin::drive {
namespace {

using Kind = PointerInput::Kind;

constexpr float kFrameSeconds = 1.0f / Time::kFrameRate;

/// A screen may open the next one a frame or two later, so readiness has to last.
constexpr int kSteadyFrames = 3;

/// A shot's drag begins in the middle of the board, and ends so far from the first ball.
constexpr Vec2 kDragStart{0, 0};
constexpr float kAimDistance = 2;
/// The aim trails the pointer; after this many frames it is less than a thousandth of a degree behind.
constexpr int kAimFrames = 32;

}  // namespace

// `TheRuntime` is the last member, so it is destroyed before the backends it was given. It is
// optional because the constructor's body has to set up the clock and the device first.
struct Driver::Rig {
    Rig(const app::Options& options, Rendering rendering, Web* network, Files* files)
        : TheLaunch(options),
          IsReal(rendering == Rendering::Real),
          Screen(TheLaunch.TheDevice.ScreenSize, platform::OffscreenDrawing::Light) {
        // Set before the runtime is made, so that whatever it reads while starting already has the
        // right time, facts and size.
        if (options.Now) Virtual.TheClock.Set(*options.Now);
        Virtual.TheDevice.Facts = TheLaunch.TheDevice;
        Virtual.TheGraphics.Output = TheLaunch.TheDevice.ScreenSize;
        // The caller's files and network take precedence over the rig's own. Clock, audio and
        // device are virtual in both kinds of rendering; graphics and text alone depend on it.
        const Backends backends{Virtual.TheClock,
                                files ? *files : TheLaunch.TheFiles,
                                network ? *network : Network,
                                Virtual.TheAudio,
                                Virtual.TheDevice,
                                IsReal ? static_cast<Graphics&>(Screen) : Virtual.TheGraphics,
                                IsReal ? static_cast<TextRasterizer&>(Text) : Virtual.TheText};
        TheRuntime.emplace(backends, TheLaunch.TheEnvironment, TheLaunch.TheSettings);
    }

    app::Launch TheLaunch;
    bool IsReal;
    HeadlessBackends Virtual;
    platform::CurlWeb Network;
    platform::OffscreenGraphics Screen;
    platform::PangoText Text;
    std::optional<Runtime> TheRuntime;
};

// The rig makes the runtime, so it has to be complete before the game starts in it.
Driver::Driver(const app::Options& options, Rendering rendering, Web* network, Files* files)
    : _rig(std::make_unique<Rig>(options, rendering, network, files)) {
    app::StartGame();
}

// Defined here because `unique_ptr` needs the whole of `Rig` to delete it, and the header only
// declares it.
Driver::~Driver() = default;

void Driver::RequireRunning() const {
    if (_hasQuit) throw DriveError("the game has quit");
}

void Driver::RunFrame() {
    if (_hasQuit) return;
    // Outside work takes real time, so while some is under way a frame lasts as long as it would in the window. An
    // answer that comes sooner ends the wait, and the next frame takes it.
    if (_rig->Network.IsBusy()) {
        std::this_thread::sleep_for(std::chrono::duration<float>(kFrameSeconds));
    } else {
        Dispatcher::Instance().AwaitAnswers(kFrameSeconds);
    }
    // Clock and frame move by the same fixed step, however long the real wait was.
    _rig->Virtual.TheClock.Advance(kFrameSeconds);
    Runtime& runtime = *_rig->TheRuntime;
    runtime.Frame(kFrameSeconds);
    // Asked after the frame, so the frame in which the game asks to quit still runs to its end.
    // `Quit` is then called once, as later calls of this method return at the top.
    _hasQuit = runtime.IsQuitRequested();
    if (_hasQuit) runtime.Quit();
}

// A quit halfway ends the loop without an error: if the game quits in the second of 10 frames,
// this returns after 2, and the next call throws. A count of 0 runs nothing.
void Driver::Frames(int count) {
    RequireRunning();
    for (int frame = 0; frame < count && !_hasQuit; ++frame) RunFrame();
}

// Rounds to the nearest whole frame, so a wait shorter than half a frame runs none.
void Driver::Wait(double seconds) {
    Frames(static_cast<int>(std::lround(seconds * Time::kFrameRate)));
}

// Steps with `Frames` rather than `RunFrame`, so that a step after the game has quit throws
// instead of letting the wait go on with a game that no longer moves.
bool Driver::RunUntil(const std::function<bool()>& condition, double maxSeconds) {
    return RunFramesUntil(condition, maxSeconds, [this] { Frames(1); });
}

void Driver::Ready() {
    RequireRunning();
    int readyFrames = 0;
    // One unready check starts the count again: ready, ready, unready, ready, ready, ready counts
    // 1, 2, 0, 1, 2, 3 and ends there.
    const auto isSteady = [&readyFrames] {
        readyFrames = observe::IsReady() ? readyFrames + 1 : 0;
        return readyFrames == kSteadyFrames;
    };
    if (RunUntil(isSteady, kReadySeconds)) return;
    const GameState state = State();
    throw DriveError(fmt::format("not ready after {} s: the scene is {}, the world is {}, and input is {}",
                                 kReadySeconds, state.Scene, state.World.State, state.IsBlocked ? "blocked" : "free"));
}

// Runs no frame, so the game meets the new time in the next one.
void Driver::AdvanceClock(double seconds) {
    _rig->Virtual.TheClock.Advance(seconds);
}

// The input is queued first and the frame after it takes it up. After a quit, `Frames` throws.
void Driver::Post(PointerInput input) {
    Input::Instance().Post(input);
    Frames(1);
}

// Takes two frames, one for the press and one for the release. The centre is worked out before the
// press, so an object that moves under the finger doesn't shift the tap.
void Driver::Tap(std::string_view path) {
    Press(CenterOf(path));
    Release();
}

void Driver::Press(Vec2 point) {
    if (Input::Instance().Touch()) throw DriveError("the pointer is pressed already");
    Post({Kind::Press, point});
}

void Driver::Move(Vec2 point) {
    Post({Kind::Move, point});
}

// Lets go where the pointer is, so a drag ends at its last move.
void Driver::Release() {
    Post({Kind::Release, Input::Instance().PointerPosition()});
}

void Driver::Scroll(Vec2 point, float steps) {
    Post({Kind::Wheel, point, steps});
}

void Driver::Shoot(float degrees) {
    // Checked before the press, so that a refused shot doesn't leave the pointer down.
    const std::optional<Vec2> origin = observe::AimOrigin();
    if (!origin) throw DriveError("no turn is ready to aim");

    Press(WorldToScreen(kDragStart));
    // At 0 degrees the target is the first ball's place plus (0, 2); at 90 it is 2 units to its
    // right. The minus makes positive angles lean right.
    const Vec2 target = *origin + Rotate({0, kAimDistance}, -degrees);
    for (int frame = 0; frame < kAimFrames; ++frame) Move(WorldToScreen(target));
    Release();
    // A volley that has left takes the aim origin away, so one that is still there means that the
    // drag did not reach the board.
    if (observe::AimOrigin()) throw DriveError("the drag fired nothing; something covers the board");
}

void Driver::PressKey(Key key) {
    Input::Instance().Post(key);
    Frames(1);
}

void Driver::SetPaused(bool isPaused) {
    RequireRunning();
    _rig->TheRuntime->SetPaused(isPaused);
    RunFrame();
}

// Does not require a running game: once it has quit, `RunFrame` returns at once.
void Driver::Quit() {
    _rig->TheRuntime->RequestQuit();
    RunFrame();
}

void Driver::OpenStage(int stage) {
    RequireRunning();
    const auto stages = std::ssize(data::DataManager::Instance().RawStageDataCollection.DataArray);
    if (stage < 1 || stage > stages)
        throw DriveError(fmt::format("there is no stage {}; they go from 1 to {}", stage, stages));
    // The save is changed only before the first frame. `OpenStage(5)` as the first command marks 4
    // stages as cleared; later on the player's progress is left as it is.
    if (Time::FrameCount() == 0) BecomeReturningPlayer(stage - 1);
    EnterStage(stage);
}

void Driver::EnterStage(int stage) {
    constexpr double kStartSeconds = 60;
    TapStage(stage);
    // `Ready` alone could return too early, since the menu counts as waiting too. The world's
    // state has to leave "None" first.
    if (!RunUntil([] { return observe::Glance().World != "None"; }, kStartSeconds))
        throw DriveError(fmt::format("stage {} did not start", stage));
    Ready();
}

void Driver::TapStage(int stage) {
    // The cell is looked up once the menu is steady, as its place on the screen is taken at that
    // moment.
    Ready();
    const std::optional<Vec2> center = StageCellCenter(stage);
    if (!center) throw DriveError(fmt::format("the menu shows no open cell of stage {}", stage));
    Press(*center);
    Release();
}

GameState Driver::State() const {
    return observe::State();
}

Vec2 Driver::CenterOf(std::string_view path) const {
    const SceneObject* const object = FindActive(path);
    if (!object) throw DriveError(fmt::format("there is no active object '{}'", path));
    return WorldToScreen(object->WorldRect().Center());
}

// Draws again without running a frame, so neither the clock nor the game moves on.
void Driver::Shot(const std::string& file) {
    if (!_rig->IsReal) throw DriveError("a picture needs real rendering");
    SceneRenderer::Instance().Draw();
    platform::SavePng(_rig->Screen.ReadScreen(), file);
}

Ticks Driver::Now() const {
    return _rig->Virtual.TheClock.Now();
}

VirtualDevice& Driver::TheDevice() {
    return _rig->Virtual.TheDevice;
}

SilentAudio& Driver::TheAudio() {
    return _rig->Virtual.TheAudio;
}

}  // namespace orvalin::drive
