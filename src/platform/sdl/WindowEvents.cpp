/*
 * Drains SDL's event queue into the engine's Input and keeps a few flags about the window. Pump
 * hands each event to Handle, which sends window changes to HandleWindow and both mouse and
 * fingers to HandleTouch, so that one pointer at a time reaches the game. Being in the background
 * is worked out from two separate flags, minimised and focus lost, and whatever sets either also
 * ends the touch in progress.
 */
#include "platform/sdl/WindowEvents.hpp"

#include <SDL.h>

#include <utility>

#include "platform/sdl/GameWindow.hpp"

namespace orvalin::platform {
namespace {

using Kind = PointerInput::Kind;

// Stands for the mouse among the finger ids, with which it shares a type in _toucher.
constexpr std::int64_t kMouse = INT64_MIN;

/// Digits go by their place, because some layouts have other signs on that row.
std::optional<Key> KeyOf(const SDL_Keysym& key) {
    if (key.sym == SDLK_ESCAPE || key.sym == SDLK_AC_BACK) return Key::Back;
    if (key.sym == SDLK_SPACE) return Key::Space;
    if (key.scancode < SDL_SCANCODE_1 || key.scancode > SDL_SCANCODE_9) return std::nullopt;
    // Needs Digit1 to Digit9 to follow each other in Key: the place of the 3 is two after that of
    // the 1, which gives Digit1 + 2.
    return static_cast<Key>(static_cast<int>(Key::Digit1) + key.scancode - SDL_SCANCODE_1);
}

}  // namespace

void WindowEvents::Pump() {
    _hasJustPressed = false;
    SDL_Event event;
    while (!_hasJustPressed && SDL_PollEvent(&event)) Handle(event);
}

void WindowEvents::Await() {
    // With no event to fill in, SDL leaves the one that ended the wait in the queue, where the
    // next Pump finds it.
    SDL_WaitEvent(nullptr);
}

bool WindowEvents::TakeDamage() {
    return std::exchange(_isDamaged, false);
}

void WindowEvents::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: _isCloseRequested = true; break;
        case SDL_WINDOWEVENT: HandleWindow(event.window.event); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            HandleTouch(kMouse, event.button.state == SDL_PRESSED ? Kind::Press : Kind::Release,
                        Vec2(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION: HandleTouch(kMouse, Kind::Move, Vec2(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEWHEEL:
            if (IsInBackground()) break;
            Input::Instance().Post(
                {Kind::Wheel, _window.ToScreen(Vec2(event.wheel.mouseX, event.wheel.mouseY)), event.wheel.preciseY});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: HandleFinger(event); break;
        case SDL_KEYDOWN:
            if (event.key.repeat || IsInBackground()) break;
            if (const std::optional<Key> key = KeyOf(event.key.keysym)) Input::Instance().Post(*key);
            break;
        default: break;
    }
}

void WindowEvents::HandleWindow(int change) {
    switch (change) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: _isMinimised = true; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: _isMinimised = false; break;
        case SDL_WINDOWEVENT_FOCUS_LOST: _hasLostFocus = true; break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: _hasLostFocus = false; break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: _isDamaged = true; break;
        default: break;
    }
    // Pausing cancels the touch, whose release may never arrive.
    if (IsInBackground()) _toucher.reset();
}

void WindowEvents::HandleFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // A touch pad moves the mouse.
    if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    const Kind what = event.type == SDL_FINGERDOWN ? Kind::Press
                      : event.type == SDL_FINGERUP ? Kind::Release
                                                   : Kind::Move;
    // SDL gives a finger's place as a fraction of the window, so 0.5 across a window 800 wide
    // becomes 400, the same measure as the mouse's.
    HandleTouch(finger.fingerId, what, Vec2(finger.x, finger.y) * _window.Size());
}

void WindowEvents::HandleTouch(Toucher who, Kind what, Vec2 windowPoint) {
    const Vec2 position = _window.ToScreen(windowPoint);
    if (what == Kind::Press) {
        // A press shows that the player is back, also where nothing hands out the focus.
        _hasLostFocus = false;
        if (_toucher || !Rect{{0, 0}, _window.ScreenSize()}.Contains(position)) return;
        _toucher = who;
        _hasJustPressed = true;
    }
    // An empty _toucher differs from every pointer too. That drops moves of a mouse whose button
    // is up, and the late release of a touch that going to the background has cancelled.
    if (_toucher != who) return;
    if (what == Kind::Release) _toucher.reset();
    Input::Instance().Post({what, position});
}

}  // namespace orvalin::platform
