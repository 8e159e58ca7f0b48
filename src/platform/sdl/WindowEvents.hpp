#pragma once

#include <cstdint>
#include <optional>

#include "engine/scene/Input.hpp"

union SDL_Event;

namespace orvalin::platform {

class GameWindow;

/// Turns what happens to the window into the engine's input, and keeps track of whether the player is there.
class WindowEvents {
public:
    explicit WindowEvents(const GameWindow& window) : _window(window) {}

    /// Takes the waiting events. It stops after a press, so that even the shortest touch lasts a frame.
    void Pump();

    /// Sleeps until there is an event.
    static void Await();

    bool IsInBackground() const { return _isMinimised || _hasLostFocus; }
    bool IsCloseRequested() const { return _isCloseRequested; }

    /// Whether the window's picture was lost or resized since the last call.
    bool TakeDamage();

private:
    /// A finger's id, or the mouse.
    using Toucher = std::int64_t;

    void Handle(const SDL_Event& event);
    void HandleWindow(int change);
    void HandleFinger(const SDL_Event& event);
    void HandleTouch(Toucher who, PointerInput::Kind what, Vec2 windowPoint);

    const GameWindow& _window;
    /// Whoever came first; all others are ignored until it lets go.
    std::optional<Toucher> _toucher;
    bool _hasJustPressed = false;
    bool _isMinimised = false;
    bool _hasLostFocus = false;
    bool _isDamaged = false;
    bool _isCloseRequested = false;
};

}  // namespace orvalin::platform
