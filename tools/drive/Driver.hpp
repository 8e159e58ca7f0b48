#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "app/Options.hpp"
#include "drive/DriveError.hpp"
#include "drive/GameState.hpp"
#include "engine/scene/Input.hpp"

namespace orvalin {
class Files;
class SilentAudio;
class VirtualDevice;
class Web;
}  // namespace orvalin

namespace orvalin::drive {

/// `Blank` uses no fonts and draws nothing, which is quicker.
enum class Rendering { Real, Blank };

/// The real game, on real files and the real network, but without a window and on a virtual clock. It is this thread's
/// runtime, so every `Instance` can be asked while it lives. A command that fails throws `DriveError`.
///
/// Destroying it without `Quit` is like killing the game.
class Driver {
public:
    static constexpr double kReadySeconds = 300;

    /// Throws, with one line for the user, when the game can't start. A `network` stands in for the real one, and
    /// `files` for the disk; each must outlive the driver.
    explicit Driver(const app::Options& options, Rendering rendering = Rendering::Real, Web* network = nullptr,
                    Files* files = nullptr);
    ~Driver();

    // Time. While a web request or an answer from another thread is under way, a frame takes real time. It all stops
    // when the game quits.

    void Frames(int count);
    void Wait(double seconds);
    /// Tells whether the condition came to hold in time.
    bool RunUntil(const std::function<bool()>& condition, double maxSeconds);
    /// Runs until the game waits for the player.
    void Ready();
    /// Moves the wall clock alone, in either direction.
    void AdvanceClock(double seconds);

    // Input. Each goes the way of a player's, and runs the frames in which it takes effect.

    /// Touches the centre of the object at the path (see `FindActive`), so whatever covers it gets the tap instead.
    void Tap(std::string_view path);
    /// In screen pixels from the top left.
    void Press(Vec2 point);
    void Move(Vec2 point);
    void Release();
    /// Positive turns the wheel away from the player.
    void Scroll(Vec2 point, float steps);
    /// From vertical, to the right if positive.
    void Shoot(float degrees);
    void PressKey(Key key);
    void Back() { PressKey(Key::Back); }
    void Suspend() { SetPaused(true); }
    void Resume() { SetPaused(false); }
    /// Ends the game as closing its window does.
    void Quit();

    // Ways into a stage, counted from 1. Each runs until the stage waits for the player.

    /// Before any frame has run, the player becomes one who has cleared the stages before it with one star and has
    /// been greeted today; later, the menu must show the stage's cell.
    void OpenStage(int stage);
    /// Taps the stage's cell in the menu.
    void EnterStage(int stage);
    /// Only taps it, once the menu is ready, and does not wait for the stage.
    void TapStage(int stage);

    // Looking

    GameState State() const;
    /// The screen point that `Tap` touches.
    Vec2 CenterOf(std::string_view path) const;
    /// Draws the present frame to a PNG file. It needs real rendering.
    void Shot(const std::string& file);
    bool HasQuit() const { return _hasQuit; }
    Ticks Now() const;

    /// What the game has handed to the system, and played.
    VirtualDevice& TheDevice();
    SilentAudio& TheAudio();

private:
    struct Rig;

    void RequireRunning() const;
    void RunFrame();
    void Post(PointerInput input);
    void SetPaused(bool isPaused);

    std::unique_ptr<Rig> _rig;
    bool _hasQuit = false;
};

}  // namespace orvalin::drive
